// Only regular files are read and written: a pipe, a device or a folder where a file should be
// is refused at once, naming it, and never waited on (a pipe opened the usual way waits for a
// writer, perhaps for good) nor replaced.

#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/Errors.h"
#include "services/Files/FileChangedMeanwhile.h"
#include "services/Files/FileStamp.h"
#include "services/Files/FileStatusStamp.h"
#include "services/Files/FileStore.h"
#include "services/Files/FileWriteLock.h"
#include "services/Files/FileWriteStream.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/FileStoreSandbox.h"
#include "support/NonFileEntry.h"
#include "support/ReadOnlyFile.h"

namespace orbalt {
namespace {

struct NotAFileCase {
    const char* Name;
    // Makes the entry at the path.
    std::function<bool(const QString& path)> Make;
    const char* Reason;
};

void PrintTo(const NotAFileCase& c, std::ostream* out) { *out << c.Name; }

using test::MakeFolder;
using test::MakePipe;
using test::MakeSocket;

bool MakeDeviceLink(const QString& path) { return QFile::link(QStringLiteral("/dev/null"), path); }
// A device of its own (the one /dev/null is), which only the administrator may make.
bool MakeDevice(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}
bool MakeLinkToAPipe(const QString& path)
{
    return MakePipe(path + ".pipe") && QFile::link(QFileInfo(path + ".pipe").fileName(), path);
}

const NotAFileCase Pipe{"NamedPipe", MakePipe, "it is a named pipe, not a regular file"};
const NotAFileCase Folder{"Folder", MakeFolder, "it is a folder, not a regular file"};
// Read only: a write that went wrong there would replace the system's own.
const NotAFileCase DeviceLink{"LinkToADevice", MakeDeviceLink, "it is a device, not a regular file"};
const NotAFileCase Socket{"Socket", MakeSocket, "it is a socket, not a regular file"};
const NotAFileCase Device{"Device", MakeDevice, "it is a device, not a regular file"};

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

INSTANTIATE_TEST_SUITE_P(Entries, FileStoreNotAFileTest, testing::Values(Pipe, Folder, DeviceLink, Socket),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(Entries, FileStoreNotAFileWriteTest, testing::Values(Pipe, Folder, Socket),
                         [](const auto& info) { return std::string(info.param.Name); });

// What is no file when the write takes the file's lock (put there since the write looked at
// it) is refused under the lock, naming it, never taken for a file held.
class FileWriteLockNotAFileTest : public FileStoreNotAFileTest {};

TEST_P(FileWriteLockNotAFileTest, IsRefusedNamingIt)
{
    if (!GetParam().Make(path_))
        GTEST_SKIP() << "could not make " << GetParam().Name << " here (a device needs the administrator)";
    FileWriteLock lock;
    EXPECT_EQ(lock.Take(path_, {}), FileWriteLock::Taken::Refused);
    EXPECT_EQ(lock.Why().toStdString(), GetParam().Reason);
}

INSTANTIATE_TEST_SUITE_P(Entries, FileWriteLockNotAFileTest, testing::Values(Pipe, Folder, Socket, Device),
                         [](const auto& info) { return std::string(info.param.Name); });

struct LateNotAFileCase {
    const char* Name;
    NotAFileCase Entry;
    // Whether a file was there when the write began (else the write makes one).
    bool FileThere;
    // Whether it goes into the file itself (the file has a second name).
    bool WrittenInto;
};

void PrintTo(const LateNotAFileCase& c, std::ostream* out) { *out << c.Name; }

class FileStoreLateNotAFileCaseTest : public test::FileStoreSandbox,
                                      public testing::WithParamInterface<LateNotAFileCase> {};

// Another program puts a pipe, a socket or a folder at the name while the write runs, without
// the lock, right before the new content would take the name: it is neither replaced nor
// written into, and the write fails naming what is there.
TEST_P(FileStoreLateNotAFileCaseTest, IsNeitherReplacedNorWrittenInto)
{
    const LateNotAFileCase& c = GetParam();
    const QString path = PathOf("Settings.json");
    if (c.FileThere)
        Put(path, "old");
    if (c.WrittenInto) {
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(PathOf("Also.json")).constData()), 0);
    }
    int calls = 0;
    FileStore::SetBeforeReplaceHookForTesting([&](const QString&) {
        if (calls++ > 0)
            return;
        QFile::remove(path);
        ASSERT_TRUE(c.Entry.Make(path));
    });

    std::string error;
    try {
        FileStore::WriteAll(path, "new");
    } catch (const IOError& failure) {
        error = failure.what();
    }

    EXPECT_EQ(calls, 1);
    EXPECT_NE(error.find(c.Entry.Reason), std::string::npos) << error;
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_FALSE(S_ISREG(status.st_mode));
    for (const QString& name : Entries())
        EXPECT_FALSE(name.contains(QStringLiteral(".orbalt-"))) << name.toStdString();
    if (c.WrittenInto) {
        EXPECT_EQ(test::BytesOf(PathOf("Also.json")), QByteArray("old"));
    }
}

// clang-format off
const LateNotAFileCase LateNotAFiles[] = {
    {"PipeOverAFile", Pipe, true, false},
    {"SocketOverAFile", Socket, true, false},
    {"FolderOverAFile", Folder, true, false},
    {"PipeWhereNoneWas", Pipe, false, false},
    {"SocketWhereNoneWas", Socket, false, false},
    {"FolderWhereNoneWas", Folder, false, false},
    {"PipeOverAFileWrittenInto", Pipe, true, true},
    {"SocketOverAFileWrittenInto", Socket, true, true},
    {"FolderOverAFileWrittenInto", Folder, true, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, FileStoreLateNotAFileCaseTest, testing::ValuesIn(LateNotAFiles),
                         [](const auto& info) { return std::string(info.param.Name); });

// How a write that writes only over what it last saw knows the file.
enum class Condition { Content, Status };

struct LateNotAFileOverASeenFileCase {
    const char* Name;
    NotAFileCase Entry;
    Condition Known;
    bool WrittenInto;
};

void PrintTo(const LateNotAFileOverASeenFileCase& c, std::ostream* out) { *out << c.Name; }

class FileStoreLateNotAFileOverASeenFileTest : public test::FileStoreSandbox,
                                               public testing::WithParamInterface<LateNotAFileOverASeenFileCase> {};

// Another program puts a pipe, a socket or a folder at the name of a file a write was to write
// only over what it last saw (a list read and merged, a workspace), while the write runs: it
// is named as what it is, never told as a change to ask the user about (no question could let
// a save replace it), and stays.
TEST_P(FileStoreLateNotAFileOverASeenFileTest, IsNamedNotToldAsAChange)
{
    const LateNotAFileOverASeenFileCase& c = GetParam();
    const QString path = PathOf("Shared.orbalt");
    Put(path, "old");
    if (c.WrittenInto) {
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(PathOf("Also.orbalt")).constData()), 0);
    }
    const FileStamp content = FileStamp::Of(QByteArray("old"));
    const std::optional<FileStatusStamp> status = FileStatusStamp::Of(path);
    ASSERT_TRUE(status.has_value());
    int calls = 0;
    auto replace = [&] {
        if (calls++ > 0)
            return;
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(c.Entry.Make(path));
    };
    // Right before the new content would take the name, or, written into, before its first byte.
    if (c.WrittenInto)
        FileStore::SetStepHookForTesting([&](const QString&, const char* step) {
            if (std::strcmp(step, "kept") == 0)
                replace();
        });
    else
        FileStore::SetBeforeReplaceHookForTesting([&](const QString&) { replace(); });

    std::string error = "no error";
    bool toldAsAChange = false;
    try {
        if (c.Known == Condition::Content) {
            test::Await(FileStore::WriteAllIfUnchangedAsync(path, "new", content));
        } else {
            FileWriteStream stream(path, *status);
            stream.Write("new");
            HandedBack::Wait(stream.Finish());
        }
    } catch (const FileChangedMeanwhile& changed) {
        toldAsAChange = true;
        error = changed.what();
    } catch (const IOError& failure) {
        error = failure.what();
    }

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(toldAsAChange) << error;
    EXPECT_EQ(error.rfind("Could not write the file '" + QDir::toNativeSeparators(path).toStdString() + "': ", 0), 0u)
        << error;
    EXPECT_NE(error.find(c.Entry.Reason), std::string::npos) << error;
    struct stat entry {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &entry), 0);
    EXPECT_FALSE(S_ISREG(entry.st_mode));
    for (const QString& name : Entries())
        EXPECT_FALSE(name.contains(QStringLiteral(".orbalt-"))) << name.toStdString();
    if (c.WrittenInto) {
        EXPECT_EQ(test::BytesOf(PathOf("Also.orbalt")), QByteArray("old"));
    }
}

// clang-format off
const LateNotAFileOverASeenFileCase LateNotAFilesOverSeenFiles[] = {
    {"PipeOverAFileReadWhole", Pipe, Condition::Content, false},
    {"SocketOverAFileReadWhole", Socket, Condition::Content, false},
    {"FolderOverAFileReadWhole", Folder, Condition::Content, false},
    {"PipeOverAStreamedFile", Pipe, Condition::Status, false},
    {"SocketOverAStreamedFile", Socket, Condition::Status, false},
    {"FolderOverAStreamedFile", Folder, Condition::Status, false},
    {"PipeOverAFileReadWholeWrittenInto", Pipe, Condition::Content, true},
    {"PipeOverAStreamedFileWrittenInto", Pipe, Condition::Status, true},
    {"FolderOverAStreamedFileWrittenInto", Folder, Condition::Status, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, FileStoreLateNotAFileOverASeenFileTest, testing::ValuesIn(LateNotAFilesOverSeenFiles),
                         [](const auto& info) { return std::string(info.param.Name); });

// A file that could not be read is moved aside only when it is a file: a pipe, a socket, a
// device or a folder where the settings or a presets file should be stays where it is,
// untouched; the user is told what it is, and no later save replaces it.
class FileStoreSetAsideNotAFileTest : public FileStoreNotAFileTest {};

TEST_P(FileStoreSetAsideNotAFileTest, IsLeftAloneNamingIt)
{
    if (!GetParam().Make(path_))
        GTEST_SKIP() << "could not make " << GetParam().Name << " here (a device needs the administrator)";
    struct stat before {};
    ASSERT_EQ(::lstat(QFile::encodeName(path_).constData(), &before), 0);
    const QStringList entries = Entries();
    test::ErrorSinkRecorder errors;
    const std::string reason = ErrorOf([this] { FileStore::ReadAll(path_); });

    EXPECT_EQ(FileStore::SetAside(path_, QString::fromStdString(reason)), std::nullopt);

    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(path_).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(Entries(), entries);
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_TRUE(errors.Errors()[0].Message.contains(QString::fromLatin1(GetParam().Reason)))
        << errors.Errors()[0].Message.toStdString();
    EXPECT_TRUE(errors.Errors()[0].Message.contains(QStringLiteral("It is left unchanged")))
        << errors.Errors()[0].Message.toStdString();
    EXPECT_THROW(FileStore::WriteAll(path_, "{}"), IOError);
    EXPECT_EQ(Entries(), entries);
}

const NotAFileCase LinkToAPipe{"LinkToAPipe", MakeLinkToAPipe, "it is a named pipe, not a regular file"};

INSTANTIATE_TEST_SUITE_P(Entries, FileStoreSetAsideNotAFileTest,
                         testing::Values(Pipe, Folder, Socket, Device, DeviceLink, LinkToAPipe),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
