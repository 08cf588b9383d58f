/*
 * Holds the column width limits in one compile-time table and finds them in two ways. ColumnWidths
 * uses the kind's value as the index, while ColumnWidthByKey searches both key names of the rows.
 * The static_assert guards the row order that the indexing relies on.
 */
#include "controls/Styles/ColumnWidths.h"

#include <array>

namespace orbalt {
namespace {

using enum GridColumnKind;

// A new kind needs its row at the same position as its enumerator, and a larger array size. A row
// without a maximum pairs an empty MaxKey with nullopt.
constexpr std::array<ColumnWidthLimit, 11> kColumnWidths{{
    {DateTime, "DateTimeColumnMinWidth", 160, "DateTimeColumnMaxWidth", 175},
    {BodyName, "BodyNameColumnMinWidth", 60, "BodyNameColumnMaxWidth", 105},
    {BodyMetric, "BodyMetricColumnMinWidth", 85, "BodyMetricColumnMaxWidth", 95},
    {BodySign, "BodySignColumnMinWidth", 95, "BodySignColumnMaxWidth", 110},
    {BodySignNoDirection, "BodySignNoDirectionColumnMinWidth", 80, "BodySignNoDirectionColumnMaxWidth", 100},
    {HouseNumber, "HouseNumberColumnMinWidth", 65, "HouseNumberColumnMaxWidth", 75},
    {RetrogradePeriod, "RetrogradePeriodColumnMinWidth", 85, "RetrogradePeriodColumnMaxWidth", 95},
    {EventType, "EventTypeColumnMinWidth", 80, "", std::nullopt},
    {EclipseType, "EclipseTypeColumnMinWidth", 60, "", std::nullopt},
    {SarosNbr, "SarosNbrColumnMinWidth", 60, "SarosNbrColumnMaxWidth", 80},
    {Phase, "PhaseColumnMinWidth", 60, "PhaseColumnMaxWidth", 95},
}};

constexpr bool InEnumerationOrder()
{
    for (std::size_t i = 0; i < kColumnWidths.size(); ++i)
        if (static_cast<std::size_t>(kColumnWidths[i].Kind) != i)
            return false;
    return true;
}
static_assert(InEnumerationOrder());

}  // namespace

std::span<const ColumnWidthLimit> ColumnWidthTable()
{
    return kColumnWidths;
}

const ColumnWidthLimit& ColumnWidths(GridColumnKind kind)
{
    return kColumnWidths[static_cast<std::size_t>(kind)];
}

std::optional<int> ColumnWidthByKey(std::string_view key)
{
    // Rows without a maximum have an empty MaxKey, so an empty key is turned away before it can
    // match one.
    if (key.empty())
        return std::nullopt;
    for (const ColumnWidthLimit& limit : kColumnWidths) {
        if (limit.MinKey == key)
            return limit.Min;
        // "BodyNameColumnMaxWidth" matches here on the second row and gives 105.
        if (limit.MaxKey == key)
            return limit.Max;
    }
    return std::nullopt;
}

}  // namespace orbalt
