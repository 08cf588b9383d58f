#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Culture.h"
#include "ephemeris/DateTimeUTC.h"
#include "viewmodels/Services/EventsCsv.h"

namespace orbalt {
namespace {

std::shared_ptr<const Event> MakeEvent(const LocalDateTime& local, std::string typeName, std::string description,
                                       std::vector<std::string> metrics)
{
    return std::make_shared<const Event>(DateTimeUTC(local, "Etc/UTC"), local, EventType::SignIngress,
                                         std::move(typeName), std::move(description), std::move(metrics));
}

// The date-time cell in the current culture, as the grid shows it.
std::string Cell(const LocalDateTime& local) { return EventsCsv::DateTimeCell(local); }

// The file and the grid write one date-time alike, month names and all.
TEST(EventsCsvTest, TheDateTimeCellIsTheCulturesLongForm)
{
    const LocalDateTime when = test::Local(2024, 3, 14, 15, 4, 5);
    EXPECT_EQ(Cell(when), "Mar 14, 2024 15:04:05");
    Culture german = test::DecimalCommaCulture();
    german.AbbreviatedMonthNames[2] = "März";
    CultureScope scope(german);
    EXPECT_EQ(Cell(when), "14 März 2024 15:04:05");
}

TEST(EventsCsvTest, TheColumnExportQuotesEveryFieldAndEndsEveryLine)
{
    const LocalDateTime when = test::Local(2024, 3, 14, 15, 4, 5);
    const EventList events = {MakeEvent(when, "Sign Ingress", "The Sun enters Aries.", {"Sun", "0,00000", "say \"hi\""})};
    const std::vector<ExportColumn> columns = {{"DateTime", "Date \"Time\"", 0},
                                               {"EventTypeName", "Event Type", 1},
                                               {"EventMetrics[1]", "Longitude", 2},
                                               {"EventMetrics[2]", "", 3},
                                               {"EventMetrics[12]", "Far", 4},
                                               {"Unknown", "Other", 5}};
    EXPECT_EQ(EventsCsv::ByColumns(columns, events),
              "\"Date \"\"Time\"\"\",\"Event Type\",\"Longitude\",\"\",\"Far\",\"Other\"\r\n"
              "\"" + Cell(when) + "\",\"Sign Ingress\",\"0,00000\",\"say \"\"hi\"\"\",\"\",\"\"\r\n");
    EXPECT_EQ(EventsCsv::ByColumns(columns, {}),
              "\"Date \"\"Time\"\"\",\"Event Type\",\"Longitude\",\"\",\"Far\",\"Other\"\r\n");
}

TEST(EventsCsvTest, MetricIdentifiersTakeTheirFirstNumber)
{
    const auto event = MakeEvent(test::Local(2024, 1, 1), "X", "", {"a", "b", "c"});
    EXPECT_EQ(EventsCsv::CellValue(*event, "EventMetrics[2]"), "c");
    EXPECT_EQ(EventsCsv::CellValue(*event, "EventMetrics[1][0]"), "b");
    EXPECT_EQ(EventsCsv::CellValue(*event, "EventMetrics[]"), "");
    EXPECT_EQ(EventsCsv::CellValue(*event, "EventMetrics[99999999999]"), "");
    EXPECT_EQ(EventsCsv::CellValue(*event, "EventMetrics[3]"), "");
}

// Sign and eclipse-type values are quoted as before; other values only when they would
// otherwise split the line (a decimal comma, a quote).
TEST(EventsCsvTest, TheExportByMetricsQuotesWhatWouldSplitAField)
{
    const LocalDateTime when = test::Local(2024, 3, 14, 15, 4, 5);
    const std::vector<EventMetric> metrics = {{"Body", EventMetric::BodyName},
                                              {"Body Sign", EventMetric::SignPosition},
                                              {"Body Speed", EventMetric::Speed},
                                              {"Eclipse Type", EventMetric::EclipseType},
                                              {"Note", EventMetric::Measure}};
    const EventList events = {MakeEvent(when, "Sign Ingress", "", {"Sun", "0°Ari00'D", "0,98563", "Total", "a\"b"}),
                              MakeEvent(when, "Sign, Ingress", "", {"Moon", "1°Tau02'D", "13.1", "Partial", "x"})};
    EXPECT_EQ(EventsCsv::ByMetrics(metrics, events),
              "Date Time,Event Type,Body,Body Sign,Body Speed,Eclipse Type,Note\r\n"
              "\"" + Cell(when) + "\",Sign Ingress,Sun,\"0°Ari00'D\",\"0,98563\",\"Total\",\"a\"\"b\"\r\n"
              "\"" + Cell(when) + "\",\"Sign, Ingress\",Moon,\"1°Tau02'D\",13.1,\"Partial\",x");
    EXPECT_EQ(EventsCsv::ByMetrics(metrics, {}), "Date Time,Event Type,Body,Body Sign,Body Speed,Eclipse Type,Note");
}

// A date-time value is written as the factory wrote it and the grid shows it, also one written
// in another culture (a document made elsewhere), which no rereading could be sure of.
TEST(EventsCsvTest, DateTimeMetricsAreWrittenAsTheGridShowsThem)
{
    const LocalDateTime station = test::Local(2024, 4, 1, 22, 14, 0);
    Culture german = test::DecimalCommaCulture();
    german.AbbreviatedMonthNames[3] = "Apr.";
    const std::vector<EventMetric> metrics = {{"Direct Station Date Time", EventMetric::DateTime}};
    const EventList events = {MakeEvent(station, "Cycle", "", {"01 Apr. 2024 22:14:00"}),
                              MakeEvent(station, "Cycle", "", {"Apr 01, 2024 22:14:00"})};
    CultureScope scope(german);
    EXPECT_EQ(EventsCsv::ByMetrics(metrics, events),
              "Date Time,Event Type,Direct Station Date Time\r\n"
              "\"01 Apr. 2024 22:14:00\",Cycle,\"01 Apr. 2024 22:14:00\"\r\n"
              "\"01 Apr. 2024 22:14:00\",Cycle,\"Apr 01, 2024 22:14:00\"");
}

TEST(EventsCsvTest, AnEventWithFewerValuesThanColumnsFailsTheExportByMetrics)
{
    const std::vector<EventMetric> metrics = {{"Body", EventMetric::BodyName}, {"Body Sign", EventMetric::SignPosition}};
    const EventList events = {MakeEvent(test::Local(2024, 1, 1), "X", "", {"Sun"})};
    EXPECT_THROW(EventsCsv::ByMetrics(metrics, events), std::out_of_range);
}

TEST(EventsCsvTest, TheTimelineQuotesDescriptionsWithTheirQuotesDoubled)
{
    const LocalDateTime when = test::Local(2024, 1, 2, 3, 4, 5);
    EXPECT_EQ(EventsCsv::Timeline({}), "Date Time,Event");
    const EventList events = {MakeEvent(when, "X", "Mars, \"the red\", stations.", {}),
                              MakeEvent(when, "X", "Plain.", {})};
    EXPECT_EQ(EventsCsv::Timeline(events), "Date Time,Event\r\n\"" + Cell(when) +
                                               "\",\"Mars, \"\"the red\"\", stations.\"\r\n\"" + Cell(when) +
                                               "\",\"Plain.\"");
}

}  // namespace
}  // namespace orbalt
