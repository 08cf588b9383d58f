#include "workspace/Services/EventsExporterService.h"

#include <exception>
#include <string>
#include <utility>

#include <QByteArray>
#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include "services/Files/FileStore.h"
#include "workspace/Services/EventsCsv.h"

namespace orbalt {
namespace {

// Makes the text and writes the file on a worker thread, through the file store: a temporary
// file beside the target replaces it in one step, so a failure never leaves half a file nor
// destroys the file that was there. The worker's error, whatever its type, is handed back as
// it was raised.
template <class MakeText>
QFuture<std::exception_ptr> StartExport(const QString& filePath, MakeText makeText)
{
    const QString path = QFileInfo(filePath).absoluteFilePath();
    return QtConcurrent::run([path, makeText = std::move(makeText)]() -> std::exception_ptr {
        try {
            const std::string text = makeText();
            FileStore::WriteAll(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    });
}

void RethrowIfFailed(const std::exception_ptr& error)
{
    if (error)
        std::rethrow_exception(error);
}

}  // namespace

// The future is held in a variable of its own, not awaited as a temporary: temporaries of an
// awaited expression do not survive the suspension reliably with this compiler.
QCoro::Task<> EventsExporterService::ExportToCsv(QString filePath, std::vector<ExportColumn> columns,
                                                 EventList events)
{
    QFuture<std::exception_ptr> exported =
        StartExport(filePath, [columns = std::move(columns), events = std::move(events)] {
            return EventsCsv::ByColumns(columns, events);
        });
    RethrowIfFailed(co_await exported);
}

QCoro::Task<> EventsExporterService::ExportToCsv(QString filePath, std::vector<EventMetric> metrics,
                                                 EventList events)
{
    QFuture<std::exception_ptr> exported =
        StartExport(filePath, [metrics = std::move(metrics), events = std::move(events)] {
            return EventsCsv::ByMetrics(metrics, events);
        });
    RethrowIfFailed(co_await exported);
}

QCoro::Task<> EventsExporterService::ExportToCsv(QString filePath, EventList events)
{
    QFuture<std::exception_ptr> exported =
        StartExport(filePath, [events = std::move(events)] { return EventsCsv::Timeline(events); });
    RethrowIfFailed(co_await exported);
}

}  // namespace orbalt
