/*
 * Builds a set of default settings, either from given values or as the built-in set. BuiltIn finds
 * a time zone for each of its two places through BuiltInZoneOf, then passes everything to the
 * constructor, which stores the values without checking them.
 */
#include "models/DefaultSettingsModel.h"

#include <string>

#include "time_zone_lookup/TimeZoneDataError.h"

namespace orbalt {

// The types are written with orbalt:: because inside the class a plain name such as Location means
// the data member.
DefaultSettingsModel::DefaultSettingsModel(orbalt::Location location, orbalt::ZodiacSystem zodiacSystem,
                                           orbalt::CoordinateOrigin coordinateOrigin,
                                           orbalt::ReferencePlane referencePlane, orbalt::HouseSystem houseSystem,
                                           const LocalDateTime& startDateTime, const LocalDateTime& endDateTime,
                                           double aspectOrb, orbalt::NatalRecord natalRecord, double transitOrb)
    : Location(std::move(location)),
      ZodiacSystem(zodiacSystem),
      CoordinateOrigin(coordinateOrigin),
      ReferencePlane(referencePlane),
      HouseSystem(houseSystem),
      StartDateTime(startDateTime),
      EndDateTime(endDateTime),
      AspectOrb(aspectOrb),
      NatalRecord(std::move(natalRecord)),
      TransitOrb(transitOrb)
{
}

namespace {

// The built-in places lie in one known zone. Damaged boundary data must not keep the program
// from starting or from making a workspace; the lists that need the lookup report the damage.
std::string BuiltInZoneOf(const ITimeZoneLookup& timeZoneLookup, double latitude, double longitude)
{
    // Only damaged zone data is absorbed here; an exception of another type still reaches the
    // caller of BuiltIn.
    try {
        return timeZoneLookup.ZoneIdOf(latitude, longitude);
    } catch (const TimeZoneDataError&) {
        // New York and Philadelphia share this zone, so one fallback serves both; a built-in place
        // elsewhere would need its own.
        return "America/New_York";
    }
}

}  // namespace

DefaultSettingsModel DefaultSettingsModel::BuiltIn(const ITimeZoneLookup& timeZoneLookup)
{
    // Decimal degrees with west negative, so -74.00597 lies west of Greenwich.
    constexpr double newYorkLatitude = 40.71278, newYorkLongitude = -74.00597;
    constexpr double stateHouseLatitude = 39.948889, stateHouseLongitude = -75.15;
    // Arguments go by position: the first bare 3.0 is the aspect orb, and the one after the natal
    // record is the transit orb.
    return DefaultSettingsModel(
        orbalt::Location("New York, NY", BuiltInZoneOf(timeZoneLookup, newYorkLatitude, newYorkLongitude), newYorkLatitude,
                         newYorkLongitude, 33.0),
        orbalt::ZodiacSystem::Tropical, orbalt::CoordinateOrigin::Geocentric, orbalt::ReferencePlane::Ecliptic,
        orbalt::HouseSystem::WholeSign, LocalDateTime::FromFields(2000, 1, 1), LocalDateTime::FromFields(2030, 1, 1),
        3.0,
        orbalt::NatalRecord("U.S. Independence Day", LocalDateTime::FromFields(1776, 7, 4, 11),
                            BuiltInZoneOf(timeZoneLookup, stateHouseLatitude, stateHouseLongitude),
                            "Pennsylvania State House", stateHouseLatitude, stateHouseLongitude, 39.0),
        3.0);
}

}  // namespace orbalt
