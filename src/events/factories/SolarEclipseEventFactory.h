#pragma once

#include <string>

#include "events/factories/EclipseEventFactoryBase.h"

namespace orbalt {

// A solar eclipse: its type, Saros numbers and place.
class SolarEclipseEventFactory : public EclipseEventFactoryBase {
public:
    explicit SolarEclipseEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type,
                     SolarEclipseType eclipseType, int sarosSeries, int sarosMember, double longitude,
                     double latitude) const;
};

}  // namespace orbalt
