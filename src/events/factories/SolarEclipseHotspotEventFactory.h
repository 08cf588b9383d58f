#pragma once

#include <string>

#include "events/factories/EclipseEventFactoryBase.h"

namespace orbalt {

// A solar eclipse that falls on a critical degree (a hotspot).
class SolarEclipseHotspotEventFactory : public EclipseEventFactoryBase {
public:
    explicit SolarEclipseHotspotEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type,
                     SolarEclipseType eclipseType, int sarosSeries, int sarosMember, double longitude, double latitude,
                     double hotspot) const;
};

}  // namespace orbalt
