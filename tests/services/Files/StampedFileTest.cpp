#include "services/Files/StampedFile.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
    QByteArray Stored() const { return FileStore::ReadAll(path_).value_or("<missing>"); }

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

}  // namespace
}  // namespace orbalt
