#pragma once

#include <functional>
#include <memory>

#include <QCoro/QCoroTask>
#include <QString>

#include "services/Collections/ObservableCollection.h"

namespace orbalt {

// The presets of one kind, for the forms and their preset commands. Every change is written to
// the kind's file at once; every operation completes when that write has, and one whose write
// fails leaves the presets as they were.
template <typename T>
class IPresetManager {
public:
    using PresetList = ObservableCollection<std::shared_ptr<T>>;

    virtual ~IPresetManager() = default;

    // The presets, sorted by name; the presets menus show this list.
    virtual PresetList& Presets() = 0;
    // Adds the preset; a preset of the same name (and group) is replaced after the user agrees.
    virtual QCoro::Task<> AddPresetAsync(std::shared_ptr<T> preset) = 0;
    // Marks the preset the one default of the kind.
    virtual QCoro::Task<> SetDefaultPreset(std::shared_ptr<T> preset) = 0;
    virtual QCoro::Task<> ClearDefaultPreset() = 0;
    // The first preset marked default, or null.
    virtual std::shared_ptr<T> GetDefaultPreset() = 0;
    // Removes the preset after the user agrees.
    virtual QCoro::Task<> DeletePresetAsync(std::shared_ptr<T> preset) = 0;
    // Gives the preset another name; a name another preset of the group has is taken only after
    // the user agrees to replace that preset.
    virtual QCoro::Task<> RenamePreset(QString newName, std::shared_ptr<T> preset) = 0;
    // Puts preset in place of the chosen preset (or, with none chosen, of the first preset of
    // its name) after the user agrees; the default mark stays with the place.
    virtual QCoro::Task<> ReplacePreset(std::shared_ptr<T> preset, std::shared_ptr<T> chosen = nullptr) = 0;
    virtual QCoro::Task<> SaveAsync() = 0;
    // Makes a change of the presets (change() says whether there was one to write) and writes
    // it, once the changes begun before it are written. When the write fails the change is
    // undone (the presets are again as the file holds them) and the task fails.
    virtual QCoro::Task<> ChangeAsync(std::function<bool()> change) = 0;
    // Reads the file once per run.
    virtual QCoro::Task<> LoadAsync() = 0;
};

}  // namespace orbalt
