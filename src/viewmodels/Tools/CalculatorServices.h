#pragma once

// How to use
// ----------
// The services the date calculator's Date Add and Time Factors tabs use: the application's
// preset managers of their two preset kinds, the window service (the name entry of the presets
// menu) and the message dialogs. A tab built by a form takes them from the running
// application's registry; tests give their own:
//
//     DateAddViewModel tab;                                   // CalculatorServices::FromRegistry()
//     DateAddViewModel tab(CalculatorServices{.DateAddPresets = presets, .Windows = windows, .Dialogs = dialogs});
//
// A service that is missing leaves its part out: no preset manager, no presets menu and no
// default preset; no dialogs, no error shown.

#include <memory>

#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Dialogs/IShowWindowService.h"
#include "services/Presets/IPresetManager.h"

namespace orbalt {

class DateAddPreset;
class TimeFactorsPreset;

struct CalculatorServices {
    std::shared_ptr<IPresetManager<DateAddPreset>> DateAddPresets;
    std::shared_ptr<IPresetManager<TimeFactorsPreset>> TimeFactorsPresets;
    std::shared_ptr<IShowWindowService> Windows;
    std::shared_ptr<IShowMessageDialogService> Dialogs;

    static CalculatorServices FromRegistry();
};

}  // namespace orbalt
