#include "events/generators/MaximumElongationsGeneratorBase.h"

#include <array>
#include <utility>

#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/ZodiacMath.h"

namespace orbalt {

namespace {

constexpr int ElongationSunNbr = 0;
constexpr int ElongationSpeedComponent = 3;

}  // namespace

std::future<std::vector<Event>> MaximumElongationsGeneratorBase::GetAsync(std::vector<Body> bodies,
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
    auto relativeSpeedAt = [&](double x, double, double) {
        return ephemeris_->GetBodyMetric(body.Nbr(), ElongationSpeedComponent, x, location_) -
               ephemeris_->GetBodyMetric(ElongationSunNbr, ElongationSpeedComponent, x, location_);
    };
    const double root = ComputeEventTimeForZeroCrossing(previous, current, previousRelativeSpeed,
                                                        currentRelativeSpeed, relativeSpeedAt);
    const std::array<BodyPosition, 2> positions = {ephemeris_->GetBodyPos(body.Nbr(), root, location_),
                                                   ephemeris_->GetBodyPos(ElongationSunNbr, root, location_)};
    const double elongation = ZodiacMath::Separation(positions[0].Longitude, positions[1].Longitude);
    if (HasFilter() && !ApplyFilter(root, location_, positions))
        return;
    events.push_back(factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(), eventType, body, positions[0],
                                        elongation, positions[1]));
}

}  // namespace orbalt
