#pragma once

#include <string>

namespace orbalt {

// One visible column of a study's events grid, as the study view hands it to the export:
// its identifier ("DateTime", "EventTypeName" or "EventMetrics[<index>]"), its header text
// (empty when it has none) and its place among the visible columns.
struct ExportColumn {
    std::string Identifier;
    std::string Header;
    int DisplayIndex = 0;
};

}  // namespace orbalt
