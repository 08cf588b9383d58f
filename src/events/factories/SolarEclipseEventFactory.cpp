/*
 * Turns one solar eclipse into an Event by packing its type text, Saros numbers and place into an
 * Eclipse that the base class lays out as a plain row.
 */
#include "events/factories/SolarEclipseEventFactory.h"

namespace orbalt {

SolarEclipseEventFactory::SolarEclipseEventFactory(orbalt::ReferencePlane plane)
    : EclipseEventFactoryBase(plane, Layout::Plain)
{
}

Event SolarEclipseEventFactory::BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId,
                                           orbalt::EventType type, SolarEclipseType eclipseType, int sarosSeries,
                                           int sarosMember, double longitude, double latitude) const
{
    // The fields fill by position, so swapping the two Saros integers, or longitude and latitude,
    // would still compile.
    Eclipse eclipse{EnumExtensions::GetDescription(eclipseType), true, sarosSeries, sarosMember, longitude, latitude};
    return BuildPlain(time, timeZoneId, type, eclipse);
}

}  // namespace orbalt
