#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/NatalRecord.h"

namespace orbalt {

// The text of "NatalRecords.json": one compact JSON array of {"Name", "NatalDateTime",
// "TimeZoneId", "LocationName", "Latitude", "Longitude", "Height"} objects, in list order.
//
// "NatalDateTime" is the wall-clock time of birth at the natal place, in its "TimeZoneId":
// written "yyyy-MM-ddTHH:mm:ss" (a fraction only when there is one) and never with an offset or
// "Z". Files of other programs of the family may carry either; the clock digits are kept as
// written, since converting them to this computer's zone would shift the birth time.
class NatalRecordsJson {
public:
    // A value that is not finite cannot be stored: a JsonError, before anything is written.
    static std::string Write(const std::vector<NatalRecord>& records);
    // None for a document that is the literal null. Members are matched exactly and may come
    // in any order; unknown members are skipped, a missing one reads as "", 0 or
    // 0001-01-01T00:00:00, a null element is no record. Anything else unexpected is a JsonError.
    static std::optional<std::vector<NatalRecord>> Read(std::string_view text);
};

}  // namespace orbalt
