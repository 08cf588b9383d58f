#include "viewmodels/Services/EventsExporterService.h"

#include <exception>
#include <string>
#include <utility>

#include <QByteArray>
#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QFuture>

#include "services/Files/FileStore.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"
#include "viewmodels/Services/EventsCsv.h"

namespace orbalt {
namespace {

// What a worker made of the events: the file's bytes, or the error that stopped it (whatever
// its type, handed back as it was raised).
struct Made {
    QByteArray Content;
    std::exception_ptr Error;
};

template <class MakeText>
QCoro::Task<Made> StartMaking(MakeText makeText)
{
    auto make = [makeText = std::move(makeText)]() -> Made {
        Made made;
        try {
            const std::string text = makeText();
            made.Content = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
        } catch (...) {
            made.Error = std::current_exception();
        }
        return made;
    };
    return HandedBack::Await(Background::Run(make));
}

// Writes the bytes through the file store: a temporary file beside the target replaces it in
// one step, so a failure never leaves half a file nor destroys the file that was there. The
// write is awaited here, not waited for on the worker: a pool thread never blocks on another
// pool job, however many exports run at once.
QCoro::Task<> Write(QString filePath, Made made)
{
    if (made.Error)
        std::rethrow_exception(made.Error);
    QCoro::Task<> write = FileStore::WriteAllAsync(QFileInfo(filePath).absoluteFilePath(), std::move(made.Content));
    co_await write;
}

}  // namespace

// Futures and tasks are held in variables of their own, not awaited as temporaries: temporaries
// of an awaited expression do not survive the suspension reliably with this compiler.
QCoro::Task<> EventsExporterService::ExportToCsv(QString filePath, std::vector<ExportColumn> columns,
                                                 EventList events)
{
    QCoro::Task<Made> making = StartMaking([columns = std::move(columns), events = std::move(events)] {
        return EventsCsv::ByColumns(columns, events);
    });
    Made made = co_await std::move(making);
    QCoro::Task<> write = Write(std::move(filePath), std::move(made));
    co_await write;
}

QCoro::Task<> EventsExporterService::ExportToCsv(QString filePath, std::vector<EventMetric> metrics,
                                                 EventList events)
{
    QCoro::Task<Made> making = StartMaking([metrics = std::move(metrics), events = std::move(events)] {
        return EventsCsv::ByMetrics(metrics, events);
    });
    Made made = co_await std::move(making);
    QCoro::Task<> write = Write(std::move(filePath), std::move(made));
    co_await write;
}

QCoro::Task<> EventsExporterService::ExportToCsv(QString filePath, EventList events)
{
    QCoro::Task<Made> making = StartMaking([events = std::move(events)] { return EventsCsv::Timeline(events); });
    Made made = co_await std::move(making);
    QCoro::Task<> write = Write(std::move(filePath), std::move(made));
    co_await write;
}

}  // namespace orbalt
