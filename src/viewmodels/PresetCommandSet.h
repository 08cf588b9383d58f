#pragma once

// How to use
// ----------
// The seven commands of one presets menu of a study form (New, Clear Default, Apply, Set
// Default, Rename, Replace, Delete) over a preset command manager, with the presets the menu
// lists. A study view model makes one per menu and hands out the set; the form binds the menu:
//
//     PresetCommandSet<AspectsPreset>* aspects = study->AspectsPresets();
//     menu->SetItemsSource(aspects->Presets());          // the names, "item" the preset
//     commands.NewPresetCmd = aspects->NewPresetCmd(); ... // parameter: the preset object
//
// Apply is a plain command (nothing to await); the other five that take a preset are awaited
// commands. Every command can execute only while the study is not locked, and, but for Apply,
// only when the program registered the kind's presets (tests may leave them out). The view
// model calls RefreshCommands() when its lock changes.

#include <memory>
#include <utility>

#include <QAbstractItemModel>
#include <QObject>

#include "services/CommandManagers/PresetCommandManager.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/CommandParameter.h"
#include "services/Mvvm/RelayCommand.h"
#include "services/Presets/IPresetManager.h"

namespace orbalt {

template <typename T>
class PresetCommandSet final {
public:
    // presets may be null; items is what the menu lists (the manager's presets unless given).
    PresetCommandSet(std::shared_ptr<IPresetManager<T>> presets, std::unique_ptr<PresetCommandManager<T>> manager,
                     QObject* owner, QAbstractItemModel* items = nullptr)
        : presets_(std::move(presets)), manager_(std::move(manager)),
          items_(items != nullptr ? items : (presets_ ? &presets_->Presets() : nullptr))
    {
        auto stored = [this] { return presets_ != nullptr; };
        newPresetCmd_ = new AsyncRelayCommand([this] { return manager_->ExecuteNewPresetCmd(); },
                                              [this, stored] { return stored() && manager_->CanExecuteNewPresetCmd(); },
                                              owner);
        clearDefaultPresetCmd_ = new AsyncRelayCommand(
            [this] { return manager_->ExecuteClearDefaultPresetCmd(); },
            [this, stored] { return stored() && manager_->CanExecuteClearDefaultPresetCmd(); }, owner);
        applyPresetCmd_ = new RelayCommand(
            [this](const QVariant& preset) { manager_->ExecuteApplyPresetCmd(CommandParameter::ObjectAs<T>(preset)); },
            [this] { return manager_->CanExecuteApplyPresetCmd(); }, owner);
        setDefaultPresetCmd_ = new AsyncRelayCommand(
            [this](const QVariant& preset) {
                return manager_->ExecuteSetDefaultPresetCmd(CommandParameter::ObjectAs<T>(preset));
            },
            [this, stored] { return stored() && manager_->CanExecuteSetDefaultPresetCmd(); }, owner);
        renamePresetCmd_ = new AsyncRelayCommand(
            [this](const QVariant& preset) { return manager_->ExecuteRenamePresetCmd(CommandParameter::ObjectAs<T>(preset)); },
            [this, stored] { return stored() && manager_->CanExecuteRenamePresetCmd(); }, owner);
        replacePresetCmd_ = new AsyncRelayCommand(
            [this](const QVariant& preset) {
                return manager_->ExecuteReplacePresetCmd(CommandParameter::ObjectAs<T>(preset));
            },
            [this, stored] { return stored() && manager_->CanExecuteReplacePresetCmd(); }, owner);
        deletePresetCmd_ = new AsyncRelayCommand(
            [this](const QVariant& preset) { return manager_->ExecuteDeletePresetCmd(CommandParameter::ObjectAs<T>(preset)); },
            [this, stored] { return stored() && manager_->CanExecuteDeletePresetCmd(); }, owner);
    }
    PresetCommandSet(const PresetCommandSet&) = delete;
    PresetCommandSet& operator=(const PresetCommandSet&) = delete;

    // The presets the menu lists; null when the kind's presets are not registered.
    QAbstractItemModel* Presets() const { return items_; }
    IPresetManager<T>* PresetManager() const { return presets_.get(); }

    AsyncRelayCommand* NewPresetCmd() const { return newPresetCmd_; }
    AsyncRelayCommand* ClearDefaultPresetCmd() const { return clearDefaultPresetCmd_; }
    RelayCommand* ApplyPresetCmd() const { return applyPresetCmd_; }
    AsyncRelayCommand* SetDefaultPresetCmd() const { return setDefaultPresetCmd_; }
    AsyncRelayCommand* RenamePresetCmd() const { return renamePresetCmd_; }
    AsyncRelayCommand* ReplacePresetCmd() const { return replacePresetCmd_; }
    AsyncRelayCommand* DeletePresetCmd() const { return deletePresetCmd_; }

    // Applies a preset whatever the lock (the catalogue's default presets of a new study).
    void Apply(T& preset) { manager_->ExecuteApplyPresetCmd(&preset); }

    void RefreshCommands()
    {
        newPresetCmd_->NotifyCanExecuteChanged();
        clearDefaultPresetCmd_->NotifyCanExecuteChanged();
        applyPresetCmd_->NotifyCanExecuteChanged();
        setDefaultPresetCmd_->NotifyCanExecuteChanged();
        renamePresetCmd_->NotifyCanExecuteChanged();
        replacePresetCmd_->NotifyCanExecuteChanged();
        deletePresetCmd_->NotifyCanExecuteChanged();
    }

private:
    std::shared_ptr<IPresetManager<T>> presets_;
    std::unique_ptr<PresetCommandManager<T>> manager_;
    QAbstractItemModel* items_;
    AsyncRelayCommand* newPresetCmd_ = nullptr;
    AsyncRelayCommand* clearDefaultPresetCmd_ = nullptr;
    RelayCommand* applyPresetCmd_ = nullptr;
    AsyncRelayCommand* setDefaultPresetCmd_ = nullptr;
    AsyncRelayCommand* renamePresetCmd_ = nullptr;
    AsyncRelayCommand* replacePresetCmd_ = nullptr;
    AsyncRelayCommand* deletePresetCmd_ = nullptr;
};

}  // namespace orbalt
