#include "events/generators/SolarLimitTransitsGeneratorBase.h"

#include <span>
#include <utility>

#include "ephemeris/DateTimeUTC.h"

namespace orbalt {

namespace {

constexpr int LimitDeclinationComponent = 1;

}  // namespace

std::future<std::vector<Event>> SolarLimitTransitsGeneratorBase::GetAsync(std::vector<Body> bodies,
                                                                          ProgressCallback progress,
                                                                          std::stop_token token)
{
    return RunSplitBodiesSearch(std::move(bodies), std::move(progress), std::move(token),
                                [this](auto&... arguments) { FindEvents(arguments...); });
}

void SolarLimitTransitsGeneratorBase::FindEvents(const std::vector<Body>& bodies, const ScanPiece& piece,
                                                 std::vector<Event>& events)
{
    SetObserverIfTopocentric();
    const SolarLimitTransitEventFactory factory(ephemeris_->ReferencePlane());
    // Every sample of the grid is taken, in both scan modes. The declination moves with the
    // latitude as well as with the longitude (its speed is at most the body's whole speed
    // across the sky), and the body table bounds only the longitude's speed: no figure turns
    // the distance to a limit into days in which the body cannot reach it.
    // One limit serves the whole step: the obliquity at its later sample.
    double obliquity = 0.0;
    ScanBodies(piece, bodies, [&](double, double t) { obliquity = ephemeris_->GetTrueObliquity(t); },
        [&](double t0, double t, std::size_t i, const BodyPosition& current, const BodyPosition& previous) {
            const LimitSelection selection = Selection();
            if (selection != LimitSelection::SouthernOnly)
                TestNorthernLimit(t, t0, bodies[i], current.Latitude, previous.Latitude, obliquity, factory, events);
            if (selection != LimitSelection::NorthernOnly)
                TestSouthernLimit(t, t0, bodies[i], current.Latitude, previous.Latitude, obliquity, factory, events);
        });
}

void SolarLimitTransitsGeneratorBase::TestNorthernLimit(double current, double previous, const Body& body,
                                                        double currentDeclination, double previousDeclination,
                                                        double obliquity, const SolarLimitTransitEventFactory& factory,
                                                        std::vector<Event>& events)
{
    if (previousDeclination < obliquity && currentDeclination >= obliquity)
        CreateSolarLimitEvent(current, previous, body, obliquity, previousDeclination, EventType::NorthernTransit,
                              factory, events);
    if (previousDeclination > obliquity && currentDeclination <= obliquity)
        CreateSolarLimitEvent(current, previous, body, obliquity, previousDeclination, EventType::NorthernReturn,
                              factory, events);
}

void SolarLimitTransitsGeneratorBase::TestSouthernLimit(double current, double previous, const Body& body,
                                                        double currentDeclination, double previousDeclination,
                                                        double obliquity, const SolarLimitTransitEventFactory& factory,
                                                        std::vector<Event>& events)
{
    if (previousDeclination > -obliquity && currentDeclination <= -obliquity)
        CreateSolarLimitEvent(current, previous, body, -obliquity, previousDeclination, EventType::SouthernTransit,
                              factory, events);
    if (previousDeclination < -obliquity && currentDeclination >= -obliquity)
        CreateSolarLimitEvent(current, previous, body, -obliquity, previousDeclination, EventType::SouthernReturn,
                              factory, events);
}

void SolarLimitTransitsGeneratorBase::CreateSolarLimitEvent(double current, double previous, const Body& body,
                                                            double threshold, double previousDeclination,
                                                            orbalt::EventType eventType,
                                                            const SolarLimitTransitEventFactory& factory,
                                                            std::vector<Event>& events)
{
    const double root = ComputeEventTimeForMetricThreshold(previous, current, body.Nbr(), LimitDeclinationComponent,
                                                           threshold, previousDeclination, location_, false);
    const BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
        return;
    events.push_back(factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(), eventType, body, position));
}

}  // namespace orbalt
