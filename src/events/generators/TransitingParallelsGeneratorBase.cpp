#include "events/generators/TransitingParallelsGeneratorBase.h"

#include <array>
#include <cstddef>
#include <utility>

#include "events/generators/BodyPairsFactory.h"

namespace orbalt {

std::future<std::vector<Event>> TransitingParallelsGeneratorBase::GetAsync(
    NatalRecord natalRecord, LocalDateTime natalDateTime, std::vector<Body> transitingBodies,
    std::vector<Body> natalBodies, ProgressCallback progress, std::stop_token token)
{
    const double step = ephemeris_->EphemerisBodies().StepSize(transitingBodies);
    return RunSplitNatalSearch(
        std::move(natalRecord), natalDateTime, step, std::move(progress), std::move(token),
        [this, transitingBodies = std::move(transitingBodies), natalBodies = std::move(natalBodies)](
            const NatalRecord& natalRecord, const DateTimeUTC& natalMoment, const ScanPiece& piece,
            std::vector<Event>& events) {
            FindEvents(natalRecord, natalMoment, transitingBodies, natalBodies, piece, events);
        });
}

void TransitingParallelsGeneratorBase::FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalMoment,
                                                  const std::vector<Body>& transitingBodies,
                                                  const std::vector<Body>& natalBodies, const ScanPiece& piece,
                                                  std::vector<Event>& events)
{
    const double start = piece.First();
    const TransitingParallelEventFactory factory(ephemeris_->ReferencePlane());
    const std::vector<BodyPair> pairs = BodyPairsFactory::GetTransitingBodyPairs(transitingBodies, natalBodies);

    const auto natalPositions = CalculateNatalPositionsDictFrom(natalRecord, natalBodies, natalMoment.JulianDayNbr());

    std::vector<BodyPairPositions> previous = GetTransitingBodyPairPositions(start, natalPositions, pairs, location_);
    std::vector<BodyPairPositions> current = previous;
    // Every sample is taken: nothing bounds the transiting declination's speed (see
    // ParallelAspectGeneratorBase).
    piece.Scan([&](double previousTime, double t) {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const BodyPair& pair = pairs[i];
            current[i].First = ephemeris_->GetBodyPos(pair.First.Nbr(), t, location_);
            const BodyPosition& natal = current[i].Second;
            const BodyPosition& before = previous[i].First;
            ForSelectedCrossing(before.Latitude, natal.Latitude, current[i].First.Latitude, natal.Latitude,
                                [&](bool parallel) {
                                    // A contraparallel is the transiting declination reaching
                                    // the natal one's negative.
                                    const double eventTime = ComputeThresholdTime(
                                        previousTime, t, pair.First, parallel ? natal.Latitude : -natal.Latitude,
                                        before);
                                    AddEvent(eventTime,
                                             parallel ? EventType::TransitingParallel
                                                      : EventType::TransitingContraparallel,
                                             pair.First, pair.Second, natal, factory, events);
                                });
        }
        std::swap(previous, current);
    });
}

double TransitingParallelsGeneratorBase::ComputeThresholdTime(double previousTime, double currentTime,
                                                              const Body& transitingBody, double threshold,
                                                              const BodyPosition& previousTransiting)
{
    // One side is fixed, so the event is where the transiting declination meets a level.
    constexpr int declinationComponent = 1;
    return ComputeEventTimeForMetricThreshold(previousTime, currentTime, transitingBody.Nbr(), declinationComponent,
                                              threshold, previousTransiting.Latitude, location_, false);
}

void TransitingParallelsGeneratorBase::AddEvent(double eventTime, EventType eventType, const Body& transitingBody,
                                                const Body& natalBody, const BodyPosition& natalPosition,
                                                const TransitingParallelEventFactory& eventFactory,
                                                std::vector<Event>& events)
{
    const std::array<BodyPosition, 2> positions{ephemeris_->GetBodyPos(transitingBody.Nbr(), eventTime, location_),
                                                natalPosition};
    if (HasFilter() && !ApplyFilter(eventTime, location_, positions))
        return;
    events.push_back(eventFactory.BuildEvent(DateTimeUTC(eventTime), location_.TimeZoneId(), eventType, transitingBody,
                                             positions[0], natalBody, natalPosition));
}

}  // namespace orbalt
