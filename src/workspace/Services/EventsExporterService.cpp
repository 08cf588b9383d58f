#include "workspace/Services/EventsExporterService.h"

#include <exception>
#include <string>
#include <utility>

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include "base/Errors.h"
#include "workspace/Services/EventsCsv.h"

namespace orbalt {
namespace {

// Writes the whole file to a temporary file beside it, which then replaces it in one step:
// a failure never leaves half a file, nor destroys the file that was there.
void ReplaceFile(const QString& path, const std::string& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw IOError("The file \"" + path.toStdString() + "\" could not be written: " +
                      file.errorString().toStdString());
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit())
        throw IOError("The file \"" + path.toStdString() + "\" could not be written: " +
                      file.errorString().toStdString());
}

// Makes the text and writes the file on a worker thread. The worker's error, whatever its
// type, is handed back as it was raised.
template <class MakeText>
QFuture<std::exception_ptr> StartExport(const QString& filePath, MakeText makeText)
{
    const QString path = QFileInfo(filePath).absoluteFilePath();
    return QtConcurrent::run([path, makeText = std::move(makeText)]() -> std::exception_ptr {
        try {
            ReplaceFile(path, makeText());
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
