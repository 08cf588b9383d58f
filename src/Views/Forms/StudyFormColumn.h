#pragma once

// How to use
// ----------
// One column of a study form's events grid as a kind describes it; the fields are those the
// events grid takes:
//
//     StudyFormColumn::Metric(1, "Body Longitude", "Body Right Asc", ColumnRole::Measure, false)
//
// The identifier ("DateTime", "EventTypeName", "EventMetrics[n]") names the column in copies,
// exports and saved layouts; the equatorial header, when there is one, replaces the header on
// the equatorial plane.

#include <QString>
#include <QStringList>

#include "controls/Styles/ColumnWidths.h"
#include "ephemeris/EphemerisEnums.h"

namespace orbalt {

// What a column shows, which fixes its alignment and its width limits.
enum class ColumnRole {
    DateTime,
    EventType,
    BodyName,
    // Longitude, latitude, distance, speed, angle, separation, interval: right-aligned.
    Measure,
    // A sign position with the direction letter of a moving body.
    Sign,
    // A sign position without direction letter (a station, the Sun beside another body).
    SignNoDirection,
    Phase,
    // A text column that only keeps the event-type column's minimum width.
    WideText,
};

struct StudyFormColumn {
    QString Identifier;
    QString Header;
    // Empty: the same header on both planes.
    QString EquatorialHeader;
    bool AlignRight = false;
    GridColumnKind Width = GridColumnKind::BodyMetric;
    bool Visible = true;
    // False only for the time column, which stays first.
    bool Reorderable = true;

    QString HeaderOn(ReferencePlane plane) const
    {
        return plane != ReferencePlane::Ecliptic && !EquatorialHeader.isEmpty() ? EquatorialHeader : Header;
    }

    static StudyFormColumn Make(QString identifier, QString header, QString equatorialHeader, ColumnRole role,
                                bool visible);
    // The column of the event's metric `index` ("EventMetrics[index]").
    static StudyFormColumn Metric(int index, QString header, QString equatorialHeader, ColumnRole role, bool visible)
    {
        return Make(MetricIdentifier(index), std::move(header), std::move(equatorialHeader), role, visible);
    }
    static StudyFormColumn Metric(int index, QString header, ColumnRole role, bool visible)
    {
        return Metric(index, std::move(header), QString(), role, visible);
    }
    static QString MetricIdentifier(int index) { return QStringLiteral("EventMetrics[%1]").arg(index); }
    // The first column of every grid: the event's local date and time; it cannot be moved.
    static StudyFormColumn DateTime();
    // The event type's display name.
    static StudyFormColumn EventTypeName();
};

}  // namespace orbalt
