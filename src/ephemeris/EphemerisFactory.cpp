#include "ephemeris/EphemerisFactory.h"

#include "ephemeris/EphemerisBodiesFactory.h"

namespace orbalt {

int EphemerisFactory::BuildFlags(ZodiacSystem zodiacSystem, CoordinateOrigin coordinateOrigin,
                                 ReferencePlane referencePlane)
{
    int flags = Ephemeris::FlagSwissEph;
    if (coordinateOrigin == CoordinateOrigin::Topocentric)
        flags |= Ephemeris::FlagTopocentric;
    else if (coordinateOrigin == CoordinateOrigin::Heliocentric)
        flags |= Ephemeris::FlagHeliocentric;
    if (referencePlane == ReferencePlane::Equatorial)
        flags |= Ephemeris::FlagEquatorial;
    if (zodiacSystem == ZodiacSystem::Sidereal)
        flags |= Ephemeris::FlagSidereal;
    return flags;
}

std::shared_ptr<Ephemeris> EphemerisFactory::Build(ZodiacSystem zodiacSystem, CoordinateOrigin coordinateOrigin,
                                                   ReferencePlane referencePlane)
{
    return std::make_shared<Ephemeris>(EphemerisBodiesFactory::Build(coordinateOrigin), zodiacSystem,
                                       coordinateOrigin, referencePlane,
                                       BuildFlags(zodiacSystem, coordinateOrigin, referencePlane));
}

}  // namespace orbalt
