/*
 * Supplies the polar-angle and midpoint texts that the parallel factories put into their rows and
 * sentences.
 */
#include "events/factories/ParallelEventFactoryBase.h"

#include "base/NumberFormat.h"
#include "ephemeris/Format.h"
#include "ephemeris/ZodiacMath.h"

namespace orbalt {

std::string ParallelEventFactoryBase::PolarValue(const BodyPosition& position)
{
    // Rounds twice: 23.4367891 becomes 23.43679, then "23.437".
    return Number(Rounding::Round(position.Latitude, 5), "0.000");
}

double ParallelEventFactoryBase::Midpoint(const BodyPosition& innerPosition, const BodyPosition& outerPosition)
{
    return ZodiacMath::NearMidpoint(Format::Longitude(innerPosition.Longitude),
                                    Format::Longitude(outerPosition.Longitude));
}

void ParallelEventFactoryBase::AppendMidpointValues(std::vector<std::string>& values, double midpoint)
{
    // Two texts, degree first, to match the pair of columns made by AddPointColumns.
    values.push_back(ValueNumber(midpoint, "0.00000"));
    values.push_back(MidpointSign(midpoint));
}

// Zero is passed as the speed, so no direction is shown.
std::string ParallelEventFactoryBase::MidpointSign(double midpoint) { return Format::SignPosition(midpoint, 0.0); }

}  // namespace orbalt
