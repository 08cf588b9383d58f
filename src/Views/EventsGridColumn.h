#pragma once

// How to use
// ----------
// One column of a study form's events grid, as the form declares it:
//
//     {"EventMetrics[1]", "Body Longitude", "Body Right Asc", CellAlignment::Right,
//      GridColumnKind::BodyMetric, /*visible*/ false}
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

    QString HeaderOn(ReferencePlane plane) const
    {
        return plane != ReferencePlane::Ecliptic && !EquatorialHeader.isEmpty() ? EquatorialHeader : Header;
    }
};

}  // namespace orbalt
