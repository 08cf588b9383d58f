/*
 * Builds the Event of a solar eclipse near a critical degree: the eclipse data goes into an
 * Eclipse, and the degree travels beside it to the base class.
 */
#include "events/factories/SolarEclipseHotspotEventFactory.h"

namespace orbalt {

// Layout::Hotspot has to stay paired with the BuildHotspot call below, because the layout chosen
// here is fixed before any row is built.
SolarEclipseHotspotEventFactory::SolarEclipseHotspotEventFactory(orbalt::ReferencePlane plane)
    : EclipseEventFactoryBase(plane, Layout::Hotspot)
{
}

Event SolarEclipseHotspotEventFactory::BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId,
                                                  orbalt::EventType type, SolarEclipseType eclipseType, int sarosSeries,
                                                  int sarosMember, double longitude, double latitude,
                                                  double hotspot) const
{
    Eclipse eclipse{EnumExtensions::GetDescription(eclipseType), true, sarosSeries, sarosMember, longitude, latitude};
    return BuildHotspot(time, timeZoneId, type, eclipse, hotspot);
}

}  // namespace orbalt
