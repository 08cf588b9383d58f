// Only regular files are read and written: a pipe, a device or a folder where a file should be
// is refused at once, naming it, and never waited on (a pipe opened the usual way waits for a
// writer, perhaps for good) nor replaced.

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/Errors.h"
#include "services/Files/FileStore.h"
#include "services/Files/FileWriteStream.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"
#include "support/Await.h"
#include "support/FileStoreSandbox.h"

namespace orbalt {
namespace {

struct NotAFileCase {
    const char* Name;
    // Makes the entry at the path.
    std::function<bool(const QString& path)> Make;
    const char* Reason;
};

void PrintTo(const NotAFileCase& c, std::ostream* out) { *out << c.Name; }

bool MakePipe(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }
bool MakeDeviceLink(const QString& path) { return QFile::link(QStringLiteral("/dev/null"), path); }
bool MakeFolder(const QString& path) { return QDir().mkpath(path); }

const NotAFileCase Pipe{"NamedPipe", MakePipe, "it is a named pipe, not a regular file"};
const NotAFileCase Folder{"Folder", MakeFolder, "it is a folder, not a regular file"};
// Read only: a write that went wrong there would replace the system's own.
const NotAFileCase Device{"LinkToADevice", MakeDeviceLink, "it is a device, not a regular file"};

class FileStoreNotAFileTest : public test::FileStoreSandbox, public testing::WithParamInterface<NotAFileCase> {
protected:
    // The message of the IOError `action` ends with, on a thread of its own, so that a read
    // that waits shows as this test hanging.
    static std::string ErrorOf(std::function<void()> action)
    {
        try {
            test::Await(HandedBack::Await(Background::Run([action] {
                action();
                return true;
            })));
        } catch (const IOError& error) {
            return error.what();
        }
        return "no error";
    }

    static std::string Expected(const char* verb, const QString& path, const char* reason)
    {
        return std::string("Could not ") + verb + " the file '" + QDir::toNativeSeparators(path).toStdString() +
               "': " + reason;
    }

    const QString path_ = PathOf("pipe.orbalt");
};

TEST_P(FileStoreNotAFileTest, IsRefusedAtOnceForAReadNamingIt)
{
    ASSERT_TRUE(GetParam().Make(path_));
    const std::string expected = Expected("read", path_, GetParam().Reason);

    EXPECT_EQ(ErrorOf([this] { FileStore::ReadAll(path_); }), expected);
    EXPECT_EQ(ErrorOf([this] { FileStore::ReadAllInPages(path_); }), expected);
    try {
        test::Await(FileStore::ReadAllAsync(path_));
        ADD_FAILURE() << "read";
    } catch (const IOError& error) {
        EXPECT_EQ(error.what(), expected);
    }
}

class FileStoreNotAFileWriteTest : public FileStoreNotAFileTest {};

TEST_P(FileStoreNotAFileWriteTest, IsNeitherReplacedNorWrittenInto)
{
    ASSERT_TRUE(GetParam().Make(path_));
    const std::string expected = Expected("write", path_, GetParam().Reason);
    struct stat before {};
    ASSERT_EQ(::lstat(QFile::encodeName(path_).constData(), &before), 0);

    EXPECT_EQ(ErrorOf([this] { FileStore::WriteAll(path_, "{}"); }), expected);
    EXPECT_EQ(ErrorOf([this] {
                  FileWriteStream stream(path_);
                  stream.Write("{}");
                  HandedBack::Wait(stream.Finish());
              }),
              expected);

    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(path_).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(Entries(), QStringList{"pipe.orbalt"});
}

INSTANTIATE_TEST_SUITE_P(Entries, FileStoreNotAFileTest, testing::Values(Pipe, Folder, Device),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(Entries, FileStoreNotAFileWriteTest, testing::Values(Pipe, Folder),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
