#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/Errors.h"
#include "services/AppData/AppDataService.h"
#include "services/Files/FileStore.h"
#include "services/Files/StampedFile.h"
#include "services/Mvvm/SavesUnderway.h"
#include "services/RecentFiles/RecentFilesManager.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"

namespace orbalt {
namespace {

using test::Await;

class RecentFilesManagerTest : public testing::Test {
protected:
    void TearDown() override { StampedFile::SetSettleLooksForTesting(0); }

    QString FilePath() const { return QDir(appData_->AppFolder()).filePath("RecentFiles.json"); }

    void Put(const QByteArray& content) const
    {
        QDir().mkpath(appData_->AppFolder());
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray Content() const
    {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    std::string Paths()
    {
        QStringList paths;
        for (const FilePathItem& item : manager_.RecentFilePaths())
            paths.append(item.FilePath());
        return paths.join(" ").toStdString();
    }

    QTemporaryDir root_;
    std::shared_ptr<AppDataService> appData_ = std::make_shared<AppDataService>("Orbalt", "VexoData", root_.path());
    RecentFilesManager manager_{appData_};
};

TEST_F(RecentFilesManagerTest, NoFileNoEntries)
{
    manager_.Load();

    EXPECT_TRUE(manager_.RecentFilePaths().empty());
    EXPECT_FALSE(manager_.IsRecentFileAvailable());
}

TEST_F(RecentFilesManagerTest, ALongListLoadsWholeAndTheNextAddKeepsSevenNewestFirst)
{
    QByteArray json = "[";
    for (int index = 0; index < 10; ++index)
        json += (index ? "," : "") + QByteArray(R"({"FilePath":"/w/)") + QByteArray::number(index) + R"(.orbalt"})";
    Put(json + "]");

    manager_.Load();
    EXPECT_EQ(manager_.RecentFilePaths().size(), 10);
    Await(manager_.AddOrUpdateAsync("/w/new.orbalt"));

    EXPECT_EQ(Paths(), "/w/new.orbalt /w/0.orbalt /w/1.orbalt /w/2.orbalt /w/3.orbalt /w/4.orbalt /w/5.orbalt");
    EXPECT_TRUE(manager_.IsRecentFileAvailable());
}

TEST_F(RecentFilesManagerTest, AListedPathMovesToTheFrontAndAnotherCaseIsAnotherPath)
{
    Await(manager_.AddOrUpdateAsync("/w/a.orbalt"));
    Await(manager_.AddOrUpdateAsync("/w/b.orbalt"));
    Await(manager_.AddOrUpdateAsync("/w/a.orbalt"));
    Await(manager_.AddOrUpdateAsync("/w/A.orbalt"));

    EXPECT_EQ(Paths(), "/w/A.orbalt /w/a.orbalt /w/b.orbalt");
}

TEST_F(RecentFilesManagerTest, TheFileIsWrittenExactlyAndRewrittenEvenWhenNothingChanged)
{
    Await(manager_.AddOrUpdateAsync("C:\\Users\\Ann\\Vénus & Mars.orbalt"));
    EXPECT_EQ(Content(), "[\r\n  {\r\n    \"FilePath\": \"C:\\\\Users\\\\Ann\\\\V\\u00E9nus \\u0026 Mars.orbalt\"\r\n  }\r\n]");

    QFile::remove(FilePath());
    Await(manager_.AddOrUpdateAsync("C:\\Users\\Ann\\Vénus & Mars.orbalt"));
    EXPECT_TRUE(QFile::exists(FilePath()));
    QFile::remove(FilePath());
    Await(manager_.RemoveAsync("/not/listed.orbalt"));
    EXPECT_TRUE(QFile::exists(FilePath()));
    EXPECT_EQ(manager_.RecentFilePaths().size(), 1);
}

TEST_F(RecentFilesManagerTest, RemovingTheLastEntryLeavesNothingAvailable)
{
    Await(manager_.AddOrUpdateAsync("/w/a.orbalt"));
    Await(manager_.RemoveAsync("/w/a.orbalt"));

    EXPECT_FALSE(manager_.IsRecentFileAvailable());
    EXPECT_EQ(Content(), "[]");
}

TEST_F(RecentFilesManagerTest, ANullOrMalformedFileLoadsAsNothingAndTheLoadIsNotRepeated)
{
    Put("null");
    manager_.Load();
    EXPECT_TRUE(manager_.RecentFilePaths().empty());

    Put(R"([{"FilePath":"/w/late.orbalt"}])");
    manager_.Load();
    EXPECT_TRUE(manager_.RecentFilePaths().empty());

    RecentFilesManager other(appData_);
    Put(R"([{"FilePath":"/w/a.orbalt"}, {"FilePath": 5}])");
    other.Load();
    EXPECT_TRUE(other.RecentFilePaths().empty());
}

TEST_F(RecentFilesManagerTest, EntriesWithoutAPathArePassedOver)
{
    Put(R"([null, {"Other":1}, {"FilePath":null}, {"filepath":"/w/case.orbalt"}, {"FilePath":"/w/a.orbalt","Extra":true}])");

    manager_.Load();

    EXPECT_EQ(Paths(), "/w/a.orbalt");
}

TEST_F(RecentFilesManagerTest, AFailedSaveReachesTheCallerWithTheListAlreadyChanged)
{
    QDir().mkpath(FilePath());  // a folder where the file should be

    EXPECT_THROW(Await(manager_.AddOrUpdateAsync("/w/a.orbalt")), IOError);
    EXPECT_EQ(Paths(), "/w/a.orbalt");
    EXPECT_FALSE(manager_.IsRecentFileAvailable());
}

// The program may end right after a save: a manager that goes while its list is still being
// written is not touched when the write ends (AddressSanitizer saw it before).
TEST_F(RecentFilesManagerTest, AManagerGoneWhileItsListIsWrittenIsNotTouchedWhenTheWriteEnds)
{
    auto manager = std::make_unique<RecentFilesManager>(appData_);
    manager->Load();
    QCoro::Task<> added = manager->AddOrUpdateAsync("/w/last.orbalt");
    manager.reset();
    // The save reads the file before it writes it: its write is queued only once that read ended.
    while (!added.isReady() || !FileStore::WaitForWrites(20))
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(Content().contains("/w/last.orbalt"));
}

// Closing the program waits for a save of the list as for every other file's: the save names
// its file while it runs.
TEST_F(RecentFilesManagerTest, ASaveIsNamedAsUnderwayUntilItsWriteEnds)
{
    manager_.Load();
    QCoro::Task<> added = manager_.AddOrUpdateAsync("/w/a.orbalt");
    EXPECT_TRUE(SavesUnderway::Files().contains(FilePath()));
    Await(std::move(added));
    EXPECT_FALSE(SavesUnderway::Files().contains(FilePath()));
    EXPECT_TRUE(Content().contains("/w/a.orbalt"));
}

// Another copy's list that stays half written, or holds no list, is no list with nothing to
// keep: the save fails saying so and leaves the file as it is.
TEST_F(RecentFilesManagerTest, AListThatStaysUnreadableFailsTheSaveAndIsLeftAsItIs)
{
    manager_.Load();
    StampedFile::SetSettleLooksForTesting(2);
    for (const QByteArray& theirs : {QByteArray(R"([{"FilePath":"/w/sibling.orbalt"},{"FileP)"),
                                     QByteArray(R"({"FilePath":"/w/sibling.orbalt"})")}) {
        Put(theirs);
        EXPECT_THROW(Await(manager_.AddOrUpdateAsync("/w/mine.orbalt")), IOError) << theirs.toStdString();
        EXPECT_EQ(Content(), theirs);
    }
}

// A list that cannot be used at the start is set aside and named, as any unusable file of the
// program's own: the next save makes a new one, and the old content is still there.
TEST_F(RecentFilesManagerTest, AnUnusableListAtTheStartIsSetAsideAndNamed)
{
    const QByteArray broken(R"([{"FilePath":"/w/a.orbalt"}, {"FilePath": 5}])");
    Put(broken);
    test::ErrorSinkRecorder errors;
    manager_.Load();
    EXPECT_TRUE(manager_.RecentFilePaths().empty());
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_TRUE(errors.Errors()[0].Message.contains(QDir::toNativeSeparators(FilePath())))
        << errors.Errors()[0].Message.toStdString();
    const QStringList aside = QDir(appData_->AppFolder()).entryList({QStringLiteral("RecentFiles.json.unreadable-*")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QDir(appData_->AppFolder()).filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), broken);

    Await(manager_.AddOrUpdateAsync("/w/b.orbalt"));
    EXPECT_TRUE(Content().contains("/w/b.orbalt")) << Content().toStdString();
    EXPECT_FALSE(Content().contains("/w/a.orbalt")) << Content().toStdString();
}

}  // namespace
}  // namespace orbalt
