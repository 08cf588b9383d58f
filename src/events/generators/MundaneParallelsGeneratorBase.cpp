/*
 * Runs the search for parallels and contraparallels over pairs drawn from an inner and an outer
 * list. GetAsync wraps FindEvents for RunSearch; FindEvents walks the range in steps and passes
 * both positions of a pair, at the two ends of the step, to ProcessIteration. That method decides
 * whether the step holds an event, and AddEvent filters and stores what was found.
 */
#include "events/generators/MundaneParallelsGeneratorBase.h"

#include <array>

#include "events/generators/BodyPairsFactory.h"
#include "events/generators/ParallelPairScan.h"

namespace orbalt {

std::future<std::vector<Event>> MundaneParallelsGeneratorBase::GetAsync(std::vector<Body> innerBodies,
                                                                        std::vector<Body> outerBodies,
                                                                        ProgressCallback progress,
                                                                        std::stop_token token)
{
    // The lists and the callback move into the lambda, but the token is copied, because RunSearch
    // needs it as its own argument too.
    return RunSearch([this, innerBodies = std::move(innerBodies), outerBodies = std::move(outerBodies),
                      progress = std::move(progress), token](
                         std::vector<Event>& events) { FindEvents(innerBodies, outerBodies, events, progress, token); },
                     token);
}

void MundaneParallelsGeneratorBase::FindEvents(const std::vector<Body>& innerBodies,
                                               const std::vector<Body>& outerBodies, std::vector<Event>& events,
                                               const ProgressCallback& progress, const std::stop_token& token)
{
    SetObserverIfTopocentric();
    // The inner bodies alone set the step, as in the aspect searches.
    const double step = ephemeris_->EphemerisBodies().StepSize(innerBodies);
    const MundaneParallelEventFactory factory(ephemeris_->ReferencePlane());
    // The scan is given the start of the range here and only the end of a step in Step, so it
    // supplies the previous positions itself and has to be stepped forward in time order.
    ParallelPairScan scan(*this, BodyPairsFactory::GetAspectBodyPairs(innerBodies, outerBodies, *ephemeris_),
                          start_.JulianDayNbr());
    ScanSteps(step, events, progress, token, [&](double previousTime, double t) {
        scan.Step(t, [&](const BodyPair& pair, const BodyPairPositions& current, const BodyPairPositions& previous) {
            // ProcessIteration takes the later time and positions before the earlier ones, the
            // reverse of the order in which ScanSteps passes its times.
            ProcessIteration(t, previousTime, pair.First, pair.Second, current.First, current.Second, previous.First,
                             previous.Second, factory, events);
        });
    });
}

void MundaneParallelsGeneratorBase::AddEvent(double eventTime, EventType eventType, const Body& firstBody,
                                             const Body& secondBody, const MundaneParallelEventFactory& eventFactory,
                                             std::vector<Event>& events)
{
    // Both positions are read again at the event's own time, since those at the ends of the step
    // belong to other instants. The filter and the event use the same pair.
    const std::array<BodyPosition, 2> positions{ephemeris_->GetBodyPos(firstBody.Nbr(), eventTime, location_),
                                                ephemeris_->GetBodyPos(secondBody.Nbr(), eventTime, location_)};
    if (HasFilter() && !ApplyFilter(eventTime, location_, positions))
        return;
    events.push_back(eventFactory.BuildEvent(DateTimeUTC(eventTime), location_.TimeZoneId(), eventType, firstBody,
                                             positions[0], secondBody, positions[1]));
}

}  // namespace orbalt
