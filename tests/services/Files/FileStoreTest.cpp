#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include "base/Errors.h"
#include "services/Files/FileStore.h"
#include "services/Files/FileWriteStream.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/FileStoreSandbox.h"
#include "support/ReadOnlyFile.h"
#include "support/SaveCutShort.h"

namespace orbalt {
namespace {

class FileStoreTest : public test::FileStoreSandbox {
protected:
    static QByteArray Content(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
};

TEST_F(FileStoreTest, AMissingFileReadsAsNoContentAndAnEmptyFileAsEmptyContent)
{
    EXPECT_FALSE(test::Await(FileStore::ReadAllAsync(PathOf("missing.json"))).has_value());

    Put(PathOf("empty.json"), "");
    std::optional<QByteArray> empty = FileStore::ReadAll(PathOf("empty.json"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
}

TEST_F(FileStoreTest, AWriteCreatesTheFolderAndReadsBackByteForByte)
{
    QString path = PathOf("Orbalt/Nested/RecentFiles.json");
    QByteArray bytes("[\r\n  {\r\n    \"FilePath\": \"C:\\\\a\"\r\n  }\r\n]\xc3\xa9", 32);

    test::Await(FileStore::WriteAllAsync(path, bytes));

    EXPECT_EQ(test::Await(FileStore::ReadAllAsync(path)).value(), bytes);
}

TEST_F(FileStoreTest, AWriteInterruptedAfterTheTemporaryFileLeavesTheOldFileWhole)
{
    QString path = PathOf("AspectPresets.json");
    Put(path, "old content");
    FileStore::SetBeforeReplaceHookForTesting([](const QString&) { throw IOError("power failure"); });

    EXPECT_THROW(test::Await(FileStore::WriteAllAsync(path, "new content that is longer")), IOError);

    EXPECT_EQ(Content(path), "old content");
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"AspectPresets.json"});
}

// A save ended at the wrong moment (the program killed) leaves its temporary file behind; the
// next successful save of that file removes it, and leaves every other file of the folder.
TEST_F(FileStoreTest, TheTemporaryFileOfAWriteCutShortIsRemovedAtTheNextSave)
{
    QString path = PathOf("NatalRecords.json");
    Put(path, "[]");
    QString leftover;
    FileStore::SetBeforeReplaceHookForTesting([&](const QString&) {
        for (const QString& name : QDir(folder_.path()).entryList(QDir::Files))
            if (name != "NatalRecords.json")
                leftover = name;
        throw IOError("killed");
    });
    EXPECT_THROW(FileStore::WriteAll(path, "[{\"Name\":\"A\"}]"), IOError);
    FileStore::SetBeforeReplaceHookForTesting({});
    ASSERT_FALSE(leftover.isEmpty());
    // What the killed program would have left: the temporary file as it was then.
    Put(PathOf(leftover), "[{\"Name\":\"A\"}]");
    const QStringList keep = {"NatalRecords.json.backup", "NatalRecords.json.unreadable-20260501-103000",
                              "Locations.json" + leftover.mid(QString("NatalRecords.json").size())};
    for (const QString& name : keep)
        Put(PathOf(name), "kept");

    FileStore::WriteAll(path, "[{\"Name\":\"B\"}]");

    EXPECT_EQ(Content(path), "[{\"Name\":\"B\"}]");
    QStringList expected = keep;
    expected << "NatalRecords.json";
    expected.sort();
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files, QDir::Name), expected);
}

TEST_F(FileStoreTest, WritesToOneFileLandInTheOrderTheyWereAskedFor)
{
    QString path = PathOf("ThemeSettings.json");
    std::vector<HandedFuture<FileStatusStamp>> writes;
    for (int index = 0; index < 40; ++index)
        writes.push_back(FileStore::StartWrite(path, QByteArray(1000 - index, 'a' + index % 26)));
    for (const HandedFuture<FileStatusStamp>& write : writes)
        HandedBack::Wait(write);

    EXPECT_EQ(Content(path), QByteArray(961, 'a' + 39 % 26));
}

TEST_F(FileStoreTest, BlockingWritesFromEveryBackgroundThreadStillFinish)
{
    QThreadPool& background = Background::Pool();
    int threads = background.maxThreadCount();
    background.setMaxThreadCount(2);
    std::vector<HandedFuture<void>> writers;
    for (int index = 0; index < 2; ++index) {
        QString path = PathOf(QString("Export%1.csv").arg(index));
        auto write = [path] { FileStore::WriteAll(path, "Date,Event"); };
        writers.push_back(Background::Run(write));
    }
    // With the writes queued on the background pool this would wait forever (the test's time
    // limit is the hang guard).
    for (const HandedFuture<void>& writer : writers)
        HandedBack::Wait(writer);
    background.setMaxThreadCount(threads);

    EXPECT_EQ(Content(PathOf("Export1.csv")), "Date,Event");
}

TEST_F(FileStoreTest, AWriteFailureIsAnIOErrorOfThatWrite)
{
    Put(PathOf("blocker"), "a file where a folder should be");

    EXPECT_THROW(FileStore::WriteAll(PathOf("blocker/Presets.json"), "[]"), IOError);
}

struct ModeCase {
    const char* Name;
    QFileDevice::Permissions Mode;
    bool Replaced;
};

class FileStoreModeTest : public FileStoreTest, public testing::WithParamInterface<ModeCase> {};

// The mode decides, not whether the rename would go through (it needs only the folder's
// permission); a file with no write bit at all is kept even from the administrator.
TEST_P(FileStoreModeTest, AFileIsReplacedOnlyWhenItsModeLetsTheUserWriteIt)
{
    const QString path = PathOf("Locations.json");
    Put(path, "[1]");
    ASSERT_TRUE(QFile::setPermissions(path, GetParam().Mode));
    if (GetParam().Replaced) {
        FileStore::WriteAll(path, "[2]");
        EXPECT_EQ(Content(path), "[2]");
        // The user's own bits are what the system would allow; the file's are kept.
        EXPECT_EQ(QFile::permissions(path) & 0x7077, GetParam().Mode & 0x7077);
    } else {
        test::ExpectSaveRefused(path, [&] { FileStore::WriteAll(path, "[2]"); });
    }
}

constexpr QFileDevice::Permissions ReadAll =
    QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

INSTANTIATE_TEST_SUITE_P(
    Modes, FileStoreModeTest,
    testing::Values(ModeCase{"ReadOnlyForEveryone", ReadAll, false},
                    ModeCase{"ReadOnlyForItsOwner", QFileDevice::ReadOwner | QFileDevice::ReadUser, false},
                    ModeCase{"WritableByItsOwnerOnly",
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                 QFileDevice::WriteUser,
                             true},
                    ModeCase{"WritableByItsOwnerReadableByAll", ReadAll | QFileDevice::WriteOwner | QFileDevice::WriteUser,
                             true}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.Name); });

struct UmaskCase {
    const char* Name;
    mode_t Umask;
    mode_t Mode;
};

class FileStoreUmaskTest : public FileStoreTest, public testing::WithParamInterface<UmaskCase> {};

// A new file is as private as the user asks of every file they make; a file replaced keeps
// its own mode (above).
TEST_P(FileStoreUmaskTest, ANewFileHasTheModeTheUmaskLeaves)
{
    const QString path = PathOf("Folder/NatalRecords.json");
    const mode_t before = ::umask(GetParam().Umask);
    FileStore::WriteAll(path, "[]");
    ::umask(before);

    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, GetParam().Mode);
    EXPECT_EQ(Content(path), "[]");
}

INSTANTIATE_TEST_SUITE_P(Umasks, FileStoreUmaskTest,
                         testing::Values(UmaskCase{"PrivateToTheUser", 077, 0600},
                                         UmaskCase{"WritableByTheGroup", 002, 0664},
                                         UmaskCase{"ReadableByAll", 022, 0644}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A link is followed: the file it names is the one protected.
TEST_F(FileStoreTest, ALinkToAReadOnlyFileIsRefusedToo)
{
    const QString target = PathOf("Real.json");
    test::ProtectFile(target, "[1]");
    ASSERT_TRUE(QFile::link(target, PathOf("Link.json")));
    try {
        FileStore::WriteAll(PathOf("Link.json"), "[2]");
        ADD_FAILURE() << "the write through the link was not refused";
    } catch (const IOError& error) {
        EXPECT_NE(std::string(error.what()).find("read-only"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Content(target), "[1]");
    EXPECT_TRUE(QFileInfo(PathOf("Link.json")).isSymLink());
}

// A streamed write (the workspace's) is refused before its pieces are taken; its maker hears
// of it, and the next save elsewhere works.
TEST_F(FileStoreTest, AStreamedWriteOverAReadOnlyFileIsRefused)
{
    const QString path = PathOf("Moon.orbalt");
    test::ProtectFile(path, "{}");
    test::ExpectSaveRefused(path, [&] {
        FileWriteStream stream(path);
        for (int piece = 0; piece < 64; ++piece)
            stream.Write(std::string(4096, 'x'));
        HandedBack::Wait(stream.Finish());
    });
    FileStore::WriteAll(PathOf("Moon 2.orbalt"), "{}");
    EXPECT_EQ(Content(PathOf("Moon 2.orbalt")), "{}");
}

TEST_F(FileStoreTest, AnUnusableFileIsSetAsideWithADatedNameAndTheUserIsTold)
{
    test::ErrorSinkRecorder errors;
    QString path = PathOf("HotspotPresets.json");
    Put(path, "[{ not json");

    std::optional<QString> kept = FileStore::SetAside(path, "Unexpected character at offset 2.");

    ASSERT_TRUE(kept.has_value());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFileInfo(*kept).fileName().startsWith("HotspotPresets.json.unreadable-")) << kept->toStdString();
    EXPECT_EQ(Content(*kept), "[{ not json");
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_TRUE(errors.Errors()[0].Message.contains("HotspotPresets.json"));
    EXPECT_TRUE(errors.Errors()[0].Message.endsWith("Unexpected character at offset 2."));

    // The next save starts a new file and leaves the kept one alone.
    FileStore::WriteAll(path, "[]");
    EXPECT_EQ(Content(path), "[]");
    EXPECT_EQ(Content(*kept), "[{ not json");
}

struct UnreadableCase {
    const char* Name;
    void (*Handle)(const QString& path);
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.Name; }

class FileStoreUnreadableTest : public FileStoreTest, public testing::WithParamInterface<UnreadableCase> {};

// A save cut short left the file part new and part old, and its whole old content beside it:
// the user hears where that content is, whatever becomes of the file.
TEST_P(FileStoreUnreadableTest, TheUserIsToldWhereASaveCutShortKeptTheOldContent)
{
    test::ErrorSinkRecorder errors;
    const QString path = PathOf("NatalRecords.json");
    Put(path, "[{\"Name\": \"A\"}]");
    test::CutShortAt(path, "[{\"Name\": \"A\"}, {\"Na", "final");
    const QString copy = FileStore::CopyLeftByASaveCutShort(path).value_or(QString());

    GetParam().Handle(path);

    ASSERT_EQ(errors.Errors().size(), 1u);
    const QString told = QStringLiteral("Unexpected end.\r\nAn earlier save of this file was cut short; what it held "
                                        "before that save is kept in '%1'.")
                             .arg(QDir::toNativeSeparators(copy));
    EXPECT_TRUE(errors.Errors()[0].Message.endsWith(told)) << errors.Errors()[0].Message.toStdString();
    EXPECT_EQ(Content(copy), "[{\"Name\": \"A\"}]");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FileStoreUnreadableTest,
    testing::Values(UnreadableCase{"SetAside",
                                   [](const QString& path) { FileStore::SetAside(path, "Unexpected end."); }},
                    UnreadableCase{"KeepUnchanged",
                                   [](const QString& path) { FileStore::KeepUnchanged(path, "Unexpected end."); }}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.Name); });

TEST_F(FileStoreTest, TwoFilesSetAsideInTheSameSecondKeepDistinctNames)
{
    test::ErrorSinkRecorder errors;
    QString path = PathOf("ArcPresets.json");
    Put(path, "first");
    std::optional<QString> first = FileStore::SetAside(path, "bad");
    Put(path, "second");
    std::optional<QString> second = FileStore::SetAside(path, "bad");

    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(Content(*first), "first");
    EXPECT_EQ(Content(*second), "second");
}

// Bytes that differ from place to place, so that a piece read twice or out of place shows.
QByteArray Pattern(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + i / 4096) % 251);
    return bytes;
}

struct ChangeCase {
    const char* Name;
    qint64 SizeWhenOpened;
    qint64 SizeWhenRead;
};

class ReadAllInPagesTest : public FileStoreTest, public testing::WithParamInterface<ChangeCase> {};

// Another program may rewrite the file between the moment its size is taken and its reading:
// what is read is what the file then holds, shorter or longer, and never a fault.
TEST_P(ReadAllInPagesTest, GivesWhatTheFileHoldsWhenItIsRead)
{
    const ChangeCase& c = GetParam();
    const QString path = PathOf("Workspace.orbalt");
    Put(path, Pattern(c.SizeWhenOpened));
    FileStore::SetBeforeReadHookForTesting([&](const QString& opened) {
        EXPECT_EQ(opened, path);
        if (c.SizeWhenRead != c.SizeWhenOpened)
            Put(path, Pattern(c.SizeWhenRead));
    });

    std::optional<FileContent> content = FileStore::ReadAllInPages(path);

    ASSERT_TRUE(content.has_value());
    ASSERT_EQ(content->Size, static_cast<std::size_t>(c.SizeWhenRead));
    EXPECT_TRUE(content->Text() == Pattern(c.SizeWhenRead).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadAllInPagesTest,
                         testing::Values(ChangeCase{"Empty", 0, 0}, ChangeCase{"Small", 1000, 1000},
                                         ChangeCase{"LargerThanALargePage", 3'000'000, 3'000'000},
                                         ChangeCase{"Shortened", 3'000'000, 1000}, ChangeCase{"Emptied", 1000, 0},
                                         ChangeCase{"Lengthened", 1000, 3'000'000}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FileStoreTest, ReadingInPagesAMissingFileGivesNoContent)
{
    EXPECT_FALSE(FileStore::ReadAllInPages(PathOf("missing.orbalt")).has_value());
}

}  // namespace
}  // namespace orbalt
