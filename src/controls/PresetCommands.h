#pragma once

#include "controls/Logic/ControlCommand.h"

namespace orbalt {

// The seven commands of a presets menu. New Preset and Clear Default run without a
// parameter; the others receive the preset: its object (a QObject pointer) where the
// presets model offers one under the role "item", else its row (an int).
struct PresetCommands {
    ControlCommand NewPresetCmd;
    ControlCommand ApplyPresetCmd;
    ControlCommand SetDefaultPresetCmd;
    ControlCommand ClearDefaultPresetCmd;
    ControlCommand RenamePresetCmd;
    ControlCommand ReplacePresetCmd;
    ControlCommand DeletePresetCmd;
};

}  // namespace orbalt
