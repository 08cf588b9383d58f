#pragma once

// How to use
// ----------
// One column of a study form's events grid, as the form declares it:
//
//     {"EventMetrics[1]", "Body Longitude", "Body Right Asc", CellAlignment::Right,
//      GridColumnKind::BodyMetric, /*visible*/ false}
//
// A column may hold its width between fixed numbers of pixels instead of its kind's limits.
//
// The identifier is the column's key everywhere: its cell text (EventsTableModel), copies,
// drags, the CSV export and the saved column layouts. A column with an equatorial header is
// relabelled when the study's reference plane changes; the identifier never changes.

#include <QString>

#include "controls/Styles/ColumnWidths.h"
#include "ephemeris/EphemerisEnums.h"

namespace orbalt {

enum class CellAlignment { Left, Right };

struct EventsGridColumn {
    QString Identifier;
    QString Header;
    // Empty: the header is the same on both planes.
    QString EquatorialHeader;
    CellAlignment Alignment = CellAlignment::Left;
    GridColumnKind Width = GridColumnKind::BodyMetric;
    bool Visible = true;
    // False only for the time column, which stays first.
    bool Reorderable = true;
    // Fixed width limits in pixels instead of the width kind's (0: the kind's).
    int MinWidth = 0;
    int MaxWidth = 0;

    // The limits the column's width is held between.
    ColumnWidthLimit Limits() const
    {
        ColumnWidthLimit limits = ColumnWidths(Width);
        if (MinWidth > 0)
            limits.Min = MinWidth;
        if (MaxWidth > 0)
            limits.Max = MaxWidth;
        return limits;
    }

    QString HeaderOn(ReferencePlane plane) const
    {
        return plane != ReferencePlane::Ecliptic && !EquatorialHeader.isEmpty() ? EquatorialHeader : Header;
    }
};

}  // namespace orbalt
