#pragma once

// How to use
// ----------
// The seven commands of a study's presets menu as the presets controls run them:
//
//     menu->SetItemsSource(PresetMenuCommands::Presets(study->EphemerisPresets()));
//     menu->SetCommands(PresetMenuCommands::Of(study->EphemerisPresets()));
//
// A study without such a menu (null) gives no presets and inert commands. The commands hold
// the view model's commands weakly, so a menu that outlives its study runs nothing.

#include <QAbstractItemModel>

#include "controls/Logic/ControlCommand.h"
#include "controls/PresetCommands.h"
#include "viewmodels/PresetCommandSet.h"

namespace orbalt {

class PresetMenuCommands {
public:
    PresetMenuCommands() = delete;

    template <typename T>
    static PresetCommands Of(const PresetCommandSet<T>* presets)
    {
        if (presets == nullptr)
            return {};
        return {ControlCommand::From(presets->NewPresetCmd()),        ControlCommand::From(presets->ApplyPresetCmd()),
                ControlCommand::From(presets->SetDefaultPresetCmd()), ControlCommand::From(presets->ClearDefaultPresetCmd()),
                ControlCommand::From(presets->RenamePresetCmd()),     ControlCommand::From(presets->ReplacePresetCmd()),
                ControlCommand::From(presets->DeletePresetCmd())};
    }

    template <typename T>
    static QAbstractItemModel* Presets(const PresetCommandSet<T>* presets)
    {
        return presets != nullptr ? presets->Presets() : nullptr;
    }
};

}  // namespace orbalt
