// A save that waits for another program (which holds the file's lock, or left the file half
// written) says for as long as it waits which file it waits for, and says no more once it is
// done: the status bar never shows "Ready" over a wait, nor a wait that ended.

#include <atomic>
#include <cstring>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>

#include "services/Files/FileStore.h"
#include "services/Files/StampedFile.h"
#include "services/Mvvm/WaitsUnderway.h"
#include "support/Await.h"
#include "support/FileStoreSandbox.h"

namespace orbalt {
namespace {

struct Merged {
    QByteArray Content;
};

// What holds the save up: the file's lock, held by another program; the file, which another
// program truncated and has not written yet (the save met it first missing, or holding content).
enum class HeldBy { TheLock, AHalfWrittenFileFirstMissing, AHalfWrittenFileFirstRead };

struct WaitCase {
    const char* Name;
    HeldBy What;
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.Name; }

class SaveWaitSaysWhatItWaitsFor : public test::FileStoreSandbox, public testing::WithParamInterface<WaitCase> {
protected:
    void SetUp() override
    {
        previous_ = WaitsUnderway::SetHandler([this](const QString& text) {
            std::lock_guard lock(mutex_);
            said_.append(text);
        });
    }
    void TearDown() override
    {
        WaitsUnderway::SetHandler(std::move(previous_));
        StampedFile::SetSettleHookForTesting({});
        test::FileStoreSandbox::TearDown();
    }

    QStringList Said()
    {
        std::lock_guard lock(mutex_);
        return said_;
    }

    const QString path_ = PathOf("Locations.json");
    WaitsUnderway::Handler previous_;
    std::mutex mutex_;
    QStringList said_;
};

TEST_P(SaveWaitSaysWhatItWaitsFor, WhileItWaits)
{
    const WaitCase& c = GetParam();
    if (c.What != HeldBy::AHalfWrittenFileFirstMissing)
        Put(path_, "[\"read\"]");
    StampedFile file(path_);
    test::Await(file.ReadAsync());
    const QString waiting = QStringLiteral("Waiting for \u201CLocations.json\u201D");
    // What the status bar says when the other program is done.
    QStringList whenDone;
    int other = -1;
    std::atomic<bool> released = false;
    if (c.What == HeldBy::TheLock) {
        other = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, LOCK_EX), 0);
        FileStore::SetStepHookForTesting([&](const QString&, const char* step) {
            if (std::strcmp(step, "waiting") != 0 || released.exchange(true))
                return;
            whenDone = Said();
            ::close(other);
        });
    } else {
        Put(path_, "");
        StampedFile::SetSettleHookForTesting([&](const QString&) {
            if (released.exchange(true))
                return;
            whenDone = Said();
            Put(path_, "[\"theirs\"]");
        });
    }
    auto merge = [](QByteArray current) -> QCoro::Task<std::optional<Merged>> { co_return Merged{current + "+ours"}; };

    test::Await(file.WriteAsync<Merged>("[\"ours\"]", merge));

    EXPECT_EQ(whenDone, QStringList{waiting});
    EXPECT_EQ(Said(), (QStringList{waiting, QString()}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveWaitSaysWhatItWaitsFor,
                         testing::Values(WaitCase{"TheLock", HeldBy::TheLock},
                                         WaitCase{"AHalfWrittenFileFirstMissing", HeldBy::AHalfWrittenFileFirstMissing},
                                         WaitCase{"AHalfWrittenFileFirstRead", HeldBy::AHalfWrittenFileFirstRead}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
