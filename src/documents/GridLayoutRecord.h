#pragma once

#include <vector>

#include "documents/ColumnLayoutRecord.h"

namespace orbalt {

// The stored arrangement of one events grid: one entry per captured column, in the order of
// the grid's columns (not the display order). Kept in each study entry of a workspace and,
// per study kind, in the default-layout files.
struct GridLayoutRecord {
    std::vector<ColumnLayoutRecord> ColumnLayouts;
    // The list was stored as null: written as null again while it is empty.
    bool NullColumnLayouts = false;

    bool operator==(const GridLayoutRecord&) const = default;
};

}  // namespace orbalt
