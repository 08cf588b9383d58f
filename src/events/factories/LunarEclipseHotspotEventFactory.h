#pragma once

#include <string>

#include "events/factories/EclipseEventFactoryBase.h"

namespace orbalt {

// A lunar eclipse that falls on a critical degree (a hotspot).
class LunarEclipseHotspotEventFactory : public EclipseEventFactoryBase {
public:
    explicit LunarEclipseHotspotEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type,
                     LunarEclipseType eclipseType, int sarosSeries, int sarosMember, double longitude, double latitude,
                     double hotspot) const;
};

}  // namespace orbalt
