#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace orbalt {

// The kinds of events-grid column whose width the study forms hold between limits.
enum class GridColumnKind {
    DateTime,
    BodyName,
    BodyMetric,
    BodySign,
    BodySignNoDirection,
    HouseNumber,
    RetrogradePeriod,
    EventType,
    EclipseType,
    SarosNbr,
    Phase,
};

// The width limits of one column kind, with the keys under which forms name them
// ("DateTimeColumnMinWidth"). Event-type and eclipse-type columns have no maximum.
struct ColumnWidthLimit {
    GridColumnKind Kind;
    std::string_view MinKey;
    int Min;
    std::string_view MaxKey;
    std::optional<int> Max;
};

std::span<const ColumnWidthLimit> ColumnWidthTable();

const ColumnWidthLimit& ColumnWidths(GridColumnKind kind);

// A width by its key ("BodyNameColumnMaxWidth"); nothing for an unknown key.
std::optional<int> ColumnWidthByKey(std::string_view key);

}  // namespace orbalt
