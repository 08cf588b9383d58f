/*
 * Turns meetings of two transiting bodies into activation events on natal bodies. The inherited
 * pair scan finds each exact conjunction and hands the lambda the instant, both positions and the
 * natal positions; the lambda then filters, tests the angles and appends to the caller's list. One
 * meeting can therefore give no event, or several.
 */
#include "events/generators/ConjunctionActivationsGenerator.h"

#include "ephemeris/ZodiacMath.h"
#include "events/factories/ConjunctionActivationEventFactory.h"

namespace orbalt {

void ConjunctionActivationsGenerator::FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant,
                                                 double transitOrb, const std::vector<Body>& innerBodies,
                                                 const std::vector<Body>& outerBodies,
                                                 const std::vector<double>& aspectAngles,
                                                 const std::vector<Body>& natalBodies, const ScanPiece& piece,
                                                 std::vector<Event>& events)
{
    ConjunctionActivationEventFactory factory(ephemeris_->ReferencePlane());
    // Between the transiting bodies only the conjunction is sought; the listed angles
    // relate the meeting point to the natal bodies.
    static constexpr double conjunction[] = {0.0};
    // The lambda holds the factory, the angles and the event list by reference, so it is valid
    // only while this call runs.
    ScanPairAspects(natalRecord, natalInstant, innerBodies, outerBodies, conjunction, natalBodies, piece,
                    [&](const BodyPair& pair, double, double eventTime, const BodyPosition& inner,
                        const BodyPosition& outer, const NatalPositions& natalPositions) {
                        for (const auto& [natalBody, natalPosition] : natalPositions) {
                            // The filter depends on the natal body but not on the angle, so it
                            // runs once per natal body, ahead of the angle loop.
                            if (HasFilter()) {
                                const BodyPosition positions[] = {inner, outer, natalPosition};
                                if (!ApplyFilter(eventTime, location_, positions))
                                    continue;
                            }
                            // There is no break after a match: if two listed angles both lie
                            // within the orb, the same natal body gets an event for each.
                            for (double angle : aspectAngles) {
                                if (!ZodiacMath::IsAspecting(outer.Longitude, natalPosition.Longitude, angle,
                                                             transitOrb))
                                    continue;
                                // With the outer body at 11.2 and the natal one at 280, the
                                // difference of -268.8 becomes 91.2, which is what the event
                                // carries for a listed angle of 90.
                                double measured = ZodiacMath::Norm360(outer.Longitude - natalPosition.Longitude);
                                events.push_back(factory.BuildEvent(DateTimeUTC(eventTime), location_.TimeZoneId(),
                                                                    EventType::ConjunctionActivation, pair.First,
                                                                    inner, pair.Second, outer, measured, natalBody,
                                                                    natalPosition));
                            }
                        }
                    });
}

}  // namespace orbalt
