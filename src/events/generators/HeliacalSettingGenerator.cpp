/*
 * Turns the settings met by the base's walk into events and lets the risings pass.
 */
#include "events/generators/HeliacalSettingGenerator.h"

namespace orbalt {

void HeliacalSettingGenerator::ProcessHeliacalEvent(const Body& body, const HeliacalTiming& timing,
                                                   const HeliacalPhenomenonEventFactory& factory,
                                                   std::vector<Event>& events)
{
    // When a rising and a setting share an instant, SearchNext hands over the setting, so such a
    // tie does produce an event here.
    if (timing.PhenomenonType == SwissEphemeris::HeliacalPhenomenonType::HeliacalSetting)
        AddHeliacalEvent(body, timing.JulianDayNbr, EventType::HeliacalSetting, factory, events);
}

}  // namespace orbalt
