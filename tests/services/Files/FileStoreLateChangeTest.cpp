// A conditional write looks at the file again right before its new content takes the file's
// place: a program that writes the file without its lock (in place, or by putting a new file
// in its place) and lands while the write runs is never overwritten unseen.

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <unistd.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFuture>

#include "services/Files/FileChangedMeanwhile.h"
#include "services/Files/FileStamp.h"
#include "services/Files/FileStatusStamp.h"
#include "services/Files/FileStore.h"
#include "services/Files/FileWriteStream.h"
#include "services/Mvvm/HandedBack.h"
#include "support/Await.h"
#include "support/FileStoreSandbox.h"

namespace orbalt {
namespace {

// How the write puts its content in: by a new file that replaces the old one, or into the
// file itself (it has a second name, which a replacement would part from it).
enum class Way { Replaced, WrittenInto };
// What the write knows of the file: the content read (a list merged and written back), or how
// the file stood (a workspace, too large to read again).
enum class Known { Content, Status };
// What another program does at the last moment before the new content goes in.
enum class Meanwhile { Nothing, WritesInPlace, PutsANewFileInItsPlace, Removes };

struct LateChangeCase {
    const char* Name;
    Way By;
    Known Knows;
    Meanwhile Other;
};

void PrintTo(const LateChangeCase& c, std::ostream* out) { *out << c.Name; }

class FileStoreLateChangeTest : public test::FileStoreSandbox, public testing::WithParamInterface<LateChangeCase> {
protected:
    void Change(Meanwhile other) const
    {
        switch (other) {
        case Meanwhile::Nothing:
            break;
        case Meanwhile::WritesInPlace: {
            // As the sibling programs write: create or truncate, then the content, no lock.
            QFile file(path_);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("theirs");
            break;
        }
        case Meanwhile::PutsANewFileInItsPlace:
            Put(path_ + ".theirs", "theirs");
            ASSERT_EQ(::rename(QFile::encodeName(path_ + ".theirs").constData(), QFile::encodeName(path_).constData()), 0)
                << std::strerror(errno);
            break;
        case Meanwhile::Removes:
            ASSERT_TRUE(QFile::remove(path_));
            break;
        }
    }

    // Writes "ours" as the case says, expecting the file as it was before.
    void Write(Known knows, const FileStamp& content, const std::optional<FileStatusStamp>& status) const
    {
        if (knows == Known::Content) {
            test::Await(FileStore::WriteAllIfUnchangedAsync(path_, "ours", content));
            return;
        }
        FileWriteStream stream(path_, status);
        stream.Write("ou");
        stream.Write("rs");
        HandedBack::Wait(stream.Finish());
    }

    const QString path_ = PathOf("Shared.json");
};

TEST_P(FileStoreLateChangeTest, WritesOnlyOverTheFileAsItWas)
{
    const LateChangeCase& c = GetParam();
    Put(path_, "old");
    const QString second = path_ + ".second-name";
    if (c.By == Way::WrittenInto) {
        ASSERT_EQ(::link(QFile::encodeName(path_).constData(), QFile::encodeName(second).constData()), 0);
    }
    const FileStamp content = FileStamp::Of(QByteArray("old"));
    const std::optional<FileStatusStamp> status = FileStatusStamp::Of(path_);
    ASSERT_TRUE(status);

    int calls = 0;
    auto meanwhile = [&] {
        if (calls++ == 0)
            Change(c.Other);
    };
    if (c.By == Way::Replaced)
        FileStore::SetBeforeReplaceHookForTesting([&](const QString&) { meanwhile(); });
    else
        // Once the old content is kept aside, right before the first byte goes in.
        FileStore::SetStepHookForTesting([&](const QString&, const char* step) {
            if (std::strcmp(step, "kept") == 0)
                meanwhile();
        });

    // A file removed meanwhile holds nothing a write would lose only for a write that knows
    // the file by its status; one over a content read counts the removal as a change.
    const bool written = c.Other == Meanwhile::Nothing || (c.Other == Meanwhile::Removes && c.Knows == Known::Status);
    if (written) {
        Write(c.Knows, content, status);
        EXPECT_EQ(FileStore::ReadAll(path_), QByteArray("ours"));
    } else {
        EXPECT_THROW(Write(c.Knows, content, status), FileChangedMeanwhile);
        EXPECT_EQ(FileStore::ReadAll(path_), c.Other == Meanwhile::Removes ? std::nullopt
                                                                           : std::optional<QByteArray>("theirs"));
    }
    EXPECT_EQ(calls, 1);
    // Nothing of the write is left beside the file: no new file, no copy of the old content.
    QStringList expected;
    if (QFile::exists(path_))
        expected << "Shared.json";
    if (c.By == Way::WrittenInto)
        expected << "Shared.json.second-name";
    EXPECT_EQ(Entries(), expected);
}

// clang-format off
const LateChangeCase LateChanges[] = {
    {"ReplacedContentUnchanged", Way::Replaced, Known::Content, Meanwhile::Nothing},
    {"ReplacedContentWrittenInPlace", Way::Replaced, Known::Content, Meanwhile::WritesInPlace},
    {"ReplacedContentNewFile", Way::Replaced, Known::Content, Meanwhile::PutsANewFileInItsPlace},
    {"ReplacedContentRemoved", Way::Replaced, Known::Content, Meanwhile::Removes},
    {"ReplacedStatusUnchanged", Way::Replaced, Known::Status, Meanwhile::Nothing},
    {"ReplacedStatusWrittenInPlace", Way::Replaced, Known::Status, Meanwhile::WritesInPlace},
    {"ReplacedStatusNewFile", Way::Replaced, Known::Status, Meanwhile::PutsANewFileInItsPlace},
    {"ReplacedStatusRemoved", Way::Replaced, Known::Status, Meanwhile::Removes},
    {"WrittenIntoContentUnchanged", Way::WrittenInto, Known::Content, Meanwhile::Nothing},
    {"WrittenIntoContentWrittenInPlace", Way::WrittenInto, Known::Content, Meanwhile::WritesInPlace},
    {"WrittenIntoContentNewFile", Way::WrittenInto, Known::Content, Meanwhile::PutsANewFileInItsPlace},
    {"WrittenIntoStatusUnchanged", Way::WrittenInto, Known::Status, Meanwhile::Nothing},
    {"WrittenIntoStatusWrittenInPlace", Way::WrittenInto, Known::Status, Meanwhile::WritesInPlace},
    {"WrittenIntoStatusNewFile", Way::WrittenInto, Known::Status, Meanwhile::PutsANewFileInItsPlace},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, FileStoreLateChangeTest, testing::ValuesIn(LateChanges),
                         [](const auto& info) { return std::string(info.param.Name); });

class FileStoreStatusStampTest : public test::FileStoreSandbox, public testing::WithParamInterface<Way> {};

// The stamp a write gives is the file as that write left it: the next write over it goes
// through, whichever way the content went in, and a change made after it does not.
TEST_P(FileStoreStatusStampTest, TheStampAWriteGivesIsTheFileAsItLeftIt)
{
    const QString path = PathOf("Large.orbalt");
    Put(path, "old");
    if (GetParam() == Way::WrittenInto) {
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(path + ".second-name").constData()), 0);
    }
    auto write = [&](const QByteArray& content, std::optional<FileStatusStamp> over) {
        FileWriteStream stream(path, std::move(over));
        stream.Write(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
        return HandedBack::Wait(stream.Finish());
    };

    const FileStatusStamp first = write("first", FileStatusStamp::Of(path));
    const FileStatusStamp second = write("second", first);
    EXPECT_EQ(FileStore::ReadAll(path), QByteArray("second"));

    // Another program writes the same number of bytes into it, a minute later.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write("SECOND");
        file.flush();
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
    EXPECT_THROW(write("third", second), FileChangedMeanwhile);
    EXPECT_EQ(FileStore::ReadAll(path), QByteArray("SECOND"));
}

INSTANTIATE_TEST_SUITE_P(Ways, FileStoreStatusStampTest, testing::Values(Way::Replaced, Way::WrittenInto),
                         [](const auto& info) {
                             return std::string(info.param == Way::Replaced ? "Replaced" : "WrittenInto");
                         });

class FileStoreStampTakenTest : public test::FileStoreSandbox, public testing::WithParamInterface<bool> {};

// Another program writes the file in place the moment the new file is at its name, before the
// save has ended (its folder synced, its leftovers removed): the stamp the save gives was taken
// before, so the next save sees that write and does not go over it.
TEST_P(FileStoreStampTakenTest, AWriteOnceTheNewFileIsAtItsNameIsSeenByTheNextSave)
{
    const bool existed = GetParam();
    const QString path = PathOf("Large.orbalt");
    if (existed)
        Put(path, "old");
    int calls = 0;
    FileStore::SetStepHookForTesting([&](const QString&, const char* step) {
        if (std::strcmp(step, "placed") != 0 || calls++ > 0)
            return;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write("THEIRS");
        file.flush();
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    });
    auto write = [&](const QByteArray& content, std::optional<FileStatusStamp> over) {
        FileWriteStream stream(path, std::move(over));
        stream.Write(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
        return HandedBack::Wait(stream.Finish());
    };

    const FileStatusStamp saved = write("theirs", FileStatusStamp::Of(path));
    FileStore::SetStepHookForTesting({});
    ASSERT_EQ(calls, 1);
    EXPECT_NE(saved, FileStatusStamp::Of(path));
    EXPECT_THROW(write("ours", saved), FileChangedMeanwhile);
    EXPECT_EQ(FileStore::ReadAll(path), QByteArray("THEIRS"));
}

INSTANTIATE_TEST_SUITE_P(Files, FileStoreStampTakenTest, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Replaced" : "Created"); });

class FileStoreNewFileTest : public test::FileStoreSandbox {};

// The file last seen was removed, so the write finds none; another program makes one before
// the new file takes the name: it is not replaced.
TEST_F(FileStoreNewFileTest, AFileMadeMeanwhileWhereNoneWasIsNotReplaced)
{
    const QString path = PathOf("Gone.orbalt");
    Put(path, "old");
    const std::optional<FileStatusStamp> seen = FileStatusStamp::Of(path);
    ASSERT_TRUE(QFile::remove(path));
    int calls = 0;
    FileStore::SetBeforeReplaceHookForTesting([&](const QString&) {
        if (calls++ == 0)
            Put(path, "theirs");
    });
    FileWriteStream stream(path, seen);
    stream.Write("ours");
    EXPECT_THROW(HandedBack::Wait(stream.Finish()), FileChangedMeanwhile);
    EXPECT_EQ(FileStore::ReadAll(path), QByteArray("theirs"));
}

}  // namespace
}  // namespace orbalt
