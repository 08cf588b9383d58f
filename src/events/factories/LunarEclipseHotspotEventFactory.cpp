/*
 * Packs a lunar eclipse and a critical degree for the shared builder, pairing the Hotspot layout
 * with BuildHotspot.
 */
#include "events/factories/LunarEclipseHotspotEventFactory.h"

namespace orbalt {

LunarEclipseHotspotEventFactory::LunarEclipseHotspotEventFactory(orbalt::ReferencePlane plane)
    : EclipseEventFactoryBase(plane, Layout::Hotspot)
{
}

Event LunarEclipseHotspotEventFactory::BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId,
                                                  orbalt::EventType type, LunarEclipseType eclipseType, int sarosSeries,
                                                  int sarosMember, double longitude, double latitude,
                                                  double hotspot) const
{
    // The hotspot stays outside this struct because it is not part of the six-cell eclipse block;
    // BuildHotspot appends it afterwards.
    Eclipse eclipse{EnumExtensions::GetDescription(eclipseType), false, sarosSeries, sarosMember, longitude, latitude};
    return BuildHotspot(time, timeZoneId, type, eclipse, hotspot);
}

}  // namespace orbalt
