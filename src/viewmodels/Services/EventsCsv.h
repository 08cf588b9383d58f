#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Culture.h"
#include "base/LocalDateTime.h"
#include "events/EventMetric.h"
#include "models/GeneratorStudy.h"
#include "viewmodels/Services/ExportColumn.h"

namespace orbalt {

// The text of the three CSV exports of events (UTF-8, lines ended by CR LF). Every field
// that holds a comma, a double quote or a line break is enclosed in double quotes with its
// quotes doubled (CsvFormatter), so a number written with a decimal comma or a description
// with a quote stays one field. Dates are written in the order of the culture's long form
// with the invariant culture's English month names ("14 Mar 2024 15:04:05" where the day
// comes first), so that a file reads alike wherever it is opened; the grid shows the
// culture's own month names. Numbers are written as the reader's spreadsheet reads them, with
// the culture's decimal separator ("10.034" in English, "10,034" in German), whatever culture
// computed them.
class EventsCsv {
public:
    EventsCsv() = delete;

    // By the grid's visible columns: every field quoted; each line, the last too, ends in CR LF.
    static std::string ByColumns(std::span<const ExportColumn> columns, const EventList& events);

    // By the kind's metric list: "Date Time,Event Type" and the metric headers, then one line
    // per event; no line end after the last. Sign and eclipse-type columns are always
    // quoted; date-time columns are quoted and written as DateTimeMetricCell says.
    static std::string ByMetrics(std::span<const EventMetric> metrics, const EventList& events);

    // The timeline: "Date Time,Event", then the date-time and the description of each event;
    // no line end after the last.
    static std::string Timeline(const EventList& events);

    // The value of a grid column for an event: "DateTime", "EventTypeName", or the metric
    // named by the first run of digits of "EventMetrics[<index>]" (a date-time value written
    // as DateTimeMetricCell says, a number in the culture's form); empty for anything else.
    static std::string CellValue(const Event& event, std::string_view identifier);

    static std::string DateTimeCell(const LocalDateTime& value);
    // A date-time value of an event written as the date-time cell: the stored form
    // (MetricText), or the long form of a document written before it, in this culture's month
    // names or the invariant ones; a value that does not read as one is written as it stands.
    static std::string DateTimeMetricCell(std::string_view value);
};

}  // namespace orbalt
