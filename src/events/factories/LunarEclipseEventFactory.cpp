/*
 * Packs a lunar eclipse's details for the shared builder, pairing the Plain layout with
 * BuildPlain.
 */
#include "events/factories/LunarEclipseEventFactory.h"

namespace orbalt {

LunarEclipseEventFactory::LunarEclipseEventFactory(orbalt::ReferencePlane plane)
    : EclipseEventFactoryBase(plane, Layout::Plain)
{
}

Event LunarEclipseEventFactory::BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId,
                                           orbalt::EventType type, LunarEclipseType eclipseType, int sarosSeries,
                                           int sarosMember, double longitude, double latitude) const
{
    // Fields are filled by position; series and member are both int, so swapping them would
    // compile and exchange their cells.
    Eclipse eclipse{EnumExtensions::GetDescription(eclipseType), false, sarosSeries, sarosMember, longitude, latitude};
    return BuildPlain(time, timeZoneId, type, eclipse);
}

}  // namespace orbalt
