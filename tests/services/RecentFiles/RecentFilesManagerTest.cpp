#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/Errors.h"
#include "services/AppData/AppDataService.h"
#include "services/Files/FileStore.h"
#include "services/RecentFiles/RecentFilesManager.h"
#include "support/Await.h"

namespace orbalt {
namespace {

using test::Await;

class RecentFilesManagerTest : public testing::Test {
protected:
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

}  // namespace
}  // namespace orbalt
