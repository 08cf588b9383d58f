// A file with a second name (a hard link) is written into, not replaced: every name shows the
// new content, the old one is kept beside it until the new one is on the disk, and a write
// that fails or is cut short loses nothing.

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/Errors.h"
#include "services/Files/FileStore.h"
#include "services/Files/FileWriteStream.h"
#include "services/Mvvm/HandedBack.h"
#include "support/ReadOnlyFile.h"
#include "support/SaveCutShort.h"

namespace orbalt {
namespace {

class FileOverwriteTest : public testing::Test {
protected:
    void SetUp() override
    {
        Put(path_, "old content");
        ASSERT_EQ(::link(QFile::encodeName(path_).constData(), QFile::encodeName(otherName_).constData()), 0)
            << std::strerror(errno);
    }

    void TearDown() override { FileStore::SetBeforeReplaceHookForTesting({}); }

    QString PathOf(const QString& name) const { return folder_.filePath(name); }

    static void Put(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    static ino_t FileNumberOf(const QString& path)
    {
        struct stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        return status.st_ino;
    }

    QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // Both names still name one file that holds `content`, and nothing else is in the folder.
    void ExpectOneFileHolding(const QByteArray& content) const
    {
        EXPECT_EQ(test::BytesOf(path_), content);
        EXPECT_EQ(test::BytesOf(otherName_), content);
        EXPECT_EQ(FileNumberOf(path_), FileNumberOf(otherName_));
        EXPECT_EQ(Files(), (QStringList{"Also.orbalt", "Workspace.orbalt"}));
    }

    QTemporaryDir folder_;
    const QString path_ = PathOf("Workspace.orbalt");
    const QString otherName_ = PathOf("Also.orbalt");
};

TEST_F(FileOverwriteTest, ASaveThroughOneNameIsSeenThroughTheOther)
{
    FileStore::WriteAll(path_, "new content, longer than the old");
    ExpectOneFileHolding("new content, longer than the old");

    FileStore::WriteAll(otherName_, "short");
    ExpectOneFileHolding("short");
}

TEST_F(FileOverwriteTest, AStreamedSaveIsWrittenIntoTheFileToo)
{
    std::string expected;
    {
        FileWriteStream stream(path_);
        for (int i = 0; i < 12; ++i) {
            const std::string piece(static_cast<std::size_t>(i * 7919 % 120'000), static_cast<char>('a' + i));
            stream.Write(piece);
            expected += piece;
        }
        HandedBack::Wait(stream.Finish());
    }
    ExpectOneFileHolding(QByteArray::fromStdString(expected));
}

// Were the program ended while the new content goes in, the old content would be whole beside
// the file, under the name the user is then told of.
TEST_F(FileOverwriteTest, WhileTheNewContentGoesInTheOldIsKeptBeside)
{
    QByteArray kept;
    QByteArray inFile;
    FileStore::SetBeforeReplaceHookForTesting([&](const QString&) {
        const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path_);
        ASSERT_TRUE(copy.has_value());
        kept = test::BytesOf(*copy);
        inFile = test::BytesOf(path_);
    });

    FileStore::WriteAll(path_, "new");

    EXPECT_EQ(kept, "old content");
    EXPECT_TRUE(inFile.startsWith("new")) << inFile.toStdString();
    ExpectOneFileHolding("new");
    EXPECT_FALSE(FileStore::CopyLeftByASaveCutShort(path_).has_value());
}

// A write that ends before it is complete (abandoned, or failed) gives the file its old
// content back, and leaves nothing beside it.
TEST_F(FileOverwriteTest, AWriteThatFailsPutsTheOldContentBack)
{
    FileStore::SetBeforeReplaceHookForTesting([](const QString&) { throw IOError("power failure"); });
    EXPECT_THROW(FileStore::WriteAll(path_, "new content, longer than the old"), IOError);
    ExpectOneFileHolding("old content");
}

TEST_F(FileOverwriteTest, AnAbandonedStreamPutsTheOldContentBack)
{
    {
        FileWriteStream stream(path_);
        for (int i = 0; i < 8; ++i)
            stream.Write(std::string(100'000, 'n'));
    }
    ExpectOneFileHolding("old content");
}

// What a save cut short left: the file half written, its old content beside it. The next save
// leaves both as they are and tells where the old content is.
TEST_F(FileOverwriteTest, ASaveCutShortEarlierIsNamedAndItsCopyKept)
{
    test::CutShortAt(path_, "half wri", "final");
    const QByteArray left = test::BytesOf(path_);
    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path_);
    ASSERT_TRUE(copy.has_value());

    try {
        FileStore::WriteAll(path_, "new");
        ADD_FAILURE() << "the save over a save cut short was not refused";
    } catch (const IOError& error) {
        EXPECT_STREQ(error.what(),
                     ("Could not write the file '" + QDir::toNativeSeparators(path_).toStdString() +
                      "': an earlier save of it was cut short, and what the file held before that save is kept in '" +
                      QDir::toNativeSeparators(*copy).toStdString() + "'; move that file elsewhere, then save again")
                         .c_str());
    }

    EXPECT_EQ(test::BytesOf(path_), left);
    EXPECT_EQ(test::BytesOf(*copy), "old content");
}

}  // namespace
}  // namespace orbalt
