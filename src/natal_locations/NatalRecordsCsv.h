#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/LocalDateTime.h"
#include "ephemeris/NatalRecord.h"
#include "natal_locations/NatalRecordsImport.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt {

// The natal-record CSV form, between text and records. Files carry no time zone: an imported
// record takes the zone of its coordinates.
//
// A name holding a line break is written inside its quotes, break and all, and read back
// whole: a line break inside a quoted field belongs to the field, so one record may span
// several lines of the file (numbered from its first).
class NatalRecordsCsv {
public:
    static constexpr std::string_view Header = "Name,Natal Date,Location Name,Latitude,Longitude,Height";
    static constexpr std::string_view NatalDateTimePattern = "yyyy-MM-dd HH:mm:ss";

    // The whole export: the header, then one line per record, each line ending in CR LF.
    static std::string FormatCsvText(const std::vector<NatalRecord>& records);
    // The name and the location name quoted (CsvFormatter), the numbers in the invariant form.
    static std::string FormatCsvLine(const NatalRecord& record);

    // The whole import of a file's decoded text. A malformed record raises FormatError
    // "Error parsing CSV at line N: ...", with the record's own error nested in it. A message
    // quotes at most the first 200 characters of a line or field (TextExcerpt).
    static NatalRecordsImport ParseCsvText(std::string_view text, const ITimeZoneLookup& lookup);
    // One record; none when its name is blank. A malformed record raises FormatError; so do a
    // place outside the place rules (a latitude beyond 90 degrees, a height below the deepest
    // sea floor: no place lies there) and a birth day the ephemeris does not cover.
    static std::optional<NatalRecord> ParseCsvLine(std::string_view line, const ITimeZoneLookup& lookup);
    // The zone of the coordinates; whatever the look-up throws comes out as a standard error.
    static std::string ZoneOf(const ITimeZoneLookup& lookup, double latitude, double longitude);
    static std::vector<std::string> ParseCsvFields(std::string_view line);
    static std::string StripQuotes(std::string_view field);

    // The exact invariant form first, then the current culture's usual forms.
    static std::optional<LocalDateTime> ParseNatalDateTime(std::string_view text);

    // Invariant floating-point text: blanks around, a sign, a decimal point, an exponent,
    // "NaN" and "Infinity"; no group separators.
    static std::optional<double> ParseNumber(std::string_view text);
};

}  // namespace orbalt
