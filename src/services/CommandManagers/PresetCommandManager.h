#pragma once

// How to use
// ----------
// The seven operations behind a presets menu (New, Apply, Set Default, Clear Default, Rename,
// Replace, Delete) for one form. A view model builds the manager of its kind and wraps each
// operation into a command, the awaited ones into AsyncRelayCommand:
//
//     newAspectsPresetCmd_ = new AsyncRelayCommand(
//         [this] { return aspectPresets_->ExecuteNewPresetCmd(); },
//         [this] { return aspectPresets_->CanExecuteNewPresetCmd(); }, this);
//     applyAspectsPresetCmd_ = new RelayCommand(
//         [this](const QVariant& p) { aspectPresets_->ExecuteApplyPresetCmd(CommandParameter::ObjectAs<AspectsPreset>(p)); },
//         [this] { return aspectPresets_->CanExecuteApplyPresetCmd(); }, this);
//
// Every operation that takes a preset does nothing when it is given none. Every test of a study
// form's manager is "the study is not locked"; the date calculator's managers always can. Errors
// (a file that cannot be written) go to the command, which hands them to the error sink.

#include <functional>
#include <memory>
#include <utility>

#include <QCoro/QCoroTask>
#include <QString>

#include "services/Dialogs/IShowWindowService.h"
#include "services/Presets/IPreset.h"
#include "services/Presets/IPresetManager.h"

namespace orbalt {

template <typename T>
class PresetCommandManager {
public:
    // isLocked: the owning form's lock; none for a form that is never locked.
    PresetCommandManager(std::shared_ptr<IPresetManager<T>> presets, std::shared_ptr<IShowWindowService> windows,
                         std::function<bool()> isLocked = {})
        : presets_(std::move(presets)), windows_(std::move(windows)), isLocked_(std::move(isLocked))
    {
    }
    virtual ~PresetCommandManager() = default;
    PresetCommandManager(const PresetCommandManager&) = delete;
    PresetCommandManager& operator=(const PresetCommandManager&) = delete;

    bool CanExecuteNewPresetCmd() const { return !IsLocked(); }
    bool CanExecuteApplyPresetCmd() const { return !IsLocked(); }
    bool CanExecuteSetDefaultPresetCmd() const { return !IsLocked(); }
    bool CanExecuteClearDefaultPresetCmd() const { return !IsLocked(); }
    bool CanExecuteRenamePresetCmd() const { return !IsLocked(); }
    bool CanExecuteReplacePresetCmd() const { return !IsLocked(); }
    bool CanExecuteDeletePresetCmd() const { return !IsLocked(); }

    // Asks for a name and stores the form's settings under it (an empty name ends it).
    QCoro::Task<> ExecuteNewPresetCmd()
    {
        QString name = co_await windows_->ShowNameEntryDialogAsync();
        if (name.isEmpty())
            co_return;
        std::shared_ptr<T> preset = BuildPreset(name, nullptr);
        co_await presets_->AddPresetAsync(preset);
    }

    void ExecuteApplyPresetCmd(T* preset)
    {
        if (preset != nullptr)
            ApplyPreset(*preset);
    }

    QCoro::Task<> ExecuteSetDefaultPresetCmd(T* preset)
    {
        if (preset == nullptr)
            co_return;
        co_await SetDefault(IPreset::SharedFrom(preset));
    }

    QCoro::Task<> ExecuteClearDefaultPresetCmd() { co_await ClearDefault(); }

    // Asks for a new name, prefilled with the current one.
    QCoro::Task<> ExecuteRenamePresetCmd(T* preset)
    {
        if (preset == nullptr)
            co_return;
        std::shared_ptr<T> shared = IPreset::SharedFrom(preset);
        QString name = co_await windows_->ShowNameEntryDialogAsync(shared->Name());
        if (name.isEmpty())
            co_return;
        co_await presets_->RenamePreset(name, shared);
    }

    // Stores the form's settings in the chosen preset (after the user agrees).
    QCoro::Task<> ExecuteReplacePresetCmd(T* preset)
    {
        if (preset == nullptr)
            co_return;
        std::shared_ptr<T> chosen = IPreset::SharedFrom(preset);
        std::shared_ptr<T> replacement = BuildPreset(chosen->Name(), chosen.get());
        co_await presets_->ReplacePreset(replacement, chosen);
    }

    QCoro::Task<> ExecuteDeletePresetCmd(T* preset)
    {
        if (preset == nullptr)
            co_return;
        co_await presets_->DeletePresetAsync(IPreset::SharedFrom(preset));
    }

protected:
    // A new preset of the form's current settings; basis is the preset being replaced (none
    // for New).
    virtual std::shared_ptr<T> BuildPreset(const QString& name, const T* basis) = 0;
    // Puts the preset's settings into the form.
    virtual void ApplyPreset(const T& preset) = 0;

    virtual QCoro::Task<> SetDefault(std::shared_ptr<T> preset) { co_await presets_->SetDefaultPreset(preset); }
    virtual QCoro::Task<> ClearDefault() { co_await presets_->ClearDefaultPreset(); }

    bool IsLocked() const { return isLocked_ && isLocked_(); }
    IPresetManager<T>& Presets() const { return *presets_; }

private:
    std::shared_ptr<IPresetManager<T>> presets_;
    std::shared_ptr<IShowWindowService> windows_;
    std::function<bool()> isLocked_;
};

}  // namespace orbalt
