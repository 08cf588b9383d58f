#include "events/generators/SolarLimitTransitsGeneratorBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "base/TaskFuture.h"
#include "ephemeris/DateTimeUTC.h"

namespace orbalt {

namespace {

constexpr int LimitDeclinationComponent = 1;
// The most the true obliquity moves in a day (its nutation moves it by well under a
// ten-thousandth of a degree, its secular fall by far less).
constexpr double ObliquityDrift = 0.001;

}  // namespace

TaskFuture<std::vector<Event>> SolarLimitTransitsGeneratorBase::GetAsync(std::vector<Body> bodies,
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
    // One limit serves the whole step: the obliquity at its later sample.
    double obliquity = 0.0;
    // In the adaptive mode a body is not sampled while its declination is too far from the
    // limits to reach one: it moves at most by CrossingHorizon::LatitudeSpeedBound a day, and
    // the limits themselves by the obliquity's drift. The limits of a sample are
    // the obliquity at that sample's instant.
    const std::vector<double> bounds = LatitudeSpeedBounds(bodies);
    double sampledObliquity = 0.0;
    double sampledObliquityAt = std::numeric_limits<double>::quiet_NaN();
    auto quietDays = [&](std::size_t i, const BodyPosition& position, double julDayNbr) {
        if (!(bounds[i] > 0))
            return 0.0;
        if (julDayNbr != sampledObliquityAt) {
            sampledObliquity = ephemeris_->GetTrueObliquity(julDayNbr);
            sampledObliquityAt = julDayNbr;
        }
        const double toNorthern = std::abs(position.Latitude - sampledObliquity);
        const double toSouthern = std::abs(position.Latitude + sampledObliquity);
        const LimitSelection selection = Selection();
        const double gap = selection == LimitSelection::NorthernOnly   ? toNorthern
                           : selection == LimitSelection::SouthernOnly ? toSouthern
                                                                       : std::min(toNorthern, toSouthern);
        return CrossingHorizon::QuietDays(gap, bounds[i] + ObliquityDrift);
    };
    ScanBodiesSkipping(piece, bodies, [&](double, double t) { obliquity = ephemeris_->GetTrueObliquity(t); },
        quietDays,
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
