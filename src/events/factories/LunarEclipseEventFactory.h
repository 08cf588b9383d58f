#pragma once

#include <string>

#include "events/factories/EclipseEventFactoryBase.h"

namespace orbalt {

// A lunar eclipse: its type, Saros numbers and place.
class LunarEclipseEventFactory : public EclipseEventFactoryBase {
public:
    explicit LunarEclipseEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type,
                     LunarEclipseType eclipseType, int sarosSeries, int sarosMember, double longitude,
                     double latitude) const;
};

}  // namespace orbalt
