/*
 * Exports events to CSV files in a temporary folder and reads the bytes back. The success test
 * compares each of the three exports with the text EventsCsv builds from the same input, so it
 * checks the writing and leaves the CSV format itself unchecked. The failure test starts from a
 * file with known content and makes an export throw at two different stages, checking the file
 * after each.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "ephemeris/DateTimeUTC.h"
#include "services/Files/FileStore.h"
#include "support/Await.h"
#include "viewmodels/Services/EventsCsv.h"
#include "viewmodels/Services/EventsExporterService.h"

namespace orbalt {
namespace {

// The quotes and commas in the description and in "1,5" are characters a CSV field has to escape.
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

// A file that can't be opened reads as empty, so a missing file fails the comparisons with "old
// content".
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EventsExporterServiceTest : public testing::Test {
protected:
    // The hook is static and outlives the fixture: left set, it would make later exports in this
    // process throw.
    void TearDown() override { FileStore::SetBeforeReplaceHookForTesting({}); }
    QString PathOf(const char* name) const { return QDir(folder_.path()).filePath(name); }

    QTemporaryDir folder_;
    EventsExporterService exporter_;
};

TEST_F(EventsExporterServiceTest, EachExportWritesItsTextToTheFile)
{
    const EventList events = TwoEvents();
    const std::vector<ExportColumn> columns = {{"DateTime", "Date Time", 0}, {"EventMetrics[1]", "Speed", 1}};
    const std::vector<EventMetric> metrics = {{"Body", EventMetric::BodyName}, {"Speed", EventMetric::Speed}};

    test::Await(exporter_.ExportToCsv(PathOf("columns.csv"), columns, events));
    test::Await(exporter_.ExportToCsv(PathOf("metrics.csv"), metrics, events));
    test::Await(exporter_.ExportToCsv(PathOf("timeline.csv"), events));

    EXPECT_EQ(Read(PathOf("columns.csv")).toStdString(), EventsCsv::ByColumns(columns, events));
    EXPECT_EQ(Read(PathOf("metrics.csv")).toStdString(), EventsCsv::ByMetrics(metrics, events));
    EXPECT_EQ(Read(PathOf("timeline.csv")).toStdString(), EventsCsv::Timeline(events));
}

// An export that fails, while making its text or while replacing the file, leaves the file it
// would have replaced as it was: never half written.
TEST_F(EventsExporterServiceTest, AFailedExportLeavesTheOldFileWhole)
{
    const QString path = PathOf("events.csv");
    {
        // The inner scope closes the file, which flushes the old content before the export starts.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old content");
    }
    // Each event has two metric values, so the third metric, at index 2, is out of range while the
    // text is being made.
    const std::vector<EventMetric> tooMany = {{"A", 0}, {"B", 0}, {"C", 0}};
    EXPECT_THROW(test::Await(exporter_.ExportToCsv(path, tooMany, TwoEvents())), std::out_of_range);
    EXPECT_EQ(Read(path), "old content");

    // This export needs no metric list, so its text gets made and the failure comes just before
    // the replacement.
    FileStore::SetBeforeReplaceHookForTesting([](const QString&) { throw std::runtime_error("The disk is full."); });
    EXPECT_ANY_THROW(test::Await(exporter_.ExportToCsv(path, TwoEvents())));
    EXPECT_EQ(Read(path), "old content");
}

}  // namespace
}  // namespace orbalt
