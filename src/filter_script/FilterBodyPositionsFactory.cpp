/*
 * Chooses the set of filter globals that fits the ephemeris's coordinate origin, or none when
 * there is no filter.
 */
#include "filter_script/FilterBodyPositionsFactory.h"

#include "base/Errors.h"
#include "ephemeris/Ephemeris.h"
#include "filter_script/GeoFilterBodyPositions.h"
#include "filter_script/HelioFilterBodyPositions.h"

namespace orbalt {

std::unique_ptr<IFilterBodyPositions> FilterBodyPositionsFactory::Create(const Ephemeris& ephemeris,
                                                                         bool filterPresent)
{
    // Tested before the origin, so an origin without filter support raises an error only when a
    // filter is present.
    if (!filterPresent)
        return nullptr;
    switch (ephemeris.CoordinateOrigin()) {
    case CoordinateOrigin::Geocentric:
    // Positions seen from the Earth's centre and from a place on it share the same globals.
    case CoordinateOrigin::Topocentric:
        return std::make_unique<GeoFilterBodyPositions>();
    case CoordinateOrigin::Heliocentric:
        return std::make_unique<HelioFilterBodyPositions>();
    }
    throw NotSupportedError("Coordinate origin '" + EnumExtensions::GetName(ephemeris.CoordinateOrigin()) +
                            "' does not support filtering.");
}

}  // namespace orbalt
