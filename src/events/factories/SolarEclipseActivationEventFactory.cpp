/*
 * Adapts a solar eclipse to the shared eclipse activation event: the facts are packed into an
 * Eclipse and the base class builds the result.
 */
#include "events/factories/SolarEclipseActivationEventFactory.h"

namespace orbalt {

// The layout chosen here has to match the BuildActivation call below.
SolarEclipseActivationEventFactory::SolarEclipseActivationEventFactory(orbalt::ReferencePlane plane)
    : EclipseEventFactoryBase(plane, Layout::Activation)
{
}

Event SolarEclipseActivationEventFactory::BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId,
                                                     orbalt::EventType type, SolarEclipseType eclipseType,
                                                     int sarosSeries, int sarosMember, double longitude,
                                                     double latitude, double cycleAngle, const Body& natalBody,
                                                     const BodyPosition& natalPosition) const
{
    // Fields are filled by position, so swapping series with member, or longitude with latitude,
    // would still compile.
    Eclipse eclipse{EnumExtensions::GetDescription(eclipseType), true, sarosSeries, sarosMember, longitude, latitude};
    return BuildActivation(time, timeZoneId, type, eclipse, cycleAngle, natalBody, natalPosition);
}

}  // namespace orbalt
