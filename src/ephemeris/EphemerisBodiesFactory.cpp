/*
 * Picks the body table for an origin and builds a new one per call; topocentric shares the
 * geocentric kind.
 */
#include "ephemeris/EphemerisBodiesFactory.h"

#include "ephemeris/GeoEphemerisBodies.h"
#include "ephemeris/HelioEphemerisBodies.h"

namespace orbalt {

std::shared_ptr<EphemerisBodies> EphemerisBodiesFactory::Build(CoordinateOrigin origin)
{
    if (origin == CoordinateOrigin::Heliocentric)
        return std::make_shared<HelioEphemerisBodies>();
    return std::make_shared<GeoEphemerisBodies>();
}

}  // namespace orbalt
