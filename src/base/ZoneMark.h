#pragma once

namespace orbalt {

// The zone designator a stored date-time text carried after its clock digits: none, "Z", or
// an offset from UTC ("+02:00"). Other programs of the family write either on natal times;
// the digits are read as the clock time they are, and the mark is kept so that a record read
// and not edited is written back as it was.
struct ZoneMark {
    enum class Kind { None, Utc, Offset };

    Kind Designator = Kind::None;
    // East of UTC positive; used with Kind::Offset only.
    int OffsetMinutes = 0;

    bool operator==(const ZoneMark&) const = default;
};

}  // namespace orbalt
