#pragma once

#include <string>

#include "events/factories/EclipseEventFactoryBase.h"

namespace orbalt {

// A lunar eclipse in aspect to a natal body: the cycle angle is the eclipse's longitude less the natal body's.
class LunarEclipseActivationEventFactory : public EclipseEventFactoryBase {
public:
    explicit LunarEclipseActivationEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type,
                     LunarEclipseType eclipseType, int sarosSeries, int sarosMember, double longitude, double latitude,
                     double cycleAngle, const Body& natalBody, const BodyPosition& natalPosition) const;
};

}  // namespace orbalt
