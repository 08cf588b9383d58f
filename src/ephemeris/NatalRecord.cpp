/*
 * Builds a natal record from its values and orders records by name.
 */
#include "ephemeris/NatalRecord.h"

#include "base/Errors.h"
#include "ephemeris/OrdinalCompare.h"

namespace orbalt {

// The stored form and the list identity keep their defaults: nothing marked as null or looked up,
// and identity 0.
NatalRecord::NatalRecord(std::string name, LocalDateTime natalDateTime, std::string timeZoneId,
                         std::string locationName, double latitude, double longitude, double height)
    : name_(std::move(name)), natalDateTime_(natalDateTime), timeZoneId_(std::move(timeZoneId)),
      locationName_(std::move(locationName)), latitude_(latitude), longitude_(longitude), height_(height)
{
}

int NatalRecord::CompareTo(const NatalRecord* other) const
{
    if (other == nullptr)
        throw ArgumentNullError("Value cannot be null.", "other");
    // Birth time and place play no part in the order.
    return OrdinalCompare(name_, other->name_);
}

}  // namespace orbalt
