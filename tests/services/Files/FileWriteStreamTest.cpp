#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/Errors.h"
#include "services/Files/FileStore.h"
#include "services/Files/FileWriteStream.h"
#include "services/Mvvm/HandedBack.h"

namespace orbalt {
namespace {

class FileWriteStreamTest : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return folder_.filePath(name); }

    static QByteArray Content(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    static void Put(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir folder_;
};

// More pieces than wait at once, of sizes from nothing to a few hundred kilobytes, land in
// the file in the order they were written, in place of the old content.
TEST_F(FileWriteStreamTest, PiecesLandInTheOrderTheyWereWritten)
{
    const QString path = PathOf("Large.orbalt");
    Put(path, "old content");
    std::string expected;
    {
        FileWriteStream stream(path);
        for (int i = 0; i < 24; ++i) {
            const std::string piece(static_cast<std::size_t>(i * 7919 % 120'000), static_cast<char>('a' + i));
            stream.Write(piece);
            expected += piece;
        }
        HandedBack::Wait(stream.Finish());
    }
    EXPECT_EQ(Content(path), QByteArray::fromStdString(expected));
    EXPECT_EQ(Files(), QStringList{"Large.orbalt"});
}

TEST_F(FileWriteStreamTest, AStreamAbandonedBeforeItsEndLeavesTheOldFileAndNothingElse)
{
    const QString path = PathOf("Large.orbalt");
    Put(path, "old content");
    {
        FileWriteStream stream(path);
        for (int i = 0; i < 8; ++i)
            stream.Write(std::string(100'000, 'n'));
    }
    EXPECT_EQ(Content(path), "old content");
    EXPECT_EQ(Files(), QStringList{"Large.orbalt"});
}

// A write that cannot be made (here: a file where its folder should be) reaches its maker as
// the write's IOError, at a later piece or at the end.
TEST_F(FileWriteStreamTest, AWriteThatFailsGivesItsErrorToTheMaker)
{
    Put(PathOf("blocker"), "a file where a folder should be");
    bool failed = false;
    try {
        FileWriteStream stream(PathOf("blocker/Large.orbalt"));
        for (int i = 0; i < 64; ++i)
            stream.Write(std::string(1000, 'x'));
        HandedBack::Wait(stream.Finish());
    } catch (const IOError&) {
        failed = true;
    }
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace orbalt
