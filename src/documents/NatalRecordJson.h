#pragma once

#include "ephemeris/NatalRecord.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// A natal record as the documents store it: {"Name", "NatalDateTime", "TimeZoneId",
// "LocationName", "Latitude", "Longitude", "Height"}; the birth time is the local clock
// time of the place, a date-time string without a zone. Members in any order; a missing
// one reads as the empty text, 0 or 0001-01-01T00:00:00.
class NatalRecordJson {
public:
    static void Write(JsonWriter& writer, const NatalRecord& record);
    // An object; null is refused: a natal study or the defaults without a record could be
    // neither run nor saved again.
    static NatalRecord Read(JsonReader& reader);
};

}  // namespace orbalt
