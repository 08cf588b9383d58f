#pragma once

#include <array>
#include <map>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/EphemerisEnums.h"
#include "events/Event.h"
#include "events/generators/TwoBodyAspectGeneratorBase.h"

namespace orbalt {

class LunarPhaseEventFactory;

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
    TaskFuture<std::vector<Event>> GetAsync(std::vector<MoonPhaseType> phases, ProgressCallback progress,
                                            std::stop_token token);

    // The phase's angle of the Moon from the Sun: its value times 45 degrees.
    static double MoonPhaseTypeToAngle(MoonPhaseType phaseType);
    // The traditional name of the full moon at the Julian day, by its month in the study's
    // zone; "Harvest Moon" for one within 15 days of the Sun reaching 180 degrees.
    std::string GetFullMoonName(double julDayNbr);
    // The instant in [from, to] at which the Sun's longitude, in the study's zodiac, origin
    // and plane, reaches the target.
    double FindSunCrossing(double from, double to, double targetLongitude);

    // The least and the most the Moon's angle ahead of the Sun grows in a day, for every
    // origin but the heliocentric one and on both planes: the Moon's geocentric motion
    // (11.7 to 15.4 degrees a day) less the Sun's (0.95 to 1.02), widened by a fifth for
    // right ascension and by the Moon's turn with the observer (under 6.5) for a topocentric
    // place. The angle never stops growing, so each phase comes exactly once a lunation.
    static constexpr double MinPhaseRate = 2.0;
    static constexpr double MaxPhaseRate = 26.0;

private:
    // The Sun's 180-degree crossing of each year asked for, so that a search finds it once.
    using SunCrossings = std::map<int, double>;

    void FindEvents(const std::vector<MoonPhaseType>& phases, const ScanPiece& piece, std::vector<Event>& events);
    // Every sample of the grid, each phase refined in the step it was passed in.
    void ScanEverySample(std::span<const double> angles, const ScanPiece& piece, const LunarPhaseEventFactory& factory,
                         SunCrossings& crossings, std::vector<Event>& events);
    // Each phase predicted from the lunation model and refined by Newton's method on the
    // library's positions and speeds; the piece keeps the phases that fall in [First, Last).
    void FindPredicted(std::span<const double> angles, const ScanPiece& piece, const LunarPhaseEventFactory& factory,
                       SunCrossings& crossings, std::vector<Event>& events);
    // The event of a phase at its instant, with the Moon's and the Sun's positions then,
    // unless the filter turns it down.
    void AddPhase(double root, double angle, const std::array<BodyPosition, 2>& positions,
                  const LunarPhaseEventFactory& factory, SunCrossings& crossings, std::vector<Event>& events);
    std::string FullMoonName(double julDayNbr, SunCrossings& crossings);
};

}  // namespace orbalt
