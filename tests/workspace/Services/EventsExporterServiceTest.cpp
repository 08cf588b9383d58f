/*
 * Runs the exporter service against real files in a temporary folder and waits for its coroutines
 * to end. A successful export must leave exactly the text EventsCsv gives for the same arguments.
 * A failed one must report its error through the task and leave the folder as it was. Caught and
 * EndsWith turn the error of a task into a value that a test can check.
 */
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "ephemeris/DateTimeUTC.h"
#include "base/Errors.h"
#include "workspace/Services/EventsCsv.h"
#include "workspace/Services/EventsExporterService.h"

namespace orbalt {
namespace {

// Noon on 1 and 2 January 2024. The description and the second value contain commas and quotes, so
// the files compared also cover quoted fields.
EventList TwoEvents()
{
    EventList events;
    for (int day : {1, 2}) {
        const LocalDateTime local = test::Local(2024, 1, day, 12);
        events.push_back(std::make_shared<const Event>(DateTimeUTC(local, "Etc/UTC"), local, EventType::SignIngress,
                                                       "Sign Ingress", "The Sun, \"in\" a sign.",
                                                       std::vector<std::string>{"Sun", "1,5"}));
    }
    return events;
}

// The error a task ended with, none when it succeeded: an awaiting coroutine receives it.
struct Outcome {
    std::exception_ptr Error;
};

QCoro::Task<Outcome> Caught(QCoro::Task<> task)
{
    try {
        co_await task;
    } catch (...) {
        // The exception pointer keeps the error alive after the handler ends, so it can be thrown
        // again outside the coroutine.
        co_return Outcome{std::current_exception()};
    }
    co_return Outcome{};
}

// True when the task failed with Error or a type derived from it. Success and any other error both
// give false, so a failed check does not tell which of the two happened.
template <class Error>
bool EndsWith(QCoro::Task<> task)
{
    const std::exception_ptr error = QCoro::waitFor(Caught(std::move(task))).Error;
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const Error&) {
        return true;
    } catch (...) {
    }
    return false;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EventsExporterServiceTest : public testing::Test {
protected:
    QString PathOf(const char* name) const { return QDir(folder_.path()).filePath(name); }

    // Made anew for each test and removed with it, so the files of one test are not seen by
    // another.
    QTemporaryDir folder_;
    EventsExporterService exporter_;
};

TEST_F(EventsExporterServiceTest, EachExportWritesItsTextToTheFile)
{
    const EventList events = TwoEvents();
    const std::vector<ExportColumn> columns = {{"DateTime", "Date Time", 0}, {"EventMetrics[1]", "Speed", 1}};
    const std::vector<EventMetric> metrics = {{"Body", EventMetric::BodyName}, {"Speed", EventMetric::Speed}};

    // The arguments pick the overload: columns, metrics or events alone.
    QCoro::waitFor(exporter_.ExportToCsv(PathOf("columns.csv"), columns, events));
    QCoro::waitFor(exporter_.ExportToCsv(PathOf("metrics.csv"), metrics, events));
    QCoro::waitFor(exporter_.ExportToCsv(PathOf("timeline.csv"), events));

    EXPECT_EQ(Read(PathOf("columns.csv")).toStdString(), EventsCsv::ByColumns(columns, events));
    EXPECT_EQ(Read(PathOf("metrics.csv")).toStdString(), EventsCsv::ByMetrics(metrics, events));
    EXPECT_EQ(Read(PathOf("timeline.csv")).toStdString(), EventsCsv::Timeline(events));
}

// An export that fails leaves the file it would have replaced as it was, never half written,
// and no temporary file behind.
TEST_F(EventsExporterServiceTest, AFailedExportLeavesTheOldFileWhole)
{
    const QString path = PathOf("events.csv");
    {
        // The inner block closes the file, so its content is on disk before the export starts.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old content");
    }
    // Three metrics against two values per event make the text itself fail with std::out_of_range,
    // before there is anything complete to write.
    const std::vector<EventMetric> tooMany = {{"A", 0}, {"B", 0}, {"C", 0}};
    EXPECT_TRUE(EndsWith<std::out_of_range>(exporter_.ExportToCsv(path, tooMany, TwoEvents())));
    EXPECT_EQ(Read(path), "old content");
    // The listing must hold the one old file; a leftover temporary file would show up here.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"events.csv"});

    // The folder "missing" does not exist, so this failure comes from the file system, and the
    // exporter must not create the folder.
    EXPECT_TRUE(EndsWith<IOError>(exporter_.ExportToCsv(PathOf("missing/events.csv"), TwoEvents())));
    EXPECT_FALSE(QFile::exists(PathOf("missing/events.csv")));
}

}  // namespace
}  // namespace orbalt
