#include "events/generators/MaximumElongationsGeneratorBase.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "base/TaskFuture.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/TurnSearch.h"

namespace orbalt {

namespace {

constexpr int ElongationSunNbr = 0;
constexpr int ElongationSpeedComponent = 3;

// a - b in [-180, 180): positive when a lies east of b.
double ElongationDirected(double a, double b)
{
    const double difference = ZodiacMath::Norm360(a - b);
    return difference >= 180.0 ? difference - 360.0 : difference;
}

}  // namespace

TaskFuture<std::vector<Event>> MaximumElongationsGeneratorBase::GetAsync(std::vector<Body> bodies,
                                                                         ProgressCallback progress,
                                                                         std::stop_token token)
{
    return RunSplitSearch(ScanStep, std::move(progress), std::move(token),
                          [this, bodies = std::move(bodies)](const ScanPiece& piece, std::vector<Event>& events) {
                              FindEvents(bodies, piece, events);
                          });
}

void MaximumElongationsGeneratorBase::FindEvents(const std::vector<Body>& bodies, const ScanPiece& piece,
                                                 std::vector<Event>& events)
{
    SetObserverIfTopocentric();
    const MaximumElongationEventFactory factory(ephemeris_->ReferencePlane());
    // Every sample of the grid is taken, in both scan modes: a maximum elongation is an
    // extremum, not a crossing. It is found where the speed relative to the Sun changes sign,
    // and there is no distance to a target to bound, nor any figure for how fast that speed
    // can change.
    BodyPosition previousSun;
    BodyPosition currentSun = ephemeris_->GetBodyPos(ElongationSunNbr, piece.First(), location_);
    ScanBodies(
        piece, bodies,
        [&](double, double t) {
            previousSun = currentSun;
            currentSun = ephemeris_->GetBodyPos(ElongationSunNbr, t, location_);
        },
        [&](double t0, double t, std::size_t i, const BodyPosition& current, const BodyPosition& previous) {
            const double speed0 = RelativeSpeed(previous, previousSun);
            const double speed1 = RelativeSpeed(current, currentSun);
            const SideSelection selection = Selection();
            // Western: the difference body - Sun has passed its lowest value; eastern: its
            // highest. The western turn is tested first.
            if (selection != SideSelection::EasternOnly && speed0 <= 0 && speed1 > 0)
                AddElongation(t, t0, bodies[i], speed0, speed1, EventType::MaxWesternElongation, factory, events);
            else if (selection != SideSelection::WesternOnly && speed0 >= 0 && speed1 < 0)
                AddElongation(t, t0, bodies[i], speed0, speed1, EventType::MaxEasternElongation, factory, events);
        });
}

void MaximumElongationsGeneratorBase::AddElongation(double current, double previous, const Body& body,
                                                    double previousRelativeSpeed, double currentRelativeSpeed,
                                                    orbalt::EventType eventType,
                                                    const MaximumElongationEventFactory& factory,
                                                    std::vector<Event>& events)
{
    const std::optional<double> turn =
        RefineTurn(body.Nbr(), previous, current, previousRelativeSpeed, currentRelativeSpeed);
    if (!turn)
        return;
    const double root = *turn;
    const std::array<BodyPosition, 2> positions = {ephemeris_->GetBodyPos(body.Nbr(), root, location_),
                                                   ephemeris_->GetBodyPos(ElongationSunNbr, root, location_)};
    // A top east of the Sun is an eastern elongation, a bottom west of it a western one; a
    // bottom east of the Sun (or a top west of it) is a dip between two turns of one
    // elongation, which the parallax makes.
    const double directed = ElongationDirected(positions[0].Longitude, positions[1].Longitude);
    const bool eastern = eventType == EventType::MaxEasternElongation;
    if (eastern ? directed <= 0.0 : directed >= 0.0)
        return;
    // Only the parallax turns the relative speed more than once near an elongation.
    if (ephemeris_->CoordinateOrigin() == CoordinateOrigin::Topocentric &&
        IsOutdoneInItsRow(body.Nbr(), previous, current, std::fabs(directed), eastern))
        return;
    const double elongation = ZodiacMath::Separation(positions[0].Longitude, positions[1].Longitude);
    if (HasFilter() && !ApplyFilter(root, location_, positions))
        return;
    events.push_back(factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(), eventType, body, positions[0],
                                        elongation, positions[1]));
}

double MaximumElongationsGeneratorBase::RelativeSpeedAt(int bodyNbr, double julDayNbr)
{
    // As the scan computes it: both speeds from whole positions.
    return RelativeSpeed(ephemeris_->GetBodyPos(bodyNbr, julDayNbr, location_),
                         ephemeris_->GetBodyPos(ElongationSunNbr, julDayNbr, location_));
}

double MaximumElongationsGeneratorBase::DirectedElongationAt(int bodyNbr, double julDayNbr)
{
    return ElongationDirected(ephemeris_->GetBodyPos(bodyNbr, julDayNbr, location_).Longitude,
                              ephemeris_->GetBodyPos(ElongationSunNbr, julDayNbr, location_).Longitude);
}

std::optional<double> MaximumElongationsGeneratorBase::RefineTurn(int bodyNbr, double previous, double current,
                                                                  double previousRelativeSpeed,
                                                                  double currentRelativeSpeed)
{
    auto relativeSpeed = [&](double x) {
        return ephemeris_->GetBodyMetric(bodyNbr, ElongationSpeedComponent, x, location_) -
               ephemeris_->GetBodyMetric(ElongationSunNbr, ElongationSpeedComponent, x, location_);
    };
    // A bottom of the difference body - Sun (the speed from - to +) or a top (from + to -).
    const auto rises = [](double before, double after) { return before <= 0.0 && after > 0.0; };
    const auto falls = [](double before, double after) { return before >= 0.0 && after < 0.0; };
    bool (*turned)(double, double) = currentRelativeSpeed > 0.0 ? +rises : +falls;
    return TurnSearch::Find(previous, current, previousRelativeSpeed, currentRelativeSpeed, turned, relativeSpeed,
                            [&](double a, double b, double fa, double fb) {
                                return ComputeEventTimeForZeroCrossing(
                                    a, b, fa, fb, [&](double x, double, double) { return relativeSpeed(x); });
                            });
}

bool MaximumElongationsGeneratorBase::IsOutdoneInItsRow(int bodyNbr, double previous, double current,
                                                        double elongation, bool eastern)
{
    // Walks the scan's grid away from the turn, both ways, until the relative speed has kept
    // its sign for RowGap days. Each further turn of the same kind on the same side is
    // refined as the scan would refine it, and one farther from the Sun outdoes this one.
    auto outdoes = [&](double a, double b, double speedA, double speedB) {
        // A top of the directed difference (speed from + to -) east of the Sun, a bottom
        // (from - to +) west of it.
        const bool top = speedA >= 0.0 && speedB < 0.0;
        const bool bottom = speedA <= 0.0 && speedB > 0.0;
        if (!(eastern ? top : bottom))
            return false;
        const std::optional<double> root = RefineTurn(bodyNbr, a, b, speedA, speedB);
        if (!root)
            return false;
        const double directed = DirectedElongationAt(bodyNbr, *root);
        return (eastern ? directed > 0.0 : directed < 0.0) && std::fabs(directed) > elongation + ElongationTie;
    };
    auto changesSign = [](double a, double b) { return (a <= 0.0 && b > 0.0) || (a >= 0.0 && b < 0.0); };
    for (const int direction : {1, -1}) {
        double lastChange = direction > 0 ? current : previous;
        double from = lastChange;
        double fromSpeed = RelativeSpeedAt(bodyNbr, from);
        for (int i = 1; i * ScanStep <= RowReach; ++i) {
            const double to = direction > 0 ? from + ScanStep : from - ScanStep;
            const double toSpeed = RelativeSpeedAt(bodyNbr, to);
            // The pair in time order, as the scan sees a step.
            const double a = direction > 0 ? from : to, b = direction > 0 ? to : from;
            const double speedA = direction > 0 ? fromSpeed : toSpeed, speedB = direction > 0 ? toSpeed : fromSpeed;
            if (changesSign(speedA, speedB)) {
                if (outdoes(a, b, speedA, speedB))
                    return true;
                lastChange = to;
            } else if (std::fabs(to - lastChange) > RowGap) {
                break;
            }
            from = to;
            fromSpeed = toSpeed;
        }
    }
    return false;
}

}  // namespace orbalt
