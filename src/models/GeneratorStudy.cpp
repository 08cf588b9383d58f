/*
 * Keeps the table of bodies a study may choose from in step with its coordinate origin, at
 * construction and on later changes.
 */
#include "models/GeneratorStudy.h"

#include "ephemeris/EphemerisBodiesFactory.h"

namespace orbalt {

GeneratorStudy::GeneratorStudy(std::string name, orbalt::Location location, orbalt::ZodiacSystem zodiacSystem,
                               orbalt::CoordinateOrigin coordinateOrigin, orbalt::ReferencePlane referencePlane,
                               const LocalDateTime& startDateTime, const LocalDateTime& endDateTime)
    : Study(std::move(name)), location_(std::move(location)), zodiacSystem_(zodiacSystem),
      coordinateOrigin_(coordinateOrigin), referencePlane_(referencePlane), startDateTime_(startDateTime),
      endDateTime_(endDateTime), ephemerisBodies_(EphemerisBodiesFactory::Build(coordinateOrigin))
{
}

void GeneratorStudy::SetCoordinateOrigin(orbalt::CoordinateOrigin value)
{
    if (value == coordinateOrigin_)
        return;
    // Compares the old origin with the new one, so it must come before the assignment below. If
    // Build throws, the study keeps its former origin and table together.
    if (EphemerisBodies::IsUpdateNeeded(coordinateOrigin_, value))
        ephemerisBodies_ = EphemerisBodiesFactory::Build(value);
    coordinateOrigin_ = value;
}

}  // namespace orbalt
