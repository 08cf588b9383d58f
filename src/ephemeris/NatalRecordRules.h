#pragma once

#include <string>

#include "ephemeris/NatalRecord.h"

namespace orbalt {

// What a natal record must hold for a chart to be cast from it, wherever it comes from (a
// cell, an imported file, the shared list, the defaults, a workspace): a birth place within
// the place rules (PlaceRules), a birth day the ephemeris covers (DateBounds::HoldsDay) and a
// birth moment whose instant in universal time it covers.
// A record outside them is kept, and written back, as stored.
class NatalRecordRules {
public:
    NatalRecordRules() = delete;

    static bool Admits(const NatalRecord& record) { return StoredRefusal(record).empty(); }
    // Why no chart can be cast from the record as stored, the first refused value named; empty
    // when none is refused.
    static std::string StoredRefusal(const NatalRecord& record);
    // Why a birth day is refused ("The stored natal date 4000-01-01 lies outside the
    // ephemeris, 0001-01-01 to 3499-12-31."; without "stored" for one read from an import);
    // empty for a day the ephemeris covers.
    static std::string DayRefusal(const LocalDateTime& natalDateTime, bool stored = true);
    // Why a natal moment read in the record's zone lies outside the ephemeris, though its day
    // is one the ephemeris covers: the instant in universal time a chart is cast at, as the
    // searches judge it ("The natal moment 3499-12-31 23:30 in America/New_York is 3500-01-01
    // 04:30 UT, after the ephemeris ends at 3500-01-01 00:00 UT."), or why the zone cannot be
    // read; empty for a moment a chart can be cast at.
    static std::string MomentRefusal(const NatalRecord& record, const LocalDateTime& natalDateTime);
};

}  // namespace orbalt
