/*
 * Handles one step of one body by handing its two latitudes and the obliquity to
 * TestNorthernLimit.
 */
#include "events/generators/NorthernLimitTransitsGenerator.h"

namespace orbalt {

void NorthernLimitTransitsGenerator::ProcessIteration(double current, double previous, const Body& body,
                                                      const BodyPosition& currentPosition,
                                                      const BodyPosition& previousPosition,
                                                      double obliquity, const SolarLimitTransitEventFactory& factory,
                                                      std::vector<Event>& events)
{
    // Only the latitudes are passed on, so the rest of both positions plays no part in this test.
    TestNorthernLimit(current, previous, body, currentPosition.Latitude, previousPosition.Latitude, obliquity, factory,
                      events);
}

}  // namespace orbalt
