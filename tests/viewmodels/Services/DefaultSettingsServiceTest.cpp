#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "services/Files/FileStore.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ReadOnlyFile.h"
#include "time_zone_lookup/TimeZoneDataError.h"
#include "viewmodels/Services/DefaultSettingsService.h"

namespace orbalt {
namespace {

class OneZone : public ITimeZoneLookup {
public:
    std::string ZoneIdOf(double, double) const override { return "America/New_York"; }
};

// A stand-in for the documents layer's form: "orb:<aspect orb>", "null", anything else refused.
DefaultSettingsFormat OrbOnly()
{
    return {[](std::string_view text, const std::function<DefaultSettingsModel()>&) -> std::optional<DefaultSettingsModel> {
                if (text == "null")
                    return std::nullopt;
                if (!text.starts_with("orb:"))
                    throw std::runtime_error("The default settings file is not valid.");
                DefaultSettingsModel model;
                model.AspectOrb = std::stod(std::string(text.substr(4)));
                return model;
            },
            [](const DefaultSettingsModel& model) { return "orb:" + std::to_string(model.AspectOrb); }};
}

class DefaultSettingsServiceTest : public testing::Test {
protected:
    void TearDown() override { FileStore::SetBeforeReplaceHookForTesting({}); }

    std::unique_ptr<DefaultSettingsService> Service()
    {
        return std::make_unique<DefaultSettingsService>(folder_.path(), std::make_shared<OneZone>(), OrbOnly());
    }
    QString FilePath() const { return QDir(folder_.path()).filePath("DefaultSettings.json"); }
    void WriteFile(const QByteArray& content)
    {
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray ReadFile()
    {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir folder_;
    test::ErrorSinkRecorder errors_;
};

TEST_F(DefaultSettingsServiceTest, WithoutAFileTheBuiltInDefaultsServeAndNoFileIsMade)
{
    auto service = Service();
    DefaultSettingsModel& settings = service->GetSettings();
    EXPECT_EQ(settings.Location.Name(), "New York, NY");
    EXPECT_EQ(settings.Location.TimeZoneId(), "America/New_York");
    EXPECT_EQ(&service->GetSettings(), &settings);
    EXPECT_FALSE(QFile::exists(FilePath()));
}

// Damaged boundary data: the built-in defaults still serve, in the zone their places lie in,
// so that the program starts and a workspace can be made.
TEST_F(DefaultSettingsServiceTest, TheBuiltInDefaultsServeWhenTheZoneDataIsDamaged)
{
    class DamagedZones : public ITimeZoneLookup {
    public:
        std::string ZoneIdOf(double, double) const override
        {
            throw TimeZoneDataError("TimeZoneData/timezones.geojson.geo.dat", "does not match its sha256");
        }
    };
    DefaultSettingsService service(folder_.path(), std::make_shared<DamagedZones>(), OrbOnly());
    DefaultSettingsModel* settings = nullptr;
    ASSERT_NO_THROW(settings = &service.GetSettings());
    EXPECT_EQ(settings->Location.TimeZoneId(), "America/New_York");
    EXPECT_EQ(settings->NatalRecord.TimeZoneId(), "America/New_York");
}

TEST_F(DefaultSettingsServiceTest, SavingBeforeAnyReadWritesNothing)
{
    auto service = Service();
    test::Await(service->SaveAsync());
    EXPECT_FALSE(QFile::exists(FilePath()));
}

TEST_F(DefaultSettingsServiceTest, SavedValuesAreReadBackByTheNextRun)
{
    auto service = Service();
    service->GetSettings().AspectOrb = 5.5;
    test::Await(service->SaveAsync());
    EXPECT_EQ(ReadFile(), "orb:5.500000");
    EXPECT_EQ(Service()->GetSettings().AspectOrb, 5.5);
}

TEST_F(DefaultSettingsServiceTest, AFileHoldingNullGivesTheBuiltInDefaults)
{
    WriteFile("null");
    auto service = Service();
    EXPECT_EQ(service->GetSettings().AspectOrb, 3.0);
    EXPECT_EQ(ReadFile(), "null");
    EXPECT_TRUE(errors_.Errors().empty());
}

// A malformed file must not stop the program from starting: the built-in defaults serve,
// the file is kept aside (the next save cannot destroy it) and the user is told.
TEST_F(DefaultSettingsServiceTest, AMalformedFileIsSetAsideAndTheBuiltInDefaultsServe)
{
    WriteFile("{ broken");
    auto service = Service();
    EXPECT_EQ(service->GetSettings().AspectOrb, 3.0);
    EXPECT_FALSE(QFile::exists(FilePath()));
    const QStringList aside = QDir(folder_.path()).entryList({"DefaultSettings.json.*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QDir(folder_.path()).filePath(aside.front()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "{ broken");
    ASSERT_EQ(errors_.Errors().size(), 1u);
    EXPECT_TRUE(errors_.Errors().front().Message.contains("The default settings file is not valid."));
}

// A file that exists but cannot be read (here a folder in its place) is no missing file: the
// built-in defaults serve, and no save replaces what is there.
TEST_F(DefaultSettingsServiceTest, AFileThatCannotBeReadIsNeverReplaced)
{
    ASSERT_TRUE(QDir().mkpath(QDir(FilePath()).filePath("inside")));
    auto service = Service();
    EXPECT_EQ(service->GetSettings().AspectOrb, 3.0);
    EXPECT_EQ(errors_.Errors().size(), 1u);
    service->GetSettings().AspectOrb = 4.0;
    try {
        test::Await(service->SaveAsync());
    } catch (const std::exception&) {
        // Refused where the folder could not be moved aside; either way it is whole.
    }
    const QStringList kept = QDir(folder_.path()).entryList({"DefaultSettings.json*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(QFileInfo(QDir(QDir(folder_.path()).filePath(kept.front())).filePath("inside")).isDir());
}

// A failed save is reported to its caller, and memory keeps what the file holds.
TEST_F(DefaultSettingsServiceTest, AFailedSaveFailsItsTaskAndPutsBackTheStoredValues)
{
    WriteFile("orb:4");
    auto service = Service();
    DefaultSettingsModel& settings = service->GetSettings();
    settings.AspectOrb = 7.0;
    FileStore::SetBeforeReplaceHookForTesting([](const QString&) { throw std::runtime_error("The disk is full."); });
    EXPECT_ANY_THROW(test::Await(service->SaveAsync()));
    EXPECT_EQ(settings.AspectOrb, 4.0);
    EXPECT_EQ(&service->GetSettings(), &settings);
    EXPECT_EQ(ReadFile(), "orb:4");
}

// A file the user made read-only is read; a save is refused with the file and the reason, and
// memory keeps what the file holds.
TEST_F(DefaultSettingsServiceTest, AReadOnlyFileIsReadButNeverReplaced)
{
    test::ProtectFile(FilePath(), "orb:4");
    auto service = Service();
    DefaultSettingsModel& settings = service->GetSettings();
    EXPECT_EQ(settings.AspectOrb, 4.0);
    settings.AspectOrb = 7.0;
    test::ExpectSaveRefused(FilePath(), [&] { test::Await(service->SaveAsync()); });
    EXPECT_EQ(settings.AspectOrb, 4.0);
    EXPECT_TRUE(errors_.Errors().empty());
}

// The program's own form: the built-in defaults saved and read back by the next run equal in
// every member; a file that is not a record of it is set aside.
TEST_F(DefaultSettingsServiceTest, TheStoredJsonFormRoundTrips)
{
    auto first = std::make_unique<DefaultSettingsService>(folder_.path(), std::make_shared<OneZone>(),
                                                          DefaultSettingsFormat::Json());
    first->GetSettings().TransitOrb = 1.25;
    test::Await(first->SaveAsync());
    EXPECT_TRUE(ReadFile().startsWith("{\r\n  \"Location\": {"));

    auto second = std::make_unique<DefaultSettingsService>(folder_.path(), std::make_shared<OneZone>(),
                                                           DefaultSettingsFormat::Json());
    const DefaultSettingsModel& read = second->GetSettings();
    const DefaultSettingsModel builtIn = DefaultSettingsModel::BuiltIn(OneZone());
    EXPECT_EQ(read.Location.Name(), builtIn.Location.Name());
    EXPECT_EQ(read.Location.TimeZoneId(), builtIn.Location.TimeZoneId());
    EXPECT_EQ(read.Location.Latitude(), builtIn.Location.Latitude());
    EXPECT_EQ(read.HouseSystem, builtIn.HouseSystem);
    EXPECT_EQ(read.StartDateTime, builtIn.StartDateTime);
    EXPECT_EQ(read.EndDateTime, builtIn.EndDateTime);
    EXPECT_EQ(read.AspectOrb, builtIn.AspectOrb);
    EXPECT_EQ(read.TransitOrb, 1.25);
    EXPECT_EQ(read.NatalRecord.Name(), builtIn.NatalRecord.Name());
    EXPECT_EQ(read.NatalRecord.NatalDateTime(), builtIn.NatalRecord.NatalDateTime());

    WriteFile("{\"AspectOrb\": \"3\"}");
    auto third = std::make_unique<DefaultSettingsService>(folder_.path(), std::make_shared<OneZone>(),
                                                          DefaultSettingsFormat::Json());
    EXPECT_EQ(third->GetSettings().AspectOrb, 3.0);
    EXPECT_FALSE(QFile::exists(FilePath()));
    EXPECT_EQ(errors_.Errors().size(), 1u);
}

// A file of some members only: each member it leaves out (and a null place) takes its built-in
// value; nothing is set aside and nobody is told of a fault.
TEST_F(DefaultSettingsServiceTest, APartialFileGivesTheBuiltInValuesForWhatItLeavesOut)
{
    const DefaultSettingsModel builtIn = DefaultSettingsModel::BuiltIn(OneZone());
    for (const char* content : {"{\"AspectOrb\": 5}", "{\"AspectOrb\": 5, \"Location\": null, \"NatalRecord\": null}"}) {
        WriteFile(content);
        DefaultSettingsService service(folder_.path(), std::make_shared<OneZone>(), DefaultSettingsFormat::Json());
        const DefaultSettingsModel& read = service.GetSettings();
        EXPECT_EQ(read.AspectOrb, 5.0) << content;
        EXPECT_EQ(read.TransitOrb, builtIn.TransitOrb);
        EXPECT_EQ(read.Location.Name(), builtIn.Location.Name());
        EXPECT_EQ(read.NatalRecord.Name(), builtIn.NatalRecord.Name());
        EXPECT_EQ(read.HouseSystem, builtIn.HouseSystem);
        EXPECT_EQ(read.StartDateTime, builtIn.StartDateTime);
        EXPECT_EQ(ReadFile(), content);
    }
    EXPECT_TRUE(errors_.Errors().empty());
    EXPECT_EQ(QDir(folder_.path()).entryList({"DefaultSettings.json.*"}, QDir::Files).size(), 0);
}

// A value that names no member (a house system 999, a zodiac 9) is read and kept; the file is
// written back byte for byte when nothing was edited.
TEST_F(DefaultSettingsServiceTest, ValuesThatNameNoMemberAreKeptAndWrittenBackUnchanged)
{
    {
        DefaultSettingsService first(folder_.path(), std::make_shared<OneZone>(), DefaultSettingsFormat::Json());
        first.GetSettings();
        test::Await(first.SaveAsync());
    }
    QByteArray content = ReadFile();
    content.replace("\"HouseSystem\": 87", "\"HouseSystem\": 999");
    content.replace("\"ZodiacSystem\": 0", "\"ZodiacSystem\": 9");
    ASSERT_TRUE(content.contains("999") && content.contains("\"ZodiacSystem\": 9"));
    WriteFile(content);

    DefaultSettingsService second(folder_.path(), std::make_shared<OneZone>(), DefaultSettingsFormat::Json());
    EXPECT_EQ(static_cast<int>(second.GetSettings().HouseSystem), 999);
    EXPECT_EQ(static_cast<int>(second.GetSettings().ZodiacSystem), 9);
    test::Await(second.SaveAsync());
    EXPECT_EQ(ReadFile(), content);
    EXPECT_TRUE(errors_.Errors().empty());
}

}  // namespace
}  // namespace orbalt
