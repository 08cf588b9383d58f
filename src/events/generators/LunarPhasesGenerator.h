#pragma once

#include <future>
#include <stop_token>
#include <string>
#include <vector>

#include "ephemeris/EphemerisEnums.h"
#include "events/Event.h"
#include "events/generators/TwoBodyAspectGeneratorBase.h"

namespace orbalt {

// Finds the instants at which the Moon's angle ahead of the Sun reaches the selected
// phase angles (multiples of 45 degrees). Each phase carries the Moon's illuminated
// fraction, apparent diameter and magnitude; new and full moons are classed by the
// Moon's distance and full moons get their traditional name.
class LunarPhasesGenerator : public TwoBodyAspectGeneratorBase {
public:
    using TwoBodyAspectGeneratorBase::TwoBodyAspectGeneratorBase;

    static constexpr double AstronomicalUnitKm = 149597870.7;
    static constexpr double SupermoonLimitKm = 367607.0;
    static constexpr double MicromoonLimitKm = 401293.0;
    static constexpr double HarvestMoonWindowDays = 15.0;
    static constexpr double SunCrossingSearchSpanDays = 60.0;
    static constexpr double SunCrossingTolerance = 5e-10;

    // The phases are searched in the order given; a phase listed twice is reported twice.
    std::future<std::vector<Event>> GetAsync(std::vector<MoonPhaseType> phases, ProgressCallback progress,
                                             std::stop_token token);

    // The phase's angle of the Moon from the Sun: its value times 45 degrees.
    static double MoonPhaseTypeToAngle(MoonPhaseType phaseType);
    // The traditional name of the full moon at the Julian day, by its month in the study's
    // zone; "Harvest Moon" for one within 15 days of the Sun reaching 180 degrees.
    std::string GetFullMoonName(double julDayNbr);
    // The instant in [from, to] at which the Sun's longitude, in the study's zodiac, origin
    // and plane, reaches the target.
    double FindSunCrossing(double from, double to, double targetLongitude);

private:
    void FindEvents(const std::vector<MoonPhaseType>& phases, const ScanPiece& piece, std::vector<Event>& events);
};

}  // namespace orbalt
