// One write of a file at a time, known by the file and not by how its path is spelled, and
// kept apart from another program's write by the file's lock.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "base/Errors.h"
#include "services/Files/FileChangedMeanwhile.h"
#include "services/Files/FileStamp.h"
#include "services/Files/FileStore.h"
#include "support/Await.h"
#include "support/HangGuard.h"
#include "support/FileStoreSandbox.h"
#include "support/ReadOnlyFile.h"

namespace orbalt {
namespace {

class FileStoreLockTest : public test::FileStoreSandbox {
protected:
    // Reports, on the writer's thread, each time a write finds the file held by another.
    void CountWaits()
    {
        FileStore::SetStepHookForTesting([this](const QString&, const char* step) {
            if (std::strcmp(step, "waiting") == 0)
                ++waits_;
        });
    }

    // Waits on the calling thread until a write has found the file held.
    void UntilAWriteWaits() const
    {
        const auto limit = std::chrono::steady_clock::now() + test::HangLimit;
        while (waits_ == 0) {
            if (std::chrono::steady_clock::now() > limit)
                test::AbortHungTest("the second write to wait for the first");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    const QString path_ = PathOf("Workspace.orbalt");
    std::atomic<int> waits_{0};
};

struct NameCase {
    const char* Name;
    // The second name the file is saved through, and the symbolic link made for it (none: no
    // link) with its text.
    const char* Second;
    const char* Link;
    const char* LinkText;
    // Whether the file has a second hard name, so that both saves write into it.
    bool WrittenInto;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.Name; }

class FileStoreTwoNamesTest : public FileStoreLockTest, public testing::WithParamInterface<NameCase> {};

// A long save through one name is just before its last step when a short save through another
// name of the same file starts: the second waits for the first, then writes the whole file,
// and neither mistakes the other for a save cut short.
TEST_P(FileStoreTwoNamesTest, TwoSavesThroughTwoNamesOfOneFileDoNotMix)
{
    const NameCase& c = GetParam();
    Put(path_, "old content");
    const QString second = PathOf(QString::fromLatin1(c.Second));
    if (c.Link) {
        ASSERT_EQ(::symlink(c.LinkText, QFile::encodeName(PathOf(c.Link)).constData()), 0);
    }
    if (c.WrittenInto) {
        ASSERT_EQ(::link(QFile::encodeName(path_).constData(), QFile::encodeName(PathOf("Also.orbalt")).constData()),
                  0);
    }
    CountWaits();
    HandedFuture<FileStatusStamp> shortSave;
    std::atomic<bool> first{true};
    FileStore::SetBeforeReplaceHookForTesting([&](const QString&) {
        if (!first.exchange(false))
            return;
        shortSave = FileStore::StartWrite(second, "BB");
        UntilAWriteWaits();
    });

    FileStore::WriteAll(path_, QByteArray(1 << 20, 'A'));
    test::Await(shortSave);

    EXPECT_EQ(test::BytesOf(path_), QByteArray("BB"));
    EXPECT_FALSE(FileStore::CopyLeftByASaveCutShort(path_).has_value());
    QStringList expected{"Workspace.orbalt"};
    if (c.WrittenInto)
        expected.prepend("Also.orbalt");
    if (c.Link)
        expected << c.Link;
    expected.sort();
    EXPECT_EQ(Entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileStoreTwoNamesTest,
    testing::Values(NameCase{"AHardLink", "Also.orbalt", nullptr, nullptr, true},
                    NameCase{"ASymbolicLinkToAFileWrittenInto", "Link.orbalt", "Link.orbalt", "Workspace.orbalt", true},
                    NameCase{"ASymbolicLinkToAFileReplaced", "Link.orbalt", "Link.orbalt", "Workspace.orbalt", false},
                    NameCase{"AFolderReachedThroughALink", "Here/Workspace.orbalt", "Here", ".", false}),
    [](const auto& info) { return std::string(info.param.Name); });

struct OtherProgramCase {
    const char* Name;
    bool Conditional;
};

class FileStoreOtherProgramTest : public FileStoreLockTest, public testing::WithParamInterface<OtherProgramCase> {};

// Another program holds the file's lock while it writes the file: the save waits for it and
// then writes the whole file; a save that was to write only over what it had read finds what
// the other program wrote and writes nothing.
TEST_P(FileStoreOtherProgramTest, ASaveWaitsForAnotherProgramThatHoldsTheFile)
{
    Put(path_, "old content");
    const int other = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0) << std::strerror(errno);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    std::atomic<bool> released{false};
    FileStore::SetStepHookForTesting([&](const QString&, const char* step) {
        if (std::strcmp(step, "waiting") != 0 || released.exchange(true))
            return;
        // What the other program writes while it holds the file; then it lets go.
        EXPECT_EQ(::ftruncate(other, 0), 0);
        EXPECT_EQ(::pwrite(other, "theirs", 6, 0), 6);
        ::close(other);
    });

    if (GetParam().Conditional) {
        EXPECT_THROW(test::Await(FileStore::WriteAllIfUnchangedAsync(path_, "mine", FileStamp::Of(QByteArray("old content")))),
                     FileChangedMeanwhile);
        EXPECT_EQ(test::BytesOf(path_), QByteArray("theirs"));
    } else {
        FileStore::WriteAll(path_, "mine");
        EXPECT_EQ(test::BytesOf(path_), QByteArray("mine"));
    }
    EXPECT_TRUE(released);
}

INSTANTIATE_TEST_SUITE_P(Writes, FileStoreOtherProgramTest,
                         testing::Values(OtherProgramCase{"Whole", false}, OtherProgramCase{"OnlyIfUnchanged", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
