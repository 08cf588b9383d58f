/*
 * Checks the JSON form of the stored records that make up a workspace: UTC instants, default
 * settings, grid layouts, single study entries, and the writer that builds a whole workspace from
 * live models. Most tests write a value, read the text back and write it again, so that a loss on
 * either side shows as a text difference. Others feed hand-written JSON to fix how null, missing,
 * misspelt or duplicate members are taken. Expected file texts pass through Crlf, because
 * documents are stored with CRLF line ends while the literals here hold LF.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "DocumentFixtures.h"
#include "TestSupport.h"
#include "base/Json/JsonError.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "documents/DateTimeUtcJson.h"
#include "documents/DefaultSettingsJson.h"
#include "documents/DocumentError.h"
#include "documents/GridLayoutJson.h"
#include "documents/StudyEntryJson.h"
#include "documents/WorkspaceDocumentJson.h"
#include "documents/WorkspaceDocumentWriter.h"
#include "time_zone_lookup/ITimeZoneLookup.h"
#include "models/SignIngressesStudy.h"
#include "models/TransitingAspectsStudy.h"

namespace orbalt {
namespace {

using fixtures::Crlf;

// Answers every pair of coordinates with the same zone, which keeps the built-in settings the same
// on each run without a real zone lookup.
class NewYorkZone : public ITimeZoneLookup {
public:
    std::string ZoneIdOf(double, double) const override { return "America/New_York"; }
};

// The lookup is a temporary that is gone once this statement ends, so the model can use it only
// while it is being built.
DefaultSettingsModel BuiltInSettings() { return DefaultSettingsModel::BuiltIn(NewYorkZone()); }

// The result includes the JSON quotes, so expected texts must carry them too.
std::string WriteInstant(const DateTimeUTC& instant)
{
    JsonWriter writer;
    DateTimeUtcJson::Write(writer, instant);
    return writer.TakeText();
}

TEST(DateTimeUtcJson, CutsTheSecondsToMillisecondsAndKeepsWhatWasRead)
{
    // Rounding 59.9996 to three decimals would give 60.000, a second that the reader refuses.
    // Cutting gives 59.999 and stays inside the minute.
    EXPECT_EQ(WriteInstant(DateTimeUTC(2024, 3, 5, 7, 8, 59.9996)), "\"2024-03-05T07:08:59.999\"");
    EXPECT_EQ(WriteInstant(DateTimeUTC(2024, 3, 5, 7, 8, 5.25)), "\"2024-03-05T07:08:05.250\"");
    // The year is padded to four digits, since every later field is read at a fixed place in the
    // text.
    EXPECT_EQ(WriteInstant(DateTimeUTC(675, 1, 2, 3, 4, 0.0)), "\"0675-01-02T03:04:00.000\"");
    // Every millisecond read from a document is written back as it was read, never one less.
    for (int millisecond = 0; millisecond < 60000; ++millisecond) {
        // The text is 25 characters with its quotes, 26 with the terminator, so it fits with room
        // to spare.
        char text[40];
        // The counter runs through one whole minute: 12345 splits into second 12 and millisecond
        // 345 and gives "06:45:12.345".
        std::snprintf(text, sizeof text, "\"2020-05-13T06:45:%02d.%03d\"", millisecond / 1000, millisecond % 1000);
        JsonReader reader(text);
        DateTimeUTC instant = DateTimeUtcJson::Read(reader);
        // Most decimal fractions have no exact binary value, so a plain cut could turn .123 into
        // .122. The assertion is fatal, so one fault stops the loop instead of being reported up
        // to 60000 times.
        ASSERT_EQ(WriteInstant(instant), text);
    }
}

TEST(DateTimeUtcJson, ComputesTheJulianDayOfWhatItReads)
{
    // Noon on 1 January 2000 is Julian day 2451545.0. The tolerance of 1.2e-5 days is 1.2e-5 *
    // 86400 = 1.04 seconds, just above the one second allowed between the two time scales.
    JsonReader reader("\"2000-01-01T12:00:00.000\"");
    // Universal time (UT1) lies within a second of UTC.
    EXPECT_NEAR(DateTimeUtcJson::Read(reader).JulianDayNbr(), 2451545.0, 1.2e-5);
}

// Other programs of the family read each field at its place and look at nothing between:
// such texts read, and are written back in the one written form.
TEST(DateTimeUtcJson, ReadsEachFieldAtItsPlaceAndWritesTheWrittenForm)
{
    // In turn: other date separators, a blank for the "T", a fourth decimal, text after the
    // milliseconds, and a blank in place of the leading zero of the seconds. Each still has its
    // digits where the reader looks for them.
    for (const char* text : {"\"2000/01/01T12:00:00.000\"", "\"2000-01-01 12:00:00.000\"",
                             "\"2000-01-01T12:00:00.0004\"", "\"2000-01-01T12:00:00.000Z and more\"",
                             "\"2000-01-01T12:00: 0.000\""}) {
        JsonReader reader(text);
        EXPECT_EQ(WriteInstant(DateTimeUtcJson::Read(reader)), "\"2000-01-01T12:00:00.000\"") << text;
    }
}

TEST(DateTimeUtcJson, RefusesATextTooShortANonNumberAndAnImpossibleInstant)
{
    // In turn: 22 characters where 23 are needed, second 60, 30 February, hour 24, a sign in the
    // year, and letters in the month and the seconds. A blank may stand for a leading zero, as the
    // test above shows, but a sign or a letter may not. Parse takes the bare text without quotes
    // and reports failure by its result, not by throwing.
    for (const char* text : {"2000-01-01T12:00:00.00", "2000-01-01T12:00:60.000", "2000-02-30T12:00:00.000",
                             "2000-01-01T24:00:00.000", "+000-01-01T12:00:00.000", "2000-0x-01T12:00:00.000",
                             "2000-01-01T12:00:0a.000"})
        EXPECT_FALSE(DateTimeUtcJson::Parse(text)) << text;
}

TEST(DateTimeUtcJson, ANullInstantIsADocumentError)
{
    // There is no empty instant to fall back on, so null throws instead of giving a default date.
    // Inside a workspace the same null reaches the caller as a DocumentError, which the
    // NullInstant case of the workspace tests relies on.
    JsonReader reader("null");
    EXPECT_THROW(DateTimeUtcJson::Read(reader), JsonError);
}

TEST(DefaultSettingsJson, WritesAndReadsTheSettingsFile)
{
    DefaultSettingsModel settings = BuiltInSettings();
    std::string text = DefaultSettingsJson::WriteDocument(settings);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "starts with" and anything else gives npos.
    EXPECT_EQ(text.rfind(Crlf("{\n  \"Location\": {\n"), 0), 0u);
    // Enum values are stored as their numbers, and a whole double such as 3.0 is written without a
    // fraction.
    EXPECT_NE(text.find(Crlf("  \"HouseSystem\": 87,\n")), std::string::npos);
    EXPECT_NE(text.find(Crlf("  \"AspectOrb\": 3,\n")), std::string::npos);
    // Local date-times are written to the second with no milliseconds, unlike the UTC instants
    // above.
    EXPECT_NE(text.find(Crlf("  \"StartDateTime\": \"2000-01-01T00:00:00\",\n")), std::string::npos);
    int builtInCalls = 0;
    // The built-in settings are handed over as a function, so the cost of making them is paid only
    // when a member is missing. The counter proves that neither a complete file nor the literal
    // null calls it.
    auto builtIn = [&builtInCalls] {
        ++builtInCalls;
        return BuiltInSettings();
    };
    std::optional<DefaultSettingsModel> read = DefaultSettingsJson::ReadDocument(text, builtIn);
    ASSERT_TRUE(read);
    EXPECT_EQ(DefaultSettingsJson::WriteDocument(*read), text);
    EXPECT_FALSE(DefaultSettingsJson::ReadDocument("null", builtIn));
    // A whole file needs no built-in value.
    EXPECT_EQ(builtInCalls, 0);
}

// Members the file leaves out, a null place and a null natal record take the built-in values;
// a member named in another case is no member.
TEST(DefaultSettingsJson, GivesTheMembersAFileLeavesOutTheirBuiltInValues)
{
    const DefaultSettingsModel builtIn = BuiltInSettings();
    // If names were matched without regard to case, the later "aspectOrb" would win and the orb
    // would be 7 instead of 5. The house system 999 names no enumerator and is kept as it stands.
    std::optional<DefaultSettingsModel> read = DefaultSettingsJson::ReadDocument(
        R"({"AspectOrb": 5, "aspectOrb": 7, "NatalRecord": null, "HouseSystem": 999})", [&] { return builtIn; });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->AspectOrb, 5.0);
    EXPECT_EQ(static_cast<int>(read->HouseSystem), 999);
    EXPECT_EQ(read->TransitOrb, builtIn.TransitOrb);
    EXPECT_EQ(read->ZodiacSystem, builtIn.ZodiacSystem);
    EXPECT_EQ(read->StartDateTime, builtIn.StartDateTime);
    EXPECT_EQ(read->Location.Name(), builtIn.Location.Name());
    EXPECT_EQ(read->NatalRecord.Name(), builtIn.NatalRecord.Name());
}

TEST(GridLayoutJson, WritesAndReadsALayoutFile)
{
    // The same identifier appears twice and one index is negative on purpose: a layout is stored
    // as given, with no check for duplicates or range, and in list order.
    GridLayoutRecord layout{{{"DateTime", 2, true}, {"EventMetrics[1]", -1, false}, {"DateTime", 99, false}}};
    std::string text = GridLayoutJson::WriteDocument(layout);
    EXPECT_EQ(text, Crlf(R"({
  "ColumnLayouts": [
    {
      "Identifier": "DateTime",
      "DisplayIndex": 2,
      "IsVisible": true
    },
    {
      "Identifier": "EventMetrics[1]",
      "DisplayIndex": -1,
      "IsVisible": false
    },
    {
      "Identifier": "DateTime",
      "DisplayIndex": 99,
      "IsVisible": false
    }
  ]
})"));
    EXPECT_EQ(GridLayoutJson::ReadDocument(text), layout);
    EXPECT_EQ(GridLayoutJson::WriteDocument({}), Crlf("{\n  \"ColumnLayouts\": []\n}"));
}

// A default-layout file, or a study's layout, whose column list is null is written back with
// null while it has no columns; one given columns is written as a list again.
TEST(GridLayoutJson, ANullColumnListIsWrittenBackAsNullWhileItIsEmpty)
{
    const std::string stored = Crlf("{\n  \"ColumnLayouts\": null\n}");
    std::optional<GridLayoutRecord> layout = GridLayoutJson::ReadDocument(stored);
    ASSERT_TRUE(layout);
    // A null list looks empty to callers, yet the record remembers that it was null. Without that,
    // the next line would write [] and change a file nobody edited.
    EXPECT_TRUE(layout->ColumnLayouts.empty());
    EXPECT_EQ(GridLayoutJson::WriteDocument(*layout), stored);
    layout->ColumnLayouts.push_back({std::string("DateTime"), 0, true});
    EXPECT_TRUE(GridLayoutJson::WriteDocument(*layout).starts_with(Crlf("{\n  \"ColumnLayouts\": [")));
    // A later duplicate decides, as for every list.
    EXPECT_EQ(GridLayoutJson::WriteDocument(*GridLayoutJson::ReadDocument(R"({"ColumnLayouts": null, "ColumnLayouts": []})")),
              Crlf("{\n  \"ColumnLayouts\": []\n}"));
}

TEST(GridLayoutJson, ReadsNullsAndMissingMembersAsEmpty)
{
    EXPECT_FALSE(GridLayoutJson::ReadDocument("null"));
    // Only the lists are compared, because the record read here also remembers its null.
    EXPECT_EQ(GridLayoutJson::ReadDocument(R"({"ColumnLayouts": null})")->ColumnLayouts, GridLayoutRecord{}.ColumnLayouts);
    // Members may come in any order. A missing index reads as 0 and a missing visibility as false,
    // while a null and a missing identifier both read as no identifier.
    EXPECT_EQ(GridLayoutJson::ReadDocument(R"({"ColumnLayouts": [{"IsVisible": true, "Identifier": null}, {}]})"),
              (GridLayoutRecord{{{std::nullopt, 0, true}, {std::nullopt, 0, false}}}));
    // Null is accepted for the list and the identifier only. A null number, a quoted boolean, a
    // fraction for an integer, a null column and a root that is not an object are all refused.
    for (const char* refused : {R"({"ColumnLayouts": [{"DisplayIndex": null}]})",
                                R"({"ColumnLayouts": [{"IsVisible": "true"}]})",
                                R"({"ColumnLayouts": [{"DisplayIndex": 1.5}]})", R"({"ColumnLayouts": [null]})",
                                R"([])"})
        EXPECT_THROW(GridLayoutJson::ReadDocument(refused), DocumentError) << refused;
}

// A null or missing identifier names no column; it stays null and is written as null, apart
// from an empty one, so a layout file read and not changed is written back byte for byte.
TEST(GridLayoutJson, WritesANullIdentifierBackAsNullAndAnEmptyOneAsEmpty)
{
    const std::string stored = Crlf(R"({
  "ColumnLayouts": [
    {
      "Identifier": null,
      "DisplayIndex": 1,
      "IsVisible": true
    },
    {
      "Identifier": "",
      "DisplayIndex": 0,
      "IsVisible": false
    }
  ]
})");
    std::optional<GridLayoutRecord> read = GridLayoutJson::ReadDocument(stored);
    ASSERT_TRUE(read);
    // The size check is fatal because the lines below index both columns.
    ASSERT_EQ(read->ColumnLayouts.size(), 2u);
    EXPECT_FALSE(read->ColumnLayouts[0].Identifier);
    EXPECT_EQ(read->ColumnLayouts[1].Identifier, std::optional<std::string>(""));
    EXPECT_EQ(GridLayoutJson::WriteDocument(*read), stored);

    // A missing identifier comes back as an explicit null, so such a file is not kept byte for
    // byte.
    std::optional<GridLayoutRecord> missing =
        GridLayoutJson::ReadDocument(R"({"ColumnLayouts": [{"DisplayIndex": 1, "IsVisible": true}]})");
    ASSERT_TRUE(missing);
    EXPECT_NE(GridLayoutJson::WriteDocument(*missing).find("\"Identifier\": null"), std::string::npos);
}

// Every call builds a new study owned by the caller, so a test can spoil one, with a NaN orb or
// without its record, and leave the others alone.
std::unique_ptr<TransitingAspectsStudy> NatalStudy()
{
    auto study = std::make_unique<TransitingAspectsStudy>("Saturn to Sun", test::NewYork(), ZodiacSystem::Tropical,
                                                          CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                                                          test::Local(2020, 1, 1), test::Local(2021, 1, 1));
    study->AssignNatalRecord(NatalRecord("Ada", test::Local(1815, 12, 10, 13), "Europe/London", "London", 51.5, -0.13, 36));
    study->TransitOrb = 1.5;
    study->TransitingAspects = {0, 90};
    return study;
}

TEST(StudyEntryJson, CopiesAStudyThroughItsEntryText)
{
    auto study = NatalStudy();
    GridLayoutRecord layout{{{"DateTime", 0, true}}};
    std::string text = StudyEntryJson::WriteDocument(*study, &layout);
    StudyEntry copy = StudyEntryJson::ReadDocument(text);
    ASSERT_NE(copy.Study, nullptr);
    EXPECT_NE(copy.Study.get(), study.get());
    // The copy is a separate object but carries the same identity, so code that needs a distinct
    // study must give it a new Id itself.
    EXPECT_EQ(copy.Id(), study->Id());
    EXPECT_EQ(copy.DataGridLayout, layout);
    // A cast to a reference throws on a wrong kind, which fails the test at this line.
    auto& copied = dynamic_cast<TransitingAspectsStudy&>(*copy.Study);
    EXPECT_EQ(copied.NatalRecord().Name(), "Ada");
    EXPECT_EQ(copied.NatalDateTime(), study->NatalDateTime());
    EXPECT_EQ(copied.TransitingAspects, study->TransitingAspects);
    // Comparing the whole text also covers the members that are not checked one by one above.
    EXPECT_EQ(StudyEntryJson::WriteDocument(copied, &copy.DataGridLayout), text);
}

// A natal study without its record (one read so) is saved with a null record and reads back
// without one, instead of failing the whole save.
TEST(StudyEntryJson, KeepsANatalStudyWithoutItsRecordWithoutOne)
{
    auto study = NatalStudy();
    study->SetNatalRecord(std::nullopt);
    const std::string text = StudyEntryJson::WriteDocument(*study, nullptr);
    EXPECT_NE(text.find("\"NatalRecord\": null"), std::string::npos) << text;
    StudyEntry copy = StudyEntryJson::ReadDocument(text);
    ASSERT_NE(copy.Study, nullptr);
    auto& copied = dynamic_cast<TransitingAspectsStudy&>(*copy.Study);
    EXPECT_FALSE(copied.HasNatalRecord());
    // The natal date and time are members of the study beside its record, so they survive when the
    // record is null.
    EXPECT_EQ(copied.NatalDate(), study->NatalDate());
    EXPECT_EQ(copied.NatalTime(), study->NatalTime());
}

TEST(WorkspaceDocumentWriter, RefusesToSaveWhatCouldNotBeReadBack)
{
    DefaultSettingsModel settings = BuiltInSettings();
    {
        auto study = NatalStudy();
        // JSON has no form for NaN, so the orb cannot be stored.
        study->TransitOrb = std::numeric_limits<double>::quiet_NaN();
        WorkspaceDocumentWriter writer("Research", settings);
        try {
            // The refusal comes from AddStudy itself, before Finish. Its message must name the
            // member and the study; the reason after the colon is left open by this check.
            writer.AddStudy(*study, nullptr);
            FAIL() << "written";
        } catch (const DocumentError& error) {
            EXPECT_EQ(std::string(error.what()).rfind("The workspace cannot be saved: member \"TransitOrb\" of study "
                                                      "\"Saturn to Sun\": ",
                                                      0),
                      0u)
                << error.what();
        }
    }
}

TEST(WorkspaceDocumentWriter, WritesLiveModelsThatReadBackTheSame)
{
    DefaultSettingsModel settings = BuiltInSettings();
    auto natal = NatalStudy();
    SignIngressesStudy ingresses("Ingresses", test::Greenwich(), ZodiacSystem::Sidereal, CoordinateOrigin::Heliocentric,
                                 ReferencePlane::Equatorial, test::Local(1900, 1, 1), test::Local(1901, 1, 1));
    TimelineStudy timeline("Timeline");
    // A timeline refers to its studies by Id and holds no copies of them.
    timeline.StudyIds = {natal->Id(), ingresses.Id()};

    // The settings go in with the constructor, then the entries in the order they are to have in
    // the list, and Finish hands over the complete text.
    WorkspaceDocumentWriter writer("Research", settings);
    writer.AddStudy(*natal, nullptr);
    writer.AddStudy(ingresses, nullptr);
    writer.AddTimeline(timeline, false);
    std::string text = writer.Finish();

    WorkspaceDocument document = WorkspaceDocumentJson::Read(text);
    ASSERT_EQ(document.Studies.size(), 3u);
    EXPECT_EQ(document.Studies[0].Id(), natal->Id());
    EXPECT_EQ(document.Studies[1].Study->CoordinateOrigin(), CoordinateOrigin::Heliocentric);
    // An entry for a timeline carries it in Timeline, where the entries before it use Study.
    EXPECT_EQ(document.Studies[2].Timeline->StudyIds, timeline.StudyIds);
    // Live models and a document that was read go to text by two different calls, and both must
    // give the same bytes.
    EXPECT_EQ(WorkspaceDocumentJson::Write(document), text);
}

}  // namespace
}  // namespace orbalt
