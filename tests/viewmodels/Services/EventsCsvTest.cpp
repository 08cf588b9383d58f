/*
 * Compares the CSV text of event lists with exact expected strings: the export by chosen columns,
 * the export by metrics and the timeline. Events are built in memory, and the expected date cells
 * come from the same cell function the exports are checked against, whose own format is pinned by
 * the first test. Some tests switch the current culture, which affects both the order of a date
 * and the reading of date values. Lines are separated by CR LF; the column export also ends its
 * last line with one, while the other two do not.
 */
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

// The local time is also taken as UTC, so both times of the event agree. The event type is fixed
// and the type name is free text; the exports are expected to show the name. Metric values go by
// position, the first one belonging to the first metric.
std::shared_ptr<const Event> MakeEvent(const LocalDateTime& local, std::string typeName, std::string description,
                                       std::vector<std::string> metrics)
{
    return std::make_shared<const Event>(DateTimeUTC(local, "Etc/UTC"), local, EventType::SignIngress,
                                         std::move(typeName), std::move(description), std::move(metrics));
}

// The date-time cell in the current culture.
std::string Cell(const LocalDateTime& local) { return EventsCsv::DateTimeCell(local); }

// A file reads alike wherever it is opened: the culture orders day, month and year, and the
// month names are the invariant English ones, never the culture's.
TEST(EventsCsvTest, TheDateTimeCellHasTheCulturesOrderAndEnglishMonthNames)
{
    const LocalDateTime when = test::Local(2024, 3, 14, 15, 4, 5);
    EXPECT_EQ(Cell(when), "Mar 14, 2024 15:04:05");
    // Month names are indexed from 0, so index 2 is March. Neither the changed name nor the
    // changed time separator may show up in the cell: only the order of day, month and year
    // follows the culture.
    Culture german = test::DecimalCommaCulture();
    german.AbbreviatedMonthNames[2] = "März";
    german.TimeSeparator = ".";
    CultureScope scope(german);
    EXPECT_EQ(Cell(when), "14 Mar 2024 15:04:05");
}

// Quotes inside a header or value are doubled, and even an empty field gets its pair of quotes.
TEST(EventsCsvTest, TheColumnExportQuotesEveryFieldAndEndsEveryLine)
{
    const LocalDateTime when = test::Local(2024, 3, 14, 15, 4, 5);
    const EventList events = {MakeEvent(when, "Sign Ingress", "The Sun enters Aries.", {"Sun", "0,00000", "say \"hi\""})};
    // Index 1 picks the second value, 0,00000. Index 12 lies past the three values and the last
    // identifier names no known column; both give an empty cell rather than an error.
    const std::vector<ExportColumn> columns = {{"DateTime", "Date \"Time\"", 0},
                                               {"EventTypeName", "Event Type", 1},
                                               {"EventMetrics[1]", "Longitude", 2},
                                               {"EventMetrics[2]", "", 3},
                                               {"EventMetrics[12]", "Far", 4},
                                               {"Unknown", "Other", 5}};
    EXPECT_EQ(EventsCsv::ByColumns(columns, events),
              "\"Date \"\"Time\"\"\",\"Event Type\",\"Longitude\",\"\",\"Far\",\"Other\"\r\n"
              "\"" + Cell(when) + "\",\"Sign Ingress\",\"0,00000\",\"say \"\"hi\"\"\",\"\",\"\"\r\n");
    // Without events the header line remains, with its line end.
    EXPECT_EQ(EventsCsv::ByColumns(columns, {}),
              "\"Date \"\"Time\"\"\",\"Event Type\",\"Longitude\",\"\",\"Far\",\"Other\"\r\n");
}

// The number in the first brackets is a zero-based index, so 2 gives c, and a second pair of
// brackets is ignored. Empty brackets, a number too large for 32 bits and an index one past the
// end (3 of 3 values) all give an empty text.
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
    // The kind of a metric decides the quoting: sign positions and eclipse types are quoted even
    // when nothing in them would split the line.
    const std::vector<EventMetric> metrics = {{"Body", EventMetric::BodyName},
                                              {"Body Sign", EventMetric::SignPosition},
                                              {"Body Speed", EventMetric::Speed},
                                              {"Eclipse Type", EventMetric::EclipseType},
                                              {"Note", EventMetric::Measure}};
    // The two rows differ where quoting depends on the value: 0,98563 is quoted for its comma and
    // 13.1 is not, and the type name is quoted only in the second row, where it holds a comma.
    const EventList events = {MakeEvent(when, "Sign Ingress", "", {"Sun", "0°Ari00'D", "0,98563", "Total", "a\"b"}),
                              MakeEvent(when, "Sign, Ingress", "", {"Moon", "1°Tau02'D", "13.1", "Partial", "x"})};
    EXPECT_EQ(EventsCsv::ByMetrics(metrics, events),
              "Date Time,Event Type,Body,Body Sign,Body Speed,Eclipse Type,Note\r\n"
              "\"" + Cell(when) + "\",Sign Ingress,Sun,\"0°Ari00'D\",\"0,98563\",\"Total\",\"a\"\"b\"\r\n"
              "\"" + Cell(when) + "\",\"Sign, Ingress\",Moon,\"1°Tau02'D\",13.1,\"Partial\",x");
    EXPECT_EQ(EventsCsv::ByMetrics(metrics, {}), "Date Time,Event Type,Body,Body Sign,Body Speed,Eclipse Type,Note");
}

// Value is the text stored in the event; Written is what must stand between the quotes of the
// exported cell.
struct DateTimeMetricCase {
    const char* Name;
    const char* Value;
    const char* Written;
};

class EventsCsvDateTimeMetricTest : public testing::TestWithParam<DateTimeMetricCase> {};

// A date-time value, which the factory wrote in the culture's long form, is written as the
// date-time cell is: in the culture's order with English month names. A value from a document
// made in another culture reads back too; one that is no date-time is written as it stands.
TEST_P(EventsCsvDateTimeMetricTest, IsWrittenAsTheDateTimeCell)
{
    // The event's own time gives the first cell of the row, the same in every case; the case's
    // value affects only the last cell.
    const LocalDateTime station = test::Local(2024, 4, 1, 22, 14, 0);
    Culture german = test::DecimalCommaCulture();
    // Index 3 is April and 4 is May. Both names differ from the English ones, so a value copied
    // through unparsed would not match the expected cell.
    german.AbbreviatedMonthNames[3] = "Apr.";
    german.AbbreviatedMonthNames[4] = "Mai";
    const std::vector<EventMetric> metrics = {{"Direct Station Date Time", EventMetric::DateTime}};
    const EventList events = {MakeEvent(station, "Cycle", "", {GetParam().Value})};
    // Set before the export, because the stored text is read and written again at that moment, not
    // when the event is made.
    CultureScope scope(german);
    EXPECT_EQ(EventsCsv::ByMetrics(metrics, events), std::string("Date Time,Event Type,Direct Station Date Time\r\n"
                                                                  "\"01 Apr 2024 22:14:00\",Cycle,\"") +
                                                          GetParam().Written + "\"");
}

// The first four values are read as dates and come out day first: Apr 01, 2024 becomes 01 Apr
// 2024, and Mai becomes May. The last three stay as they are: one is no date, April has no day 31,
// and text after the time means that the value as a whole is no date-time.
INSTANTIATE_TEST_SUITE_P(
    Values, EventsCsvDateTimeMetricTest,
    testing::Values(DateTimeMetricCase{"ThisCulture", "01 Apr. 2024 22:14:00", "01 Apr 2024 22:14:00"},
                    DateTimeMetricCase{"ThisCulturesOtherMonth", "31 Mai 2024 00:00:59", "31 May 2024 00:00:59"},
                    DateTimeMetricCase{"InvariantMonthFirst", "Apr 01, 2024 22:14:00", "01 Apr 2024 22:14:00"},
                    DateTimeMetricCase{"InvariantYearFirst", "2024 Dec 25 06:30:00", "25 Dec 2024 06:30:00"},
                    DateTimeMetricCase{"NoDate", "n/a", "n/a"},
                    DateTimeMetricCase{"ImpossibleDate", "31 Apr. 2024 22:14:00", "31 Apr. 2024 22:14:00"},
                    DateTimeMetricCase{"TrailingText", "01 Apr. 2024 22:14:00 x", "01 Apr. 2024 22:14:00 x"}),
    [](const testing::TestParamInfo<DateTimeMetricCase>& info) { return info.param.Name; });

// Two metrics but one value: the missing second value throws instead of leaving a blank cell,
// whereas the column export writes an empty cell for an index past the end.
TEST(EventsCsvTest, AnEventWithFewerValuesThanColumnsFailsTheExportByMetrics)
{
    const std::vector<EventMetric> metrics = {{"Body", EventMetric::BodyName}, {"Body Sign", EventMetric::SignPosition}};
    const EventList events = {MakeEvent(test::Local(2024, 1, 1), "X", "", {"Sun"})};
    EXPECT_THROW(EventsCsv::ByMetrics(metrics, events), std::out_of_range);
}

// Descriptions are quoted without exception, even one such as Plain. that holds no comma or quote.
// The type name is not written at all, and an empty list gives the bare header.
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
