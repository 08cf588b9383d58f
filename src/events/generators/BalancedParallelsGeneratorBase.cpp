#include "events/generators/BalancedParallelsGeneratorBase.h"

#include <array>
#include <cmath>

#include "events/generators/BodyPairsFactory.h"
#include "events/generators/ParallelPairScan.h"

namespace orbalt {

std::future<std::vector<Event>> BalancedParallelsGeneratorBase::GetAsync(std::vector<Body> innerBodies,
                                                                         std::vector<Body> outerBodies,
                                                                         ProgressCallback progress,
                                                                         std::stop_token token)
{
    return RunSearch([this, innerBodies = std::move(innerBodies), outerBodies = std::move(outerBodies),
                      progress = std::move(progress), token](
                         std::vector<Event>& events) { FindEvents(innerBodies, outerBodies, events, progress, token); },
                     token);
}

void BalancedParallelsGeneratorBase::FindEvents(const std::vector<Body>& innerBodies,
                                                const std::vector<Body>& outerBodies, std::vector<Event>& events,
                                                const ProgressCallback& progress, const std::stop_token& token)
{
    SetObserverIfTopocentric();
    const double step = ephemeris_->EphemerisBodies().StepSize(innerBodies);
    const BalancedParallelEventFactory factory(ephemeris_->ReferencePlane());
    ParallelPairScan scan(*this, BodyPairsFactory::GetAspectBodyPairs(innerBodies, outerBodies, *ephemeris_),
                          start_.JulianDayNbr());
    ScanSteps(step, events, progress, token, [&](double previousTime, double t) {
        scan.Step(t, [&](const BodyPair& pair, const BodyPairPositions& current, const BodyPairPositions& previous) {
            ProcessIteration(t, previousTime, pair.First, pair.Second, current.First, current.Second, previous.First,
                             previous.Second, factory, events);
        });
    });
}

void BalancedParallelsGeneratorBase::AddEventIfBalanced(double eventTime, EventType eventType, const Body& firstBody,
                                                        const Body& secondBody,
                                                        const BalancedParallelEventFactory& eventFactory,
                                                        std::vector<Event>& events)
{
    const std::array<BodyPosition, 2> positions{ephemeris_->GetBodyPos(firstBody.Nbr(), eventTime, location_),
                                                ephemeris_->GetBodyPos(secondBody.Nbr(), eventTime, location_)};
    const double first = positions[0].Longitude, second = positions[1].Longitude;
    if (!AreBalanced(first, second, orb_) || !AreOnOppositeSides(first, second))
        return;
    if (HasFilter() && !ApplyFilter(eventTime, location_, positions))
        return;
    events.push_back(eventFactory.BuildEvent(DateTimeUTC(eventTime), location_.TimeZoneId(), eventType, firstBody,
                                             positions[0], secondBody, positions[1]));
}

bool BalancedParallelsGeneratorBase::AreBalanced(double longitude1, double longitude2, double orb)
{
    auto below90 = [](double x) { return x >= 0.0 && x < 90.0; };
    auto above90 = [](double x) { return x > 90.0 && x <= 180.0; };
    auto below270 = [](double x) { return x > 180.0 && x < 270.0; };
    auto above270 = [](double x) { return x > 270.0 && x <= 360.0; };
    // The difference of the two distances from the axis point.
    auto imbalance = [&](double axis) {
        return std::fabs(std::fabs(longitude1 - axis) - std::fabs(longitude2 - axis));
    };

    if (((below90(longitude1) && above90(longitude2)) || (above90(longitude1) && below90(longitude2))) &&
        orb >= imbalance(90.0))
        return true;
    if ((below270(longitude1) && above270(longitude2)) || (above270(longitude1) && below270(longitude2)))
        return orb >= imbalance(270.0);
    return false;
}

bool BalancedParallelsGeneratorBase::AreOnOppositeSides(double longitude1, double longitude2)
{
    auto side = [](double x) { return x < 90.0 || x > 270.0; };
    return side(longitude1) != side(longitude2);
}

}  // namespace orbalt
