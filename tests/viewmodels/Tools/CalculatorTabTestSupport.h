#pragma once

// What the tests of the date calculator's tabs share: instants at a given time of day, presets
// of either preset kind, a tab's services, and a turn of the event loop for the dates that
// arrive posted.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include <QCoreApplication>

#include "base/LocalDateTime.h"
#include "services/Presets/DateAddPreset.h"
#include "services/Presets/TimeFactorsPreset.h"
#include "support/ScriptedDialogService.h"
#include "viewmodels/Tools/CalculatorServices.h"

namespace orbalt::test {

// A local date-time; fraction in ticks of 100 ns past the second.
inline LocalDateTime At(int year, int month, int day, int hour = 12, int minute = 0, int second = 0,
                        std::int64_t fraction = 0)
{
    return LocalDateTime(LocalDateTime::FromFields(year, month, day, hour, minute, second).Time() + Ticks{fraction});
}

// A preset of the kind with its five numbers.
template <class Preset>
std::shared_ptr<Preset> CalculatorPresetOf(const char* name, std::vector<double> values, bool isDefault)
{
    auto preset = std::make_shared<Preset>(name, values[0], values[1], values[2], values[3], values[4]);
    preset->SetIsDefault(isDefault);
    return preset;
}

// A tab's services: its presets (a manager of either preset kind), and a user who answers the
// dialogs (none: no dialogs).
template <class Manager>
CalculatorServices TabServices(std::shared_ptr<Manager> presets, std::shared_ptr<ScriptedDialogService> user = nullptr)
{
    CalculatorServices services;
    if constexpr (std::is_convertible_v<Manager*, IPresetManager<DateAddPreset>*>)
        services.DateAddPresets = std::move(presets);
    else
        services.TimeFactorsPresets = std::move(presets);
    services.Windows = user;
    services.Dialogs = user;
    return services;
}

// Runs what was posted to the event loop: the dates a tab receives arrive that way.
inline void RunPosted()
{
    QCoreApplication::processEvents();
}

}  // namespace orbalt::test
