#pragma once

// How to use
// ----------
// The events grid of a study form as its kind describes it: the kind's event factory gives
// the columns and their headers on both planes (its own metric list, the one the CSV export
// writes), and a table gives each metric's role and whether it shows before any layout is
// applied:
//
//     form.Grid = {MetricsOf<NodalTransitEventFactory>, WithEventTypeColumn,
//                  {{BodyName, Shown}, {Measure, Hidden}, {Sign, Shown}, ...}};
//     std::vector<StudyFormColumn> columns = form.Columns();   // "Date Time" first
//
// A column's identifier ("DateTime", "EventTypeName", "EventMetrics[n]") names it in copies,
// exports and saved layouts; its role fixes its alignment and its width limits, unless the
// table gives it fixed limits in pixels.

#include <vector>

#include <QString>
#include <QStringList>

#include "controls/Styles/ColumnWidths.h"
#include "ephemeris/EphemerisEnums.h"
#include "events/EventMetric.h"

namespace orbalt {

// What a column shows, which fixes its alignment and its width limits (one entry each of the
// roles' table).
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
    HouseNumber,
    // A number of days of a retrograde cycle's phase.
    RetrogradePeriod,
    EclipseType,
    // The Saros series or the member number within it.
    SarosSeries,
};

constexpr bool Shown = true;
constexpr bool Hidden = false;
constexpr bool WithEventTypeColumn = true;
constexpr bool WithoutEventTypeColumn = false;

struct StudyFormColumn {
    QString Identifier;
    QString Header;
    // Empty: the same header on both planes.
    QString EquatorialHeader;
    bool AlignRight = false;
    GridColumnKind Width = GridColumnKind::BodyMetric;
    // Fixed limits in pixels instead of the width kind's (0: the kind's).
    int MinWidth = 0;
    int MaxWidth = 0;
    bool Visible = true;
    // False only for the time column, which stays first.
    bool Reorderable = true;

    QString HeaderOn(ReferencePlane plane) const
    {
        return plane != ReferencePlane::Ecliptic && !EquatorialHeader.isEmpty() ? EquatorialHeader : Header;
    }

    static StudyFormColumn Make(QString identifier, QString header, QString equatorialHeader, ColumnRole role,
                                bool visible);
    static QString MetricIdentifier(int index) { return QStringLiteral("EventMetrics[%1]").arg(index); }
    // The first column of every grid: the event's local date and time; it cannot be moved.
    static StudyFormColumn DateTime();
    // The event type's display name.
    static StudyFormColumn EventTypeName();
};

// One metric's column: its role, whether it shows at first, and fixed width limits in
// pixels where the form gives numbers instead of the role's limits.
struct MetricColumn {
    ColumnRole Role;
    bool Visible;
    int MinWidth = 0;
    int MaxWidth = 0;
};

using MetricList = std::vector<EventMetric>;

// The metric list of a kind's events on a plane, as its event factory writes it.
template <class Factory>
MetricList MetricsOf(ReferencePlane plane)
{
    return Factory(plane).Metrics();
}

struct EventsGridDescription {
    MetricList (*Metrics)(ReferencePlane) = nullptr;
    // The event type's name after the time (the kinds whose events have several types).
    bool EventTypeColumn = false;
    // One per metric, in the factory's order.
    std::vector<MetricColumn> MetricColumns;

    // "Date Time", the event type's column where there is one, then one column per metric.
    std::vector<StudyFormColumn> Columns() const;
};

}  // namespace orbalt
