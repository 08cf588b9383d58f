#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "NatalLocationsTestSupport.h"
#include "base/Json/JsonError.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"

namespace orbalt {
namespace {

// The two services over a fresh shared folder.
class SharedLists : public testing::Test {
protected:
    QString Folder() const { return root_.filePath("VexoData"); }
    QString LocationsFile() const { return QDir(Folder()).filePath("Locations.json"); }
    QString NatalRecordsFile() const { return QDir(Folder()).filePath("NatalRecords.json"); }

    std::unique_ptr<LocationsDataService> Locations() const
    {
        return std::make_unique<LocationsDataService>(Folder(), test::Lookup());
    }
    std::unique_ptr<NatalRecordsDataService> NatalRecords() const
    {
        return std::make_unique<NatalRecordsDataService>(Folder(), test::Lookup());
    }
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
        return QDir(Folder()).entryList({QStringLiteral("*.unreadable-*")}, QDir::Files);
    }

    QTemporaryDir root_;
    test::ErrorSinkRecorder errors_;
};

TEST_F(SharedLists, TheConstructorCreatesTheSharedFolderAndTheLoadNoFile)
{
    auto service = Locations();
    EXPECT_TRUE(QDir(Folder()).exists());
    test::Await(service->LoadAsync());
    EXPECT_TRUE(service->Locations().empty());
    EXPECT_FALSE(QFile::exists(LocationsFile()));

    service->Assign({Location("Paris", "Europe/Paris", 48.8566, 2.3522, 115)});
    test::Await(service->SaveAsync());
    EXPECT_EQ(test::ContentOf(LocationsFile()),
              R"([{"Name":"Paris","TimeZoneId":"Europe/Paris","Latitude":48.8566,"Longitude":2.3522,"Height":115}])");
}

TEST_F(SharedLists, NothingToReadGivesAnEmptyListAndLeavesTheFileAlone)
{
    for (const QByteArray& content : {QByteArray(), QByteArray("null"), QByteArray("[]"), QByteArray(" [ null ] ")}) {
        EXPECT_TRUE(LoadedLocations(content).empty()) << content.toStdString();
        EXPECT_EQ(test::ContentOf(LocationsFile()), content);
    }
    EXPECT_TRUE(SetAside().isEmpty());
    EXPECT_TRUE(errors_.Errors().empty());
}

TEST_F(SharedLists, AMissingTimeZoneIsTheZoneOfTheCoordinatesAndTheFileIsNotRewritten)
{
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
    EXPECT_EQ(test::ContentOf(LocationsFile()), content);
}

TEST_F(SharedLists, MembersAreMatchedExactlyAndUnknownOnesDropped)
{
    const auto locations =
        LoadedLocations(R"([{"name":"lower","Extra":{"a":[1]},"Height":1E-05,"Latitude":1,"Longitude":2}])");
    ASSERT_EQ(locations.size(), 1u);
    EXPECT_EQ(locations[0].Name(), "");
    EXPECT_EQ(locations[0].Height(), 1E-05);

    auto service = Locations();
    service->Assign(locations);
    test::Await(service->SaveAsync());
    EXPECT_EQ(test::ContentOf(LocationsFile()),
              R"([{"Name":"","TimeZoneId":"Etc/GMT","Latitude":1,"Longitude":2,"Height":1E-05}])");
}

TEST_F(SharedLists, NonAsciiNamesAreEscapedAndReadBack)
{
    auto service = Locations();
    service->Assign({Location("Zürich <Süd>", "Europe/Zurich", 47.3769, 8.5417, 1339)});
    test::Await(service->SaveAsync());
    EXPECT_EQ(test::ContentOf(LocationsFile()),
              R"([{"Name":"Z\u00FCrich \u003CS\u00FCd\u003E","TimeZoneId":"Europe/Zurich","Latitude":47.3769,)"
              R"("Longitude":8.5417,"Height":1339}])");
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
    test::Await(service->LoadAsync());
    EXPECT_TRUE(service->Locations().empty());
}

struct Malformed {
    const char* name;
    const char* content;
};

void PrintTo(const Malformed& malformed, std::ostream* out) { *out << malformed.name; }

class SharedListsMalformed : public SharedLists, public testing::WithParamInterface<Malformed> {};

// A file that cannot be used is kept under another name, the user is told once, and the next
// save starts a new file instead of replacing it.
TEST_P(SharedListsMalformed, IsKeptAsideAndNeverOverwritten)
{
    const QByteArray content = GetParam().content;
    test::Put(LocationsFile(), content);
    auto service = Locations();
    test::Await(service->LoadAsync());
    EXPECT_TRUE(service->Locations().empty());
    const QStringList aside = SetAside();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(aside.front().startsWith("Locations.json.unreadable-"));
    EXPECT_EQ(test::ContentOf(QDir(Folder()).filePath(aside.front())), content);
    EXPECT_EQ(errors_.Errors().size(), 1u);

    service->Assign({Location("New", "Etc/GMT", 0, 0, 0)});
    test::Await(service->SaveAsync());
    EXPECT_EQ(test::ContentOf(QDir(Folder()).filePath(aside.front())), content);
    EXPECT_TRUE(test::ContentOf(LocationsFile()).startsWith(R"([{"Name":"New")"));
}

const Malformed MalformedFiles[] = {
    {"TrailingComma", R"([{"Name":"A","Latitude":1,"Longitude":2,"Height":3},])"},
    {"Comment", R"([/* mine */{"Name":"A"}])"},
    {"NumberAsString", R"([{"Name":"A","Latitude":"1"}])"},
    {"NumberTooLarge", R"([{"Name":"A","Latitude":1e999}])"},
    {"NotAnArray", R"({"Name":"A"})"},
    {"CutShort", R"([{"Name":"A","Latit)"},
};

INSTANTIATE_TEST_SUITE_P(Files, SharedListsMalformed, testing::ValuesIn(MalformedFiles),
                         [](const testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

TEST_F(SharedLists, ANumberThatIsNotFiniteFailsTheSaveAndTheFileStaysWhole)
{
    const QByteArray stored = R"([{"Name":"A","TimeZoneId":"Etc/GMT","Latitude":0,"Longitude":0,"Height":0}])";
    test::Put(LocationsFile(), stored);
    auto service = Locations();
    test::Await(service->LoadAsync());
    service->Assign({Location("A", "Etc/GMT", std::numeric_limits<double>::quiet_NaN(), 0, 0)});
    EXPECT_THROW(test::Await(service->SaveAsync()), JsonError);
    EXPECT_EQ(test::ContentOf(LocationsFile()), stored);
    EXPECT_EQ(service->Locations().size(), 1);
}

TEST_F(SharedLists, NatalRecordsAreStoredWithTheirWallClockTimeAndNoZone)
{
    auto service = NatalRecords();
    service->Assign({NatalRecord("Ann", LocalDateTime(test::Local(1990, 6, 15, 14, 30).Time() + Ticks{5000000}),
                                 "Europe/Paris", "Paris", 48.8566, 2.3522, 115)});
    test::Await(service->SaveAsync());
    EXPECT_EQ(test::ContentOf(NatalRecordsFile()),
              R"([{"Name":"Ann","NatalDateTime":"1990-06-15T14:30:00.5","TimeZoneId":"Europe/Paris",)"
              R"("LocationName":"Paris","Latitude":48.8566,"Longitude":2.3522,"Height":115}])");
}

// Files of the original program carry an offset or "Z" on some natal times; the clock digits
// are the birth time at the place, whatever zone this computer is in.
TEST_F(SharedLists, ANatalTimeReadWithAZoneMarkKeepsItsDigits)
{
    test::Put(NatalRecordsFile(),
              R"([{"Name":"Offset","NatalDateTime":"1990-06-15T14:30:00+02:00","TimeZoneId":"Europe/Paris"},)"
              R"({"Name":"Utc","NatalDateTime":"1990-06-15T14:30:00Z","TimeZoneId":"Europe/London"},)"
              R"({"Name":"Missing","TimeZoneId":"Etc/GMT"}])");
    auto service = NatalRecords();
    test::Await(service->LoadAsync());
    const auto& records = service->NatalRecords().Items();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].NatalDateTime(), test::Local(1990, 6, 15, 14, 30));
    EXPECT_EQ(records[1].NatalDateTime(), test::Local(1990, 6, 15, 14, 30));
    EXPECT_EQ(records[2].NatalDateTime(), test::Local(1, 1, 1));

    test::Await(service->SaveAsync());
    const QByteArray written = test::ContentOf(NatalRecordsFile());
    EXPECT_NE(written.indexOf(R"("NatalDateTime":"1990-06-15T14:30:00","TimeZoneId":"Europe/Paris")"), -1);
    EXPECT_EQ(written.indexOf("+02:00"), -1);
    EXPECT_EQ(written.indexOf("Z\""), -1);
    EXPECT_NE(written.indexOf(R"("NatalDateTime":"0001-01-01T00:00:00")"), -1);
}

TEST_F(SharedLists, ANatalTimeThatIsNoDateTimeMakesTheFileUnreadable)
{
    test::Put(NatalRecordsFile(), R"([{"Name":"A","NatalDateTime":"15/06/1990"}])");
    auto service = NatalRecords();
    test::Await(service->LoadAsync());
    EXPECT_TRUE(service->NatalRecords().empty());
    EXPECT_EQ(SetAside().size(), 1);
}

}  // namespace
}  // namespace orbalt
