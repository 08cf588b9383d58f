#pragma once

#include "controls/Logic/ControlCommand.h"

namespace orbalt {

// The seven commands of a presets menu. New Preset and Clear Default run without a
// parameter; the others receive the preset's row in the presets model (an int).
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
