#pragma once

#include <array>
#include <stop_token>
#include <utility>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/generators/BodyPairsFactory.h"
#include "events/generators/ParallelAspectGeneratorBase.h"

namespace orbalt {

// Parallels and contraparallels between the pairs formed from an inner and an outer list
// of moving bodies (each pair once, lower aspect rank first), the inner bodies alone
// setting the step as in the aspect searches. An event is built by `EventFactory` with
// `ParallelType` or `ContraparallelType`; a family may require more of the two positions at
// the event time (Accepts) before the filter sees them.
template <typename EventFactory, EventType ParallelType, EventType ContraparallelType>
class PairParallelsGeneratorBase : public ParallelAspectGeneratorBase {
public:
    using ParallelAspectGeneratorBase::ParallelAspectGeneratorBase;

    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> innerBodies, std::vector<Body> outerBodies,
                                            ProgressCallback progress, std::stop_token token)
    {
        const double step = ephemeris_->EphemerisBodies().StepSize(innerBodies);
        return RunSplitSearch(step, std::move(progress), std::move(token),
                              [this, innerBodies = std::move(innerBodies), outerBodies = std::move(outerBodies)](
                                  const ScanPiece& piece, std::vector<Event>& events) {
                                  FindEvents(innerBodies, outerBodies, piece, events);
                              });
    }

protected:
    // Whether the two positions at the exact instant make an event.
    virtual bool Accepts(const BodyPosition&, const BodyPosition&) const { return true; }

private:
    void FindEvents(const std::vector<Body>& innerBodies, const std::vector<Body>& outerBodies,
                    const ScanPiece& piece, std::vector<Event>& events)
    {
        SetObserverIfTopocentric();
        const EventFactory factory(ephemeris_->ReferencePlane());
        ScanPairCrossings(BodyPairsFactory::GetAspectBodyPairs(innerBodies, outerBodies, *ephemeris_), piece,
                          [&](bool parallel, double previousTime, double t, const BodyPair& pair,
                              const BodyPairPositions&, const BodyPairPositions& previous) {
                              const double eventTime = ComputeEventTimeForCrossing(
                                  parallel, previousTime, t, pair.First.Nbr(), pair.Second.Nbr(),
                                  previous.First.Latitude, previous.Second.Latitude, location_);
                              AddEvent(eventTime, parallel ? ParallelType : ContraparallelType, pair.First,
                                       pair.Second, factory, events);
                          });
    }

    // Takes both positions at the event time and adds the event when they are accepted and
    // pass the filter.
    void AddEvent(double eventTime, EventType eventType, const Body& firstBody, const Body& secondBody,
                  const EventFactory& eventFactory, std::vector<Event>& events)
    {
        const std::array<BodyPosition, 2> positions{ephemeris_->GetBodyPos(firstBody.Nbr(), eventTime, location_),
                                                    ephemeris_->GetBodyPos(secondBody.Nbr(), eventTime, location_)};
        if (!Accepts(positions[0], positions[1]))
            return;
        if (HasFilter() && !ApplyFilter(eventTime, location_, positions))
            return;
        events.push_back(eventFactory.BuildEvent(DateTimeUTC(eventTime), location_.TimeZoneId(), eventType, firstBody,
                                                 positions[0], secondBody, positions[1]));
    }
};

}  // namespace orbalt
