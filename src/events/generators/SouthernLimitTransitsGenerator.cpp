#include "events/generators/SouthernLimitTransitsGenerator.h"

namespace orbalt {

void SouthernLimitTransitsGenerator::ProcessIteration(double current, double previous, const Body& body,
                                                      const BodyPosition& currentPosition,
                                                      const BodyPosition& previousPosition,
                                                      double obliquity, const SolarLimitTransitEventFactory& factory,
                                                      std::vector<Event>& events)
{
    TestSouthernLimit(current, previous, body, currentPosition.Latitude, previousPosition.Latitude, obliquity, factory,
                      events);
}

}  // namespace orbalt
