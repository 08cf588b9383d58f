#pragma once

// How to use
// ----------
// The text of one event in one events-grid column, as copies, drags and the CSV export by
// columns take it; the column is known by its identifier (its tag):
//
//     QString text = EventColumnValue::Of(event, "EventMetrics[3]");
//
// "DateTime" gives the event's local date-time in the culture's general form (GeneralDateTime),
// "EventTypeName" its type name, "EventMetrics[" + n + "]" its n-th metric as the grid shows
// it (MetricText::Shown, in the culture's form); any other or malformed identifier, and a
// metric past the event's list, gives the empty text.

#include <QString>

namespace orbalt {

class Event;
class LocalDateTime;

class EventColumnValue {
public:
    EventColumnValue() = delete;

    static QString Of(const Event& event, const QString& identifier);

    // The culture's short date and a 24-hour long time ("3/15/2024 17:30:00"). A short date
    // pattern with a two-digit year is widened to four digits: a copied date must say which
    // century it is in, and studies span thousands of years.
    static QString GeneralDateTime(const LocalDateTime& dateTime);
};

}  // namespace orbalt
