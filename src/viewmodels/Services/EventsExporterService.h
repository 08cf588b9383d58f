/*
 * Declares the exporter whose three overloads make the CSV text on a worker, then replace the
 * target file, rethrowing a worker's error before writing.
 */
#pragma once

#include "viewmodels/Services/IEventsExporterService.h"

namespace orbalt {

class EventsExporterService final : public IEventsExporterService {
public:
    QCoro::Task<> ExportToCsv(QString filePath, std::vector<ExportColumn> columns, EventList events) override;
    QCoro::Task<> ExportToCsv(QString filePath, std::vector<EventMetric> metrics, EventList events) override;
    QCoro::Task<> ExportToCsv(QString filePath, EventList events) override;
};

}  // namespace orbalt
