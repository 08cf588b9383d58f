#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "services/Files/FileChangedMeanwhile.h"
#include "services/Files/FileStamp.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/HandedBack.h"
#include "support/Await.h"

namespace orbalt {
namespace {

std::optional<QByteArray> ContentOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void Put(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

struct MeanwhileCase {
    const char* Name;
    // What the caller read (none: no file), and what the file holds when the write comes
    // (none: no file).
    std::optional<QByteArray> Read;
    std::optional<QByteArray> Meanwhile;
    bool Written;
};

class FileStoreConditionalWriteTest : public testing::TestWithParam<MeanwhileCase> {
protected:
    QTemporaryDir folder_;
};

// The content decides: bytes rewritten as they were changed nothing, while a file created or
// removed since the read did change.
TEST_P(FileStoreConditionalWriteTest, WritesOnlyOverWhatTheCallerRead)
{
    const MeanwhileCase& c = GetParam();
    const QString path = folder_.filePath("NatalRecords.json");
    if (c.Meanwhile)
        Put(path, *c.Meanwhile);

    auto write = FileStore::WriteAllIfUnchangedAsync(path, "[\"mine\"]", FileStamp::Of(c.Read));

    if (c.Written) {
        test::Await(std::move(write));
        EXPECT_EQ(ContentOf(path), QByteArray("[\"mine\"]"));
    } else {
        EXPECT_THROW(test::Await(std::move(write)), FileChangedMeanwhile);
        EXPECT_EQ(ContentOf(path), c.Meanwhile);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileStoreConditionalWriteTest,
    testing::Values(MeanwhileCase{"Unchanged", QByteArray("[\"a\"]"), QByteArray("[\"a\"]"), true},
                    MeanwhileCase{"StillMissing", std::nullopt, std::nullopt, true},
                    MeanwhileCase{"ChangedByAnother", QByteArray("[\"a\"]"), QByteArray("[\"b\"]"), false},
                    MeanwhileCase{"CreatedByAnother", std::nullopt, QByteArray("[\"b\"]"), false},
                    MeanwhileCase{"CreatedEmptyByAnother", std::nullopt, QByteArray(), false},
                    MeanwhileCase{"EmptyThenRemovedByAnother", QByteArray(), std::nullopt, false},
                    MeanwhileCase{"StillEmpty", QByteArray(), QByteArray(), true},
                    MeanwhileCase{"RemovedByAnother", QByteArray("[\"a\"]"), std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The look comes at the write's turn, after the writes asked for before it: one of those
// that changed the file makes it write nothing.
TEST(FileStoreConditionalWriteOrderTest, AnEarlierWriteOfTheFileCountsAsAChange)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Presets.json");
    Put(path, "[1]");
    HandedFuture<FileStatusStamp> earlier = FileStore::StartWrite(path, "[2]");

    EXPECT_THROW(test::Await(FileStore::WriteAllIfUnchangedAsync(path, "[3]", FileStamp::Of(QByteArray("[1]")))),
                 FileChangedMeanwhile);

    HandedBack::Wait(earlier);
    EXPECT_EQ(ContentOf(path), QByteArray("[2]"));
    // Over what the file now holds it writes.
    test::Await(FileStore::WriteAllIfUnchangedAsync(path, "[3]", FileStamp::Of(QByteArray("[2]"))));
    EXPECT_EQ(ContentOf(path), QByteArray("[3]"));
}

}  // namespace
}  // namespace orbalt
