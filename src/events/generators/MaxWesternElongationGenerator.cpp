/*
 * Tests one scan step for a greatest western elongation by the sign of the body's speed relative
 * to the Sun at both ends, and passes a match to AddElongation.
 */
#include "events/generators/MaxWesternElongationGenerator.h"

namespace orbalt {

// The later instant comes first here and in AddElongation; both are doubles, so a swap would
// compile unnoticed.
void MaxWesternElongationGenerator::ProcessIteration(double current, double previous, const Body& body,
                                                     const BodyPosition& currentPosition,
                                                     const BodyPosition& previousPosition,
                                                     const BodyPosition& currentSunPosition,
                                                     const BodyPosition& previousSunPosition,
                                                     const MaximumElongationEventFactory& factory,
                                                     std::vector<Event>& events)
{
    // Speeds of -0.2 then 0.1 match. A speed of exactly 0 matches at the start of a step but not
    // at its end, so a turn right on a sample is not taken by two adjoining steps.
    const double speed0 = RelativeSpeed(previousPosition, previousSunPosition);
    const double speed1 = RelativeSpeed(currentPosition, currentSunPosition);
    // Western: the difference body - Sun has passed its lowest value.
    if (speed0 <= 0 && speed1 > 0)
        AddElongation(current, previous, body, speed0, speed1, EventType::MaxWesternElongation, factory, events);
}

}  // namespace orbalt
