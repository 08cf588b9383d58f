/*
 * Finds natal bodies touched by an exact aspect between two transiting bodies. ScanPairAspects
 * does the search in time and calls back with the exact moment, both positions there and the natal
 * positions. The callback then tests each natal body, applies the filter if there is one, and
 * appends an event for each that remains.
 */
#include "events/generators/AspectActivationsGenerator.h"

#include "ephemeris/ZodiacMath.h"
#include "events/factories/AspectActivationEventFactory.h"

namespace orbalt {

void AspectActivationsGenerator::FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant,
                                            double transitOrb, const std::vector<Body>& innerBodies,
                                            const std::vector<Body>& outerBodies,
                                            const std::vector<double>& aspectAngles,
                                            const std::vector<Body>& natalBodies, const ScanPiece& piece,
                                            std::vector<Event>& events)
{
    AspectActivationEventFactory factory(ephemeris_->ReferencePlane());
    ScanPairAspects(natalRecord, natalInstant, innerBodies, outerBodies, aspectAngles, natalBodies, piece,
                    [&](const BodyPair& pair, double angle, double eventTime, const BodyPosition& inner,
                        const BodyPosition& outer, const NatalPositions& natalPositions) {
                        for (const auto& [natalBody, natalPosition] : natalPositions) {
                            // The angle 0.0 asks for a conjunction, and one of the two bodies is
                            // enough. With an orb of 1°, inner at 100° and outer at 190°, a natal
                            // body at 100.6° passes through the inner body and one at 150° is
                            // skipped.
                            if (!ZodiacMath::IsAspecting(inner.Longitude, natalPosition.Longitude, 0.0, transitOrb) &&
                                !ZodiacMath::IsAspecting(outer.Longitude, natalPosition.Longitude, 0.0, transitOrb))
                                continue;
                            if (HasFilter()) {
                                // The natal position is part of the filter's input, so a refusal
                                // drops only this natal body and the loop goes on to the next.
                                const BodyPosition positions[] = {inner, outer, natalPosition};
                                if (!ApplyFilter(eventTime, location_, positions))
                                    continue;
                            }
                            events.push_back(factory.BuildEvent(DateTimeUTC(eventTime), location_.TimeZoneId(),
                                                                EventType::AspectActivation, pair.First, inner, angle,
                                                                pair.Second, outer, natalBody, natalPosition));
                        }
                    });
}

}  // namespace orbalt
