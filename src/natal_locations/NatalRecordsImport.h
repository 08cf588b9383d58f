#pragma once

#include <cstddef>
#include <vector>

#include "ephemeris/NatalRecord.h"

namespace orbalt {

// What the import of a natal-record CSV file gave: its records in file order, and how many
// record lines it passed over because their name was blank (so that the user hears of them).
struct NatalRecordsImport {
    std::vector<NatalRecord> Records;
    std::size_t SkippedWithoutName = 0;
};

}  // namespace orbalt
