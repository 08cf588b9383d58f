// A write that waits for another program's lock on its file holds no other file's write,
// however many files wait and however few cores the machine has.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QThread>

#include "services/Files/FileStore.h"
#include "services/Mvvm/HandedBack.h"
#include "support/FileStoreSandbox.h"
#include "support/ReadOnlyFile.h"

namespace orbalt {
namespace {

class FileStoreWritesApartTest : public test::FileStoreSandbox {
protected:
    void TearDown() override
    {
        // Another program lets go: the waiting writes go on.
        for (int handle : locks_)
            ::close(handle);
        for (const HandedFuture<FileStatusStamp>& write : waiting_)
            HandedBack::Wait(write);
        test::FileStoreSandbox::TearDown();
    }

    // Another program holds the file's lock while this program saves it.
    void SaveWhileAnotherProgramHoldsIt(const QString& path)
    {
        Put(path, "[]");
        const int handle = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(handle, 0) << std::strerror(errno);
        locks_.push_back(handle);
        ASSERT_EQ(::flock(handle, LOCK_EX), 0);
        waiting_.push_back(FileStore::StartWrite(path, "[1]"));
    }

    std::vector<int> locks_;
    std::vector<HandedFuture<FileStatusStamp>> waiting_;
};

TEST_F(FileStoreWritesApartTest, AnotherFilesWriteLandsWhileFilesWaitForAnotherProgramsLock)
{
    // At least as many waiting files as the machine has cores: a write pool sized by the cores
    // would have every thread waiting.
    const int held = std::max(2, QThread::idealThreadCount());
    for (int index = 0; index < held; ++index)
        SaveWhileAnotherProgramHoldsIt(PathOf(QStringLiteral("Held%1.json").arg(index)));

    FileStore::WriteAll(PathOf("Presets.json"), "[2]");

    EXPECT_EQ(test::BytesOf(PathOf("Presets.json")), QByteArray("[2]"));
    // The others still wait for their locks, which are still held.
    for (int index = 0; index < held; ++index)
        EXPECT_FALSE(waiting_[index].IsFinished()) << "file " << index;
}

}  // namespace
}  // namespace orbalt
