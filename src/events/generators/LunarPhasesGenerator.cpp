#include "events/generators/LunarPhasesGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "base/Errors.h"
#include "base/TaskFuture.h"
#include "ephemeris/Format.h"
#include "ephemeris/SwissEphemeris.h"
#include "ephemeris/ZodiacMath.h"
#include "events/factories/LunarPhaseEventFactory.h"
#include "events/generators/IllinoisRootFinder.h"
#include "events/generators/LunationModel.h"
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

TaskFuture<std::vector<Event>> LunarPhasesGenerator::GetAsync(std::vector<MoonPhaseType> phases,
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
    SunCrossings crossings;
    // Seen from the Sun the angle is no lunar phase at all and follows no lunation: the
    // heliocentric search keeps the grid.
    if (scanMode_ == orbalt::ScanMode::FixedGrid || ephemeris_->CoordinateOrigin() == CoordinateOrigin::Heliocentric)
        ScanEverySample(angles, piece, factory, crossings, events);
    else
        FindPredicted(angles, piece, factory, crossings, events);
}

void LunarPhasesGenerator::ScanEverySample(std::span<const double> angles, const ScanPiece& piece,
                                           const LunarPhaseEventFactory& factory, SunCrossings& crossings,
                                           std::vector<Event>& events)
{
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
            AddPhase(root, angle,
                     {ephemeris_->GetBodyPos(MoonNbr, root, location_), ephemeris_->GetBodyPos(SunNbr, root, location_)},
                     factory, crossings, events);
        }
        previousMoon = currentMoon;
        previousSun = currentSun;
    });
}

namespace {

// A phase instant and the positions the refinement ended on, there.
struct PhaseRoot {
    double JulianDayNbr;
    std::array<BodyPosition, 2> Positions;
};

}  // namespace

void LunarPhasesGenerator::FindPredicted(std::span<const double> angles, const ScanPiece& piece,
                                         const LunarPhaseEventFactory& factory, SunCrossings& crossings,
                                         std::vector<Event>& events)
{
    // The grid's steps end on Last(); a window shorter than one step has none, and no phases.
    const double first = piece.First();
    const double last = piece.Last();
    if (!(last > first))
        return;

    // The distinct angles in order; the n-th phase of the run counts whole turns of the angle.
    std::vector<double> targets(angles.begin(), angles.end());
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    if (targets.empty()) {
        piece.Scan([](double, double) {});
        return;
    }
    const auto count = static_cast<long long>(targets.size());
    // The n-th phase: angle targets[n mod count] in turn floor(n / count).
    auto angleOf = [&](long long n) { return targets[static_cast<std::size_t>(((n % count) + count) % count)]; };
    auto targetOf = [&](long long n) {
        const long long turn = (n - ((n % count) + count) % count) / count;
        return 360.0 * static_cast<double>(turn) + angleOf(n);
    };

    // The model's angle is within a few degrees of the library's (a test holds it to that),
    // so every phase before the n found here lies more than 20 degrees, and more than a day,
    // before the piece's first sample. From there on the phases come in the order of n.
    long long n = static_cast<long long>(std::floor((LunationModel::Elongation(first) - 20.0) / 360.0)) * count;
    while (targetOf(n) < LunationModel::Elongation(first) - 20.0)
        ++n;

    auto solve = [&](long long index) {
        const double angle = angleOf(index);
        double x = LunationModel::Predict(targetOf(index));
        double lo = -std::numeric_limits<double>::infinity();
        double hi = std::numeric_limits<double>::infinity();
        PhaseRoot root{};
        for (int round = 0; round < 100; ++round) {
            root = {x, {ephemeris_->GetBodyPos(MoonNbr, x, location_), ephemeris_->GetBodyPos(SunNbr, x, location_)}};
            const double error = ComputeSignedError(root.Positions[0].Longitude, root.Positions[1].Longitude, angle);
            const double rate = root.Positions[0].LongitudeSpeed - root.Positions[1].LongitudeSpeed;
            // The angle only grows, at least MinPhaseRate a day: the error bounds the root.
            if (error > 0) {
                hi = std::min(hi, x);
                lo = std::max(lo, x - error / MinPhaseRate);
            } else if (error < 0) {
                lo = std::max(lo, x);
                hi = std::min(hi, x - error / MinPhaseRate);
            }
            // Done when the angle is met, or when Newton's next step would stay within half
            // the bracket tolerance (as close as a Julian day's double comes to the root).
            const double step = rate > 0 ? -error / rate : 0.0;
            if (std::abs(error) < IllinoisRootFinder::ValueTolerance ||
                (rate > 0 && std::abs(step) <= IllinoisRootFinder::BracketTolerance / 2) ||
                hi - lo <= IllinoisRootFinder::BracketTolerance)
                break;
            const double next = x + step;
            x = rate > 0 && next > lo && next < hi ? next : (lo + hi) / 2;
        }
        return root;
    };

    // Phases are found as the piece's steps pass their predicted instants, so that progress
    // and cancellation follow the grid's steps as in the fixed scan; the piece keeps the
    // phases from its first sample up to, not including, its last.
    bool done = false;
    double predicted = LunationModel::Predict(targetOf(n));
    auto advance = [&](double until) {
        while (!done && predicted < until) {
            const PhaseRoot root = solve(n);
            if (root.JulianDayNbr >= last) {
                done = true;
                break;
            }
            if (root.JulianDayNbr >= first) {
                // A phase selected twice is reported twice, as the grid does.
                for (double angle : angles)
                    if (angle == angleOf(n))
                        AddPhase(root.JulianDayNbr, angle, root.Positions, factory, crossings, events);
            }
            predicted = LunationModel::Predict(targetOf(++n));
        }
    };
    piece.Scan([&](double, double t) { advance(t); });
    advance(std::numeric_limits<double>::infinity());
}

void LunarPhasesGenerator::AddPhase(double root, double angle, const std::array<BodyPosition, 2>& positions,
                                    const LunarPhaseEventFactory& factory, SunCrossings& crossings,
                                    std::vector<Event>& events)
{
    const Phenomena phenomena = GetLunarPhenomena(root);
    const std::string moonType = MoonType(angle, positions[0]);
    const std::string moonName = angle == 180.0 ? FullMoonName(root, crossings) : std::string();
    if (HasFilter() && !ApplyFilter(root, location_, positions))
        return;
    events.push_back(factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(), EventType::LunarPhase,
                                        positions[0], angle, positions[1], phenomena.IlluminatedFraction,
                                        phenomena.ApparentDiameter, phenomena.ApparentMagnitude, moonType, moonName));
}

std::string LunarPhasesGenerator::GetFullMoonName(double julDayNbr)
{
    SunCrossings crossings;
    return FullMoonName(julDayNbr, crossings);
}

std::string LunarPhasesGenerator::FullMoonName(double julDayNbr, SunCrossings& crossings)
{
    const LocalDateTime local = DateTimeUTC(julDayNbr).ToDateTime(location_.TimeZoneId());
    const int month = local.Month();
    std::string name = FullMoonNames[month - 1];
    if (month >= 8 && month <= 10) {
        auto found = crossings.find(local.Year());
        if (found == crossings.end()) {
            double september1 = DateTimeUTC(LocalDateTime::FromFields(local.Year(), 9, 1), "UTC").JulianDayNbr();
            found = crossings
                        .emplace(local.Year(),
                                 FindSunCrossing(september1, september1 + SunCrossingSearchSpanDays, 180.0))
                        .first;
        }
        if (std::abs(julDayNbr - found->second) < HarvestMoonWindowDays)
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
