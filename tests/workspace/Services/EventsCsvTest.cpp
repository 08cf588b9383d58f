/*
 * Pins the exact text EventsCsv gives for lists of events in its three layouts, by chosen columns,
 * by metrics and as a timeline, and the strict reading of long date-times. The tests build small
 * events with MakeEvent, call the static functions and compare whole strings, so quoting,
 * separators and line ends all count. Expected date cells come from Cell, because the long
 * date-time pattern is not fixed but taken from Localization. The layouts differ in ways a change
 * must keep: the column export ends its last line with a line break, while the other two do not.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Culture.h"
#include "base/DateTimeFormat.h"
#include "base/Localization.h"
#include "ephemeris/DateTimeUTC.h"
#include "workspace/Services/EventsCsv.h"

namespace orbalt {
namespace {

// The one local time serves as both the UTC instant and the local time of the event, so the two
// agree because the zone is Etc/UTC. The type value is the same for each event here; the texts a
// test varies are the type name, the description and the metrics.
std::shared_ptr<const Event> MakeEvent(const LocalDateTime& local, std::string typeName, std::string description,
                                       std::vector<std::string> metrics)
{
    return std::make_shared<const Event>(DateTimeUTC(local, "Etc/UTC"), local, EventType::SignIngress,
                                         std::move(typeName), std::move(description), std::move(metrics));
}

// The date-time cell in the invariant culture, with the pattern this process chose.
std::string Cell(const LocalDateTime& local) { return EventsCsv::DateTimeCell(local); }

TEST(EventsCsvTest, TheDateTimeCellUsesEnglishMonthsInThePatternOfTheCulture)
{
    const LocalDateTime when = test::Local(2024, 3, 14, 15, 4, 5);
    const std::string& pattern = Localization::LongDateTimeFormat();
    // The expected text follows whichever pattern is in use, so the test holds with the month
    // first, the day first or, as the fallback, the year first.
    const std::string expected = pattern == "MMM dd, yyyy HH:mm:ss"   ? "Mar 14, 2024 15:04:05"
                                 : pattern == "dd MMM yyyy HH:mm:ss" ? "14 Mar 2024 15:04:05"
                                                                     : "2024 Mar 14 15:04:05";
    EXPECT_EQ(Cell(when), expected);
    Culture german = test::DecimalCommaCulture();
    // Month names count from zero, so index 2 is March. With this culture in scope, a cell that
    // followed the current culture would read "Mär" instead of "Mar", and the second comparison
    // would fail.
    german.AbbreviatedMonthNames[2] = "Mär";
    CultureScope scope(german);
    EXPECT_EQ(Cell(when), expected);
}

TEST(EventsCsvTest, TheColumnExportQuotesEveryFieldAndEndsEveryLine)
{
    const LocalDateTime when = test::Local(2024, 3, 14, 15, 4, 5);
    // The second value holds a decimal comma and the third holds quotes, the two things that would
    // break an unquoted field.
    const EventList events = {MakeEvent(when, "Sign Ingress", "The Sun enters Aries.", {"Sun", "0,00000", "say \"hi\""})};
    // Each column is a case of its own: a header with quotes to double, a plain property, two
    // metrics counted from zero (index 1 gives 0,00000), an empty header, an index past the three
    // values, and an identifier that matches nothing. The last two give empty quoted cells, not an
    // error, so each row keeps six fields.
    const std::vector<ExportColumn> columns = {{"DateTime", "Date \"Time\"", 0},
                                               {"EventTypeName", "Event Type", 1},
                                               {"EventMetrics[1]", "Longitude", 2},
                                               {"EventMetrics[2]", "", 3},
                                               {"EventMetrics[12]", "Far", 4},
                                               {"Unknown", "Other", 5}};
    EXPECT_EQ(EventsCsv::ByColumns(columns, events),
              "\"Date \"\"Time\"\"\",\"Event Type\",\"Longitude\",\"\",\"Far\",\"Other\"\r\n"
              "\"" + Cell(when) + "\",\"Sign Ingress\",\"0,00000\",\"say \"\"hi\"\"\",\"\",\"\"\r\n");
    // Without events the header line remains, with its line break.
    EXPECT_EQ(EventsCsv::ByColumns(columns, {}),
              "\"Date \"\"Time\"\"\",\"Event Type\",\"Longitude\",\"\",\"Far\",\"Other\"\r\n");
}

TEST(EventsCsvTest, MetricIdentifiersTakeTheirFirstNumber)
{
    // Three values, so the valid indexes are 0 to 2.
    const auto event = MakeEvent(test::Local(2024, 1, 1), "X", "", {"a", "b", "c"});
    EXPECT_EQ(EventsCsv::CellValue(*event, "EventMetrics[2]"), "c");
    // With two bracketed numbers the first one counts: 1 picks "b", where 0 would have picked "a".
    EXPECT_EQ(EventsCsv::CellValue(*event, "EventMetrics[1][0]"), "b");
    // Brackets without a number give an empty cell, not the first value.
    EXPECT_EQ(EventsCsv::CellValue(*event, "EventMetrics[]"), "");
    // This number does not fit in a 32-bit integer. It has to end as an empty cell too, neither
    // throwing nor wrapping round to a valid index.
    EXPECT_EQ(EventsCsv::CellValue(*event, "EventMetrics[99999999999]"), "");
    // Index 3 is one past the last value, the nearest miss.
    EXPECT_EQ(EventsCsv::CellValue(*event, "EventMetrics[3]"), "");
}

// Sign and eclipse-type values are quoted as before; other values only when they would
// otherwise split the line (a decimal comma, a quote).
TEST(EventsCsvTest, TheExportByMetricsQuotesWhatWouldSplitAField)
{
    const LocalDateTime when = test::Local(2024, 3, 14, 15, 4, 5);
    // The second member of each metric decides the quoting: the sign position and the eclipse type
    // are quoted whatever they hold, while the body, speed and note are quoted by need.
    const std::vector<EventMetric> metrics = {{"Body", EventMetric::BodyName},
                                              {"Body Sign", EventMetric::SignPosition},
                                              {"Body Speed", EventMetric::Speed},
                                              {"Eclipse Type", EventMetric::EclipseType},
                                              {"Note", EventMetric::Measure}};
    // The two rows set quoted against bare for the same column: 0,98563 needs quotes and 13.1 does
    // not, a"b becomes "a""b" and x stays as it is. The type name follows the same rule, since its
    // comma would otherwise add a field.
    const EventList events = {MakeEvent(when, "Sign Ingress", "", {"Sun", "0°Ari00'D", "0,98563", "Total", "a\"b"}),
                              MakeEvent(when, "Sign, Ingress", "", {"Moon", "1°Tau02'D", "13.1", "Partial", "x"})};
    EXPECT_EQ(EventsCsv::ByMetrics(metrics, events),
              "Date Time,Event Type,Body,Body Sign,Body Speed,Eclipse Type,Note\r\n"
              "\"" + Cell(when) + "\",Sign Ingress,Sun,\"0°Ari00'D\",\"0,98563\",\"Total\",\"a\"\"b\"\r\n"
              "\"" + Cell(when) + "\",\"Sign, Ingress\",Moon,\"1°Tau02'D\",13.1,\"Partial\",x");
    // Line breaks stand between lines, not after them, so an empty list gives the header with
    // nothing following it.
    EXPECT_EQ(EventsCsv::ByMetrics(metrics, {}), "Date Time,Event Type,Body,Body Sign,Body Speed,Eclipse Type,Note");
}

// A date-time value written by a factory in the user's culture is written again in the
// invariant culture, read with the very pattern it was written with.
TEST(EventsCsvTest, DateTimeMetricsAreRewrittenInTheInvariantCulture)
{
    const LocalDateTime station = test::Local(2024, 4, 1, 22, 14, 0);
    Culture german = test::DecimalCommaCulture();
    // Index 3 is April. The added full stop makes the written month differ from the invariant
    // "Apr", so a value copied through unchanged would be noticed.
    german.AbbreviatedMonthNames[3] = "Apr.";
    const std::string& pattern = Localization::LongDateTimeFormat();
    // With the day-first pattern this gives "01 Apr. 2024 22:14:00", which the export has to turn
    // into "01 Apr 2024 22:14:00".
    const std::string written = DateTimeFormat::Format(station, pattern, german);
    const std::vector<EventMetric> metrics = {{"Direct Station Date Time", EventMetric::DateTime}};
    // The second event holds text that cannot be read as a date. It is kept word for word and
    // still quoted, so an unreadable value is not lost and does not stop the export.
    const EventList events = {MakeEvent(station, "Cycle", "", {written}),
                              MakeEvent(station, "Cycle", "", {"not a date"})};
    // The export gets no culture argument, so the culture the value was written in has to be the
    // current one while it runs.
    CultureScope scope(german);
    EXPECT_EQ(EventsCsv::ByMetrics(metrics, events), "Date Time,Event Type,Direct Station Date Time\r\n\"" +
                                                         Cell(station) + "\",Cycle,\"" + Cell(station) + "\"\r\n\"" +
                                                         Cell(station) + "\",Cycle,\"not a date\"");
}

TEST(EventsCsvTest, AnEventWithFewerValuesThanColumnsFailsTheExportByMetrics)
{
    // Two columns against one value. This layout throws where the column export would leave an
    // empty cell, so a caller must pass metrics that match the values of its events.
    const std::vector<EventMetric> metrics = {{"Body", EventMetric::BodyName}, {"Body Sign", EventMetric::SignPosition}};
    const EventList events = {MakeEvent(test::Local(2024, 1, 1), "X", "", {"Sun"})};
    EXPECT_THROW(EventsCsv::ByMetrics(metrics, events), std::out_of_range);
}

TEST(EventsCsvTest, TheTimelineQuotesDescriptionsWithTheirQuotesDoubled)
{
    const LocalDateTime when = test::Local(2024, 1, 2, 3, 4, 5);
    // An empty timeline is the bare header, without a line break.
    EXPECT_EQ(EventsCsv::Timeline({}), "Date Time,Event");
    // Descriptions are quoted whatever they hold: "Plain." gets quotes although nothing in it
    // would split the line.
    const EventList events = {MakeEvent(when, "X", "Mars, \"the red\", stations.", {}),
                              MakeEvent(when, "X", "Plain.", {})};
    EXPECT_EQ(EventsCsv::Timeline(events), "Date Time,Event\r\n\"" + Cell(when) +
                                               "\",\"Mars, \"\"the red\"\", stations.\"\r\n\"" + Cell(when) +
                                               "\",\"Plain.\"");
}

TEST(EventsCsvTest, LongDateTimesAreReadOnlyInTheirExactForm)
{
    // The culture is passed in, so these readings do not depend on the current one.
    const Culture& invariant = Culture::Invariant();
    EXPECT_EQ(EventsCsv::ParseLongDateTime("Mar 14, 2024 15:04:05", "MMM dd, yyyy HH:mm:ss", invariant),
              test::Local(2024, 3, 14, 15, 4, 5));
    EXPECT_EQ(EventsCsv::ParseLongDateTime("14 Mar 2024 15:04:05", "dd MMM yyyy HH:mm:ss", invariant),
              test::Local(2024, 3, 14, 15, 4, 5));
    // The form is right but the day does not exist. It is refused, not carried over to 1 March.
    EXPECT_EQ(EventsCsv::ParseLongDateTime("Feb 30, 2024 15:04:05", "MMM dd, yyyy HH:mm:ss", invariant),
              std::nullopt);
    // Text left over after a full match makes the whole reading fail.
    EXPECT_EQ(EventsCsv::ParseLongDateTime("Mar 14, 2024 15:04:05 extra", "MMM dd, yyyy HH:mm:ss", invariant),
              std::nullopt);
    // A German month name is unknown to the invariant culture, so a value has to be read in the
    // culture it was written in.
    EXPECT_EQ(EventsCsv::ParseLongDateTime("Mrz 14, 2024 15:04:05", "MMM dd, yyyy HH:mm:ss", invariant),
              std::nullopt);
}

}  // namespace
}  // namespace orbalt
