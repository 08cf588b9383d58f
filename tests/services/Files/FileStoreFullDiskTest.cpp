// A save onto a full disk says so, whichever way the file is written, and leaves the file as
// it was with nothing beside it. The full disk is a small memory file system mounted for the
// test, which needs the administrator.

#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/Errors.h"
#include "services/Files/FileStore.h"
#include "services/Files/FileWriteStream.h"
#include "services/Mvvm/HandedBack.h"
#include "support/ReadOnlyFile.h"

namespace orbalt {
namespace {

// Larger than the file system holds.
constexpr std::size_t ContentSize = 1 << 20;

struct FullDiskCase {
    const char* Name;
    // A second name for the file, so that it is written into instead of replaced.
    bool HardLinked;
    void (*Save)(const QString& path);
};

void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.Name; }

void SaveWhole(const QString& path) { FileStore::WriteAll(path, QByteArray(ContentSize, 'x')); }

void SaveInPieces(const QString& path)
{
    FileWriteStream stream(path);
    for (std::size_t written = 0; written < ContentSize; written += 256 * 1024)
        stream.Write(std::string(256 * 1024, 'x'));
    HandedBack::Wait(stream.Finish());
}

class FileStoreFullDiskTest : public testing::TestWithParam<FullDiskCase> {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "mounting a small file system needs the administrator";
        if (::mount("orbalt-full-disk", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "could not mount a small file system: " << std::strerror(errno);
        mounted_ = true;
    }

    void TearDown() override
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }

    QTemporaryDir folder_;
    bool mounted_ = false;
};

TEST_P(FileStoreFullDiskTest, ASaveOntoAFullDiskNamesTheCause)
{
    const QString path = folder_.filePath(QStringLiteral("ws.orbalt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old content");
    }
    QStringList expected{"ws.orbalt"};
    if (GetParam().HardLinked) {
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(path + ".also").constData()), 0);
        expected << "ws.orbalt.also";
    }

    try {
        GetParam().Save(path);
        ADD_FAILURE() << "the save onto a full disk did not fail";
    } catch (const IOError& error) {
        EXPECT_STREQ(error.what(), ("Could not write the file '" + QDir::toNativeSeparators(path).toStdString() +
                                    "': " + std::strerror(ENOSPC))
                                       .c_str());
    }

    EXPECT_EQ(test::BytesOf(path), QByteArray("old content"));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

INSTANTIATE_TEST_SUITE_P(Ways, FileStoreFullDiskTest,
                         testing::Values(FullDiskCase{"Whole", false, SaveWhole},
                                         FullDiskCase{"InPieces", false, SaveInPieces},
                                         FullDiskCase{"WholeIntoTheFile", true, SaveWhole},
                                         FullDiskCase{"InPiecesIntoTheFile", true, SaveInPieces}),
                         [](const testing::TestParamInfo<FullDiskCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
