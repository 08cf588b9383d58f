#include "events/generators/SolarLimitTransitsGenerator.h"

namespace orbalt {

void SolarLimitTransitsGenerator::ProcessIteration(double current, double previous, const Body& body,
                                                   const BodyPosition& currentPosition,
                                                   const BodyPosition& previousPosition,
                                                   double obliquity, const SolarLimitTransitEventFactory& factory,
                                                   std::vector<Event>& events)
{
    TestNorthernLimit(current, previous, body, currentPosition.Latitude, previousPosition.Latitude, obliquity, factory,
                      events);
    TestSouthernLimit(current, previous, body, currentPosition.Latitude, previousPosition.Latitude, obliquity, factory,
                      events);
}

}  // namespace orbalt
