/*
 * Checks the text form of natal records in both directions: what an export writes, and what an
 * import accepts, skips or rejects with which message. Small helpers turn text into records or
 * into the two messages of a failed import, so most tests compare plain values. The CSV has no
 * zone column, so an import looks the zone up from the coordinates and then uses it to test the
 * moment against the ephemeris. Tables of named cases feed the parameterized tests for round
 * trips, bad lines and moments just inside the covered span.
 */
#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QString>

#include "TestSupport.h"
#include "base/Culture.h"
#include "base/Errors.h"
#include "natal_locations/NatalRecordsCsv.h"

namespace orbalt {
namespace {

const ITimeZoneLookup& Zones() { return test::SharedTimeZoneLookup(); }

// The zone can be the same for each record, because the exported text has no column for it.
NatalRecord Record(std::string name, std::string locationName, double latitude, double longitude, double height,
                   LocalDateTime when = test::Local(1969, 7, 20, 20, 17, 40))
{
    return NatalRecord(std::move(name), when, "Etc/UTC", std::move(locationName), latitude, longitude, height);
}

// Drops the count of skipped lines; a test that needs it calls the parser itself. A failed import
// throws through this function.
std::vector<NatalRecord> Import(const std::string& text) { return NatalRecordsCsv::ParseCsvText(text, Zones()).Records; }

// The message of a failed import, with the message of the record's own error nested in it.
struct ImportFailure {
    std::string message;
    std::string inner;
};

// Catches the import's own error type only, so an exception of another type fails the test by
// escaping. If nothing is thrown, the failure is recorded and empty messages are returned, so the
// caller's comparisons fail as well.
ImportFailure FailedImport(const std::string& text)
{
    try {
        Import(text);
    } catch (const FormatError& error) {
        // Both messages are copied into strings, because the exception objects do not outlive
        // their handlers.
        ImportFailure failure{error.what(), {}};
        try {
            // Throws the nested error if there is one and otherwise does nothing, which leaves the
            // inner message empty.
            std::rethrow_if_nested(error);
        } catch (const std::exception& inner) {
            failure.inner = inner.what();
        }
        return failure;
    }
    ADD_FAILURE() << "the import did not fail";
    return {};
}

const std::string Header = "Name,Natal Date,Location Name,Latitude,Longitude,Height\r\n";

TEST(NatalRecordsCsv, ExportWritesTheHeaderAndOneCrLfLinePerRecord)
{
    // The second record has empty texts and a time just short of the next second. The export has
    // to write the texts as a pair of quotes and cut the fraction off: rounding up would turn
    // 23:59:59 into the next year.
    const std::vector<NatalRecord> records = {
        Record("Ann", "Paris", 48.8566, 2.3522, 1E-05, test::Local(1990, 1, 2, 3, 4, 5)),
        Record("", "", -33.8688, 151.2093, 0.0, LocalDateTime(test::Local(2001, 12, 31, 23, 59, 59).Time() + Ticks{9999999})),
    };
    EXPECT_EQ(NatalRecordsCsv::FormatCsvText(records),
              Header + "\"Ann\",1990-01-02 03:04:05,\"Paris\",48.8566,2.3522,1E-05\r\n"
                       "\"\",2001-12-31 23:59:59,\"\",-33.8688,151.2093,0\r\n");
}

TEST(NatalRecordsCsv, ExportIgnoresTheCurrentCulture)
{
    // In force until the end of the test. A decimal comma taken from this culture would write 1.5
    // as 1,5 and so split one number into two fields.
    CultureScope german(test::DecimalCommaCulture());
    EXPECT_EQ(NatalRecordsCsv::FormatCsvLine(Record("A", "B", 1.5, -2.25, 1234.5)),
              "\"A\",1969-07-20 20:17:40,\"B\",1.5,-2.25,1234.5");
}

struct RoundTrip {
    const char* name;
    const char* recordName;
    const char* locationName;
};

void PrintTo(const RoundTrip& trip, std::ostream* out) { *out << trip.name; }

class NatalRecordsCsvRoundTrip : public testing::TestWithParam<RoundTrip> {};

// Exported and imported again: every written value comes back, the zone is that of the
// coordinates whatever the exported record carried.
TEST_P(NatalRecordsCsvRoundTrip, GivesBackTheRecord)
{
    const auto& trip = GetParam();
    // The zone does not fit the coordinates, which lie in San Francisco. Reading back
    // America/Los_Angeles thus proves that the zone comes from the look-up.
    const NatalRecord written("x", test::Local(1955, 2, 24, 19, 15, 0), "Europe/Paris", "y", 37.7749, -122.4194, 52.0);
    NatalRecord record = written;
    record.SetName(trip.recordName);
    record.SetLocationName(trip.locationName);
    // The record with the difficult texts goes first, so a quote or line break read wrongly would
    // also spoil the plain record after it, which the size and the name "x" would show.
    const auto read = Import(NatalRecordsCsv::FormatCsvText({record, written}));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Name(), trip.recordName);
    EXPECT_EQ(read[0].LocationName(), trip.locationName);
    EXPECT_EQ(read[0].NatalDateTime(), written.NatalDateTime());
    EXPECT_EQ(read[0].Latitude(), 37.7749);
    EXPECT_EQ(read[0].Longitude(), -122.4194);
    EXPECT_EQ(read[0].Height(), 52.0);
    EXPECT_EQ(read[0].TimeZoneId(), "America/Los_Angeles");
    EXPECT_EQ(read[1].Name(), "x");
}

// The texts hold the characters that have a meaning in CSV: commas, quotes and line ends of each
// kind. They survive because the export puts texts in quotes and the import does not split inside
// them.
const RoundTrip RoundTrips[] = {
    {"Plain", "Steve Jobs", "San Francisco"},
    {"Comma", "Jobs, Steve", "San Francisco, CA"},
    {"Quotes", "Steve \"the\" Jobs", "\"\"San\"\" Francisco"},
    {"LineFeedInName", "Steve\nJobs", "San Francisco"},
    {"CrLfInName", "Steve\r\nJobs", "San\rFrancisco"},
    {"NonAscii", "Zoë Ørsted 张", "Zürich"},
};

INSTANTIATE_TEST_SUITE_P(Names, NatalRecordsCsvRoundTrip, testing::ValuesIn(RoundTrips),
                         [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(NatalRecordsCsv, FieldsKeepTheirQuotesUntilStripped)
{
    // The comma after the a is inside quotes and does not split. The three outside give four
    // fields, the last one empty. Doubled quotes are already single in the result, but the outer
    // pair is still there.
    const auto fields = NatalRecordsCsv::ParseCsvFields("\"a,\"\"b\"\"\", c ,,");
    EXPECT_EQ(fields, (std::vector<std::string>{"\"a,\"b\"\"", " c ", "", ""}));
    EXPECT_EQ(NatalRecordsCsv::StripQuotes(fields[0]), "a,\"b\"");
    // Stripping also trims the spaces around a field that has no quotes.
    EXPECT_EQ(NatalRecordsCsv::StripQuotes(fields[1]), "c");
    // An empty line is one empty field, not an empty list.
    EXPECT_EQ(NatalRecordsCsv::ParseCsvFields(""), std::vector<std::string>{""});
}

TEST(NatalRecordsCsv, LineEndsOfEveryKindAndBlankLinesAreAccepted)
{
    // The third line holds only spaces and counts as blank, and the last record has no line end,
    // so the end of the text must finish it too.
    const std::string lf = "Name,Natal Date,Location Name,Latitude,Longitude,Height\n"
                           "A,2000-01-01 12:00:00,P,51.5,-0.12,0\n"
                           "   \n"
                           "B,2000-01-02 12:00:00,Q,40.7128,-74.006,10";
    const auto read = Import(lf);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].Name(), "B");
    EXPECT_EQ(read[1].TimeZoneId(), "America/New_York");

    // Has no header and ends its lines with a lone carriage return; both lines have to come back
    // as records.
    const std::string cr = "A,2000-01-01 12:00:00,P,51.5,-0.12,0\rB,2000-01-02 12:00:00,Q,1,2,3\r";
    EXPECT_EQ(Import(cr).size(), 2u);
}

TEST(NatalRecordsCsv, OnlyAHeaderOrNothingYieldsNoRecords)
{
    EXPECT_TRUE(Import(Header).empty());
    EXPECT_TRUE(Import("").empty());
}

TEST(NatalRecordsCsv, AFirstLineThatIsARecordIsKept)
{
    const auto read = Import("A,2000-01-01 12:00:00,P,51.5,-0.12,0\r\n");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Name(), "A");
    EXPECT_EQ(read[0].TimeZoneId(), "Europe/London");
}

TEST(NatalRecordsCsv, AFirstLineWithADateButNoNumbersIsAHeaderElsewhereAnError)
{
    EXPECT_TRUE(Import("A,2000-01-01 12:00:00,P,north,-0.12,0\r\n").empty());
    const auto failure = FailedImport(Header + "A,2000-01-01 12:00:00,P,north,-0.12,0\r\n");
    EXPECT_EQ(failure.message, "Error parsing CSV at line 2: A latitude lies between -90 and 90 degrees, not north.\n"
                               "Line content: A,2000-01-01 12:00:00,P,north,-0.12,0");
    EXPECT_EQ(failure.inner, "A latitude lies between -90 and 90 degrees, not north.");
}

TEST(NatalRecordsCsv, AFirstLineWithADateAndTooFewFieldsFailsAtLineOne)
{
    // Three fields with a valid date in the second are not taken for a header, so the wrong field
    // count is reported.
    EXPECT_EQ(FailedImport("A,2000-01-01 12:00:00,P\r\n").message,
              "Error parsing CSV at line 1: Expected 6 fields but found 3\nLine content: A,2000-01-01 12:00:00,P");
}

struct BadLine {
    const char* name;
    const char* line;
    const char* error;
};

void PrintTo(const BadLine& bad, std::ostream* out) { *out << bad.name; }

class NatalRecordsCsvBadLine : public testing::TestWithParam<BadLine> {};

// After a good record and a blank line, so that the line number counts both and the good
// record is dropped with the failure.
TEST_P(NatalRecordsCsvBadLine, FailsTheWholeImportWithItsMessage)
{
    const auto& bad = GetParam();
    const auto failure = FailedImport(Header + "A,2000-01-01 12:00:00,P,1,2,3\r\n\r\n" + bad.line + "\r\n");
    EXPECT_EQ(failure.message, std::string("Error parsing CSV at line 4: ") + bad.error + "\nLine content: " + bad.line);
    // The record's own error travels nested, without the line number and the quoted line that the
    // outer message adds.
    EXPECT_EQ(failure.inner, bad.error);
}

// Messages repeat a value as it stands in the line, quotes and spaces included. A number in quotes
// is refused even where its digits would do. In GroupSeparatorHeight the comma of 1,000 splits the
// height, which gives seven fields. BlankNameFiveFields shows that the field count is checked
// before a line without a name is skipped. For the natal moments, New York is five hours behind,
// so 23:30 becomes 04:30 on the next day, while Tokyo's early offset of about 9:19 takes 00:30
// back to 15:11 on the day before.
const BadLine BadLines[] = {
    {"FiveFields", "B,2000-01-01 12:00:00,P,1,2", "Expected 6 fields but found 5"},
    {"BlankNameFiveFields", ",2000-01-01 12:00:00,P,1,2", "Expected 6 fields but found 5"},
    {"SevenFields", "B,2000-01-01 12:00:00,P,1,2,3,4", "Expected 6 fields but found 7"},
    {"Date", "B, \"2000-13-01\" ,P,1,2,3", "Unable to parse natal date time:  \"2000-13-01\" "},
    {"QuotedLatitude", "B,2000-01-01 12:00:00,P,\"1\",2,3", "A latitude lies between -90 and 90 degrees, not \"1\"."},
    {"DecimalCommaLongitude", "B,2000-01-01 12:00:00,P,1,\"2,5\",3", "A longitude lies between -180 and 180 degrees, not \"2,5\"."},
    {"GroupSeparatorHeight", "B,2000-01-01 12:00:00,P,1,2,1,000", "Expected 6 fields but found 7"},
    {"Height", "B,2000-01-01 12:00:00,P,1,2,tall", "A height lies between -36000 and 100000 feet, not tall."},
    {"NaNLatitude", "B,2000-01-01 12:00:00,P,NaN,2,3", "A latitude lies between -90 and 90 degrees, not NaN."},
    {"InfiniteHeight", "B,2000-01-01 12:00:00,P,1,2,-Infinity", "A height lies between -36000 and 100000 feet, not -Infinity."},
    {"HugeLongitude", "B,2000-01-01 12:00:00,P,1,1e999,3", "A longitude lies between -180 and 180 degrees, not 1e999."},
    // No place lies beyond the poles or past the date line.
    {"LatitudePastTheNorthPole", "B,2000-01-01 12:00:00,P,95,2,3", "A latitude lies between -90 and 90 degrees, not 95."},
    {"LatitudePastTheSouthPole", "B,2000-01-01 12:00:00,P,-90.5,2,3", "A latitude lies between -90 and 90 degrees, not -90.5."},
    {"LongitudePastTheDateLine", "B,2000-01-01 12:00:00,P,1,200,3", "A longitude lies between -180 and 180 degrees, not 200."},
    {"LongitudeWestOfTheDateLine", "B,2000-01-01 12:00:00,P,1,-180.01,3", "A longitude lies between -180 and 180 degrees, not -180.01."},
    // Nor below the deepest sea floor, nor far above any mountain: the rule every place keeps.
    {"HeightBelowTheDeepestSeaFloor", "B,2000-01-01 12:00:00,P,1,2,-50000", "A height lies between -36000 and 100000 feet, not -50000."},
    {"HeightFarAboveTheMountains", "B,2000-01-01 12:00:00,P,1,2,1e6", "A height lies between -36000 and 100000 feet, not 1e6."},
    // No chart can be cast for a day the ephemeris does not cover.
    {"NatalDateAfterTheEphemeris", "B,4000-01-01 12:00:00,P,1,2,3",
     "The natal date 4000-01-01 lies outside the ephemeris, 0001-01-01 to 3499-12-31."},
    // Nor for a moment of a covered day whose instant in universal time lies outside it.
    {"NatalMomentLastDayLateInNewYork", "B,3499-12-31 23:30:00,New York,40.7128,-74.006,33",
     "The natal moment 3499-12-31 23:30 in America/New_York is 3500-01-01 04:30 UT, after the ephemeris ends at "
     "3500-01-01 00:00 UT."},
    {"NatalMomentFirstDayEarlyInTokyo", "B,0001-01-01 00:30:00,Tokyo,35.6762,139.6503,131",
     "The natal moment 0001-01-01 00:30 in Asia/Tokyo is 0000-12-31 15:11 UT, before the ephemeris begins at "
     "0001-01-01 00:00 UT."},
};

INSTANTIATE_TEST_SUITE_P(Lines, NatalRecordsCsvBadLine, testing::ValuesIn(BadLines),
                         [](const testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

TEST(NatalRecordsCsv, LinesWithABlankNameAreSkippedAndCounted)
{
    // The first two lines after the header have six fields and a blank name, one empty and one of
    // quoted spaces. They are skipped before the other fields are read, or "not a date" and "x"
    // would fail the import.
    const auto import = NatalRecordsCsv::ParseCsvText(
        Header + ",,,,,\r\n  \"  \"  ,not a date,P,x,y,z\r\n\r\nC,2000-01-01 12:00:00,P,1,2,3\r\n", Zones());
    ASSERT_EQ(import.Records.size(), 1u);
    EXPECT_EQ(import.Records[0].Name(), "C");
    // The blank line is no record line.
    EXPECT_EQ(import.SkippedWithoutName, 2u);
}

// A moment of the first or last day whose instant in universal time the ephemeris still covers
// is taken, in the record's own zone.
struct InsideMoment {
    const char* name;
    std::string line;
    const char* zone;
    // The local time as written: the import keeps it in the record's zone and does not convert it
    // to universal time.
    LocalDateTime natal;
};

void PrintTo(const InsideMoment& moment, std::ostream* out) { *out << moment.name; }

class NatalRecordsCsvInsideMoment : public testing::TestWithParam<InsideMoment> {};

TEST_P(NatalRecordsCsvInsideMoment, IsTakenInTheRecordsZone)
{
    const auto read = Import(Header + GetParam().line + "\r\n");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].TimeZoneId(), GetParam().zone);
    EXPECT_EQ(read[0].NatalDateTime(), GetParam().natal);
}

// The dates are those of the two NatalMoment entries in BadLines, and only the hour differs. So it
// is the instant, worked out with the zone's offset, that decides and not the calendar day.
const InsideMoment InsideMoments[] = {
    // 23:30 UT.
    {"LastDayEveningInNewYork", "B,3499-12-31 18:30:00,New York,40.7128,-74.006,33", "America/New_York",
     LocalDateTime::FromFields(3499, 12, 31, 18, 30)},
    // 00:11 UT.
    {"FirstDayMorningInTokyo", "B,0001-01-01 09:30:00,Tokyo,35.6762,139.6503,131", "Asia/Tokyo",
     LocalDateTime::FromFields(1, 1, 1, 9, 30)},
};

INSTANTIATE_TEST_SUITE_P(Lines, NatalRecordsCsvInsideMoment, testing::ValuesIn(InsideMoments),
                         [](const testing::TestParamInfo<InsideMoment>& info) { return std::string(info.param.name); });

// The poles and the date line themselves are places.
TEST(NatalRecordsCsv, CoordinatesAtTheirLimitsAreAccepted)
{
    // The two records take the upper and the lower limits, which belong to the accepted range.
    const auto read = Import(Header + "N,2000-01-01 12:00:00,P,90,180,0\r\nS,2000-01-01 12:00:00,P,-90,-180,0\r\n");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Latitude(), 90.0);
    EXPECT_EQ(read[1].Longitude(), -180.0);
}

// One unclosed quote takes the rest of a large file into one record: the message quotes its
// first 200 characters, not the whole file.
TEST(NatalRecordsCsv, AMessageQuotesAtMostTheFirst200CharactersOfALine)
{
    // The open quote shifts the meaning of all that follow. In each later row the first quote
    // closes, the names stand outside, and the commas and line end fall inside, so the whole text
    // is one record with one field.
    std::string text = Header + "\"Unclosed,2000-01-01 12:00:00,P,1,2,3\r\n";
    for (int row = 0; row < 2000; ++row)
        text += "\"Zo\xC3\xAB\",2000-01-01 12:00:00,\"Z\xC3\xBCrich\",47.3769,8.5417,1339\r\n";
    const auto failure = FailedImport(text);
    const std::string lead = "Error parsing CSV at line 2: Expected 6 fields but found 1\nLine content: ";
    ASSERT_EQ(failure.message.substr(0, lead.size()), lead);
    const std::string quoted = failure.message.substr(lead.size());
    // 200 characters and the three dots. QString counts UTF-16 units, so the two bytes of ë count
    // as one; the byte length is greater.
    EXPECT_EQ(QString::fromStdString(quoted).size(), 203) << quoted;
    EXPECT_EQ(quoted.substr(quoted.size() - 3), "...");
    // The quoted part must match the start of the record byte for byte, line breaks included.
    EXPECT_EQ(text.substr(Header.size(), quoted.size() - 3), quoted.substr(0, quoted.size() - 3));

    const std::string longField(5000, '9');
    // Three of the four dots mark the cut and the last ends the sentence. The limit of 200 holds
    // for a single value as well as for a line.
    EXPECT_EQ(FailedImport(Header + "A,2000-01-01 12:00:00,P," + longField + ",2,3\r\n").inner,
              "A latitude lies between -90 and 90 degrees, not " + longField.substr(0, 200) + "....");
}

TEST(NatalRecordsCsv, NumbersInTheInvariantFloatingPointForm)
{
    // Spaces around a number, a plus sign, an exponent and a missing digit before or after the
    // point are accepted: +1.5E+1 is 15, -.5 is -0.5 and 7. is 7.
    const auto read = Import(Header + "A,2000-01-01 12:00:00,P, +1.5E+1 ,-.5,7.\r\n");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Latitude(), 15.0);
    EXPECT_EQ(read[0].Longitude(), -0.5);
    EXPECT_EQ(read[0].Height(), 7.0);
    // A number too small for a double becomes 0, whereas one too large, such as 1e999 in BadLines,
    // is refused as a coordinate.
    EXPECT_EQ(NatalRecordsCsv::ParseNumber("1e-999"), 0.0);
    // Text that is not a number in this form gives an empty result and no exception.
    EXPECT_FALSE(NatalRecordsCsv::ParseNumber("0x10"));
    EXPECT_FALSE(NatalRecordsCsv::ParseNumber("1,5"));
    EXPECT_FALSE(NatalRecordsCsv::ParseNumber("inf"));
}

TEST(NatalRecordsCsv, DatesInTheCurrentCulturesFormsAreAccepted)
{
    EXPECT_EQ(NatalRecordsCsv::ParseNatalDateTime("2000-01-02 03:04:05"), test::Local(2000, 1, 2, 3, 4, 5));
    {
        // Lasts to the closing brace, so the month-first dates below are read in the culture that
        // was current before.
        CultureScope german(test::DecimalCommaCulture());
        // Day first: 2 January, not 1 February.
        EXPECT_EQ(NatalRecordsCsv::ParseNatalDateTime("02.01.2000 15:04"), test::Local(2000, 1, 2, 15, 4));
        // The form with the year first is accepted under this culture too.
        EXPECT_EQ(NatalRecordsCsv::ParseNatalDateTime("2000-01-02"), test::Local(2000, 1, 2));
    }
    EXPECT_EQ(NatalRecordsCsv::ParseNatalDateTime("01/02/2000 3:04:05 PM"), test::Local(2000, 1, 2, 15, 4, 5));
    // The two-digit year 99 is read as 1999, and 12:00 AM is midnight, hour 0.
    EXPECT_EQ(NatalRecordsCsv::ParseNatalDateTime("1/2/99 12:00 AM"), test::Local(1999, 1, 2, 0, 0));
    // The pattern fits but February has no day 30; a date that does not exist gives no value and
    // is not moved into March.
    EXPECT_FALSE(NatalRecordsCsv::ParseNatalDateTime("2000-02-30 00:00:00"));
    // The column's title must not pass as a date, since a first line with a valid date and too few
    // fields is reported as an error and not taken for a header.
    EXPECT_FALSE(NatalRecordsCsv::ParseNatalDateTime("Natal Date"));
    EXPECT_FALSE(NatalRecordsCsv::ParseNatalDateTime("13/13/2000"));
}

}  // namespace
}  // namespace orbalt
