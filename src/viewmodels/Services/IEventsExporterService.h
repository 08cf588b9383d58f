#pragma once

#include <vector>

#include <QCoro/QCoroTask>
#include <QString>

#include "events/EventMetric.h"
#include "models/GeneratorStudy.h"
#include "viewmodels/Services/ExportColumn.h"

namespace orbalt {

// Writes events to a CSV file. The text is made on a worker thread and the file replaced in
// one step (a failed export leaves no half-written file); every failure ends the task with
// its error, for the caller to report. The lists are taken by value: the caller may change
// its own lists while the export runs.
class IEventsExporterService {
public:
    virtual ~IEventsExporterService() = default;

    // The study's events by the grid's visible columns, in display order.
    virtual QCoro::Task<> ExportToCsv(QString filePath, std::vector<ExportColumn> columns, EventList events) = 0;
    // The study's events by the metric list of its kind (GeneratorStudy::ExportMetrics).
    virtual QCoro::Task<> ExportToCsv(QString filePath, std::vector<EventMetric> metrics, EventList events) = 0;
    // The merged events of a timeline.
    virtual QCoro::Task<> ExportToCsv(QString filePath, EventList events) = 0;
};

}  // namespace orbalt
