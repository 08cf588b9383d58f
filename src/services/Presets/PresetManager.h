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
//         ... change the list ...
//         co_await SaveAsync();                                                           // then write
//     }
//
// The list is changed on the UI thread only, always in name order (the culture's collation,
// equal names keeping their order). A manager with no one to ask takes every question as No.

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <QCollator>

#include "services/Dialogs/MessageDialogResponse.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Presets/IPresetManager.h"
#include "services/Presets/IPresetStorage.h"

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
        loaded_ = true;
    }

    // Writes the list. Presets that another program wrote to the file meanwhile join the list,
    // and the user is told.
    QCoro::Task<> SaveAsync() override
    {
        std::vector<std::shared_ptr<T>> snapshot = presets_.Items();
        typename IPresetStorage<T>::Saved saved = co_await storage_->SaveAsync(std::move(snapshot));
        if (saved.Notice.isEmpty())
            co_return;
        {
            // The storage chose each group's default mark too.
            std::lock_guard lock(collectionMutex_);
            presets_.ResetTo(std::move(saved.Presets));
        }
        SortPresets();
        // The file holds the list in order too; nothing else was written meanwhile, so this
        // second write takes nothing in.
        snapshot = presets_.Items();
        typename IPresetStorage<T>::Saved sorted = co_await storage_->SaveAsync(std::move(snapshot));
        QString notice = saved.Notice;
        if (!sorted.Notice.isEmpty()) {
            // Yet another write came in between: it is kept too.
            {
                std::lock_guard lock(collectionMutex_);
                presets_.ResetTo(std::move(sorted.Presets));
            }
            SortPresets();
            notice += QStringLiteral("\n\n") + sorted.Notice;
        }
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
        QCollator collator;
        std::stable_sort(sorted.begin(), sorted.end(), [&collator](const auto& left, const auto& right) {
            return collator.compare(left->Name(), right->Name()) < 0;
        });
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
            std::lock_guard lock(collectionMutex_);
            presets_.Remove(existing);
        }
        {
            std::lock_guard lock(collectionMutex_);
            presets_.Append(preset);
        }
        SortPresets();
        co_await SaveAsync();
    }

    QCoro::Task<> DeletePresetAsync(std::shared_ptr<T> preset) override
    {
        MessageDialogResponse answer = co_await RequestConfirmationAsync(
            QStringLiteral("Confirmation Required"), QStringLiteral("Delete the preset named %1?").arg(preset->Name()));
        if (answer != MessageDialogResponse::Yes)
            co_return;
        {
            std::lock_guard lock(collectionMutex_);
            presets_.Remove(preset);
        }
        co_await SaveAsync();
    }

    QCoro::Task<> ReplacePreset(std::shared_ptr<T> preset, std::shared_ptr<T> chosen = nullptr) override
    {
        MessageDialogResponse answer = co_await RequestConfirmationAsync(
            QStringLiteral("Confirmation Required"),
            QStringLiteral("Replace the preset named %1 using the current settings?").arg(preset->Name()));
        if (answer != MessageDialogResponse::Yes)
            co_return;
        {
            std::lock_guard lock(collectionMutex_);
            // The preset the user chose; without one (or when it is gone), the first of the name.
            int index = chosen ? presets_.IndexOf(chosen) : -1;
            if (index < 0) {
                std::shared_ptr<T> same = FindSame(preset->Name(), *preset, nullptr);
                index = same ? presets_.IndexOf(same) : -1;
            }
            if (index < 0)
                co_return;
            if (presets_[index]->IsDefault())
                preset->SetIsDefault(true);
            presets_.ReplaceAt(index, preset);
        }
        co_await SaveAsync();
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
            std::lock_guard lock(collectionMutex_);
            presets_.Remove(existing);
        }
        preset->SetName(newName);
        SortPresets();
        co_await SaveAsync();
    }

    QCoro::Task<> SetDefaultPreset(std::shared_ptr<T> preset) override
    {
        {
            std::lock_guard lock(collectionMutex_);
            for (const auto& each : presets_)
                each->SetIsDefault(false);
        }
        preset->SetIsDefault(true);
        co_await SaveAsync();
    }

    QCoro::Task<> ClearDefaultPreset() override
    {
        {
            std::lock_guard lock(collectionMutex_);
            for (const auto& each : presets_)
                each->SetIsDefault(false);
        }
        co_await SaveAsync();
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
};

}  // namespace orbalt
