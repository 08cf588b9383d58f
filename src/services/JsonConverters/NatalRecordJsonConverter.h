#pragma once

#include "ephemeris/NatalRecord.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// The stored form of a natal record, in the workspace documents, the default settings and the
// shared "NatalRecords.json" list alike: {"Name", "NatalDateTime", "TimeZoneId",
// "LocationName", "Latitude", "Longitude", "Height"} in this order.
//
// "NatalDateTime" is the wall-clock time of birth at the natal place, in its "TimeZoneId":
// written "yyyy-MM-ddTHH:mm:ss" (a fraction only when there is one), never with an offset or
// "Z". Files of other programs of the family may carry either; the clock digits are kept as
// written, since converting them to this computer's zone would shift the birth time.
class NatalRecordJsonConverter {
public:
    static void Write(JsonWriter& writer, const NatalRecord& record);
    // Members in any order, by their exact names; a missing one reads as the empty text, 0 or
    // 0001-01-01T00:00:00; unknown members are passed over. Null is refused: a natal study or
    // the defaults without a record could be neither run nor saved again.
    static NatalRecord Read(JsonReader& reader);
};

}  // namespace orbalt
