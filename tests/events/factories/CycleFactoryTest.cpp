/*
 * Checks the event factories for retrograde, inferior and superior planetary cycles: their
 * columns, the events they build and the errors that stop a build. A test hands BuildEvent a UTC
 * start, a zone name, a body and a list of value texts, then compares the stored row, the local
 * time or the sentence. The row is the body's name followed by those texts, with the UTC moments
 * among them turned into local ones. The sentence takes its form from the culture in force when it
 * is asked for, so tests that depend on another culture open a CultureScope first.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FactoryTestSupport.h"
#include "TestSupport.h"
#include "base/Culture.h"
#include "base/Errors.h"
#include "events/factories/InferiorPlanetaryCycleEventFactory.h"
#include "events/factories/RetrogradeCycleEventFactory.h"
#include "events/factories/SuperiorPlanetaryCycleEventFactory.h"

namespace orbalt {
namespace {

// Every expected text below is worked out by hand from the column and sentence rules; the
// value texts stand for what the cycle searches write and pass through unchanged.

using namespace test;

// The shadow entry has no Date Time column, because its moment is the event's own time. After Body
// come four columns for the entry, then five each for the retrograde station, the direct station
// and the shadow exit, where Event Interval takes the place of a period: 1 + 4 + 5 + 5 + 5 = 20.
TEST(CycleFactoryTest, RetrogradeCycleColumnsFollowTheReferencePlane)
{
    EXPECT_EQ(Headers(RetrogradeCycleEventFactory(ReferencePlane::Ecliptic)),
              (std::vector<std::string>{
                  "Body", "Pre-Shadow Entry Longitude", "Pre-Shadow Entry Sign", "Pre-Shadow Entry Latitude",
                  "Pre-Shadow Period (days)", "Retrograde Station Date Time", "Retrograde Station Longitude",
                  "Retrograde Station Sign", "Retrograde Station Latitude", "Retrograde Period (days)",
                  "Direct Station Date Time", "Direct Station Longitude", "Direct Station Sign",
                  "Direct Station Latitude", "Post-Shadow Period (days)", "Post-Shadow Exit Date Time",
                  "Post-Shadow Exit Longitude", "Post-Shadow Exit Sign", "Post-Shadow Exit Latitude",
                  "Event Interval"}));
    // The plane changes just the coordinate words: Longitude becomes Right Asc and Latitude
    // becomes Declination, while the order, the Sign columns and the periods stay. Whole vectors
    // are compared, so a moved, missing or extra column fails as well as a changed heading.
    EXPECT_EQ(Headers(RetrogradeCycleEventFactory(ReferencePlane::Equatorial)),
              (std::vector<std::string>{
                  "Body", "Pre-Shadow Entry Right Asc", "Pre-Shadow Entry Sign", "Pre-Shadow Entry Declination",
                  "Pre-Shadow Period (days)", "Retrograde Station Date Time", "Retrograde Station Right Asc",
                  "Retrograde Station Sign", "Retrograde Station Declination", "Retrograde Period (days)",
                  "Direct Station Date Time", "Direct Station Right Asc", "Direct Station Sign",
                  "Direct Station Declination", "Post-Shadow Period (days)", "Post-Shadow Exit Date Time",
                  "Post-Shadow Exit Right Asc", "Post-Shadow Exit Sign", "Post-Shadow Exit Declination",
                  "Event Interval"}));
    // Kinds are listed in column order, one number per heading, so this list has 20 entries and
    // must change together with the heading lists above. The closing 16 stands at Event Interval,
    // which shares its kind with the three period columns.
    EXPECT_EQ(Kinds(RetrogradeCycleEventFactory(ReferencePlane::Equatorial)),
              (std::vector<int>{4, 2, 15, 12, 16, 7, 2, 15, 12, 16, 7, 2, 15, 12, 16, 7, 2, 15, 12, 16}));
}

// These cycles have no latitude or declination columns. The retrograde station's moment is the
// event's own time, so that stage takes three columns and the three later ones four each: 1 for
// Body, 3, 3 × 4, and 1 for Event Interval make 17.
TEST(CycleFactoryTest, PlanetaryCycleColumnsFollowTheReferencePlane)
{
    EXPECT_EQ(Headers(InferiorPlanetaryCycleEventFactory(ReferencePlane::Ecliptic)),
              (std::vector<std::string>{
                  "Body", "Retrograde Station Longitude", "Retrograde Station Sign",
                  "Pre Inferior Conjunction Period (days)", "Inferior Conjunction Date Time",
                  "Inferior Conjunction Longitude", "Inferior Conjunction Sign",
                  "Post Inferior Conjunction Period (days)", "Direct Station Date Time", "Direct Station Longitude",
                  "Direct Station Sign", "Pre Superior Conjunction Period (days)", "Superior Conjunction Date Time",
                  "Superior Conjunction Longitude", "Superior Conjunction Sign",
                  "Post Superior Conjunction Period (days)", "Event Interval"}));
    EXPECT_EQ(Headers(InferiorPlanetaryCycleEventFactory(ReferencePlane::Equatorial)),
              (std::vector<std::string>{
                  "Body", "Retrograde Station Right Asc", "Retrograde Station Sign",
                  "Pre Inferior Conjunction Period (days)", "Inferior Conjunction Date Time",
                  "Inferior Conjunction Right Asc", "Inferior Conjunction Sign",
                  "Post Inferior Conjunction Period (days)", "Direct Station Date Time", "Direct Station Right Asc",
                  "Direct Station Sign", "Pre Superior Conjunction Period (days)", "Superior Conjunction Date Time",
                  "Superior Conjunction Right Asc", "Superior Conjunction Sign",
                  "Post Superior Conjunction Period (days)", "Event Interval"}));
    // The superior headings match the inferior ones place for place: Solar Opposition stands where
    // Inferior Conjunction stood, and Solar Conjunction where Superior Conjunction stood. This
    // shared layout is why a single kinds list can serve both factories below.
    EXPECT_EQ(Headers(SuperiorPlanetaryCycleEventFactory(ReferencePlane::Ecliptic)),
              (std::vector<std::string>{
                  "Body", "Retrograde Station Longitude", "Retrograde Station Sign", "Pre Opposition Period (days)",
                  "Solar Opposition Date Time", "Solar Opposition Longitude", "Solar Opposition Sign",
                  "Post Opposition Period (days)", "Direct Station Date Time", "Direct Station Longitude",
                  "Direct Station Sign", "Pre Conjunction Period (days)", "Solar Conjunction Date Time",
                  "Solar Conjunction Longitude", "Solar Conjunction Sign", "Post Conjunction Period (days)",
                  "Event Interval"}));
    EXPECT_EQ(Headers(SuperiorPlanetaryCycleEventFactory(ReferencePlane::Equatorial)),
              (std::vector<std::string>{
                  "Body", "Retrograde Station Right Asc", "Retrograde Station Sign", "Pre Opposition Period (days)",
                  "Solar Opposition Date Time", "Solar Opposition Right Asc", "Solar Opposition Sign",
                  "Post Opposition Period (days)", "Direct Station Date Time", "Direct Station Right Asc",
                  "Direct Station Sign", "Pre Conjunction Period (days)", "Solar Conjunction Date Time",
                  "Solar Conjunction Right Asc", "Solar Conjunction Sign", "Post Conjunction Period (days)",
                  "Event Interval"}));
    // The two 16s at the end are the last period and Event Interval, side by side because no
    // further stage follows that period. A column added to one of the two factories alone would
    // mean splitting this list.
    const std::vector<int> kinds{4, 2, 15, 16, 7, 2, 15, 16, 7, 2, 15, 16, 7, 2, 15, 16, 16};
    EXPECT_EQ(Kinds(InferiorPlanetaryCycleEventFactory(ReferencePlane::Ecliptic)), kinds);
    EXPECT_EQ(Kinds(SuperiorPlanetaryCycleEventFactory(ReferencePlane::Equatorial)), kinds);
}

// A Mercury retrograde cycle, seen from New York (EDT, UTC-4, throughout).
const std::vector<std::string> MercuryRetrograde{
    "158.30412", "08°Vir18'", "1.23456",  "19.324",  "2023-08-23T21:59:00.000", "171.85123",
    "21°Vir51'", "0.54321",   "22.778",   "2023-09-15T16:39:00.500", "158.30412", "08°Vir18'",
    "-0.12345",  "16.445",    "2023-10-02T03:20:59.999", "171.85123", "21°Vir51'", "-1.00000"};

// Mercury's inferior cycle, in UTC.
const std::vector<std::string> MercuryCycle{
    "27.21875", "27°Ari13'", "10.250", "2024-04-11T22:14:00.000", "21.90000", "21°Ari54'R", "14.125",
    "2024-04-25T12:14:00.000", "15.96667", "15°Ari58'", "35.000", "2024-05-30T12:14:00.000", "69.50000",
    "09°Gem30'D", "65.375"};

// Mars's superior cycle, seen from New York (EST, UTC-5, throughout).
const std::vector<std::string> MarsCycle{
    "126.05000", "06°Leo03'", "39.500", "2025-01-16T02:32:00.000", "116.20000", "26°Can12'R", "38.750",
    "2025-02-24T02:32:00.000", "107.40000", "17°Can24'", "300.000", "2026-01-09T10:00:00.000", "288.90000",
    "18°Cap54'D", "400.125"};

// The comma and the day-first order come with DecimalCommaCulture; just the month names are
// replaced here. Of the months used in the sentences, "Okt" is the one that differs from the
// invariant "Oct", so the October date is what shows that the culture's own names were used.
Culture DayFirstComma()
{
    Culture culture = DecimalCommaCulture();
    culture.AbbreviatedMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                     "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    return culture;
}

// A row with the local time of its event.
struct CycleRowCase {
    TypedRowCase Row;
    // Needed beside the row because the event's own moment has no column, and the planetary
    // sentences give no date for the opening station. For those two cycles a wrong zone conversion
    // of the start would show here and nowhere else in the case.
    LocalDateTime Local;
};

class CycleFactoryRowTest : public testing::TestWithParam<CycleRowCase> {};

// Build runs inside the test body, so an exception from a factory fails the one case by name
// instead of stopping the registration of all of them.
TEST_P(CycleFactoryRowTest, WritesTheRowAndTheSentence)
{
    const CycleRowCase& c = GetParam();
    Event event = c.Row.Build();
    ExpectRow(event, c.Row);
    EXPECT_EQ(event.DateTime(), c.Local);
}

// The sentences read in the culture of this test program, which never sets one: the invariant
// culture's month-first form.
INSTANTIATE_TEST_SUITE_P(
    Cycles, CycleFactoryRowTest,
    testing::Values(
        CycleRowCase{{"RetrogradeMonthFirst",
                      [] {
                          // The list holds 18 texts with UTC moments at indices 4, 9 and 14; with
                          // the body in front the row has 19 values, one fewer than the 20
                          // columns, since Event Interval is not filled here. The last moment,
                          // 03:20:59.999 UTC, must end in 23:20:59 local; rounding to the nearest
                          // second would give 23:21:00. The sentence opens with the event's own
                          // time, 14:12 UTC less four hours, and quotes signs and periods but no
                          // longitudes or latitudes.
                          return RetrogradeCycleEventFactory(ReferencePlane::Ecliptic)
                              .BuildEvent(DateTimeUTC(2023, 8, 4, 14, 12, 0.0), "America/New_York",
                                          EventType::RetrogradeCycle, Mercury, MercuryRetrograde);
                      },
                      EventType::RetrogradeCycle,
                      "Retrograde Cycle",
                      // Fractions of a second are dropped; 03:20 UTC on Oct 2 is still Oct 1 in New York.
                      {"Mercury", "158.30412", "08°Vir18'", "1.23456", "19.324", "2023-08-23T17:59:00", "171.85123",
                       "21°Vir51'", "0.54321", "22.778", "2023-09-15T12:39:00", "158.30412", "08°Vir18'", "-0.12345",
                       "16.445", "2023-10-01T23:20:59", "171.85123", "21°Vir51'", "-1.00000"},
                      "Mercury enters its pre-retrograde shadow at 08°Vir18' on Aug 04, 2023 10:12:00. After 19.324 "
                      "days, it stations retrograde at 21°Vir51' on Aug 23, 2023 17:59:00. Following a retrograde "
                      "period of 22.778 days, it stations direct at 08°Vir18' on Sep 15, 2023 12:39:00. The "
                      "post-retrograde shadow is cleared on Oct 01, 2023 23:20:59 at 21°Vir51', after 16.445 days."},
                     LocalDateTime::FromFields(2023, 8, 4, 10, 12, 0)},
        CycleRowCase{{"InferiorMonthFirst",
                      [] {
                          // With Etc/UTC the clock times stay as they are, so this case isolates
                          // the removal of the fraction and of the order of the 15 texts, whose
                          // moments sit at indices 3, 7 and 11. Periods are taken from the list,
                          // not worked out from the moments: the first two moments lie exactly 10
                          // days apart, yet row and sentence keep 10.250. The R and D suffixes on
                          // the conjunction signs are part of the given texts as well.
                          return InferiorPlanetaryCycleEventFactory(ReferencePlane::Ecliptic)
                              .BuildEvent(DateTimeUTC(2024, 4, 1, 22, 14, 0.0), "Etc/UTC",
                                          EventType::InferiorPlanetaryCycle, Mercury, MercuryCycle);
                      },
                      EventType::InferiorPlanetaryCycle,
                      "Inferior Planetary Cycle",
                      {"Mercury", "27.21875", "27°Ari13'", "10.250", "2024-04-11T22:14:00", "21.90000", "21°Ari54'R",
                       "14.125", "2024-04-25T12:14:00", "15.96667", "15°Ari58'", "35.000", "2024-05-30T12:14:00",
                       "69.50000", "09°Gem30'D", "65.375"},
                      "Mercury stations retrograde 27°Ari13' → 10.250 days → inferior solar conjunction 21°Ari54'R on "
                      "Apr 11, 2024 22:14:00 → 14.125 days → stations direct 15°Ari58' on Apr 25, 2024 12:14:00 → "
                      "35.000 days → superior solar conjunction 09°Gem30'D on May 30, 2024 12:14:00 → 65.375 days "
                      "stations retrograde."},
                     LocalDateTime::FromFields(2024, 4, 1, 22, 14, 0)},
        CycleRowCase{{"SuperiorMonthFirstEquatorial",
                      [] {
                          // All three kinds of date change meet here: the start, 00:00 UTC on Dec
                          // 7, falls on Dec 6 at 19:00, 02:32 on Jan 16 becomes 21:32 on Jan 15,
                          // and 10:00 on Jan 9 stays on its day as 05:00. The equatorial plane
                          // leaves the row and the sentence as the list gives them; it shows in
                          // the headings.
                          return SuperiorPlanetaryCycleEventFactory(ReferencePlane::Equatorial)
                              .BuildEvent(DateTimeUTC(2024, 12, 7, 0, 0, 0.0), "America/New_York",
                                          EventType::SuperiorPlanetaryCycle, Mars, MarsCycle);
                      },
                      EventType::SuperiorPlanetaryCycle,
                      "Superior Planetary Cycle",
                      {"Mars", "126.05000", "06°Leo03'", "39.500", "2025-01-15T21:32:00", "116.20000", "26°Can12'R",
                       "38.750", "2025-02-23T21:32:00", "107.40000", "17°Can24'", "300.000", "2026-01-09T05:00:00",
                       "288.90000", "18°Cap54'D", "400.125"},
                      "Mars stations retrograde 06°Leo03' → 39.500 days → solar opposition 26°Can12'R on Jan 15, 2025 "
                      "21:32:00 → 38.750 days → stations direct 17°Can24' on Feb 23, 2025 21:32:00 → 300.000 days → "
                      "solar conjunction 18°Cap54'D on Jan 09, 2026 05:00:00 → 400.125 days stations retrograde."},
                     LocalDateTime::FromFields(2024, 12, 6, 19, 0, 0)}),
    [](const testing::TestParamInfo<CycleRowCase>& info) { return std::string(info.param.Row.Name); });

// A cycle whose pre-shadow entry was not found: the search repeats the retrograde station in
// the pre-shadow columns with a period of zero, and the event time is the station's. In a
// day-first culture with a decimal comma the sentence reads as that culture writes; the row
// keeps the values as the search wrote them and its moments in the stored form, so that it
// reads the same wherever the workspace is opened.
TEST(CycleFactoryTest, DayFirstCommaCultureWritesTheSentenceInItsFormAndTheRowInTheStoredOne)
{
    // Stays in force to the end of the test, so both the build and the two comparisons below run
    // under the comma culture.
    CultureScope culture(DayFirstComma());
    const std::vector<std::string> values{
        "171.85123", "21°Vir51'", "0.54321", "0.000",  "2023-08-23T21:59:00.000", "171.85123",
        "21°Vir51'", "0.54321",   "22.778",  "2023-09-15T16:39:00.000", "158.30412", "08°Vir18'",
        "-0.12345",  "16.445",    "2023-10-02T03:20:00.000", "171.85123", "21°Vir51'", "-1.00000"};
    RetrogradeCycleEventFactory factory(ReferencePlane::Ecliptic);
    // The start equals the station moment in values[4], so the sentence names 23 Aug 2023 17:59:00
    // twice, once from the event's own time and once from the list. Both must pass through the
    // same conversion, 21:59 UTC less four hours, or the two dates would disagree.
    Event event = factory.BuildEvent(DateTimeUTC(2023, 8, 23, 21, 59, 0.0), "America/New_York",
                                     EventType::RetrogradeCycle, Mercury, values);
    EXPECT_EQ(event.EventMetrics(),
              (std::vector<std::string>{"Mercury", "171.85123", "21°Vir51'", "0.54321", "0.000",
                                        "2023-08-23T17:59:00", "171.85123", "21°Vir51'", "0.54321", "22.778",
                                        "2023-09-15T12:39:00", "158.30412", "08°Vir18'", "-0.12345", "16.445",
                                        "2023-10-01T23:20:00", "171.85123", "21°Vir51'", "-1.00000"}));
    // Periods keep their three decimals and change just the separator: 0.000 reads "0,000", and a
    // zero period is still written out rather than left out of the sentence.
    EXPECT_EQ(event.EventDescription(),
              "Mercury enters its pre-retrograde shadow at 21°Vir51' on 23 Aug 2023 17:59:00. After 0,000 days, "
              "it stations retrograde at 21°Vir51' on 23 Aug 2023 17:59:00. Following a retrograde period of "
              "22,778 days, it stations direct at 08°Vir18' on 15 Sep 2023 12:39:00. The post-retrograde shadow "
              "is cleared on 01 Okt 2023 23:20:00 at 21°Vir51', after 16,445 days.");
}

// A year-first culture with a decimal comma, its own month names and U+2212 as its minus.
Culture YearFirstComma()
{
    Culture culture = DecimalCommaCulture();
    culture.Name = "sv-SE";
    // The three bytes are the UTF-8 form of the sign, so code that handles NegativeSign must treat
    // it as a string and not as a single char.
    culture.NegativeSign = "\xE2\x88\x92";
    // The pattern is numeric, yet the sentences expect "2023 aug. 04": the year comes first as in
    // the pattern, but the month appears by its abbreviated name. The trailing dot belongs to the
    // name in the table below.
    culture.ShortDatePattern = "yyyy-MM-dd";
    culture.AbbreviatedMonthNames = {"jan.", "feb.", "mars", "apr.", "maj", "juni",
                                     "juli", "aug.", "sep.", "okt.", "nov.", "dec."};
    return culture;
}

struct CycleSentenceCase {
    const char* Name;
    // Functions rather than finished cultures, so that each culture is created inside the running
    // test, just before its scope opens.
    std::function<Culture()> MadeIn;
    std::function<Culture()> ReadIn;
    const char* Sentence;
};

class CycleSentenceAcrossCulturesTest : public testing::TestWithParam<CycleSentenceCase> {};

// The sentence of a cycle is read in the reader's culture, whatever culture made it: its
// periods with the reader's decimal separator, its moments in the reader's long form with the
// reader's month names. (The first case is a German reader of a cycle found in English.)
TEST_P(CycleSentenceAcrossCulturesTest, ReadsInTheReadersCulture)
{
    const CycleSentenceCase& c = GetParam();
    // Declared outside the block because the event must outlive the culture it was made in;
    // optional allows the construction itself to wait until that culture is in force.
    std::optional<Event> event;
    {
        // The inner block closes this scope before the reader's scope opens. Were the two nested
        // instead, the test would no longer show that the event can be read after its maker's
        // culture has gone.
        CultureScope made(c.MadeIn());
        event.emplace(RetrogradeCycleEventFactory(ReferencePlane::Ecliptic)
                          .BuildEvent(DateTimeUTC(2023, 8, 4, 14, 12, 0.0), "America/New_York",
                                      EventType::RetrogradeCycle, Mercury, MercuryRetrograde));
    }
    CultureScope read(c.ReadIn());
    // The sentence is first asked for here, under the reader's culture. An event that stored
    // finished text at build time would show the maker's form and fail, for instance "19.324 days"
    // where the German reader expects "19,324 days".
    EXPECT_EQ(event->EventDescription(), c.Sentence);
}

// The third case matters most: neither its maker nor its reader is the invariant culture, so a
// sentence that fell back to the invariant form or kept the maker's would differ from the expected
// one. The functions at the end supply test names, which GoogleTest requires to be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cultures, CycleSentenceAcrossCulturesTest,
    testing::Values(
        CycleSentenceCase{"MadeInEnglishReadInGerman", [] { return Culture::Invariant(); }, DayFirstComma,
                          "Mercury enters its pre-retrograde shadow at 08°Vir18' on 04 Aug 2023 10:12:00. After "
                          "19,324 days, it stations retrograde at 21°Vir51' on 23 Aug 2023 17:59:00. Following a "
                          "retrograde period of 22,778 days, it stations direct at 08°Vir18' on 15 Sep 2023 "
                          "12:39:00. The post-retrograde shadow is cleared on 01 Okt 2023 23:20:59 at 21°Vir51', "
                          "after 16,445 days."},
        CycleSentenceCase{"MadeInGermanReadInEnglish", DayFirstComma, [] { return Culture::Invariant(); },
                          "Mercury enters its pre-retrograde shadow at 08°Vir18' on Aug 04, 2023 10:12:00. After "
                          "19.324 days, it stations retrograde at 21°Vir51' on Aug 23, 2023 17:59:00. Following a "
                          "retrograde period of 22.778 days, it stations direct at 08°Vir18' on Sep 15, 2023 "
                          "12:39:00. The post-retrograde shadow is cleared on Oct 01, 2023 23:20:59 at 21°Vir51', "
                          "after 16.445 days."},
        CycleSentenceCase{"MadeInGermanReadYearFirst", DayFirstComma, YearFirstComma,
                          "Mercury enters its pre-retrograde shadow at 08°Vir18' on 2023 aug. 04 10:12:00. After "
                          "19,324 days, it stations retrograde at 21°Vir51' on 2023 aug. 23 17:59:00. Following a "
                          "retrograde period of 22,778 days, it stations direct at 08°Vir18' on 2023 sep. 15 "
                          "12:39:00. The post-retrograde shadow is cleared on 2023 okt. 01 23:20:59 at 21°Vir51', "
                          "after 16,445 days."}),
    [](const testing::TestParamInfo<CycleSentenceCase>& info) { return std::string(info.param.Name); });

// The error must come from the build, before anyone reads the event, so a short list cannot leave
// a half-filled row behind.
TEST(CycleFactoryTest, ValueListShorterThanTheCycleIsRefused)
{
    // Dropping one of the 18 texts removes the exit latitude, which the sentence does not quote.
    // The build must fail all the same, because the row needs it.
    std::vector<std::string> retrograde = MercuryRetrograde;
    retrograde.pop_back();
    EXPECT_THROW(RetrogradeCycleEventFactory(ReferencePlane::Ecliptic)
                     .BuildEvent(DateTimeUTC(2023, 8, 4, 14, 12, 0.0), "Etc/UTC", EventType::RetrogradeCycle,
                                 Mercury, retrograde),
                 IndexOutOfRangeError);
    std::vector<std::string> planetary = MercuryCycle;
    planetary.pop_back();
    EXPECT_THROW(InferiorPlanetaryCycleEventFactory(ReferencePlane::Ecliptic)
                     .BuildEvent(DateTimeUTC(2024, 4, 1, 22, 14, 0.0), "Etc/UTC", EventType::InferiorPlanetaryCycle,
                                 Mercury, planetary),
                 IndexOutOfRangeError);
    // An empty list is refused with the same error as a list that is one text short.
    EXPECT_THROW(SuperiorPlanetaryCycleEventFactory(ReferencePlane::Ecliptic)
                     .BuildEvent(DateTimeUTC(2024, 12, 7, 0, 0, 0.0), "Etc/UTC", EventType::SuperiorPlanetaryCycle,
                                 Mars, {}),
                 IndexOutOfRangeError);
}

// One fault is tested at a time. The values are otherwise those of a cycle that builds, so the
// error type tells which step failed: cutting the text at fixed positions, reading its digits, or
// finding the zone.
TEST(CycleFactoryTest, UnreadableTimeTextOrUnknownZoneEndsTheBuild)
{
    InferiorPlanetaryCycleEventFactory factory(ReferencePlane::Ecliptic);
    DateTimeUTC time(2024, 4, 1, 22, 14, 0.0);
    std::vector<std::string> values = MercuryCycle;

    values[7] = "2024-04-25";  // too short for the fixed positions
    EXPECT_THROW(factory.BuildEvent(time, "Etc/UTC", EventType::InferiorPlanetaryCycle, Mercury, values),
                 ArgumentOutOfRangeError);
    // Index 7 is the direct station's moment. This text has the full length and its separators in
    // place, so the cuts succeed and the failure comes from reading "Ap" as a month number. The
    // assignment also replaces the short text from the step before.
    values[7] = "2024-Ap-25T12:14:00.000";
    EXPECT_THROW(factory.BuildEvent(time, "Etc/UTC", EventType::InferiorPlanetaryCycle, Mercury, values),
                 FormatError);
    // Uses the untouched MercuryCycle, since values still holds the bad month, which could raise
    // its own error and hide the one for the zone.
    EXPECT_THROW(factory.BuildEvent(time, "Mars/Olympus_Mons", EventType::InferiorPlanetaryCycle, Mercury,
                                    MercuryCycle),
                 TimeZoneNotFoundError);
}

}  // namespace
}  // namespace orbalt
