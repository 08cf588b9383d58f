/*
 * Builds a location from its values and orders locations by name.
 */
#include "ephemeris/Location.h"

#include "base/Errors.h"
#include "ephemeris/OrdinalCompare.h"

namespace orbalt {

Location::Location(std::string name, std::string timeZoneId, double latitude, double longitude, double height)
    : name_(std::move(name)), timeZoneId_(std::move(timeZoneId)), latitude_(latitude), longitude_(longitude),
      height_(height)
{
}

int Location::CompareTo(const Location* other) const
{
    if (other == nullptr)
        throw ArgumentNullError("Value cannot be null.", "other");
    // Coordinates and time zone play no part, so places sharing a name are not told apart.
    return OrdinalCompare(name_, other->name_);
}

}  // namespace orbalt
