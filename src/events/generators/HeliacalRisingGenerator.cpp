/*
 * Turns the risings met by the base's walk into events and lets the settings pass.
 */
#include "events/generators/HeliacalRisingGenerator.h"

namespace orbalt {

void HeliacalRisingGenerator::ProcessHeliacalEvent(const Body& body, const HeliacalTiming& timing,
                                                   const HeliacalPhenomenonEventFactory& factory,
                                                   std::vector<Event>& events)
{
    // WalkBody has already moved the walk a day past the phenomenon, so ignoring a setting here
    // cannot stall the search.
    if (timing.PhenomenonType == SwissEphemeris::HeliacalPhenomenonType::HeliacalRising)
        AddHeliacalEvent(body, timing.JulianDayNbr, EventType::HeliacalRising, factory, events);
}

}  // namespace orbalt
