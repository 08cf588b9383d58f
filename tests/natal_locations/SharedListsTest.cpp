/*
 * Checks how the locations and natal records lists pass between memory and their JSON files in a
 * temporary folder. Tests put raw bytes in place or assign a list, drive LoadAsync and SaveAsync
 * through test::Await, and often compare the file byte for byte, so member order, number form and
 * escaping are fixed here too. After a failed load they expect an empty list in memory, one entry
 * in the error recorder and the old file; those that then save expect an IOError. Services share
 * nothing but the folder, so what one wrote reaches the next only through the file or through
 * copied items.
 */
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "NatalLocationsTestSupport.h"
#include "base/Errors.h"
#include "base/Json/JsonError.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ReadOnlyFile.h"

namespace orbalt {
namespace {

// The two services over a fresh shared folder.
class SharedLists : public testing::Test {
protected:
    // A subfolder that QTemporaryDir does not make, so it is absent until a service or a test
    // creates it; the constructor test depends on that.
    QString Folder() const { return root_.filePath("VexoData"); }
    QString LocationsFile() const { return QDir(Folder()).filePath("Locations.json"); }
    QString NatalRecordsFile() const { return QDir(Folder()).filePath("NatalRecords.json"); }

    // Each call gives a separate service that has loaded nothing. A test that checks what a load
    // does to a later save must keep using the same one.
    std::unique_ptr<LocationsDataService> Locations() const
    {
        return std::make_unique<LocationsDataService>(Folder(), test::Lookup());
    }
    std::unique_ptr<NatalRecordsDataService> NatalRecords() const
    {
        return std::make_unique<NatalRecordsDataService>(Folder(), test::Lookup());
    }
    // Replaces the file, loads it with a service of its own and returns a copy of the items, which
    // outlives that service. Calling it in a loop therefore tests a first load each time.
    std::vector<Location> LoadedLocations(const QByteArray& content)
    {
        test::Put(LocationsFile(), content);
        auto service = Locations();
        test::Await(service->LoadAsync());
        return service->Locations().Items();
    }
    // The files kept aside in the shared folder.
    QStringList SetAside() const
    {
        // The pattern has to match the names given to files set aside: if it matched nothing, the
        // isEmpty checks would pass whatever happened.
        return QDir(Folder()).entryList({QStringLiteral("*.unreadable-*")}, QDir::Files);
    }

    // Removed with its contents when the fixture is destroyed. GoogleTest builds a new fixture for
    // each test, so no file carries over.
    QTemporaryDir root_;
    // Part of the fixture, so it exists before a test body builds a service. Its entry count tells
    // a silent load from a reported one.
    test::ErrorSinkRecorder errors_;
};

TEST_F(SharedLists, TheConstructorCreatesTheSharedFolderAndTheLoadNoFile)
{
    auto service = Locations();
    // Checked before the load, so the folder can only come from the constructor.
    EXPECT_TRUE(QDir(Folder()).exists());
    test::Await(service->LoadAsync());
    EXPECT_TRUE(service->Locations().empty());
    EXPECT_FALSE(QFile::exists(LocationsFile()));

    service->Assign({Location("Paris", "Europe/Paris", 48.8566, 2.3522, 115)});
    test::Await(service->SaveAsync());
    // The first save creates the file: no spaces, no final newline, and whole numbers without a
    // fraction (115, not 115.0).
    EXPECT_EQ(test::ContentOf(LocationsFile()),
              R"([{"Name":"Paris","TimeZoneId":"Europe/Paris","Latitude":48.8566,"Longitude":2.3522,"Height":115}])");
}

TEST_F(SharedLists, NothingToReadGivesAnEmptyListAndLeavesTheFileAlone)
{
    // Zero bytes, a bare null, an empty array and an array holding only null. The last shows that
    // a null element is dropped and does not become a blank location; its odd spacing would be
    // lost if the load rewrote the file.
    for (const QByteArray& content : {QByteArray(), QByteArray("null"), QByteArray("[]"), QByteArray(" [ null ] ")}) {
        EXPECT_TRUE(LoadedLocations(content).empty()) << content.toStdString();
        EXPECT_EQ(test::ContentOf(LocationsFile()), content);
    }
    // Checked once after the loop: the folder and the recorder are shared by the four loads, so a
    // trace of one of them would still show here.
    EXPECT_TRUE(SetAside().isEmpty());
    EXPECT_TRUE(errors_.Errors().empty());
}

TEST_F(SharedLists, AMissingTimeZoneIsTheZoneOfTheCoordinatesAndTheFileIsNotRewritten)
{
    // Three ways to give no zone: the member absent, null, and an empty text. The fourth record
    // has a zone that does not fit its coordinates 0, 0, which shows that a stored zone wins over
    // the look-up.
    const QByteArray content =
        R"([{"Name":"Madrid","Latitude":40.4168,"Longitude":-3.7038,"Height":2188},)"
        R"({"Name":"Tokyo","TimeZoneId":null,"Latitude":35.6762,"Longitude":139.6503,"Height":0},)"
        R"({"Name":"Lisbon","TimeZoneId":"","Latitude":38.7223,"Longitude":-9.1393,"Height":0},)"
        R"({"Name":"Kept","TimeZoneId":"Europe/Paris","Latitude":0,"Longitude":0,"Height":0}])";
    const auto locations = LoadedLocations(content);
    ASSERT_EQ(locations.size(), 4u);
    EXPECT_EQ(locations[0].TimeZoneId(), "Europe/Madrid");
    EXPECT_EQ(locations[1].TimeZoneId(), "Asia/Tokyo");
    EXPECT_EQ(locations[2].TimeZoneId(), "Europe/Lisbon");
    EXPECT_EQ(locations[3].TimeZoneId(), "Europe/Paris");
    // The zones found are filled in only in memory; loading must not write them to the file.
    EXPECT_EQ(test::ContentOf(LocationsFile()), content);
}

TEST_F(SharedLists, MembersAreMatchedExactlyAndUnknownOnesDropped)
{
    // The lower-case "name" does not count as "Name", so the name stays empty, and the nested
    // "Extra" is skipped whole. "Height" stands first here to show that the order of members does
    // not matter when reading.
    const auto locations =
        LoadedLocations(R"([{"name":"lower","Extra":{"a":[1]},"Height":1E-05,"Latitude":1,"Longitude":2}])");
    ASSERT_EQ(locations.size(), 1u);
    EXPECT_EQ(locations[0].Name(), "");
    EXPECT_EQ(locations[0].TimeZoneId(), "Etc/GMT");
    EXPECT_EQ(locations[0].Height(), 1E-05);

    // This service never loaded the file. That the missing texts still come out as null below
    // means the Location objects themselves carry that knowledge through the copy.
    auto service = Locations();
    service->Assign(locations);
    test::Await(service->SaveAsync());
    // The name and zone were not given, so both are null and the looked-up "Etc/GMT" is not
    // stored. The members are back in their fixed order, "Extra" is gone and the height keeps its
    // exponent form.
    EXPECT_EQ(test::ContentOf(LocationsFile()),
              R"([{"Name":null,"TimeZoneId":null,"Latitude":1,"Longitude":2,"Height":1E-05}])");
}

TEST_F(SharedLists, NonAsciiNamesAreEscapedAndReadBack)
{
    auto service = Locations();
    service->Assign({Location("Zürich <Süd>", "Europe/Zurich", 47.3769, 8.5417, 1339)});
    test::Await(service->SaveAsync());
    EXPECT_EQ(test::ContentOf(LocationsFile()),
              R"([{"Name":"Z\u00FCrich \u003CS\u00FCd\u003E","TimeZoneId":"Europe/Zurich","Latitude":47.3769,)"
              R"("Longitude":8.5417,"Height":1339}])");
    // Puts the saved bytes back unchanged and reads them with a new service, so the name really
    // comes from the escaped text.
    const auto locations = LoadedLocations(test::ContentOf(LocationsFile()));
    ASSERT_EQ(locations.size(), 1u);
    EXPECT_EQ(locations[0].Name(), "Zürich <Süd>");
}

TEST_F(SharedLists, AnEmptyListIsSavedAsAnEmptyArray)
{
    auto service = Locations();
    service->Assign({});
    test::Await(service->SaveAsync());
    EXPECT_EQ(test::ContentOf(LocationsFile()), "[]");
}

TEST_F(SharedLists, ASecondLoadLeavesTheEditedListAlone)
{
    test::Put(LocationsFile(), R"([{"Name":"A","TimeZoneId":"Etc/GMT","Latitude":0,"Longitude":0,"Height":0}])");
    auto service = Locations();
    test::Await(service->LoadAsync());
    service->Assign({});
    // The file still holds "A", so a second real read would bring one item back. An empty list
    // afterwards shows that the edit survives a repeated load.
    test::Await(service->LoadAsync());
    EXPECT_TRUE(service->Locations().empty());
}

// The name becomes the suffix of the test's name, the content is the file's raw text.
struct Malformed {
    const char* name;
    const char* content;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failure would print the struct's raw bytes.
void PrintTo(const Malformed& malformed, std::ostream* out) { *out << malformed.name; }

// SharedLists already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SharedListsMalformed : public SharedLists, public testing::WithParamInterface<Malformed> {};

// A file that cannot be loaded stays where the other programs of the family read it,
// untouched; the user is told once, and no save of this run replaces it.
TEST_P(SharedListsMalformed, IsLeftUntouchedAndNeverOverwritten)
{
    const QByteArray content = GetParam().content;
    test::Put(LocationsFile(), content);
    auto service = Locations();
    test::Await(service->LoadAsync());
    EXPECT_TRUE(service->Locations().empty());
    EXPECT_TRUE(SetAside().isEmpty());
    EXPECT_EQ(test::ContentOf(LocationsFile()), content);
    // ASSERT, not EXPECT, because the next line reads element 0.
    ASSERT_EQ(errors_.Errors().size(), 1u);
    EXPECT_TRUE(errors_.Errors()[0].Message.contains("Locations.json"));

    service->Assign({Location("New", "Etc/GMT", 0, 0, 0)});
    // Saved twice, since the refusal must last and not be used up by the first attempt.
    EXPECT_THROW(test::Await(service->SaveAsync()), IOError);
    EXPECT_THROW(test::Await(service->SaveAsync()), IOError);
    EXPECT_EQ(test::ContentOf(LocationsFile()), content);
    // Still one: a refused save reaches its caller as an exception and adds nothing to the
    // recorder.
    EXPECT_EQ(errors_.Errors().size(), 1u);
}

// Trailing commas and comments are accepted by lenient parsers but must fail here. A quoted number
// is not converted, 1e999 is beyond a double's range of about 1.8e308, an object is not taken for
// a list of one, and the last text ends inside a member name.
const Malformed MalformedFiles[] = {
    {"TrailingComma", R"([{"Name":"A","Latitude":1,"Longitude":2,"Height":3},])"},
    {"Comment", R"([/* mine */{"Name":"A"}])"},
    {"NumberAsString", R"([{"Name":"A","Latitude":"1"}])"},
    {"NumberTooLarge", R"([{"Name":"A","Latitude":1e999}])"},
    {"NotAnArray", R"({"Name":"A"})"},
    {"CutShort", R"([{"Name":"A","Latit)"},
};

// The lambda turns the case's name into the test's suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, SharedListsMalformed, testing::ValuesIn(MalformedFiles),
                         [](const testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

// A record without a zone in a place whose boundary data is damaged: the load fails, and the
// list of every other record must not be replaced by the empty one the editor would show.
TEST_F(SharedLists, ALoadWhoseZoneLookUpFailsLeavesTheFileUntouchedAndRefusesSaves)
{
    // The first record has its zone and needs no look-up; only the second does. One failed look-up
    // thus fails the whole load, and the good record is not shown alone.
    const QByteArray content =
        R"([{"Name":"Kept","NatalDateTime":"1990-06-15T14:30:00","TimeZoneId":"Europe/Paris","LocationName":"Paris",)"
        R"("Latitude":48.8566,"Longitude":2.3522,"Height":115},)"
        R"({"Name":"NoZone","NatalDateTime":"1985-01-01T00:00:00","TimeZoneId":null,"LocationName":"Madrid",)"
        R"("Latitude":40.4168,"Longitude":-3.7038,"Height":2188}])";
    test::Put(NatalRecordsFile(), content);
    NatalRecordsDataService service(Folder(), test::DamagedLookup());
    test::Await(service.LoadAsync());
    EXPECT_TRUE(service.NatalRecords().empty());
    ASSERT_EQ(errors_.Errors().size(), 1u);
    EXPECT_TRUE(errors_.Errors()[0].Message.contains("NatalRecords.json"));
    EXPECT_TRUE(errors_.Errors()[0].Message.contains("scripts/setup"));

    service.Assign({NatalRecord("New", test::Local(2000, 1, 1), "Etc/GMT", "", 0, 0, 0)});
    EXPECT_THROW(test::Await(service.SaveAsync()), IOError);
    EXPECT_EQ(test::ContentOf(NatalRecordsFile()), content);
    EXPECT_TRUE(SetAside().isEmpty());
}

// Something that exists but cannot be read as a file (a folder, or a pipe, which would hold the
// load until another program writes to it) is no empty list: the load ends at once, the user is
// told what it is, and it stays as it is.
struct NotAFile {
    const char* name;
    // True makes a named pipe at the list's path, false makes a folder there.
    bool pipe;
    // Text that the reported message must contain, next to the path.
    const char* reason;
};

void PrintTo(const NotAFile& entry, std::ostream* out) { *out << entry.name; }

class SharedListsNotAFile : public SharedLists, public testing::WithParamInterface<NotAFile> {};

TEST_P(SharedListsNotAFile, IsToldOfAtOnceAndNeverReplaced)
{
    // The POSIX calls take the path in the file system's own encoding. The array is a named
    // variable because its data pointer is used again for both lstat calls.
    const QByteArray name = QFile::encodeName(LocationsFile());
    // mkfifo does not create parent folders, and no service has been built yet that would have
    // made this one.
    ASSERT_TRUE(QDir().mkpath(Folder()));
    if (GetParam().pipe) {
        ASSERT_EQ(::mkfifo(name.constData(), 0644), 0);
    } else {
        ASSERT_TRUE(QDir().mkpath(LocationsFile()));
    }
    // There is no content to compare, and opening the pipe to look could block, so the entry's
    // identity is recorded through lstat, which does not open it.
    struct stat before {};
    ASSERT_EQ(::lstat(name.constData(), &before), 0);
    auto service = Locations();
    test::Await(service->LoadAsync());
    EXPECT_TRUE(service->Locations().empty());
    ASSERT_EQ(errors_.Errors().size(), 1u);
    EXPECT_TRUE(errors_.Errors()[0].Message.contains(QDir::toNativeSeparators(LocationsFile())))
        << errors_.Errors()[0].Message.toStdString();
    EXPECT_TRUE(errors_.Errors()[0].Message.contains(GetParam().reason)) << errors_.Errors()[0].Message.toStdString();
    service->Assign({Location("New", "Etc/GMT", 0, 0, 0)});
    EXPECT_THROW(test::Await(service->SaveAsync()), IOError);
    struct stat after {};
    ASSERT_EQ(::lstat(name.constData(), &after), 0);
    // The same inode and mode mean that the entry was not swapped for a new file: the mode holds
    // the file type as well as the permissions.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

INSTANTIATE_TEST_SUITE_P(Entries, SharedListsNotAFile,
                         testing::Values(NotAFile{"Folder", false, "it is a folder, not a regular file"},
                                         NotAFile{"NamedPipe", true, "it is a named pipe, not a regular file"}),
                         [](const testing::TestParamInfo<NotAFile>& info) { return std::string(info.param.name); });

TEST_F(SharedLists, ANumberThatIsNotFiniteFailsTheSaveAndTheFileStaysWhole)
{
    const QByteArray stored = R"([{"Name":"A","TimeZoneId":"Etc/GMT","Latitude":0,"Longitude":0,"Height":0}])";
    test::Put(LocationsFile(), stored);
    auto service = Locations();
    test::Await(service->LoadAsync());
    // Assign takes the NaN without complaint; the save is where it fails, with a JsonError and not
    // an IOError, because JSON has no form for such a number.
    service->Assign({Location("A", "Etc/GMT", std::numeric_limits<double>::quiet_NaN(), 0, 0)});
    EXPECT_THROW(test::Await(service->SaveAsync()), JsonError);
    EXPECT_EQ(test::ContentOf(LocationsFile()), stored);
    EXPECT_EQ(service->Locations().size(), 1);
}

TEST_F(SharedLists, NatalRecordsAreStoredWithTheirWallClockTimeAndNoZone)
{
    auto service = NatalRecords();
    // 5000000 ticks are half a second, so 14:30:00 is stored as 14:30:00.5, without trailing zeros
    // and without an offset.
    service->Assign({NatalRecord("Ann", LocalDateTime(test::Local(1990, 6, 15, 14, 30).Time() + Ticks{5000000}),
                                 "Europe/Paris", "Paris", 48.8566, 2.3522, 115)});
    test::Await(service->SaveAsync());
    EXPECT_EQ(test::ContentOf(NatalRecordsFile()),
              R"([{"Name":"Ann","NatalDateTime":"1990-06-15T14:30:00.5","TimeZoneId":"Europe/Paris",)"
              R"("LocationName":"Paris","Latitude":48.8566,"Longitude":2.3522,"Height":115}])");
}

// Other programs of the family write natal times with an offset ("+" escaped, as every writer
// of the family escapes it) or "Z" and null texts; the
// clock digits are the birth time at the place, whatever zone this computer is in. Loaded
// (a null zone takes the zone of its coordinates) and saved without an edit, the file is
// written back byte for byte.
TEST_F(SharedLists, NatalRecordsLoadedAndSavedWithoutAnEditAreWrittenBackAsTheyWere)
{
    const QByteArray stored =
        R"([{"Name":"Offset","NatalDateTime":"1990-06-15T14:30:00\u002B02:00","TimeZoneId":"Europe/Paris",)"
        R"("LocationName":"Paris","Latitude":48.8566,"Longitude":2.3522,"Height":115},)"
        R"({"Name":"Utc","NatalDateTime":"1990-06-15T14:30:00.5Z","TimeZoneId":"Europe/London",)"
        R"("LocationName":null,"Latitude":51.5,"Longitude":-0.13,"Height":0},)"
        R"({"Name":null,"NatalDateTime":"1990-06-15T14:30:00-05:30","TimeZoneId":null,)"
        R"("LocationName":"","Latitude":51.5,"Longitude":-0.13,"Height":0},)"
        R"({"Name":"Empty zone","NatalDateTime":"1990-06-15T14:30:00","TimeZoneId":"",)"
        R"("LocationName":"London","Latitude":51.5,"Longitude":-0.13,"Height":0}])";
    test::Put(NatalRecordsFile(), stored);
    auto service = NatalRecords();
    test::Await(service->LoadAsync());
    const auto& records = service->NatalRecords().Items();
    ASSERT_EQ(records.size(), 4u);
    // The offset is not applied: +02:00 here and -05:30 in the third record both give 14:30.
    EXPECT_EQ(records[0].NatalDateTime(), test::Local(1990, 6, 15, 14, 30));
    EXPECT_EQ(records[2].NatalDateTime(), test::Local(1990, 6, 15, 14, 30));
    EXPECT_EQ(records[2].TimeZoneId(), "Europe/London");
    EXPECT_EQ(records[3].TimeZoneId(), "Europe/London");

    test::Await(service->SaveAsync());
    // Needs more than the values seen above: the time's mark, and whether a zone was null or
    // empty, must be kept beside them, as both of those zones read as "Europe/London".
    EXPECT_EQ(test::ContentOf(NatalRecordsFile()), stored);
}

// A member that is missing reads as null and is written as null; a date-time that is set
// anew is written without the mark it was read with.
TEST_F(SharedLists, AMissingTextIsWrittenAsNullAndANewDateTimeWithoutAMark)
{
    test::Put(NatalRecordsFile(), R"([{"NatalDateTime":"1990-06-15T14:30:00Z","TimeZoneId":"Etc/GMT"}])");
    auto service = NatalRecords();
    test::Await(service->LoadAsync());
    ASSERT_EQ(service->NatalRecords().size(), 1);
    NatalRecord record = service->NatalRecords().Items().front();
    // Setting the time drops the "Z" kept from the file; the rest of the copied record, including
    // its missing texts, stays as it was read.
    record.SetNatalDateTime(test::Local(1990, 6, 15, 15, 30));
    service->Assign({record});
    test::Await(service->SaveAsync());
    // Missing numbers, unlike missing texts, are written as 0 and not as null.
    EXPECT_EQ(test::ContentOf(NatalRecordsFile()),
              R"([{"Name":null,"NatalDateTime":"1990-06-15T15:30:00","TimeZoneId":"Etc/GMT",)"
              R"("LocationName":null,"Latitude":0,"Longitude":0,"Height":0}])");
}

// The locations list alike: null texts stay null, a zone the file did not give stays out of it.
TEST_F(SharedLists, LocationsLoadedAndSavedWithoutAnEditAreWrittenBackAsTheyWere)
{
    // Null and an empty text both lead to a look-up, yet each must come back in its own form.
    const QByteArray stored = R"([{"Name":null,"TimeZoneId":null,"Latitude":51.5,"Longitude":-0.13,"Height":0},)"
                              R"({"Name":"Paris","TimeZoneId":"","Latitude":48.8566,"Longitude":2.3522,"Height":115}])";
    test::Put(LocationsFile(), stored);
    auto service = Locations();
    test::Await(service->LoadAsync());
    ASSERT_EQ(service->Locations().size(), 2);
    EXPECT_EQ(service->Locations().Items()[0].TimeZoneId(), "Europe/London");
    EXPECT_EQ(service->Locations().Items()[1].TimeZoneId(), "Europe/Paris");
    test::Await(service->SaveAsync());
    EXPECT_EQ(test::ContentOf(LocationsFile()), stored);
}

// A list the user made read-only is read, and a save of it is refused with the file and the
// reason; the list in memory keeps the edit, and nothing is set aside.
TEST_F(SharedLists, AReadOnlyListIsReadButNeverReplaced)
{
    const QByteArray locations = R"([{"Name":"Paris","TimeZoneId":"Europe/Paris","Latitude":48.8566,"Longitude":2.3522,"Height":115}])";
    test::ProtectFile(LocationsFile(), locations);
    auto places = Locations();
    test::Await(places->LoadAsync());
    ASSERT_EQ(places->Locations().size(), 1);
    places->Assign({Location("New", "Etc/GMT", 0, 0, 0)});
    test::ExpectSaveRefused(LocationsFile(), [&] { test::Await(places->SaveAsync()); });
    ASSERT_EQ(places->Locations().size(), 1);
    EXPECT_EQ(places->Locations().Items()[0].Name(), "New");

    const QByteArray records = R"([{"Name":"Ann","NatalDateTime":"1990-01-02T03:04:05","TimeZoneId":"Europe/Paris",)"
                               R"("LocationName":"Paris","Latitude":48.8566,"Longitude":2.3522,"Height":115}])";
    test::ProtectFile(NatalRecordsFile(), records);
    auto people = NatalRecords();
    test::Await(people->LoadAsync());
    ASSERT_EQ(people->NatalRecords().size(), 1);
    people->Assign({});
    test::ExpectSaveRefused(NatalRecordsFile(), [&] { test::Await(people->SaveAsync()); });
    EXPECT_TRUE(SetAside().isEmpty());
    // Reading a protected file is no failure, so nothing is recorded; the refused saves are told
    // to their caller only.
    EXPECT_TRUE(errors_.Errors().empty());
}

TEST_F(SharedLists, ANatalTimeThatIsNoDateTimeMakesTheFileUnreadable)
{
    // A day/month/year text is not accepted as a date-time, and one such record empties the whole
    // list instead of being skipped.
    test::Put(NatalRecordsFile(), R"([{"Name":"A","NatalDateTime":"15/06/1990"}])");
    auto service = NatalRecords();
    test::Await(service->LoadAsync());
    EXPECT_TRUE(service->NatalRecords().empty());
    EXPECT_EQ(errors_.Errors().size(), 1u);
    EXPECT_EQ(test::ContentOf(NatalRecordsFile()), R"([{"Name":"A","NatalDateTime":"15/06/1990"}])");
}

}  // namespace
}  // namespace orbalt
