/*
 * Assembles an ephemeris from three settings. The build step first checks that the zodiac, origin
 * and plane are defined enum members, then passes them on with the origin's body table and a flag
 * word to a new shared Ephemeris. The flag word is computed from the same three settings without
 * any check, so an undefined value given to that step directly adds no flag instead of raising an
 * error.
 */
#include "ephemeris/EphemerisFactory.h"

#include <string>

#include "base/EnumExtensions.h"
#include "base/Errors.h"
#include "ephemeris/EphemerisBodiesFactory.h"

namespace orbalt {

namespace {

// A setting read from a document may name no member; a run on it would quietly search with
// another one.
template <typename E>
void RequireMember(E value, const char* message, const char* parameter)
{
    if (!EnumExtensions::IsDefined(value))
        throw ArgumentOutOfRangeError(message, parameter, std::to_string(static_cast<int>(value)));
}

}  // namespace

int EphemerisFactory::BuildFlags(ZodiacSystem zodiacSystem, CoordinateOrigin coordinateOrigin,
                                 ReferencePlane referencePlane)
{
    int flags = Ephemeris::FlagSwissEph;
    // At most one origin flag is set; a geocentric origin adds none and keeps the starting word.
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
    // The checks run before the body table is built, and in this order: with several bad settings,
    // the zodiac is reported first.
    RequireMember(zodiacSystem, "Unsupported zodiac system.", "zodiacSystem");
    RequireMember(coordinateOrigin, "Unsupported coordinate origin.", "coordinateOrigin");
    RequireMember(referencePlane, "Unsupported reference plane.", "referencePlane");
    return std::make_shared<Ephemeris>(EphemerisBodiesFactory::Build(coordinateOrigin), zodiacSystem,
                                       coordinateOrigin, referencePlane,
                                       BuildFlags(zodiacSystem, coordinateOrigin, referencePlane));
}

}  // namespace orbalt
