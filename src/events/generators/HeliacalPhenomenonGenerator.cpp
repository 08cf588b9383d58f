/*
 * Maps each rising or setting found by the base's walk to the event type of the same kind and
 * passes it to AddHeliacalEvent, which applies the filter before adding it.
 */
#include "events/generators/HeliacalPhenomenonGenerator.h"

#include "base/EnumExtensions.h"
#include "base/Errors.h"

namespace orbalt {

void HeliacalPhenomenonGenerator::ProcessHeliacalEvent(const Body& body, const HeliacalTiming& timing,
                                                       const HeliacalPhenomenonEventFactory& factory,
                                                       std::vector<Event>& events)
{
    EventType eventType;
    switch (timing.PhenomenonType) {
    case SwissEphemeris::HeliacalPhenomenonType::HeliacalRising:
        eventType = EventType::HeliacalRising;
        break;
    case SwissEphemeris::HeliacalPhenomenonType::HeliacalSetting:
        eventType = EventType::HeliacalSetting;
        break;
    // SearchNext asks the library for risings and settings only, so another kind means the timing
    // is not what was requested; throwing keeps it from being lost unnoticed.
    default:
        throw InvalidOperationError("Unexpected heliacal event type: " +
                                    EnumExtensions::GetName(timing.PhenomenonType));
    }
    AddHeliacalEvent(body, timing.JulianDayNbr, eventType, factory, events);
}

}  // namespace orbalt
