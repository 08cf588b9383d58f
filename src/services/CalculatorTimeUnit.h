#pragma once

#include "base/EnumExtensions.h"

namespace orbalt {

// The unit of the date calculator's periods, with the texts of its drop-down.
enum class CalculatorTimeUnit {
    Minutes = 0,
    Hours = 1,
    Days = 2,
    Weeks = 3,
    LunarOrbits = 4,
    Lunations = 5,
    Months = 6,
    Seasons = 7,
    Years = 8,
};

template <>
struct EnumTraits<CalculatorTimeUnit> {
    using E = CalculatorTimeUnit;
    static constexpr EnumEntry<E> Entries[] = {
        {E::Minutes, "Minutes"}, {E::Hours, "Hours"},   {E::Days, "Days"},
        {E::Weeks, "Weeks"},     {E::LunarOrbits, "LunarOrbits", "Lunar Orbits"},
        {E::Lunations, "Lunations"}, {E::Months, "Months"}, {E::Seasons, "Seasons"},
        {E::Years, "Years"},
    };
};

}  // namespace orbalt
