/*
 * Runs several settings services over one DefaultSettings.json in a temporary folder and checks
 * what a save does when the file has changed since the service read it. In the merge tests both
 * services read first, one saves, and the other then edits and saves. The text the awaited save
 * returns is the user's notice, and a newly started service shows what really reached the disk.
 * One test breaks the file by hand, and one slips a write in while a save is under way.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "base/Errors.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "services/Files/FileStore.h"
#include "viewmodels/Services/DefaultSettingsService.h"

namespace orbalt {
namespace {

// Two copies of the program on one user's DefaultSettings.json, each having read it at its start.
class DefaultSettingsChangedElsewhere : public testing::Test {
protected:
    // Call it for both copies before either saves: a copy started after the other's save would
    // already hold the new values and have nothing to merge. Called later, it shows what the file
    // holds, apart from the memory of the services under test.
    std::unique_ptr<DefaultSettingsService> Started() const
    {
        // The lookup is a shared object that the service must not destroy, so the pointer gets a
        // deleter that does nothing.
        auto service = std::make_unique<DefaultSettingsService>(
            folder_.path(),
            std::shared_ptr<const ITimeZoneLookup>(&test::SharedTimeZoneLookup(), [](const ITimeZoneLookup*) {}),
            DefaultSettingsFormat::Json());
        // The result is dropped on purpose: the call makes the service read now, which fixes the
        // values that later changes are measured against.
        service->GetSettings();
        return service;
    }
    QString FilePath() const { return QDir(folder_.path()).filePath("DefaultSettings.json"); }

    QTemporaryDir folder_;
    test::ErrorSinkRecorder errors_;
};

TEST_F(DefaultSettingsChangedElsewhere, ASettingChangedOnlyThereIsTakenInAndNamed)
{
    auto a = Started();
    auto b = Started();
    a->GetSettings().AspectOrb = 5;
    // No other copy has written yet, so there is nothing to tell and the notice is empty.
    EXPECT_EQ(test::Await(a->SaveAsync()), QString());

    b->GetSettings().TransitOrb = 7;
    const QString notice = test::Await(b->SaveAsync());

    EXPECT_EQ(Started()->GetSettings().AspectOrb, 5);
    EXPECT_EQ(Started()->GetSettings().TransitOrb, 7);
    // The value taken in must reach the memory of the saving copy too, not just the file.
    EXPECT_EQ(b->GetSettings().AspectOrb, 5);
    EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(FilePath()))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Changed there and taken in: Aspect Orb."))) << notice.toStdString();
    EXPECT_TRUE(errors_.Errors().empty());
}

// A setting both copies changed keeps the value of the copy that saves, and the user is told.
TEST_F(DefaultSettingsChangedElsewhere, ASettingChangedOnBothSidesKeepsThisCopysValue)
{
    auto a = Started();
    auto b = Started();
    a->GetSettings().TransitOrb = 7;
    // Only this copy changes the end date while both change the transit orb, so one save has to
    // take in the first and keep its own 9 over the other's 7.
    a->GetSettings().EndDateTime = LocalDateTime::FromFields(2040, 1, 31);
    test::Await(a->SaveAsync());

    b->GetSettings().TransitOrb = 9;
    const QString notice = test::Await(b->SaveAsync());

    EXPECT_EQ(Started()->GetSettings().TransitOrb, 9);
    EXPECT_EQ(Started()->GetSettings().EndDateTime, LocalDateTime::FromFields(2040, 1, 31));
    EXPECT_TRUE(notice.contains(QStringLiteral("Changed there and taken in: End Date."))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Changed here and there, your value kept: Transit Orb.")))
        << notice.toStdString();
}

TEST_F(DefaultSettingsChangedElsewhere, AFileLeftUnreadableThereFailsTheSaveAndIsKept)
{
    auto a = Started();
    test::Await(a->SaveAsync());
    // The text stops where the value should stand, so it cannot be parsed as JSON.
    const QByteArray broken = "{\"AspectOrb\": ";
    {
        // The inner block closes the file, so the broken bytes are on disk before the save reads
        // them.
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(broken);
    }
    const double before = a->GetSettings().AspectOrb;
    // Adding 1 to the value just read gives a real edit whatever the default is; the failed save
    // must undo it.
    a->GetSettings().AspectOrb = before + 1;
    EXPECT_THROW(test::Await(a->SaveAsync()), IOError);
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), broken);
    EXPECT_EQ(a->GetSettings().AspectOrb, before);
}

// Another copy writes the file while this one merges what it read: the save reads and merges
// again rather than overwrite that write unseen.
TEST_F(DefaultSettingsChangedElsewhere, AWriteMadeWhileASaveMergesIsTakenInToo)
{
    const DefaultSettingsFormat json = DefaultSettingsFormat::Json();
    bool armed = false;
    DefaultSettingsFormat format = json;
    // Wraps the real reader. When armed, it writes a further version after the text was parsed but
    // before the service gets the result, so the save merges from content that is already out of
    // date.
    format.Read = [&armed, json, this](std::string_view text, const std::function<DefaultSettingsModel()>& builtIn) {
        std::optional<DefaultSettingsModel> read = json.Read(text, builtIn);
        if (armed) {
            // Disarmed before the write, so that the save's second read goes through without
            // another one.
            armed = false;
            DefaultSettingsModel third = *read;
            third.EndDateTime = LocalDateTime::FromFields(2040, 1, 31);
            FileStore::WriteAll(FilePath(), QByteArray::fromStdString(json.Write(third)));
        }
        return read;
    };
    auto a = Started();
    DefaultSettingsService b(folder_.path(),
                             std::shared_ptr<const ITimeZoneLookup>(&test::SharedTimeZoneLookup(), [](const ITimeZoneLookup*) {}),
                             format);
    b.GetSettings();
    a->GetSettings().AspectOrb = 5;
    test::Await(a->SaveAsync());

    // Armed only after both first reads and the other copy's save, so that the extra write falls
    // inside this save.
    armed = true;
    b.GetSettings().TransitOrb = 7;
    const QString notice = test::Await(b.SaveAsync());

    const auto stored = Started();
    EXPECT_EQ(stored->GetSettings().AspectOrb, 5);
    EXPECT_EQ(stored->GetSettings().TransitOrb, 7);
    EXPECT_EQ(stored->GetSettings().EndDateTime, LocalDateTime::FromFields(2040, 1, 31));
    EXPECT_TRUE(notice.contains(QStringLiteral("End Date"))) << notice.toStdString();
}

}  // namespace
}  // namespace orbalt
