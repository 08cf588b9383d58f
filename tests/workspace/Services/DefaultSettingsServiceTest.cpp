/*
 * Runs DefaultSettingsService on a temporary folder and checks what it reads, writes and reports.
 * Most tests use a tiny text form in place of JSON, which makes valid, null and refused content
 * easy to write by hand; the last one uses the real JSON form. Settings are read with GetSettings,
 * changed through the reference it gives and stored with SaveAsync, and a further service on the
 * same folder plays the next run of the program.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "services/Files/FileStore.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "workspace/Services/DefaultSettingsService.h"

namespace orbalt {
namespace {

// One zone for any coordinates, so the built-in defaults need no real lookup.
class OneZone : public ITimeZoneLookup {
public:
    std::string ZoneIdOf(double, double) const override { return "America/New_York"; }
};

// A stand-in for the documents layer's form: "orb:<aspect orb>", "null", anything else refused.
DefaultSettingsFormat OrbOnly()
{
    // The first function reads and the second writes. The reader has three outcomes: a model, no
    // value for "null", or an exception for text it does not know.
    return {[](std::string_view text) -> std::optional<DefaultSettingsModel> {
                if (text == "null")
                    return std::nullopt;
                if (!text.starts_with("orb:"))
                    throw std::runtime_error("The default settings file is not valid.");
                DefaultSettingsModel model;
                // Skips the four characters of "orb:", so "orb:4" gives 4.0. The other members
                // keep the values of a newly made model.
                model.AspectOrb = std::stod(std::string(text.substr(4)));
                return model;
            },
            [](const DefaultSettingsModel& model) { return "orb:" + std::to_string(model.AspectOrb); }};
}

class DefaultSettingsServiceTest : public testing::Test {
protected:
    // The hook is static and would outlive the test that set it. Clearing it here also covers a
    // test that ended early.
    void TearDown() override { FileStore::SetBeforeReplaceHookForTesting({}); }

    // Each call makes a separate service over the same folder, so what a second one knows can come
    // only from the file.
    std::unique_ptr<DefaultSettingsService> Service()
    {
        return std::make_unique<DefaultSettingsService>(folder_.path(), std::make_shared<OneZone>(), OrbOnly());
    }
    QString FilePath() const { return QDir(folder_.path()).filePath("DefaultSettings.json"); }
    void WriteFile(const QByteArray& content)
    {
        QFile file(FilePath());
        // A fatal check inside a helper leaves only the helper; the calling test carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray ReadFile()
    {
        QFile file(FilePath());
        // A file that is absent or cannot be opened gives empty content, so tests that care about
        // absence ask QFile::exists instead.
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
    // Repeated calls must give the same object, because callers change the settings through the
    // reference they hold.
    EXPECT_EQ(&service->GetSettings(), &settings);
    EXPECT_FALSE(QFile::exists(FilePath()));
}

TEST_F(DefaultSettingsServiceTest, SavingBeforeAnyReadWritesNothing)
{
    // GetSettings is deliberately not called: with nothing read there is nothing to store, and the
    // save must not create a file.
    auto service = Service();
    test::Await(service->SaveAsync());
    EXPECT_FALSE(QFile::exists(FilePath()));
}

TEST_F(DefaultSettingsServiceTest, SavedValuesAreReadBackByTheNextRun)
{
    auto service = Service();
    service->GetSettings().AspectOrb = 5.5;
    test::Await(service->SaveAsync());
    // std::to_string writes six decimals, hence 5.500000 for 5.5.
    EXPECT_EQ(ReadFile(), "orb:5.500000");
    EXPECT_EQ(Service()->GetSettings().AspectOrb, 5.5);
}

TEST_F(DefaultSettingsServiceTest, AFileHoldingNullGivesTheBuiltInDefaults)
{
    WriteFile("null");
    auto service = Service();
    EXPECT_EQ(service->GetSettings().AspectOrb, 3.0);
    // A null is a valid answer and not an error: the file stays as it is and nothing is reported.
    EXPECT_EQ(ReadFile(), "null");
    EXPECT_TRUE(errors_.Errors().empty());
}

// A malformed file must not stop the program from starting: the built-in defaults serve,
// the file is kept aside (the next save cannot destroy it) and the user is told.
TEST_F(DefaultSettingsServiceTest, AMalformedFileIsSetAsideAndTheBuiltInDefaultsServe)
{
    // Neither "null" nor text starting with "orb:", so the reader throws.
    WriteFile("{ broken");
    auto service = Service();
    EXPECT_EQ(service->GetSettings().AspectOrb, 3.0);
    EXPECT_FALSE(QFile::exists(FilePath()));
    // The pattern demands a further dot and suffix, so it finds the copy set aside and would not
    // match DefaultSettings.json itself.
    const QStringList aside = QDir(folder_.path()).entryList({"DefaultSettings.json.*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QDir(folder_.path()).filePath(aside.front()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "{ broken");
    ASSERT_EQ(errors_.Errors().size(), 1u);
    EXPECT_TRUE(errors_.Errors().front().Message.contains("The default settings file is not valid."));
}

// A failed save is reported to its caller, and memory keeps what the file holds.
TEST_F(DefaultSettingsServiceTest, AFailedSaveFailsItsTaskAndPutsBackTheStoredValues)
{
    WriteFile("orb:4");
    auto service = Service();
    DefaultSettingsModel& settings = service->GetSettings();
    settings.AspectOrb = 7.0;
    // Throws before the stored file is replaced, so the old content stays on disk.
    FileStore::SetBeforeReplaceHookForTesting([](const QString&) { throw std::runtime_error("The disk is full."); });
    EXPECT_ANY_THROW(test::Await(service->SaveAsync()));
    // The value goes from 4 to 7 in memory and back to 4 after the failed save. It is put back
    // into the same object, so the reference taken earlier stays valid and shows the stored value.
    EXPECT_EQ(settings.AspectOrb, 4.0);
    EXPECT_EQ(&service->GetSettings(), &settings);
    EXPECT_EQ(ReadFile(), "orb:4");
}

// The program's own form: the built-in defaults saved and read back by the next run equal in
// every member; a file that is not a record of it is set aside.
TEST_F(DefaultSettingsServiceTest, TheStoredJsonFormRoundTrips)
{
    auto first = std::make_unique<DefaultSettingsService>(folder_.path(), std::make_shared<OneZone>(),
                                                          DefaultSettingsFormat::Json());
    // Differs from the built-in 3 degrees, so the value read back below can come only from the
    // file. The binary form holds 1.25 exactly, so comparing with == is sound.
    first->GetSettings().TransitOrb = 1.25;
    test::Await(first->SaveAsync());
    // Pins the layout of the file as well as its values: CRLF line ends, two spaces of indent and
    // Location as the first member.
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

    // Well-formed JSON, but the orb is text instead of a number and the other members are absent,
    // so it is refused as a settings record.
    WriteFile("{\"AspectOrb\": \"3\"}");
    auto third = std::make_unique<DefaultSettingsService>(folder_.path(), std::make_shared<OneZone>(),
                                                          DefaultSettingsFormat::Json());
    EXPECT_EQ(third->GetSettings().AspectOrb, 3.0);
    EXPECT_FALSE(QFile::exists(FilePath()));
    // The recorder has been collecting since the test began, so a count of one also shows that the
    // first two services reported nothing.
    EXPECT_EQ(errors_.Errors().size(), 1u);
}

}  // namespace
}  // namespace orbalt
