#pragma once

#include <string>

#include "events/factories/EclipseEventFactoryBase.h"

namespace orbalt {

// A solar eclipse in aspect to a natal body: the cycle angle is the eclipse's longitude less the natal body's.
class SolarEclipseActivationEventFactory : public EclipseEventFactoryBase {
public:
    explicit SolarEclipseActivationEventFactory(orbalt::ReferencePlane plane);

    Event BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type,
                     SolarEclipseType eclipseType, int sarosSeries, int sarosMember, double longitude, double latitude,
                     double cycleAngle, const Body& natalBody, const BodyPosition& natalPosition) const;
};

}  // namespace orbalt
