#pragma once

#include <string>

namespace orbalt {

// One column of a stored grid layout: the column's identifier (its binding path into the
// event, "DateTime" or "EventMetrics[1]"), its displayed position and whether it shows.
struct ColumnLayoutRecord {
    std::string Identifier;
    int DisplayIndex = 0;
    bool IsVisible = false;

    bool operator==(const ColumnLayoutRecord&) const = default;
};

}  // namespace orbalt
