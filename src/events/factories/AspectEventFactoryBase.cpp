/*
 * Supplies the aspect part of a row and of a sentence from one cycle angle. A derived factory
 * calls AddAspectColumns in its constructor and AppendAspectValues at the same place in its row.
 */
#include "events/factories/AspectEventFactoryBase.h"

#include "ephemeris/Format.h"
#include "ephemeris/ZodiacMath.h"

namespace orbalt {

void AspectEventFactoryBase::AddAspectColumns()
{
    AddColumn("Cycle Angle", EventMetric::Separation);
    AddColumn("Phase", EventMetric::AspectPhase);
    AddColumn("Separation", EventMetric::Separation);
}

void AspectEventFactoryBase::AppendAspectValues(std::vector<std::string>& values, double cycleAngle)
{
    values.push_back(AngleText(cycleAngle));
    // The phase is tested on the written angle so that it agrees with the column before it.
    values.push_back(GetPhase(Format::Longitude(cycleAngle)));
    values.push_back(AngleText(ZodiacMath::Separation(cycleAngle)));
}

std::string AspectEventFactoryBase::AspectClause(double cycleAngle)
{
    // For 270 this gives " forms a waning aspect of {90.000}°". The wording needs the unfolded
    // angle, since no folded one exceeds 180.
    return GetAspectDescription(cycleAngle) + Number(Format::Longitude(ZodiacMath::Separation(cycleAngle)), "0.000") +
           "°";
}

std::string AspectEventFactoryBase::TransitingPairClause(const Body& innerBody, const BodyPosition& innerPosition,
                                                         double cycleAngle, const Body& outerBody,
                                                         const BodyPosition& outerPosition)
{
    return "Transiting " + BodyWithSign(innerBody, innerPosition) + AspectClause(cycleAngle) + " to transiting " +
           BodyWithSign(outerBody, outerPosition);
}

}  // namespace orbalt
