#pragma once

// How to use
// ----------
// One manager per preset kind, built by AddPresetManager at start-up and reached through
// IPresetManager<T>. Its operations are coroutines that ask (through the confirmation handler)
// and then write the kind's file; this is the pattern of every awaited chain in the program:
//
//     QCoro::Task<> ReplacePreset(std::shared_ptr<T> preset, std::shared_ptr<T> chosen)
//     {
//         MessageDialogResponse answer = co_await RequestConfirmationAsync(title, message);  // ask
//         if (answer != MessageDialogResponse::Yes)
//             co_return;                                                                  // declined
//         auto replace = [&] { ... change the list ...; return true; };
//         co_await ChangeAsync(replace);                                                  // then write
//     }
//
// The list is changed on the UI thread only, always in name order (the culture's collation,
// equal names keeping their order), one change and its write at a time. A change whose write
// fails is undone: the list shows what the file holds, and no later write stores the change.
// A change is underway (SavesUnderway) from when it is asked for until its write has ended,
// also while it waits its turn, so that closing the program waits for it.
// A manager with no one to ask takes every question as No.

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>


#include "services/Dialogs/MessageDialogResponse.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/SavesUnderway.h"
#include "services/Mvvm/TurnQueue.h"
#include "services/Presets/IPresetManager.h"
#include "services/Presets/IPresetStorage.h"
#include "services/Presets/PresetOrder.h"

namespace orbalt {

template <typename T>
class PresetManager final : public IPresetManager<T> {
public:
    using PresetList = typename IPresetManager<T>::PresetList;
    using ConfirmationHandler = std::function<QCoro::Task<MessageDialogResponse>(QString title, QString message)>;
    using NoticeHandler = std::function<QCoro::Task<>(QString title, QString message)>;

    explicit PresetManager(std::shared_ptr<IPresetStorage<T>> storage) : storage_(std::move(storage)) {}

    PresetList& Presets() override { return presets_; }

    // The one handler that asks the user (a yes/no dialog over the main window).
    void SetConfirmationRequested(ConfirmationHandler handler) { confirmationRequested_ = std::move(handler); }
    // The one handler that tells the user what a save took in from another program (an
    // information dialog over the main window); without one, the application's error sink tells.
    void SetNoticeShown(NoticeHandler handler) { noticeShown_ = std::move(handler); }

    QCoro::Task<MessageDialogResponse> RequestConfirmationAsync(QString title, QString message)
    {
        if (!confirmationRequested_)
            co_return MessageDialogResponse::No;
        MessageDialogResponse answer = co_await confirmationRequested_(title, message);
        co_return answer;
    }

    QCoro::Task<> LoadAsync() override
    {
        if (loaded_)
            co_return;
        {
            std::lock_guard lock(loadMutex_);
            if (loaded_)
                co_return;
        }
        std::vector<std::shared_ptr<T>> loaded = co_await storage_->LoadAsync();
        {
            std::lock_guard lock(collectionMutex_);
            presets_.ResetTo(std::move(loaded));
        }
        SortPresets();
        RememberStored();
        loaded_ = true;
    }

    // Writes the list. Presets that another program wrote to the file meanwhile join the list,
    // and the user is told.
    QCoro::Task<> SaveAsync() override
    {
        auto unchanged = [] { return true; };
        co_await ChangeAsync(unchanged);
    }

    QCoro::Task<> ChangeAsync(std::function<bool()> change) override
    {
        QString notice;
        std::exception_ptr failure;
        {
            // From here until its write has ended, closing the program waits for this change.
            SavesUnderway::Hold underway(storage_->StoragePath());
            TurnQueue::Turn turn = co_await turns_.WaitAsync();
            if (!change())
                co_return;
            try {
                QCoro::Task<QString> writing = WriteAsync();
                notice = co_await std::move(writing);
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                // The file holds what it held: so does the list, and no later write stores the change.
                RestoreStored();
            }
        }
        if (failure)
            std::rethrow_exception(failure);
        if (notice.isEmpty())
            co_return;
        const QString title = QStringLiteral("Changes From Another Program");
        if (noticeShown_)
            co_await noticeShown_(title, notice);
        else
            ApplicationErrorSink::Report(title, notice);
    }

    void SortPresets()
    {
        std::lock_guard lock(collectionMutex_);
        std::vector<std::shared_ptr<T>> sorted = presets_.Items();
        PresetOrder::Sort(sorted);
        if (sorted != presets_.Items())
            presets_.ResetTo(std::move(sorted));
    }

    QCoro::Task<> AddPresetAsync(std::shared_ptr<T> preset) override
    {
        std::shared_ptr<T> existing = FindSame(preset->Name(), *preset, nullptr);
        if (existing) {
            MessageDialogResponse answer = co_await RequestConfirmationAsync(
                QStringLiteral("Confirmation Required"),
                QStringLiteral("A preset with the same name already exists. Do you want to replace it?"));
            if (answer != MessageDialogResponse::Yes)
                co_return;
        }
        auto add = [this, &existing, &preset] {
            {
                std::lock_guard lock(collectionMutex_);
                if (existing)
                    presets_.Remove(existing);
                presets_.Append(preset);
            }
            SortPresets();
            return true;
        };
        co_await ChangeAsync(add);
    }

    QCoro::Task<> DeletePresetAsync(std::shared_ptr<T> preset) override
    {
        MessageDialogResponse answer = co_await RequestConfirmationAsync(
            QStringLiteral("Confirmation Required"), QStringLiteral("Delete the preset named %1?").arg(preset->Name()));
        if (answer != MessageDialogResponse::Yes)
            co_return;
        auto remove = [this, &preset] {
            std::lock_guard lock(collectionMutex_);
            presets_.Remove(preset);
            return true;
        };
        co_await ChangeAsync(remove);
    }

    QCoro::Task<> ReplacePreset(std::shared_ptr<T> preset, std::shared_ptr<T> chosen = nullptr) override
    {
        MessageDialogResponse answer = co_await RequestConfirmationAsync(
            QStringLiteral("Confirmation Required"),
            QStringLiteral("Replace the preset named %1 using the current settings?").arg(preset->Name()));
        if (answer != MessageDialogResponse::Yes)
            co_return;
        auto replace = [this, &preset, &chosen] {
            std::lock_guard lock(collectionMutex_);
            // The preset the user chose; without one (or when it is gone), the first of the name.
            int index = chosen ? presets_.IndexOf(chosen) : -1;
            if (index < 0) {
                std::shared_ptr<T> same = FindSame(preset->Name(), *preset, nullptr);
                index = same ? presets_.IndexOf(same) : -1;
            }
            if (index < 0)
                return false;
            if (presets_[index]->IsDefault())
                preset->SetIsDefault(true);
            presets_.ReplaceAt(index, preset);
            return true;
        };
        co_await ChangeAsync(replace);
    }

    QCoro::Task<> RenamePreset(QString newName, std::shared_ptr<T> preset) override
    {
        // Taking the name of another preset of the group asks, as adding one would.
        std::shared_ptr<T> existing = FindSame(newName, *preset, preset.get());
        if (existing) {
            MessageDialogResponse answer = co_await RequestConfirmationAsync(
                QStringLiteral("Confirmation Required"),
                QStringLiteral("A preset with the same name already exists. Do you want to replace it?"));
            if (answer != MessageDialogResponse::Yes)
                co_return;
        }
        auto rename = [this, &existing, &preset, &newName] {
            if (existing) {
                std::lock_guard lock(collectionMutex_);
                presets_.Remove(existing);
            }
            preset->SetName(newName);
            SortPresets();
            return true;
        };
        co_await ChangeAsync(rename);
    }

    QCoro::Task<> SetDefaultPreset(std::shared_ptr<T> preset) override
    {
        auto mark = [this, &preset] {
            std::lock_guard lock(collectionMutex_);
            for (const auto& each : presets_)
                each->SetIsDefault(false);
            preset->SetIsDefault(true);
            return true;
        };
        co_await ChangeAsync(mark);
    }

    QCoro::Task<> ClearDefaultPreset() override
    {
        auto clear = [this] {
            std::lock_guard lock(collectionMutex_);
            for (const auto& each : presets_)
                each->SetIsDefault(false);
            return true;
        };
        co_await ChangeAsync(clear);
    }

    std::shared_ptr<T> GetDefaultPreset() override
    {
        std::lock_guard lock(collectionMutex_);
        for (const auto& each : presets_)
            if (each->IsDefault())
                return each;
        return nullptr;
    }

private:
    // A preset as the file holds it (as this manager last read or wrote it).
    struct Stored {
        std::shared_ptr<T> Preset;
        QString Name;
        bool IsDefault = false;
    };

    // Writes the list as it is now; the notice of what it took in from another program, if
    // anything.
    QCoro::Task<QString> WriteAsync()
    {
        std::vector<std::shared_ptr<T>> snapshot = presets_.Items();
        typename IPresetStorage<T>::Saved saved = co_await storage_->SaveAsync(std::move(snapshot));
        if (saved.Notice.isEmpty()) {
            RememberStored();
            co_return QString();
        }
        {
            // The storage chose each group's default mark too, and wrote the presets in the
            // list's order (PresetOrder): one write, one notice.
            std::lock_guard lock(collectionMutex_);
            presets_.ResetTo(std::move(saved.Presets));
        }
        SortPresets();
        RememberStored();
        co_return saved.Notice;
    }

    // The list, as the file now holds it.
    void RememberStored()
    {
        std::lock_guard lock(collectionMutex_);
        stored_.clear();
        for (const auto& preset : presets_)
            stored_.push_back({preset, preset->Name(), preset->IsDefault()});
    }

    // The list as the file holds it again: the presets it holds, with their names and marks.
    void RestoreStored()
    {
        std::lock_guard lock(collectionMutex_);
        std::vector<std::shared_ptr<T>> presets;
        for (const Stored& stored : stored_) {
            stored.Preset->SetName(stored.Name);
            stored.Preset->SetIsDefault(stored.IsDefault);
            presets.push_back(stored.Preset);
        }
        if (presets != presets_.Items())
            presets_.ResetTo(std::move(presets));
    }

    // The first listed preset other than `except` that would be the same preset as `like`
    // named `name`.
    std::shared_ptr<T> FindSame(const QString& name, const T& like, const T* except)
    {
        std::lock_guard lock(collectionMutex_);
        for (const auto& each : presets_)
            if (each.get() != except && like.IsSamePresetNamed(name, *each))
                return each;
        return nullptr;
    }

    std::shared_ptr<IPresetStorage<T>> storage_;
    PresetList presets_;
    std::recursive_mutex collectionMutex_;
    std::mutex loadMutex_;
    ConfirmationHandler confirmationRequested_;
    NoticeHandler noticeShown_;
    std::atomic<bool> loaded_ = false;
    // One change and its write at a time: a change waits for the write before it, so that a
    // write that fails undoes its own change only.
    TurnQueue turns_;
    std::vector<Stored> stored_;
};

}  // namespace orbalt
