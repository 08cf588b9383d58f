#pragma once

#include <string_view>

#include "base/LocalDateTime.h"
#include "ephemeris/EphemerisEnums.h"
#include "ephemeris/Location.h"
#include "ephemeris/NatalRecord.h"
#include "time_zone_lookup/ITimeZoneLookup.h"
#include "models/MemberRole.h"

namespace orbalt {

// The values a new study starts from: the application's defaults (kept in
// "DefaultSettings.json") and each workspace's own copy of them. A plain record: copies
// share nothing, since the location and the natal record are held by value.
class DefaultSettingsModel {
public:
    // Every member at its zero value (dates 0001-01-01), as a document that names none of them
    // reads.
    DefaultSettingsModel() = default;
    // The document's values, kept as given.
    DefaultSettingsModel(orbalt::Location location, orbalt::ZodiacSystem zodiacSystem,
                         orbalt::CoordinateOrigin coordinateOrigin, orbalt::ReferencePlane referencePlane,
                         orbalt::HouseSystem houseSystem, const LocalDateTime& startDateTime,
                         const LocalDateTime& endDateTime, double aspectOrb, orbalt::NatalRecord natalRecord,
                         double transitOrb);

    // The built-in defaults: New York, tropical, geocentric, ecliptic, whole-sign houses,
    // 2000 to 2030, orbs of 3 degrees and the U.S. Independence Day chart, the two time
    // zones looked up from their coordinates.
    static DefaultSettingsModel BuiltIn(const ITimeZoneLookup& timeZoneLookup);

    orbalt::Location Location;
    orbalt::ZodiacSystem ZodiacSystem = orbalt::ZodiacSystem::Tropical;
    orbalt::CoordinateOrigin CoordinateOrigin = orbalt::CoordinateOrigin::Geocentric;
    orbalt::ReferencePlane ReferencePlane = orbalt::ReferencePlane::Ecliptic;
    orbalt::HouseSystem HouseSystem{};
    LocalDateTime StartDateTime = LocalDateTime::FromFields(1, 1, 1);
    LocalDateTime EndDateTime = LocalDateTime::FromFields(1, 1, 1);
    double AspectOrb = 0.0;
    orbalt::NatalRecord NatalRecord;
    double TransitOrb = 0.0;

    // The ten members in stored order; all are read through the document constructor.
    template <class Visitor>
    void VisitMembers(Visitor& visit)
    {
        constexpr MemberRole role = MemberRole::ConstructorArgument;
        visit("Location", Location, role);
        visit("ZodiacSystem", ZodiacSystem, role);
        visit("CoordinateOrigin", CoordinateOrigin, role);
        visit("ReferencePlane", ReferencePlane, role);
        visit("HouseSystem", HouseSystem, role);
        visit("StartDateTime", StartDateTime, role);
        visit("EndDateTime", EndDateTime, role);
        visit("AspectOrb", AspectOrb, role);
        visit("NatalRecord", NatalRecord, role);
        visit("TransitOrb", TransitOrb, role);
    }
};

}  // namespace orbalt
