#pragma once

#include <memory>

#include "ephemeris/Ephemeris.h"

namespace orbalt {

class EphemerisFactory {
public:
    // A fresh ephemeris for one run: the body table of the origin and the library flag word.
    // A zodiac, origin or plane that names no member raises ArgumentOutOfRangeError
    // ("Unsupported zodiac system." and the like).
    static std::shared_ptr<Ephemeris> Build(ZodiacSystem zodiacSystem, CoordinateOrigin coordinateOrigin,
                                            ReferencePlane referencePlane);
    static int BuildFlags(ZodiacSystem zodiacSystem, CoordinateOrigin coordinateOrigin, ReferencePlane referencePlane);
};

}  // namespace orbalt
