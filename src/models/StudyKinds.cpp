/*
 * Picks a study class at run time by comparing the given name with the TypeName of each kind in
 * StudyKinds, so a kind added to that list can be created with no change here.
 */
#include "models/StudyKinds.h"

namespace orbalt {

std::unique_ptr<EventGeneratorStudy> CreateStudy(std::string_view typeName, std::string name, Location location,
                                                 ZodiacSystem zodiacSystem, CoordinateOrigin coordinateOrigin,
                                                 ReferencePlane referencePlane, const LocalDateTime& startDateTime,
                                                 const LocalDateTime& endDateTime)
{
    std::unique_ptr<EventGeneratorStudy> study;
    StudyKinds::ForEach([&]<class Kind>(std::type_identity<Kind>) {
        // The walk goes on after a match; testing study first keeps name and location from being
        // moved twice.
        if (!study && Kind::TypeName == typeName)
            study = std::make_unique<Kind>(std::move(name), std::move(location), zodiacSystem, coordinateOrigin,
                                           referencePlane, startDateTime, endDateTime);
    });
    return study;
}

}  // namespace orbalt
