/*
 * Checks how whole workspace files are read, refused and written back, measured against one golden
 * text. Most tests replace a snippet of that text, read the result, and then either compare what
 * is written with the expected text or look at the message of the refusal. Tables of cases drive
 * the parameterised tests for refused input, tolerated input, nulls in events, event sentences and
 * very long names. Snippets are found by exact match, indentation included, so the golden text and
 * the snippets here have to change together.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "DocumentFixtures.h"
#include "TestSupport.h"
#include "base/Culture.h"
#include "documents/DocumentError.h"
#include "documents/WorkspaceDocumentJson.h"
#include "documents/WorkspaceDocumentWriter.h"
#include "base/Errors.h"
#include "base/TextExcerpt.h"
#include "models/MundaneStationsStudy.h"
#include "models/TSquareActivationsStudy.h"
#include "models/HouseIngressesStudy.h"
#include "models/LunarPhasesStudy.h"

namespace orbalt {
namespace {

using fixtures::Crlf;
using fixtures::GoldenWorkspace;

// The golden text with the first occurrence of `find` (LF line ends) replaced.
std::string Changed(std::string_view find, std::string_view replace)
{
    std::string text = GoldenWorkspace();
    // The snippets are raw strings with LF ends while the golden text has CRLF, so both the
    // searched and the new text are converted first.
    std::string from = Crlf(find);
    std::size_t at = text.find(from);
    // A snippet that is not found marks the test as failed but lets it go on with the unchanged
    // text. Without this, a case whose snippet went stale could pass while testing nothing.
    if (at == std::string::npos)
        ADD_FAILURE() << "The golden workspace has no " << find;
    else
        text.replace(at, from.size(), Crlf(replace));
    return text;
}

// Returns the message with which the reader refuses the text. Only DocumentError is caught, so an
// exception of another type escapes and fails the test. A text that reads well is recorded as a
// failure and gives an empty message; the failure is non-fatal because a fatal one cannot be used
// in a function that returns a value.
std::string ErrorOf(const std::string& text)
{
    try {
        WorkspaceDocumentJson::Read(text);
    } catch (const DocumentError& error) {
        return error.what();
    }
    ADD_FAILURE() << "The document was read";
    return {};
}

TEST(WorkspaceDocumentJson, ReadsTheGoldenWorkspaceAndWritesItBackByteForByte)
{
    std::string text = GoldenWorkspace();
    WorkspaceDocument document = WorkspaceDocumentJson::Read(text);
    EXPECT_EQ(WorkspaceDocumentJson::Write(document), text);
}

// A save whose file fails mid-way reports the file's error, not a fault of the study being
// written when it failed.
TEST(WorkspaceDocumentJson, AFailureWhereTheTextGoesReachesTheWriterAsItIs)
{
    const LocalDateTime start = LocalDateTime::FromFields(2000, 1, 1);
    MundaneStationsStudy study("Stations", Location(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                               ReferencePlane::Ecliptic, start, start);
    EventList events;
    // One value for each exported column, so that the rows have the length the study expects.
    const std::vector<std::string> metrics(study.ExportMetrics().size(), "123.45678");
    // The descriptions alone come to 4000 * 200 = 800,000 bytes. That much text has to reach the
    // receiving function while AddStudy is still running, which is when the failure must occur for
    // this test to mean anything.
    for (int i = 0; i < 4000; ++i)
        events.push_back(std::make_shared<const Event>(DateTimeUTC(2451545.0 + i), start, EventType::RetrogradeStation,
                                                       "Retrograde Station", std::string(200, 'd'), metrics));
    study.SetEvents(std::move(events));
    // The receiving function throws on its first call. It is not expected to be called by the
    // constructor, since only AddStudy is checked for the exception.
    WorkspaceDocumentWriter writer("Research", DefaultSettingsModel(),
                                   [](std::string_view) { throw IOError("The disk is full."); });

    // The type matters: wrapped in a DocumentError, a full disk would be reported as a fault in
    // the study.
    EXPECT_THROW(writer.AddStudy(study, nullptr), IOError);
}

TEST(WorkspaceDocumentJson, ReadsTheStudiesIntoPlainDataInListOrder)
{
    WorkspaceDocument document = WorkspaceDocumentJson::Read(GoldenWorkspace());
    EXPECT_EQ(document.Name, "Research");
    EXPECT_EQ(document.DefaultSettings.HouseSystem, HouseSystem::WholeSign);
    EXPECT_EQ(document.DefaultSettings.NatalRecord.LocationName(), "Philadelphia, PA");
    // The count is checked fatally because the entries are indexed below.
    ASSERT_EQ(document.Studies.size(), 4u);

    const StudyEntry& stations = document.Studies[0];
    EXPECT_EQ(stations.ViewModelType, "MundaneStationsStudyViewModel");
    // The cast gives null when the entry was read as another kind, and the fatal check keeps the
    // lines below from using it.
    auto* model = dynamic_cast<MundaneStationsStudy*>(stations.Study.get());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Name(), "Venus Stations");
    // The braces belong to the QUuid text form only. In the file an Id is written without them,
    // and one with braces is refused (case BadGuid).
    EXPECT_EQ(model->Id(), QUuid("{0f8fad5b-d9cb-469f-a165-70867c1600ab}"));
    EXPECT_EQ(model->Location().TimeZoneId(), "Europe/London");
    ASSERT_EQ(model->Bodies.size(), 1u);
    EXPECT_EQ(model->Bodies[0].Nbr(), 3);
    EXPECT_FALSE(model->Bodies[0].GoesRetrograde());
    ASSERT_EQ(model->Events().size(), 2u);
    const Event& first = *model->Events()[0];
    EXPECT_EQ(first.EventType(), EventType::RetrogradeStation);
    EXPECT_EQ(first.DateTimeUtc().Minute(), 45);
    // The seconds are a double, so 8.123 is compared with a tolerance.
    EXPECT_NEAR(first.DateTimeUtc().Seconds(), 8.123, 1e-12);
    EXPECT_EQ(first.EventDescription(), "Transiting Venus 21\xC2\xB0Gem50' stations retrograde.");
    // An empty last column is still a column: dropping it would shorten the row.
    EXPECT_EQ(first.EventMetrics().back(), "");
    // The layout state tells a stored layout, a stored null and a missing member apart, since a
    // null layout has to be written back as null.
    EXPECT_EQ(stations.LayoutState, StoredLayout::Present);
    EXPECT_EQ(stations.DataGridLayout.ColumnLayouts.size(), 2u);

    const StudyEntry& activations = document.Studies[1];
    auto* natal = dynamic_cast<TSquareActivationsStudy*>(activations.Study.get());
    ASSERT_NE(natal, nullptr);
    // The name holds a quote, a "<" and an accented letter, which shows that escapes in the file
    // are resolved on reading.
    EXPECT_EQ(natal->Name(), "A\"B<\xC3\xA9");
    EXPECT_EQ(natal->NatalRecord().Name(), "Chart & Co");
    // The time of day is held as a duration since midnight: 9 h 5 min 30 s, or 32730 seconds.
    EXPECT_EQ(natal->NatalTime(), std::chrono::hours(9) + std::chrono::minutes(5) + std::chrono::seconds(30));
    EXPECT_EQ(natal->CoordinateOrigin(), CoordinateOrigin::Topocentric);
    EXPECT_EQ(natal->FilterScript(), "Mars.Speed < 0");
    EXPECT_EQ(activations.LayoutState, StoredLayout::Null);

    EXPECT_EQ(document.Studies[2].Study->ReferencePlane(), ReferencePlane::Equatorial);
    EXPECT_EQ(document.Studies[2].Study->CoordinateOrigin(), CoordinateOrigin::Heliocentric);

    const StudyEntry& timeline = document.Studies[3];
    ASSERT_NE(timeline.Timeline, nullptr);
    // The timeline lists the two studies read above by their Ids, in stored order.
    EXPECT_EQ(timeline.Timeline->StudyIds, (std::vector<QUuid>{model->Id(), natal->Id()}));
    EXPECT_TRUE(timeline.IsLoaded);
}

TEST(WorkspaceDocumentJson, EveryKindRoundTripsWithItsOwnMembersInStoredOrder)
{
    std::vector<std::string> entries;
    int number = 0;
    for (const fixtures::KindFixture& kind : fixtures::Kinds()) {
        char id[40];
        // The counter fills the last group to twelve digits, so kind 7 gets an Id ending in
        // 000000000007. The 36 characters and the terminator fit the buffer.
        std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", ++number);
        // The doubled backslash puts a JSON escape into the entry, not the letter itself. The
        // comparison at the end then also requires the writer to escape the letter in the same
        // upper-case form.
        entries.push_back(fixtures::EntryText(kind, id, std::string(kind.Record) + " \\u00E9"));
    }
    // The number is fixed so that a kind dropped from the fixtures cannot go unnoticed. A new kind
    // needs its fixture and both counts changed.
    ASSERT_EQ(entries.size(), 42u);
    std::string text = Crlf(fixtures::WorkspaceText(entries));
    WorkspaceDocument document = WorkspaceDocumentJson::Read(text);
    ASSERT_EQ(document.Studies.size(), 42u);
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(document.Studies[i].ViewModelType, std::string(fixtures::Kinds()[i].Record) + "ViewModel");
    std::string written = WorkspaceDocumentJson::Write(document);
    // On a difference, show where it starts rather than two 30 kB texts.
    auto [mine, theirs] = std::mismatch(written.begin(), written.end(), text.begin(), text.end());
    // Each excerpt is up to 400 bytes long and starts 200 bytes before the difference. The lower
    // bound of 0 covers an early one: a difference at byte 50 is shown from byte 0.
    EXPECT_TRUE(mine == written.end() && theirs == text.end())
        << "first difference at byte " << (mine - written.begin()) << ": written\n"
        << written.substr(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, mine - written.begin() - 200)), 400)
        << "\nexpected\n"
        << text.substr(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, theirs - text.begin() - 200)), 400);
}

TEST(WorkspaceDocumentJson, ReadsMembersInAnyOrderSkipsUnknownOnesAndTakesTheLaterDuplicate)
{
    // Puts an earlier "Name" before the real one, which must win as the later duplicate, and adds
    // unknown members. Some of these hold nested lists and objects, even one called "Bodies", so
    // skipping has to pass over a whole value and not stop at a familiar name inside it.
    std::string text = Changed(R"("Bodies": [
          {
            "Nbr": 3,)",
                               R"("Name": "Earlier name",
        "DefaultName": "Anything",
        "EphemerisBodies": {"Bodies": [1, 2, {"deep": [[]]}]},
        "FilterScriptRunner": null,
        "Bodies": [
          {
            "Extra": {"x": [1, "y"]},
            "Nbr": 3,)");
    // Position 1 is just behind the opening brace, so this unknown member belongs to the document
    // itself.
    text = std::string(text).insert(1, "\"Unknown\": [{\"a\": null}],");
    // The third level is the entry around the record. Its "Name", "Events" and "Id" do not reach
    // the study, and the "Id" given here is not even a GUID, yet the file reads.
    std::string entryType = Crlf("{\n      \"$type\": \"MundaneStationsStudyViewModel\",");
    std::size_t at = text.find(entryType);
    text.insert(at + entryType.size(), "\"Name\": \"view model\", \"Events\": [], \"Id\": \"not read\",");
    EXPECT_EQ(WorkspaceDocumentJson::Write(WorkspaceDocumentJson::Read(text)), GoldenWorkspace());
}

TEST(WorkspaceDocumentJson, TakesTheIdentityFromTheRecordAndIgnoresTheSolarLimitPlane)
{
    // The Id changed here is the one of the entry, told apart from that of the record by its
    // indentation. The text comes back golden, so the entry's Id is written from the record's and
    // a differing one is lost.
    std::string text = Changed(R"(      "Id": "0f8fad5b-d9cb-469f-a165-70867c1600ab"
    },)",
                               R"(      "Id": "11111111-2222-3333-4444-555555555555"
    },)");
    // The 13 is the length of the replaced snippet. The added plane of 0 must leave no trace, so
    // the written text is again the golden one.
    text = std::string(text).replace(text.find("\"Bodies\": [],"), 13, "\"ReferencePlane\": 0, \"Bodies\": [],");
    EXPECT_EQ(WorkspaceDocumentJson::Write(WorkspaceDocumentJson::Read(text)), GoldenWorkspace());
}

TEST(WorkspaceDocumentJson, KeepsTheClockDigitsOfDateTimesWrittenWithAZone)
{
    // The zone is dropped without moving the clock: 09:05:30+01:00 stays 09:05:30 and does not
    // become 08:05:30. The lengths 21 and 25 below count the quotes as well.
    std::string text = Changed(R"("StartDateTime": "2020-01-01T00:00:00")", R"("StartDateTime": "2020-01-01T00:00:00Z")");
    text = std::string(text).replace(text.find("\"1976-03-20T09:05:30\""), 21, "\"1976-03-20T09:05:30+01:00\"");
    text = std::string(text).replace(text.find("\"2020-05-13T07:45:08.123\""), 25,
                                     "\"2020-05-13T07:45:08.123-04:00\"");
    EXPECT_EQ(WorkspaceDocumentJson::Write(WorkspaceDocumentJson::Read(text)), GoldenWorkspace());
}

TEST(WorkspaceDocumentJson, GivesARecordWithoutIdANewIdentityEachTime)
{
    std::string text = Changed(R"("Id": "9b2e4c1a-3f5d-4e6b-8a7c-1d2e3f4a5b6c",
        "Name": "Limits")",
                               R"("Name": "Limits")");
    // The same text is read twice. The new Ids differ, so an Id seen in one reading of such a file
    // cannot be used to find the study in the next.
    QUuid first = WorkspaceDocumentJson::Read(text).Studies[2].Id();
    QUuid second = WorkspaceDocumentJson::Read(text).Studies[2].Id();
    EXPECT_FALSE(first.isNull());
    EXPECT_NE(first, second);
}

TEST(WorkspaceDocumentJson, KeepsAnAbsentLayoutApartFromANullOne)
{
    // Only the layout member is taken out; the comma stays so that the text is still valid JSON.
    std::string text = Changed(R"(,
      "DataGridLayout": {
        "ColumnLayouts": []
      },)",
                               ",");
    WorkspaceDocument document = WorkspaceDocumentJson::Read(text);
    EXPECT_EQ(document.Studies[2].LayoutState, StoredLayout::Absent);
    EXPECT_EQ(document.Studies[1].LayoutState, StoredLayout::Null);
    // An absent layout is the new, empty one, and is written so.
    EXPECT_EQ(WorkspaceDocumentJson::Write(document), GoldenWorkspace());
}

TEST(WorkspaceDocumentJson, KeepsTheEightPhasesOfALunarPhasesRecordWithoutItsList)
{
    // The kind is picked by its position, and the next line stops the test if the list of kinds is
    // ever reordered.
    const fixtures::KindFixture& lunarPhases = fixtures::Kinds()[14];
    ASSERT_EQ(lunarPhases.Record, "LunarPhasesStudy");
    // The empty list of own members leaves the phase list out of the record. The eight phases can
    // then come only from the model's own starting value, which a missing member must not clear.
    std::string entry = fixtures::EntryText({lunarPhases.Record, {}}, "00000000-0000-4000-8000-000000000001", "Phases");
    WorkspaceDocument document = WorkspaceDocumentJson::Read(Crlf(fixtures::WorkspaceText({entry})));
    auto& model = dynamic_cast<LunarPhasesStudy&>(*document.Studies[0].Study);
    EXPECT_EQ(model.MoonPhaseTypes.size(), 8u);
}

// The model starts without a house system: a record without one reads as the house system 0,
// which its form shows as no choice.
TEST(WorkspaceDocumentJson, ReadsAHouseIngressRecordWithoutItsHouseSystemAsZero)
{
    // This fixture leaves out the part for the house system, while the other members of the kind
    // are there.
    fixtures::KindFixture houses{"HouseIngressesStudy", {fixtures::Own::Natal, fixtures::Own::TransitingBodies}};
    std::string entry = fixtures::EntryText(houses, "00000000-0000-4000-8000-000000000001", "Houses");
    WorkspaceDocument document = WorkspaceDocumentJson::Read(Crlf(fixtures::WorkspaceText({entry})));
    auto& model = dynamic_cast<HouseIngressesStudy&>(*document.Studies[0].Study);
    EXPECT_EQ(static_cast<int>(model.HouseSystem), 0);
}

TEST(WorkspaceDocumentJson, NamesTheMissingNatalMembersAndTheStudy)
{
    // With one member missing the message uses the singular, and with two it joins both names and
    // uses the plural, so the user learns of both at once. The study's name appears as plain text,
    // with its inner quote unescaped and its accented letter in UTF-8.
    EXPECT_EQ(ErrorOf(Changed(R"(        "NatalTime": "09:05:30",
)",
                              "")),
              "The workspace file is not valid: member \"NatalTime\" is missing in study \"A\"B<\xC3\xA9\".");
    EXPECT_EQ(ErrorOf(Changed(R"("NatalDate": "1976-03-20T00:00:00",
        "NatalTime": "09:05:30",)",
                              "")),
              "The workspace file is not valid: members \"NatalDate\" and \"NatalTime\" are missing in study "
              "\"A\"B<\xC3\xA9\".");
}

TEST(WorkspaceDocumentJson, NamesTheMemberTheStudyAndThePlaceOfABadValue)
{
    // The place is that of the value, not of the member name, with bytes counted from 1. The line
    // has 8 blanks and the 13 characters of the name, colon and blank, so the value starts at byte
    // 22.
    const std::string error = ErrorOf(Changed(R"("EventType": 0,)", R"("EventType": "7",)"));
    EXPECT_EQ(error.rfind("The workspace file is not valid: member \"EventType\" of study \"Venus Stations\" at line 43, "
                          "byte 22: ",
                          0),
              0u)
        << error;
    // A fault that stops the reading of the record itself still names the study by its place.
    EXPECT_NE(ErrorOf(Changed(R"("EventType": 0,)", R"("EventType": 0,,)")).find("of study 1 at line 43"),
              std::string::npos);
}

// A natal study stored without its record, as null or with no member at all, opens without
// one (not ready to run until a record is picked) and the rest of the workspace with it.
TEST(WorkspaceDocumentJson, OpensANatalStudyStoredWithoutItsRecord)
{
    // The first replacement stores the record as null, the second leaves it out. In both, the old
    // object stays in the text under an unknown name, which keeps the braces balanced.
    for (const char* replacement : {R"("TSquareActivationsStudy": {
        "NatalRecord": null,
        "Unknown": {)",
                                     R"("TSquareActivationsStudy": {
        "Unknown": {)"}) {
        SCOPED_TRACE(replacement);
        WorkspaceDocument document = WorkspaceDocumentJson::Read(Changed(R"("TSquareActivationsStudy": {
        "NatalRecord": {)",
                                                                         replacement));
        // Without this flag the test would also pass if the study had vanished from the list,
        // because the check inside the loop would never run.
        bool found = false;
        for (const auto& study : document.Studies)
            if (auto* activations = dynamic_cast<TSquareActivationsStudy*>(study.Study.get())) {
                found = true;
                EXPECT_FALSE(activations->HasNatalRecord());
            }
        EXPECT_TRUE(found);
    }
}

// A study stored without its place (null, or no member) opens with an absent place that the
// run refuses with its error, and the other studies of the workspace open as they are.
TEST(WorkspaceDocumentJson, OpensAStudyWithoutItsPlaceAndItsRunSaysWhy)
{
    // As in the test above, one replacement stores null and the other omits the member, with the
    // old object kept under a name the reader skips.
    for (const char* replacement : {R"("Location": null,
        "Unknown": {
          "Name": "London",)",
                                     R"("Elsewhere": {
          "Name": "London",)"}) {
        SCOPED_TRACE(replacement);
        WorkspaceDocument document = WorkspaceDocumentJson::Read(Changed(R"("Location": {
          "Name": "London",)",
                                                                         replacement));
        ASSERT_GE(document.Studies.size(), 3u);
        auto* stations = dynamic_cast<MundaneStationsStudy*>(document.Studies[0].Study.get());
        ASSERT_NE(stations, nullptr);
        EXPECT_TRUE(stations->Location().IsAbsent());
        // The stored results stay visible even though the study cannot be run again as it is.
        EXPECT_EQ(stations->Events().size(), 2u);
        EXPECT_FALSE(document.Studies[1].Study->Location().IsAbsent());
        try {
            // Reading accepts the absent place, and only the run refuses it. The progress callback
            // does nothing, and a default stop token never asks for a stop.
            stations->GenerateEvents([](int) {}, std::stop_token());
            ADD_FAILURE() << "The run started without a place";
        } catch (const InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "The study has no location: choose one before running it.");
        }
    }
}

// One change to the golden text that must make it unreadable. The first occurrence of the searched
// snippet is the one replaced, so a snippet must be long enough to hit the intended place.
struct RefusedCase {
    const char* name;
    const char* find;
    const char* replace;
};

// GoogleTest finds this overload by the type of the argument and uses it to describe a failing
// case. Without it the raw bytes of the struct would be printed.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class WorkspaceDocumentRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(WorkspaceDocumentRefuses, WithAMessage)
{
    // The table asks only that each refusal is a DocumentError with the common opening. The exact
    // wording of single messages is checked in the tests before this one.
    std::string message = ErrorOf(Changed(GetParam().find, GetParam().replace));
    EXPECT_EQ(message.rfind("The workspace file is not valid: ", 0), 0u) << message;
}

// The first cases break JSON syntax or nesting depth. The type cases require "$type" to come first
// and to match exactly. Integers must be plain digits, so 16.0 and 1e0 are refused although their
// values are whole. Where a replacement ends in "x": {, the old object lives on as an unknown
// member, so the null before it is the only fault. The names become part of the test names and
// must therefore be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkspaceDocumentRefuses,
    testing::Values(
        RefusedCase{"Comment", R"("Workspace": {)", R"("Workspace": /* name */ {)"},
        RefusedCase{"TrailingComma", R"("Name": "Research")", R"("Name": "Research",)"},
        RefusedCase{"SecondRoot", R"(      "Id": "16fd2706-8baf-433b-82eb-8c7fada847da"
    }
  ]
})",
                    R"(      "Id": "16fd2706-8baf-433b-82eb-8c7fada847da"
    }
  ]
}{})"},
        RefusedCase{"Depth65", R"("Workspace": {)",
                    R"("Deep": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]], "Workspace": {)"},
        RefusedCase{"TypeSecond", R"({
      "$type": "MundaneStationsStudyViewModel",)",
                    R"({
      "Id": "0f8fad5b-d9cb-469f-a165-70867c1600ab",
      "$type": "MundaneStationsStudyViewModel",)"},
        RefusedCase{"TypeInOtherCase", R"("$type": "MundaneStationsStudyViewModel")",
                    R"("$type": "mundaneStationsStudyViewModel")"},
        RefusedCase{"TypeOfTheBase", R"("$type": "MundaneStationsStudyViewModel")", R"("$type": "StudyViewModel")"},
        RefusedCase{"TypeNotAString", R"("$type": "MundaneStationsStudyViewModel")", R"("$type": 3)"},
        RefusedCase{"QuotedOrb", R"("AspectOrb": 3,)", R"("AspectOrb": "3",)"},
        RefusedCase{"QuotedStudyOrb", R"("AspectOrb": 2.5,)", R"("AspectOrb": "2.5",)"},
        RefusedCase{"FractionForAnInteger", R"("EventType": 16,)", R"("EventType": 16.0,)"},
        RefusedCase{"ExponentForAnInteger", R"("DisplayIndex": 1,)", R"("DisplayIndex": 1e0,)"},
        RefusedCase{"BadGuid", R"("Id": "0f8fad5b-d9cb-469f-a165-70867c1600ab",)",
                    R"("Id": "{0f8fad5b-d9cb-469f-a165-70867c1600ab}",)"},
        RefusedCase{"InstantOf22Characters", R"("2020-05-13T06:45:08.123")", R"("2020-05-13T06:45:08.12")"},
        RefusedCase{"InstantInMonth13", R"("2020-05-13T06:45:08.123")", R"("2020-13-13T06:45:08.123")"},
        RefusedCase{"NullInstant", R"("DateTimeUtc": "2020-05-13T06:45:08.123")", R"("DateTimeUtc": null)"},
        RefusedCase{"EventWithoutInstant", R"("DateTimeUtc": "2020-05-13T06:45:08.123",)", ""},
        RefusedCase{"EnumByName", R"("ZodiacSystem": 1,)", R"("ZodiacSystem": "Sidereal",)"},
        RefusedCase{"NumberTooLarge", R"("Latitude": 40.7128,)", R"("Latitude": 1e400,)"},
        RefusedCase{"NullOrb", R"("AspectOrb": 2.5,)", R"("AspectOrb": null,)"},
        RefusedCase{"NullNatalTime", R"("NatalTime": "09:05:30",)", R"("NatalTime": null,)"},
        RefusedCase{"BadNatalTime", R"("NatalTime": "09:05:30",)", R"("NatalTime": "9h05",)"},
        RefusedCase{"UnknownKind", R"("$type": "SolarLimitTransitsStudyViewModel")", R"("$type": "LimitsStudyViewModel")"},
        RefusedCase{"RecordMissing", R"("SolarLimitTransitsStudy": {)", R"("SolarLimitTransits": {)"},
        RefusedCase{"NullRecord", R"("SolarLimitTransitsStudy": {)", R"("SolarLimitTransitsStudy": null, "x": {)"},
        RefusedCase{"NullTimelineRecord", R"("TimelineStudy": {)", R"("TimelineStudy": null, "x": {)"},
        RefusedCase{"NullEntry", R"("StudyViewModels": [)", R"("StudyViewModels": [null,)"},
        RefusedCase{"NullStudyList", R"("StudyViewModels": [)", R"("StudyViewModels": null, "x": [)"},
        RefusedCase{"NullWorkspace", R"("Workspace": {)", R"("Workspace": null, "x": {)"},
        RefusedCase{"MissingDefaults", R"("DefaultSettingsModel": {)", R"("Defaults": {)"},
        RefusedCase{"NullDefaults", R"("DefaultSettingsModel": {)", R"("DefaultSettingsModel": null, "x": {)"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// One change to the golden text that must not keep the workspace from opening.
struct KeptCase {
    const char* name;
    const char* find;
    const char* replace;
    // Whether the text comes back byte for byte (else in the one written form of its values).
    bool byteForByte;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class WorkspaceDocumentKeeps : public testing::TestWithParam<KeptCase> {};

// What other programs of the family read and keep does not refuse the whole workspace: the
// document reads, is written back (unchanged where its values are in their written form),
// and what is written reads again to the same text.
TEST_P(WorkspaceDocumentKeeps, AndWritesItBack)
{
    const std::string text = Changed(GetParam().find, GetParam().replace);
    WorkspaceDocument document;
    // The document is declared outside because the assertion wraps the statement in a block of its
    // own. The check is fatal, since nothing below makes sense without a document.
    ASSERT_NO_THROW(document = WorkspaceDocumentJson::Read(text));
    const std::string written = WorkspaceDocumentJson::Write(document);
    // For the other cases the first save may change the text, and only the check below applies.
    if (GetParam().byteForByte) {
        EXPECT_EQ(written, text);
    }
    // What was written must be a fixed point: a second read and save may change nothing more, even
    // when the first one did.
    EXPECT_EQ(WorkspaceDocumentJson::Write(WorkspaceDocumentJson::Read(written)), written);
}

// The flag is false where a save brings the text into its usual form. An instant with .1234 is cut
// to .123, a blank between date and time becomes "T", a missing identifier or place becomes null,
// a list holding only a null event becomes empty, and an unknown member such as "x" is dropped. An
// extra metric is kept, but moves to a line of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkspaceDocumentKeeps,
    testing::Values(
        // Values that name no member: kept as read.
        KeptCase{"StationTypeOutOfRange", R"("EventType": 0,)", R"("EventType": 7,)", true},
        KeptCase{"EventCodeOutOfRange", R"("EventType": 16,)", R"("EventType": 99,)", true},
        KeptCase{"HouseSystemZero", R"("HouseSystem": 87,)", R"("HouseSystem": 0,)", true},
        KeptCase{"HouseSystemOutOfRange", R"("HouseSystem": 87,)", R"("HouseSystem": 999,)", true},
        KeptCase{"ZodiacOutOfRange", R"("ZodiacSystem": 1,)", R"("ZodiacSystem": 9,)", true},
        KeptCase{"BodyTypeOutOfRange", R"("BodyType": 1
          }
        ],
        "EventType")",
                 R"("BodyType": 90
          }
        ],
        "EventType")",
                 true},
        // Column values as many as stored: the grid leaves the others blank.
        KeptCase{"MetricMissing", R"("-0.00002",
              "")",
                 R"("-0.00002")", true},
        KeptCase{"MetricExtra", R"("-0.00002",
              "")",
                 R"("-0.00002", "", "")", false},
        KeptCase{"NullMetrics", R"("EventMetrics": [
              "Venus",
              "81.83926",
              "21\u00B0Gem50\u0027",
              "1.03155",
              "0.29113",
              "-0.00002",
              ""
            ])",
                 R"("EventMetrics": null)", true},
        // An instant's separators are not read.
        KeptCase{"InstantWithABlank", R"("2020-05-13T06:45:08.123")", R"("2020-05-13 06:45:08.123")", false},
        KeptCase{"InstantWithMoreCharacters", R"("2020-05-13T06:45:08.123")", R"("2020-05-13T06:45:08.1234")", false},
        // A study without its place opens with an absent one, written back as null.
        KeptCase{"NullLocation", R"("Location": {
          "Name": "London",
          "TimeZoneId": "Europe/London",
          "Latitude": 51.5074,
          "Longitude": -0.1278,
          "Height": 36.5
        },)",
                 R"("Location": null,)", true},
        KeptCase{"MissingLocation", R"("Location": {
          "Name": "Sydney",)",
                 R"("Elsewhere": {
          "Name": "Sydney",)",
                 false},
        // A column identifier stored as null stays null.
        KeptCase{"NullIdentifier", R"("Identifier": "DateTime",)", R"("Identifier": null,)", true},
        KeptCase{"MissingIdentifier", R"("Identifier": "DateTime",)", "", false},
        // A null list reads as an empty one and is written back as null; a null event is none.
        KeptCase{"NullBodyList", R"("InnerBodies": [],)", R"("InnerBodies": null,)", true},
        KeptCase{"NullEvents", R"("Events": [],)", R"("Events": null,)", true},
        KeptCase{"NullEvent", R"("Events": [],)", R"("Events": [null],)", false},
        KeptCase{"NullStudyIds", R"("StudyIds": [)", R"("StudyIds": null, "x": [)", false},
        KeptCase{"NullStudyIdsAlone", R"("StudyIds": [
          "0f8fad5b-d9cb-469f-a165-70867c1600ab",
          "7c9e6679-7425-40de-944b-e07fc1f90ae7"
        ],)",
                 R"("StudyIds": null,)", true}),
    [](const testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

// A later duplicate of a list decides whether it was null: a list given after its null is a
// list, and a null after a list is null.
TEST(WorkspaceDocumentJson, TheLaterDuplicateOfAListDecidesWhetherItIsNull)
{
    // The mark that a list was null has to be cleared when a list follows, or this text would be
    // written back with null.
    EXPECT_EQ(WorkspaceDocumentJson::Write(WorkspaceDocumentJson::Read(
                  Changed(R"("InnerBodies": [],)", R"("InnerBodies": null, "InnerBodies": [],)"))),
              GoldenWorkspace());
    // In the other order the mark has to be set by the later null, although an empty list was
    // already read.
    EXPECT_EQ(WorkspaceDocumentJson::Write(WorkspaceDocumentJson::Read(
                  Changed(R"("InnerBodies": [],)", R"("InnerBodies": [], "InnerBodies": null,)"))),
              Changed(R"("InnerBodies": [],)", R"("InnerBodies": null,)"));
}

// Every null an event can hold is written back as null by a save that changed nothing, and
// an empty text stays an empty one: the file comes back byte for byte.
struct EventNullCase {
    const char* name;
    // Replacements made in the golden text, in order, each of the first occurrence after the
    // one before.
    std::vector<std::pair<std::string, std::string>> changes;
};

void PrintTo(const EventNullCase& c, std::ostream* os) { *os << c.name; }

class WorkspaceDocumentEventNulls : public testing::TestWithParam<EventNullCase> {};

TEST_P(WorkspaceDocumentEventNulls, AreWrittenBackAsNull)
{
    // The replacements are made here and not through Changed, which always searches from the start
    // and would hit the first event again.
    std::string text = GoldenWorkspace();
    std::size_t from = 0;
    for (const auto& [find, replace] : GetParam().changes) {
        const std::size_t at = text.find(Crlf(find), from);
        ASSERT_NE(at, std::string::npos) << find;
        text.replace(at, Crlf(find).size(), Crlf(replace));
        // Going on behind the inserted text is what lets a case reach the second event, and it
        // obliges each case to list its changes in the order of the text.
        from = at + Crlf(replace).size();
    }
    const WorkspaceDocument document = WorkspaceDocumentJson::Read(text);
    // Callers see these nulls as empty texts, so equality here shows that the event also remembers
    // which of its texts were null.
    EXPECT_EQ(WorkspaceDocumentJson::Write(document), text);
}

// The complete metric list of the first event, seven values with an empty last one, exactly as the
// golden text lays it out apart from the line ends.
const std::string FirstMetrics = R"("EventMetrics": [
              "Venus",
              "81.83926",
              "21\u00B0Gem50\u0027",
              "1.03155",
              "0.29113",
              "-0.00002",
              ""
            ])";

// EmptyTexts is the counterpart of the null cases: "" must not turn into null either. The metric
// cases cover the first, a middle and the last position, then all seven, because a null list and a
// list of seven nulls are different texts. In EveryPlace the last four changes belong to the
// second event, whose nulls must not be mixed up with those of the first.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkspaceDocumentEventNulls,
    testing::Values(
        EventNullCase{"TypeName", {{R"("EventTypeName": "Retrograde Station")", R"("EventTypeName": null)"}}},
        EventNullCase{"Description",
                      {{R"("EventDescription": "Transiting Venus 21\u00B0Gem50\u0027 stations retrograde.")",
                        R"("EventDescription": null)"}}},
        EventNullCase{"EmptyTexts",
                      {{R"("EventTypeName": "Retrograde Station")", R"("EventTypeName": "")"},
                       {R"("EventDescription": "Transiting Venus 21\u00B0Gem50\u0027 stations retrograde.")",
                        R"("EventDescription": "")"}}},
        EventNullCase{"MetricList", {{FirstMetrics, R"("EventMetrics": null)"}}},
        EventNullCase{"FirstMetric", {{R"("Venus",)", "null,"}}},
        EventNullCase{"MiddleMetric", {{R"("81.83926",)", "null,"}}},
        EventNullCase{"LastMetric", {{R"("-0.00002",
              "")",
                                      R"("-0.00002",
              null)"}}},
        EventNullCase{"EveryMetric",
                      {{FirstMetrics, R"("EventMetrics": [
              null,
              null,
              null,
              null,
              null,
              null,
              null
            ])"}}},
        // Every place at once, in both events: the second keeps its own.
        EventNullCase{"EveryPlace",
                      {{R"("EventTypeName": "Retrograde Station")", R"("EventTypeName": null)"},
                       {R"("EventDescription": "Transiting Venus 21\u00B0Gem50\u0027 stations retrograde.")",
                        R"("EventDescription": null)"},
                       {FirstMetrics, R"("EventMetrics": null)"},
                       {R"("EventTypeName": "Direct Station")", R"("EventTypeName": null)"},
                       {R"("EventDescription": "Transiting Venus 05\u00B0Gem20\u0027 stations direct.")",
                        R"("EventDescription": null)"},
                       {R"("65.33333",)", "null,"},
                       {R"("43.000")", "null"}}}),
    [](const testing::TestParamInfo<EventNullCase>& info) { return std::string(info.param.name); });

// An event's sentence is written back as it was read, its text and its form each, whichever of
// them is shown, under any culture. A form this program fills whole is shown in the reader's
// culture; any other form (no field at all, braces around no value, a field of a form it does
// not read) gives way to the stored text, and with no text beside it is shown as far as it
// reads. A text or list not there is written as null, as none is.
struct SentenceCase {
    const char* name;
    // The first occurrence in the golden text (LF line ends) and what stands there instead.
    const char* find;
    const char* replace;
    // What stands there once written back, where that is not what was read.
    const char* written;
    // The first event's sentence as an English and a decimal-comma reader see it.
    const char* english;
    const char* decimalComma;
};

void PrintTo(const SentenceCase& c, std::ostream* os) { *os << c.name; }

class WorkspaceDocumentSentences : public testing::TestWithParam<SentenceCase> {};

TEST_P(WorkspaceDocumentSentences, AreShownAsTheyReadAndWrittenBackAsRead)
{
    const SentenceCase& c = GetParam();
    const std::string text = Changed(c.find, c.replace);
    // Most cases leave this null because the text comes back as read. It is set only where a
    // missing member is written as an explicit null.
    const std::string written = c.written != nullptr ? Changed(c.find, c.written) : text;
    const WorkspaceDocument document = WorkspaceDocumentJson::Read(text);
    // A missing entry makes at() throw, which fails the case cleanly.
    const EventList& events = document.Studies.at(0).Study->Events();
    ASSERT_EQ(events.size(), 2u);
    // One event gives both texts, so the sentence is formed when it is asked for, with the culture
    // passed in, and not once while the file is read.
    EXPECT_EQ(events[0]->EventDescription(Culture::Invariant()), c.english);
    EXPECT_EQ(events[0]->EventDescription(test::DecimalCommaCulture()), c.decimalComma);
    // The second event was not changed, so a sentence form that spilled over from the first would
    // show here.
    EXPECT_EQ(events[1]->EventDescription(), "Transiting Venus 05\u00B0Gem20' stations direct.");
    // Saving must not depend on the culture in force. If it did, {10.034} could go into the file
    // as {10,034} for a decimal-comma reader. The scope object covers one round of the loop.
    for (const Culture& culture : {Culture::Invariant(), test::DecimalCommaCulture()}) {
        CultureScope scope(culture);
        EXPECT_EQ(WorkspaceDocumentJson::Write(document), written) << culture.Name;
    }
}

constexpr const char* VenusText = R"("EventDescription": "Transiting Venus 21\u00B0Gem50\u0027 stations retrograde.",)";
constexpr const char* VenusShown = "Transiting Venus 21\u00B0Gem50' stations retrograde.";

// In FormThatDisagrees both fields can be read, so the form wins: {10.034} is shown as 10.034 or
// 10,034 and the date in each reader's order. In FormOfANewerWriter the number could be filled but
// the date with an offset cannot, so the stored text is shown whole instead of a half-filled
// sentence. Only when that text is null is such a form used, and then the unknown field stays in
// its braces, as in "{abc} after -1.5 days".
INSTANTIATE_TEST_SUITE_P(
    Table, WorkspaceDocumentSentences,
    testing::Values(
        SentenceCase{"FormNotThere", VenusText, VenusText, nullptr, VenusShown, VenusShown},
        SentenceCase{"FormNull", VenusText, R"("EventDescription": "Transiting Venus 21\u00B0Gem50\u0027 stations retrograde.",
            "EventSentence": null,)", nullptr, VenusShown, VenusShown},
        SentenceCase{"FormOfPlainWords", VenusText, R"("EventDescription": "Transiting Venus 21\u00B0Gem50\u0027 stations retrograde.",
            "EventSentence": "Venus stations.",)", nullptr, VenusShown, VenusShown},
        SentenceCase{"FormOfAName", VenusText, R"("EventDescription": "Transiting Venus 21\u00B0Gem50\u0027 stations retrograde.",
            "EventSentence": "{abc} was seen",)", nullptr, VenusShown, VenusShown},
        SentenceCase{"FormOfNothing", VenusText, R"("EventDescription": "Transiting Venus 21\u00B0Gem50\u0027 stations retrograde.",
            "EventSentence": "{}",)", nullptr, VenusShown, VenusShown},
        SentenceCase{"FormOfAHugeNumber", VenusText, R"("EventDescription": "Transiting Venus 21\u00B0Gem50\u0027 stations retrograde.",
            "EventSentence": "{1e999}",)", nullptr, VenusShown, VenusShown},
        SentenceCase{"FormOfADateThatCannotBe", VenusText, R"("EventDescription": "Transiting Venus 21\u00B0Gem50\u0027 stations retrograde.",
            "EventSentence": "on {2024-02-30T00:00:00}",)", nullptr, VenusShown, VenusShown},
        // One field this program reads, one of a newer writer's form (a moment with its offset).
        SentenceCase{"FormOfANewerWriter", VenusText, R"("EventDescription": "Transiting Venus 21\u00B0Gem50\u0027 stations retrograde.",
            "EventSentence": "After {10.034} days, on {2024-04-11T05:00:00\u002B02:00}",)", nullptr, VenusShown, VenusShown},
        // The fields say other than the text (which another culture wrote): the form is shown.
        SentenceCase{"FormThatDisagrees", VenusText, R"("EventDescription": "After 10,034 days, on 11.04.2024 05:00:00",
            "EventSentence": "After {10.034} days, on {2024-04-11T05:00:00}",)", nullptr,
                     "After 10.034 days, on Apr 11, 2024 05:00:00", "After 10,034 days, on 11 Apr 2024 05:00:00"},
        SentenceCase{"TextNullBesideAForm", VenusText, R"("EventDescription": null,
            "EventSentence": "After {-1.5} days",)", nullptr, "After -1.5 days", "After -1,5 days"},
        SentenceCase{"TextNullBesideAnotherWritersForm", VenusText, R"("EventDescription": null,
            "EventSentence": "{abc} after {-1.5} days",)", nullptr, "{abc} after -1.5 days", "{abc} after -1,5 days"},
        SentenceCase{"TextNotThereBesideAForm", VenusText, R"("EventSentence": "After {-1.5} days",)",
                     R"("EventDescription": null,
            "EventSentence": "After {-1.5} days",)", "After -1.5 days", "After -1,5 days"},
        SentenceCase{"TextNotThere", VenusText, "", R"("EventDescription": null,)", "", ""},
        // The other texts of an event, not there.
        SentenceCase{"TypeNameNotThere", R"("EventTypeName": "Retrograde Station",)", "",
                     R"("EventTypeName": null,)", VenusShown, VenusShown},
        SentenceCase{"MetricsNotThere", R"(stations retrograde.",
            "EventMetrics": [
              "Venus",
              "81.83926",
              "21\u00B0Gem50\u0027",
              "1.03155",
              "0.29113",
              "-0.00002",
              ""
            ])",
                     R"(stations retrograde.")", R"(stations retrograde.",
            "EventMetrics": null)", VenusShown, VenusShown}),
    [](const testing::TestParamInfo<SentenceCase>& info) { return std::string(info.param.name); });

// A sentence of millions of opening braces before one closing brace costs its length to read,
// show and write (each "{" once looked on to the "}", which took minutes): it gives way to the
// stored text and goes back as it came.
TEST(WorkspaceDocumentJson, ASentenceOfBracesIsShownAndWrittenBackAtTheCostOfItsLength)
{
    // Looking ahead to the "}" from each brace would take about 8,000,000 * 8,000,000 / 2 = 3.2e13
    // steps, while a single pass takes eight million. There is no time limit in the test, so a
    // return to the slow way shows as a run that hardly ends.
    const std::string braces = std::string(8'000'000, '{') + "}";
    const std::string text =
        Changed(VenusText, std::string(VenusText) + "\n            \"EventSentence\": \"" + braces + "\",");
    const WorkspaceDocument document = WorkspaceDocumentJson::Read(text);
    const Event& event = *document.Studies.at(0).Study->Events().at(0);
    EXPECT_EQ(event.EventDescription(Culture::Invariant()), VenusShown);
    EXPECT_EQ(event.EventDescription(test::DecimalCommaCulture()), VenusShown);
    // The texts are compared inside EXPECT_TRUE so that a failure does not print two texts of
    // eight megabytes each.
    EXPECT_TRUE(WorkspaceDocumentJson::Write(document) == text);
}

// A refusal that quotes a name or value of megabytes quotes it cut, as every quoted value is:
// the place and the reason after it always show, in a message of a bounded length.
struct HugeNameCase {
    const char* name;
    // "@" stands for the huge text in the replacements; the second change may be none.
    const char* find;
    const char* replace;
    const char* find2;
    const char* replace2;
    // Where the fault lies and the reason the message must give.
    const char* place;
    const char* reason;
};

void PrintTo(const HugeNameCase& c, std::ostream* os) { *os << c.name; }

class WorkspaceDocumentHugeName : public testing::TestWithParam<HugeNameCase> {};

TEST_P(WorkspaceDocumentHugeName, KeepsThePlaceAndTheReason)
{
    const HugeNameCase& c = GetParam();
    // 17 MiB is 17,825,792 bytes, far beyond the length allowed for the message below.
    const std::string huge(17 * 1024 * 1024, 'N');
    std::string text = GoldenWorkspace();
    // Both changes go through the same steps, and a case with only one leaves the second pair
    // null. Each search starts from the beginning of the text as changed so far.
    for (const auto& [find, replace] : {std::pair{c.find, c.replace}, std::pair{c.find2, c.replace2}}) {
        if (find == nullptr)
            continue;
        std::string replacement = Crlf(replace);
        // Only the first "@" is replaced, and a replacement without one is used as it stands, as
        // for the second change of a case.
        if (const std::size_t mark = replacement.find('@'); mark != std::string::npos)
            replacement.replace(mark, 1, huge);
        const std::size_t at = text.find(Crlf(find));
        ASSERT_NE(at, std::string::npos) << find;
        text.replace(at, Crlf(find).size(), replacement);
    }

    const std::string error = ErrorOf(text);
    // A message that quoted the name in full would be over 17 million bytes, so the limit fails as
    // soon as one quotation is left uncut. For the same reason a failing check prints only pieces
    // of the message.
    EXPECT_LT(error.size(), 1000u) << error.substr(0, 300);
    EXPECT_NE(error.find(c.place), std::string::npos) << error.substr(0, 300) << " ... " << error.substr(error.size() - 300);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error.substr(error.size() - 300);
    // The name is quoted by its first characters and the cut mark.
    EXPECT_NE(error.find(std::string(TextExcerpt::MaxLength, 'N') + TextExcerpt::CutMark), std::string::npos);
}

// The cases differ in where the long text stands and in what the reader knows when it fails. If
// the record was read far enough, the study is named, by its cut name. If a syntax error or an
// unknown kind stops the reading, the study is given by its number in the list, as "study 1". A
// fault outside the studies names the member alone.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkspaceDocumentHugeName,
    testing::Values(
        HugeNameCase{"StudyName", R"("Name": "Venus Stations")", R"("Name": "@")", R"("DataGridLayout": {)",
                     R"("DataGridLayout": "bad", "x": {)", "member \"DataGridLayout\" of study \"NNN", "Expected"},
        HugeNameCase{"StudyNameOfARecordThatFails", R"("Name": "Venus Stations")", R"("Name": "@")",
                     R"("EventType": 0,)", R"("EventType": "7",)", "member \"EventType\" of study \"NNN",
                     "Expected"},
        HugeNameCase{"MemberName", R"("EventType": 0,)", R"("@": [1,,], "EventType": 0,)", nullptr, nullptr,
                     " of study 1 at line ", "starts no JSON value"},
        HugeNameCase{"MemberNameOfTheDocument", R"("Workspace": {)", R"("@": [tru], "Workspace": {)", nullptr, nullptr,
                     "is not valid: member \"NNN", "Invalid literal"},
        HugeNameCase{"KindName", R"("$type": "MundaneStationsStudyViewModel")", R"("$type": "@")", nullptr, nullptr,
                     " of study 1 at line ", "is not a kind of study."},
        HugeNameCase{"Identity", R"("Id": "0f8fad5b-d9cb-469f-a165-70867c1600ab",)", R"("Id": "@",)", nullptr,
                     nullptr, "member \"Id\" of study \"Venus Stations\" at line ", "is not a GUID"}),
    [](const testing::TestParamInfo<HugeNameCase>& info) { return std::string(info.param.name); });

// A null text and a null column value read as empty texts, the row keeping its length.
TEST(WorkspaceDocumentJson, ReadsNullEventTextsAsEmptyOnes)
{
    std::string text = Changed(R"("EventTypeName": "Retrograde Station",
            "EventDescription": "Transiting Venus 21\u00B0Gem50\u0027 stations retrograde.",)",
                               R"("EventTypeName": null,
            "EventDescription": null,)");
    // One column value in the middle of the row becomes null, with its comma kept.
    const std::string from = R"("81.83926",)";
    text.replace(text.find(from), from.size(), "null,");
    WorkspaceDocument document = WorkspaceDocumentJson::Read(text);
    const Event& first = *document.Studies[0].Study->Events()[0];
    EXPECT_EQ(first.EventTypeName(), "");
    EXPECT_EQ(first.EventDescription(), "");
    // The row must keep its seven values. If the null were dropped, every later value would move
    // one column to the left, which the check of the third value below would show.
    ASSERT_EQ(first.EventMetrics().size(), 7u);
    EXPECT_EQ(first.EventMetrics()[0], "Venus");
    EXPECT_EQ(first.EventMetrics()[1], "");
    EXPECT_EQ(first.EventMetrics()[2], "21\xC2\xB0Gem50'");
}

TEST(WorkspaceDocumentJson, RefusesTheLiteralNullAndAnEmptyFile)
{
    // The word null is valid JSON, so this refusal comes from the missing workspace. The empty
    // file fails one step earlier, because it holds no JSON value at all.
    EXPECT_EQ(ErrorOf("null"), "The workspace file is not valid: it holds no workspace.");
    EXPECT_NE(ErrorOf("").find("holds no JSON value"), std::string::npos);
}

TEST(WorkspaceDocumentJson, EveryTruncationFailsWithAMessage)
{
    std::string text = GoldenWorkspace();
    // The cuts are spread evenly, from the empty text at point 0 to 199/200 of the length. The
    // full text is left out because it would read well and make ErrorOf report a failure.
    for (int point = 0; point < 200; ++point) {
        // Multiplying before dividing keeps the fraction: with 20,000 bytes, point 3 gives 60,000
        // / 200 = 300, while 3 / 200 on its own would be 0 for integers.
        std::size_t length = text.size() * static_cast<std::size_t>(point) / 200;
        std::string message = ErrorOf(text.substr(0, length));
        EXPECT_EQ(message.rfind("The workspace file is not valid", 0), 0u) << length << ": " << message;
    }
}

}  // namespace
}  // namespace orbalt
