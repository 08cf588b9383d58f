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
// written "yyyy-MM-ddTHH:mm:ss" (a fraction only when there is one). Files of other programs of
// the family may carry "Z" or an offset; the clock digits are kept as written, since converting
// them to this computer's zone would shift the birth time. The shared list writes the mark back
// with them until the date-time is changed; a document writes the clock time alone. A text that was null (or missing) is written as null
// until it is set.
class NatalRecordJsonConverter {
public:
    // The record as a document holds it: a zone looked up for it is written.
    static void Write(JsonWriter& writer, const NatalRecord& record);
    // The record as the shared list holds it: with its date-time's zone mark; a zone looked up
    // at the load is not written, the file keeps what it gave (null or "").
    static void WriteListElement(JsonWriter& writer, const NatalRecord& record);
    // Members in any order, by their exact names; a missing one reads as null (the empty text),
    // 0 or 0001-01-01T00:00:00; unknown members are passed over. Null is refused: a natal study
    // or the defaults without a record could be neither run nor saved again.
    static NatalRecord Read(JsonReader& reader);
};

}  // namespace orbalt
