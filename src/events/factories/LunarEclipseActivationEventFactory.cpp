/*
 * Adapts a lunar eclipse in aspect to a natal body to the shared eclipse builder. The Activation
 * layout chosen in the constructor supplies the columns that BuildActivation fills.
 */
#include "events/factories/LunarEclipseActivationEventFactory.h"

namespace orbalt {

LunarEclipseActivationEventFactory::LunarEclipseActivationEventFactory(orbalt::ReferencePlane plane)
    : EclipseEventFactoryBase(plane, Layout::Activation)
{
}

Event LunarEclipseActivationEventFactory::BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId,
                                                     orbalt::EventType type, LunarEclipseType eclipseType,
                                                     int sarosSeries, int sarosMember, double longitude,
                                                     double latitude, double cycleAngle, const Body& natalBody,
                                                     const BodyPosition& natalPosition) const
{
    // The false marks the eclipse as lunar, which selects "lunar eclipse" in the sentence and the
    // article "A".
    Eclipse eclipse{EnumExtensions::GetDescription(eclipseType), false, sarosSeries, sarosMember, longitude, latitude};
    return BuildActivation(time, timeZoneId, type, eclipse, cycleAngle, natalBody, natalPosition);
}

}  // namespace orbalt
