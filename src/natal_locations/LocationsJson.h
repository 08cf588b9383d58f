#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/Location.h"

namespace orbalt {

// The text of "Locations.json": one compact JSON array of {"Name", "TimeZoneId", "Latitude",
// "Longitude", "Height"} objects, in list order.
class LocationsJson {
public:
    // A value that is not finite cannot be stored: a JsonError, before anything is written.
    static std::string Write(const std::vector<Location>& locations);
    // None for a document that is the literal null. Members are matched exactly and may come
    // in any order; unknown members are skipped, a missing one reads as "" or 0, a null
    // element is no record. Anything else unexpected is a JsonError.
    static std::optional<std::vector<Location>> Read(std::string_view text);
};

}  // namespace orbalt
