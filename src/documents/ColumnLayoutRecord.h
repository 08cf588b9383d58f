#pragma once

#include <optional>
#include <string>

namespace orbalt {

// One column of a stored grid layout: the column's identifier (its binding path into the
// event, "DateTime" or "EventMetrics[1]"), its displayed position and whether it shows. An
// identifier stored as null (or left out) stays null and is written back as null.
struct ColumnLayoutRecord {
    std::optional<std::string> Identifier;
    int DisplayIndex = 0;
    bool IsVisible = false;

    bool operator==(const ColumnLayoutRecord&) const = default;
};

}  // namespace orbalt
