#include "services/Files/StampedFile.h"

#include <chrono>
#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/Errors.h"
#include "services/Files/FileStore.h"
#include "support/Await.h"

namespace orbalt {
namespace {

struct Merged {
    QByteArray Content;
};

// A file read here, then written by another program before this one saves.
class StampedFileTest : public testing::Test {
protected:
    StampedFileTest()
    {
        FileStore::WriteAll(path_, "read");
        test::Await(file_.ReadAsync());
        FileStore::WriteAll(path_, "theirs");
    }
    ~StampedFileTest() override
    {
        FileStore::SetBeforeReplaceHookForTesting({});
        FileStore::SetStepHookForTesting({});
        StampedFile::SetSettleHookForTesting({});
    }
    QByteArray Stored() const { return FileStore::ReadAll(path_).value_or("<missing>"); }
    // Writes the file as the sibling programs do: create or truncate, then the content, no lock.
    void WriteInPlace(const QByteArray& content) const
    {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // A merge that records what it was given and keeps it beside ours; a content that starts
    // with "half" is one it cannot read.
    auto Recording()
    {
        return [this](QByteArray current) -> QCoro::Task<std::optional<Merged>> {
            merged_.push_back(current);
            if (current.startsWith("half"))
                throw std::runtime_error("Unexpected end of the text.");
            co_return Merged{"ours+" + current};
        };
    }

    QTemporaryDir folder_;
    QString path_ = QDir(folder_.path()).filePath("List.json");
    StampedFile file_{path_};
    std::vector<QByteArray> merged_;
};

// A write that comes in while the save merges is merged too, never overwritten unseen.
TEST_F(StampedFileTest, AWriteMadeWhileMergingIsReadAndMergedAgain)
{
    auto merge = [this](QByteArray current) -> QCoro::Task<std::optional<Merged>> {
        merged_.push_back(current);
        if (merged_.size() == 1)
            FileStore::WriteAll(path_, "later");
        co_return Merged{"ours+" + current};
    };
    const std::optional<Merged> result = test::Await(file_.WriteAsync<Merged>("ours", merge));

    EXPECT_EQ(merged_, (std::vector<QByteArray>{"theirs", "later"}));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Content, "ours+later");
    EXPECT_EQ(Stored(), "ours+later");

    // What was written is what the next save compares with: nothing to merge.
    merged_.clear();
    test::Await(file_.WriteAsync<Merged>("again", merge));
    EXPECT_TRUE(merged_.empty());
    EXPECT_EQ(Stored(), "again");
}

TEST_F(StampedFileTest, AFileThatKeepsChangingIsLeftAsItIs)
{
    int calls = 0;
    auto merge = [this, &calls](QByteArray current) -> QCoro::Task<std::optional<Merged>> {
        FileStore::WriteAll(path_, "write " + QByteArray::number(++calls));
        co_return Merged{"ours+" + current};
    };
    try {
        test::Await(file_.WriteAsync<Merged>("ours", merge));
        FAIL() << "the save went through";
    } catch (const IOError& error) {
        EXPECT_TRUE(std::string(error.what()).find("kept changing") != std::string::npos) << error.what();
        EXPECT_TRUE(std::string(error.what()).find("so it was left as it is") != std::string::npos) << error.what();
    }
    EXPECT_EQ(calls, StampedFile::Attempts);
    EXPECT_EQ(Stored(), "write " + QByteArray::number(StampedFile::Attempts));
}

TEST_F(StampedFileTest, AContentThatCannotBeMergedFailsTheSaveAndStays)
{
    auto merge = [](QByteArray) -> QCoro::Task<std::optional<Merged>> {
        throw std::runtime_error("Unexpected character at 3.");
        co_return std::nullopt;
    };
    try {
        test::Await(file_.WriteAsync<Merged>("ours", merge));
        FAIL() << "the save went through";
    } catch (const IOError& error) {
        const std::string message = error.what();
        EXPECT_TRUE(message.find("Another program changed the file '" + QDir::toNativeSeparators(path_).toStdString() +
                                 "' after this program read it, and its content cannot be read, so it was left as "
                                 "it is: Unexpected character at 3.") != std::string::npos)
            << message;
    }
    EXPECT_EQ(Stored(), "theirs");
}

// A content that holds nothing to keep (the JSON null) and a file removed meanwhile are written over.
TEST_F(StampedFileTest, NothingToKeepThereWritesOurs)
{
    auto merge = [this](QByteArray current) -> QCoro::Task<std::optional<Merged>> {
        merged_.push_back(current);
        co_return std::nullopt;
    };
    EXPECT_FALSE(test::Await(file_.WriteAsync<Merged>("ours", merge)));
    EXPECT_EQ(Stored(), "ours");

    QFile::remove(path_);
    EXPECT_FALSE(test::Await(file_.WriteAsync<Merged>("again", merge)));
    EXPECT_EQ(Stored(), "again");
    EXPECT_EQ(merged_, (std::vector<QByteArray>{"theirs"}));
}

// How the save puts its content in: by a new file that replaces the old one, or into the file
// itself (it has a second name, which a replacement would part from it).
class StampedFileLateWriteTest : public StampedFileTest, public testing::WithParamInterface<bool> {};

// A sibling writes the file in place in the last moment before this save's content takes its
// place: the save reads and merges again, and the sibling's content is in what is written.
TEST_P(StampedFileLateWriteTest, AWriteInPlaceInTheLastMomentIsMergedToo)
{
    const bool writtenInto = GetParam();
    const QByteArray second = QFile::encodeName(path_ + ".second-name");
    if (writtenInto) {
        ASSERT_EQ(::link(QFile::encodeName(path_).constData(), second.constData()), 0);
    }
    int calls = 0;
    auto sibling = [&] {
        if (calls++ == 0)
            WriteInPlace("sibling");
    };
    if (writtenInto)
        FileStore::SetStepHookForTesting([&](const QString&, const char* step) {
            if (std::strcmp(step, "kept") == 0)
                sibling();
        });
    else
        FileStore::SetBeforeReplaceHookForTesting([&](const QString&) { sibling(); });

    const std::optional<Merged> result = test::Await(file_.WriteAsync<Merged>("ours", Recording()));

    EXPECT_EQ(merged_, (std::vector<QByteArray>{"theirs", "sibling"}));
    ASSERT_TRUE(result);
    EXPECT_EQ(Stored(), "ours+sibling");
    ::unlink(second.constData());
}

INSTANTIATE_TEST_SUITE_P(Ways, StampedFileLateWriteTest, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "WrittenInto" : "Replaced"); });

// A sibling writes the file in place as the sibling programs do: it truncates it, stalls for
// longer than a moment (another process busy, a slow disk), then writes its content whole. A
// save that meets the file empty meanwhile waits for that content and takes it in.
TEST_F(StampedFileTest, AFileASiblingTruncatedAndStallsOnIsWaitedFor)
{
    WriteInPlace("");
    std::thread sibling([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        QFile file(path_);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write("theirs, whole");
    });
    const std::optional<Merged> result = test::Await(file_.WriteAsync<Merged>("ours", Recording()));
    sibling.join();

    EXPECT_EQ(merged_, (std::vector<QByteArray>{"theirs, whole"}));
    ASSERT_TRUE(result);
    EXPECT_EQ(Stored(), "ours+theirs, whole");
    EXPECT_EQ(file_.ReplacedNotice(), QString());
}

// A save meets the file as a sibling left it halfway through its write: truncated, or with only
// part of its content. It reads the file again after a moment, and merges what the sibling
// wrote once it is whole; only a file that stays so counts as emptied, or as unreadable.
struct SettleCase {
    const char* Name;
    // What the save meets, and what the file holds after each wait (none: it stays as it is).
    QByteArray Met;
    std::vector<QByteArray> Later;
    // The contents merged, what is stored in the end, and whether the save fails.
    std::vector<QByteArray> MergedContents;
    QByteArray Stored;
    bool Fails;
};

void PrintTo(const SettleCase& c, std::ostream* out) { *out << c.Name; }

class StampedFileSettleTest : public StampedFileTest, public testing::WithParamInterface<SettleCase> {};

TEST_P(StampedFileSettleTest, AFileMetHalfWrittenIsReadAgainBeforeItCounts)
{
    const SettleCase& c = GetParam();
    WriteInPlace(c.Met);
    int waits = 0;
    StampedFile::SetSettleHookForTesting([&](const QString& path) {
        EXPECT_EQ(path, path_);
        if (static_cast<std::size_t>(waits) < c.Later.size())
            WriteInPlace(c.Later[static_cast<std::size_t>(waits)]);
        ++waits;
    });

    if (c.Fails)
        EXPECT_THROW(test::Await(file_.WriteAsync<Merged>("ours", Recording())), IOError);
    else
        test::Await(file_.WriteAsync<Merged>("ours", Recording()));

    EXPECT_EQ(merged_, c.MergedContents);
    EXPECT_EQ(Stored(), c.Stored);
    if (c.Later.empty()) {
        EXPECT_EQ(waits, StampedFile::SettleLooks - 1);
    }
}

// What a sibling leaves after each look: empty for `looks` looks, then its whole content.
std::vector<QByteArray> StalledThenWhole(std::size_t looks)
{
    std::vector<QByteArray> later(looks, QByteArray(""));
    later.push_back("theirs, whole");
    return later;
}

// clang-format off
const SettleCase Settles[] = {
    {"TruncatedThenWritten", "", {"theirs, whole"}, {"theirs, whole"}, "ours+theirs, whole", false},
    {"TruncatedThenWrittenSlowly", "", {"", "", "theirs, whole"}, {"theirs, whole"}, "ours+theirs, whole", false},
    {"HalfWrittenThenWhole", "half of th", {"theirs, whole"}, {"half of th", "theirs, whole"}, "ours+theirs, whole", false},
    // A sibling that truncates, then stalls for half a second before it writes (ten looks).
    {"TruncatedThenWrittenAfterAStall", "", StalledThenWhole(10), {"theirs, whole"}, "ours+theirs, whole", false},
    {"EmptiedForGood", "", {}, {}, "ours", false},
    {"HalfWrittenForGood", "half of th", {}, std::vector<QByteArray>(StampedFile::SettleLooks, "half of th"), "half of th", true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, StampedFileSettleTest, testing::ValuesIn(Settles),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
