#include "events/generators/LunarPhasesGenerator.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "base/Errors.h"
#include "ephemeris/Format.h"
#include "ephemeris/SwissEphemeris.h"
#include "events/factories/LunarPhaseEventFactory.h"
#include "events/generators/StepFunction.h"

namespace orbalt {

namespace {

constexpr int SunNbr = 0;
constexpr int MoonNbr = 1;

const std::array<const char*, 12> FullMoonNames = {
    "Wolf Moon",   "Snow Moon", "Worm Moon",     "Pink Moon", "Flower Moon",   "Strawberry Moon",
    "Buck Moon",   "Sturgeon Moon", "Corn Moon", "Hunter's Moon", "Beaver Moon", "Cold Moon",
};

struct Phenomena {
    double IlluminatedFraction;
    double ApparentDiameter;
    double ApparentMagnitude;
};

// Always from the library's own data files and geocentric, whatever the study's settings.
Phenomena GetLunarPhenomena(double julDayNbr)
{
    double attributes[20] = {};
    ErrorText error;
    if (Compute::PhenoUt(julDayNbr, MoonNbr, 2, attributes, error) < 0)
        throw std::runtime_error("Error calculating lunar phenomena: " + error.Take());
    return {attributes[1], attributes[3], attributes[4]};
}

Body MoonBody() { return Body(MoonNbr, "Moon", "Moo", BodyType::Planet, false); }

std::string MoonType(double angle, const BodyPosition& moon)
{
    if (angle != 0.0 && angle != 180.0)
        return {};
    double distanceKm = moon.Distance * LunarPhasesGenerator::AstronomicalUnitKm;
    if (distanceKm < LunarPhasesGenerator::SupermoonLimitKm)
        return "Supermoon";
    if (distanceKm > LunarPhasesGenerator::MicromoonLimitKm)
        return "Micromoon";
    return "Normal";
}

}  // namespace

std::future<std::vector<Event>> LunarPhasesGenerator::GetAsync(std::vector<MoonPhaseType> phases,
                                                               ProgressCallback progress, std::stop_token token)
{
    const std::array<Body, 1> moonOnly = {MoonBody()};
    return RunSplitSearch(ephemeris_->EphemerisBodies().StepSize(moonOnly), std::move(progress), std::move(token),
                          [this, phases = std::move(phases)](const ScanPiece& piece, std::vector<Event>& events) {
                              FindEvents(phases, piece, events);
                          });
}

double LunarPhasesGenerator::MoonPhaseTypeToAngle(MoonPhaseType phaseType)
{
    int value = static_cast<int>(phaseType);
    if (value < 0 || value > 7)
        throw ArgumentError("Unknown moon phase type: " + std::to_string(value), "phaseType");
    return value * 45.0;
}

void LunarPhasesGenerator::FindEvents(const std::vector<MoonPhaseType>& phases, const ScanPiece& piece,
                                      std::vector<Event>& events)
{
    SetObserverIfTopocentric();
    std::vector<double> angles;
    angles.reserve(phases.size());
    for (MoonPhaseType phase : phases)
        angles.push_back(MoonPhaseTypeToAngle(phase));

    const LunarPhaseEventFactory factory(ephemeris_->ReferencePlane());

    double previousMoon = ephemeris_->GetBodyPos(MoonNbr, piece.First(), location_).Longitude;
    double previousSun = ephemeris_->GetBodyPos(SunNbr, piece.First(), location_).Longitude;

    piece.Scan([&](double t0, double t) {
        const double currentMoon = ephemeris_->GetBodyPos(MoonNbr, t, location_).Longitude;
        const double currentSun = ephemeris_->GetBodyPos(SunNbr, t, location_).Longitude;
        for (double angle : angles) {
            if (!StepFunction::AspectOccurred(previousMoon, previousSun, currentMoon, currentSun, angle))
                continue;
            double root =
                ComputeEventTimeForAspect(t0, t, MoonNbr, SunNbr, angle, previousMoon, previousSun, location_);
            const std::array<BodyPosition, 2> positions = {ephemeris_->GetBodyPos(MoonNbr, root, location_),
                                                           ephemeris_->GetBodyPos(SunNbr, root, location_)};
            const Phenomena phenomena = GetLunarPhenomena(root);
            const std::string moonType = MoonType(angle, positions[0]);
            const std::string moonName = angle == 180.0 ? GetFullMoonName(root) : std::string();
            if (HasFilter() && !ApplyFilter(root, location_, positions))
                continue;
            events.push_back(factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(), EventType::LunarPhase,
                                                positions[0], angle, positions[1], phenomena.IlluminatedFraction,
                                                phenomena.ApparentDiameter, phenomena.ApparentMagnitude, moonType,
                                                moonName));
        }
        previousMoon = currentMoon;
        previousSun = currentSun;
    });
}

std::string LunarPhasesGenerator::GetFullMoonName(double julDayNbr)
{
    const LocalDateTime local = DateTimeUTC(julDayNbr).ToDateTime(location_.TimeZoneId());
    const int month = local.Month();
    std::string name = FullMoonNames[month - 1];
    if (month >= 8 && month <= 10) {
        double september1 = DateTimeUTC(LocalDateTime::FromFields(local.Year(), 9, 1), "UTC").JulianDayNbr();
        double crossing = FindSunCrossing(september1, september1 + SunCrossingSearchSpanDays, 180.0);
        if (std::abs(julDayNbr - crossing) < HarvestMoonWindowDays)
            name = "Harvest Moon";
    }
    return name;
}

double LunarPhasesGenerator::FindSunCrossing(double from, double to, double targetLongitude)
{
    auto reached = [&](double julDayNbr) {
        double longitude = Format::Longitude(ephemeris_->GetBodyPos(SunNbr, julDayNbr, location_).Longitude);
        if (targetLongitude == 0.0)
            return longitude >= 0.0 && longitude < 1.0;
        return longitude >= targetLongitude;
    };
    return ComputeEventTimeGeneric(from, to, reached, SunCrossingTolerance);
}

}  // namespace orbalt
