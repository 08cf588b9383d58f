// The copy of the old content that a save into a file keeps beside it: named to the user only
// while it holds the whole old content of a save that was cut short, never taken from a name
// someone else put there, and readable by the file's owner.

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "AccessList.h"
#include "UnprivilegedUser.h"
#include "base/Errors.h"
#include "services/Files/FilePieceQueue.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/HandedBack.h"
#include "support/FileStoreSandbox.h"
#include "support/ReadOnlyFile.h"
#include "support/SaveCutShort.h"

namespace orbalt {
namespace {

using test::UnprivilegedUser;

class FileKeptCopyTest : public test::FileStoreSandbox {
protected:
    // Makes the workspace a file of the user nobody, in a folder everyone may write.
    void PutAsNobody(const QByteArray& content)
    {
        ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0777), 0);
        Put(path_, content);
        ASSERT_EQ(::chown(QFile::encodeName(path_).constData(), UnprivilegedUser::Nobody, UnprivilegedUser::NoGroup),
                  0);
    }

    const QString path_ = PathOf("Workspace.orbalt");
};

// Larger than one piece of the copy, so that a copy cut short is a fragment.
QByteArray OldContent()
{
    QByteArray bytes(1536 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
}

struct StepCase {
    const char* Name;
    const char* Step;
    // Whether the user is then told that the save was cut short.
    bool Named;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.Name; }

class FileKeptCopyStepTest : public FileKeptCopyTest, public testing::WithParamInterface<StepCase> {};

// The program ends at each step of a save into the file. A copy is named exactly while it
// holds the whole old content and the file may no longer; once the copy is gone from the
// record (the file whole and final) or before it is whole, nothing is named, the next save
// goes through and leaves nothing of the earlier one behind.
TEST_P(FileKeptCopyStepTest, ACopyIsNamedOnlyWhileItHoldsTheWholeOldContent)
{
    const StepCase& c = GetParam();
    const QByteArray old = OldContent();
    Put(path_, old);

    test::CutShortAt(path_, "new content", c.Step);

    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path_);
    ASSERT_EQ(copy.has_value(), c.Named) << Entries().join(", ").toStdString();
    if (c.Named) {
        EXPECT_EQ(test::BytesOf(*copy), old);
        EXPECT_THROW(FileStore::WriteAll(path_, "newer"), IOError);
        return;
    }
    FileStore::WriteAll(path_, "newer");
    EXPECT_EQ(test::BytesOf(path_), QByteArray("newer"));
    EXPECT_EQ(Entries(), QStringList{"Workspace.orbalt"});
}

INSTANTIATE_TEST_SUITE_P(Steps, FileKeptCopyStepTest,
                         testing::Values(StepCase{"WhileTheOldContentIsCopied", "copying", false},
                                         StepCase{"OnceTheCopyIsKept", "kept", true},
                                         StepCase{"WhileTheNewContentGoesIn", "final", true},
                                         StepCase{"AsTheCopyIsRemoved", "unrecorded", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct PlantedCase {
    const char* Name;
    // Puts something at `at` beside the file, as another user could.
    void (*Plant)(const QString& at, const QString& folder);
};

void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.Name; }

class FileKeptCopyPlantedTest : public FileKeptCopyTest, public testing::WithParamInterface<PlantedCase> {};

// What stands at a name beside the file (the name earlier copies had, or one shaped like a
// copy's and its record's) is no copy of this program's: it neither blocks the save nor is
// named, a link is not written through, a pipe is not opened, and all of it stays as it was.
TEST_P(FileKeptCopyPlantedTest, ANamePutBesideTheFileIsNoCopy)
{
    const QString elsewhere = PathOf("Elsewhere.txt");
    Put(elsewhere, "someone's");
    Put(path_, "old content");
    // A second name, so that the save writes into the file and keeps a copy.
    ASSERT_EQ(::link(QFile::encodeName(path_).constData(), QFile::encodeName(PathOf("Also.orbalt")).constData()), 0);
    for (const QString& name : {QStringLiteral("Workspace.orbalt.orbalt-backup"),
                                QStringLiteral("Workspace.orbalt.orbalt-backup-AAAAAA"),
                                QStringLiteral("Workspace.orbalt.orbalt-backup-AAAAAA.record")})
        GetParam().Plant(PathOf(name), folder_.path());
    const QStringList planted = Entries();

    EXPECT_FALSE(FileStore::CopyLeftByASaveCutShort(path_).has_value());
    FileStore::WriteAll(path_, "new");

    EXPECT_EQ(test::BytesOf(path_), QByteArray("new"));
    EXPECT_EQ(test::BytesOf(elsewhere), QByteArray("someone's"));
    EXPECT_EQ(Entries(), planted);
    EXPECT_FALSE(FileStore::CopyLeftByASaveCutShort(path_).has_value());
}

void PlantFile(const QString& at, const QString&)
{
    QFile file(at);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Orbalt kept copy 1\nfile 1 2\ncopy 3 4 5\n");
}

void PlantLink(const QString& at, const QString& folder)
{
    ASSERT_EQ(::symlink(QFile::encodeName(folder + "/Elsewhere.txt").constData(), QFile::encodeName(at).constData()),
              0);
}

void PlantDanglingLink(const QString& at, const QString& folder)
{
    ASSERT_EQ(::symlink(QFile::encodeName(folder + "/Nowhere").constData(), QFile::encodeName(at).constData()), 0);
}

void PlantPipe(const QString& at, const QString&) { ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0666), 0); }

void PlantFolder(const QString& at, const QString&) { ASSERT_TRUE(QDir().mkdir(at)); }

INSTANTIATE_TEST_SUITE_P(Kinds, FileKeptCopyPlantedTest,
                         testing::Values(PlantedCase{"File", PlantFile}, PlantedCase{"Link", PlantLink},
                                         PlantedCase{"DanglingLink", PlantDanglingLink},
                                         PlantedCase{"Pipe", PlantPipe}, PlantedCase{"Folder", PlantFolder}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A copy whose file was since replaced whole (by another program, or by the user putting the
// copy back) holds nothing the file needs: it is no longer named.
TEST_F(FileKeptCopyTest, ACopyOfAFileSinceReplacedIsNoLongerNamed)
{
    Put(path_, "old content");
    test::CutShortAt(path_, "half", "final");
    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path_);
    ASSERT_TRUE(copy.has_value());

    const QString replacement = PathOf("replacement");
    Put(replacement, "whole again");
    ASSERT_EQ(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(path_).constData()), 0);

    EXPECT_FALSE(FileStore::CopyLeftByASaveCutShort(path_).has_value());
    FileStore::WriteAll(path_, "newer");
    EXPECT_EQ(test::BytesOf(path_), QByteArray("newer"));
}

// The user moves the copy elsewhere, as the refusal tells them: the next save goes through and
// leaves nothing of the earlier one beside the file.
TEST_F(FileKeptCopyTest, TheSaveAfterTheCopyWasMovedAwayGoesThrough)
{
    Put(path_, "old content");
    test::CutShortAt(path_, "half", "final");
    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path_);
    ASSERT_TRUE(copy.has_value());
    ASSERT_THROW(FileStore::WriteAll(path_, "newer"), IOError);

    ASSERT_TRUE(QFile::rename(*copy, PathOf("Moved")));
    FileStore::WriteAll(path_, "newer");

    EXPECT_EQ(test::BytesOf(path_), QByteArray("newer"));
    EXPECT_EQ(test::BytesOf(PathOf("Moved")), QByteArray("old content"));
    EXPECT_EQ(Entries(), (QStringList{"Moved", "Workspace.orbalt"}));
}

// The copy's record cannot be removed once the save is whole (the folder became read-only
// meanwhile): it is emptied instead, so no later save takes the whole file for one cut short,
// and what is left goes at the next save.
TEST_F(FileKeptCopyTest, ARecordThatCannotBeRemovedTellsOfNothing)
{
    // The user's own folder, which the user may make read-only (the administrator is let
    // into a read-only folder, so the save runs as another user then).
    ASSERT_EQ(::chown(QFile::encodeName(folder_.path()).constData(), UnprivilegedUser::Id(), gid_t(-1)), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0777), 0);
    Put(path_, "old content");
    ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0666), 0);
    ASSERT_EQ(::link(QFile::encodeName(path_).constData(), QFile::encodeName(PathOf("Also.orbalt")).constData()), 0);
    const QByteArray folder = QFile::encodeName(folder_.path());
    FileStore::SetBeforeReplaceHookForTesting([&](const QString&) { ASSERT_EQ(::chmod(folder.constData(), 0555), 0); });
    {
        UnprivilegedUser user;
        FileStore::WriteAll(path_, "new");
    }
    FileStore::SetBeforeReplaceHookForTesting({});
    ASSERT_EQ(::chmod(folder.constData(), 0777), 0);
    EXPECT_FALSE(FileStore::CopyLeftByASaveCutShort(path_).has_value());

    {
        UnprivilegedUser user;
        FileStore::WriteAll(path_, "newer");
    }
    EXPECT_EQ(test::BytesOf(path_), QByteArray("newer"));
    EXPECT_EQ(Entries(), (QStringList{"Also.orbalt", "Workspace.orbalt"}));
}

// A save ends whole, and then the power goes before the disk has the removal of the copy and
// its record (nor of the mark on the file): whatever of them comes back tells of nothing, and
// the next save removes it.
TEST_F(FileKeptCopyTest, WhatAWholeSaveLeftForTheDiskToRemoveTellsOfNothing)
{
    Put(path_, "old content");
    ASSERT_EQ(::link(QFile::encodeName(path_).constData(), QFile::encodeName(PathOf("Also.orbalt")).constData()), 0);
    const QString heldRecord = PathOf("record as the disk may have it");
    const QString heldCopy = PathOf("copy as the disk may have it");
    QString record;
    QByteArray mark(256, '\0');
    ssize_t markSize = -1;
    FileStore::SetStepHookForTesting([&](const QString&, const char* step) {
        if (std::strcmp(step, "kept") != 0)
            return;
        for (const QString& name : Entries())
            if (name.endsWith(".record"))
                record = PathOf(name);
        ASSERT_FALSE(record.isEmpty());
        ASSERT_EQ(::link(QFile::encodeName(record).constData(), QFile::encodeName(heldRecord).constData()), 0);
        ASSERT_EQ(::link(QFile::encodeName(record.chopped(7)).constData(), QFile::encodeName(heldCopy).constData()),
                  0);
        markSize = ::getxattr(QFile::encodeName(path_).constData(), "user.orbalt.save", mark.data(), mark.size());
    });
    FileStore::WriteAll(path_, "new content");
    FileStore::SetStepHookForTesting({});
    ASSERT_FALSE(record.isEmpty());

    ASSERT_EQ(::rename(QFile::encodeName(heldRecord).constData(), QFile::encodeName(record).constData()), 0);
    ASSERT_EQ(::rename(QFile::encodeName(heldCopy).constData(), QFile::encodeName(record.chopped(7)).constData()), 0);
    if (markSize > 0) {
        ASSERT_EQ(::setxattr(QFile::encodeName(path_).constData(), "user.orbalt.save", mark.constData(),
                             std::size_t(markSize), 0),
                  0);
    }

    EXPECT_FALSE(FileStore::CopyLeftByASaveCutShort(path_).has_value());
    FileStore::WriteAll(path_, "newer");
    EXPECT_EQ(test::BytesOf(path_), QByteArray("newer"));
    EXPECT_EQ(Entries(), (QStringList{"Also.orbalt", "Workspace.orbalt"}));
}

// A save into the file is stopped mid-write (its stream abandoned), and the old content cannot
// be put back (the system lets the program write files no larger than 64 KiB by then): that
// is no plain cancellation, for the file is not as it was. The error says where the old
// content is, and that copy is still named.
TEST_F(FileKeptCopyTest, AStoppedSaveWhoseOldContentCannotBePutBackSaysWhereItIs)
{
    const QByteArray old = OldContent();
    Put(path_, old);
    ASSERT_EQ(::link(QFile::encodeName(path_).constData(), QFile::encodeName(PathOf("Also.orbalt")).constData()), 0);
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Past the limit a write fails with EFBIG rather than ending the program.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    FileStore::SetStepHookForTesting([limit](const QString&, const char* step) {
        if (std::strcmp(step, "kept") == 0) {
            const struct rlimit small {64 * 1024, limit.rlim_max};
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
    });
    auto pieces = std::make_shared<FilePieceQueue>();
    const HandedFuture<FileStatusStamp> written = FileStore::StartStreamedWrite(path_, pieces);
    pieces->Abandon();
    std::string error;
    try {
        HandedBack::Wait(written);
    } catch (const IOError& failure) {
        error = failure.what();
    } catch (const OperationCanceledError&) {
        error = "cancelled";
    }
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    std::signal(SIGXFSZ, previousHandler);

    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path_);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(error, "Could not write the file '" + QDir::toNativeSeparators(path_).toStdString() +
                         "': the save was stopped before it was complete, and what the file held before could not "
                         "be put back (File too large); it is kept in '" +
                         QDir::toNativeSeparators(*copy).toStdString() + "'");
    EXPECT_EQ(test::BytesOf(*copy), old);
}

// Another user's save of the file was cut short: the file's owner can read the copy of their
// own content, and nobody else can who could not read the file.
TEST_F(FileKeptCopyTest, TheCopyOfAnotherUsersFileIsReadableByItsOwner)
{
    if (!UnprivilegedUser::IsAdministrator())
        GTEST_SKIP() << "needs a file of another user: only the administrator can make one";
    ASSERT_NO_FATAL_FAILURE(PutAsNobody("old content"));
    ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0600), 0);
    test::CutShortAt(path_, "half", "final");
    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path_);
    ASSERT_TRUE(copy.has_value());
    if (test::AccessListOf(*copy).isEmpty())
        GTEST_SKIP() << "the file system of " << folder_.path().toStdString() << " keeps no access lists";

    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(*copy).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 077, 040u) << "the group bits are the access list's mask: read for the owner alone";
    const QString expected = PathOf("expected");
    Put(expected, "");
    ASSERT_EQ(test::SetAccessList(expected, "user::rw-,user:65534:r--,group::---,mask::r--,other::---"), 0);
    EXPECT_EQ(test::AccessListOf(*copy), test::AccessListOf(expected));
    UnprivilegedUser owner;
    EXPECT_EQ(FileStore::CopyLeftByASaveCutShort(path_), copy);
    EXPECT_EQ(test::BytesOf(*copy), QByteArray("old content"));
    EXPECT_EQ(FileStore::CutShortNotice(path_),
              QStringLiteral("An earlier save of this file was cut short; what it held before that save is kept in "
                             "'%1'. That copy was made by a save of the user root.")
                  .arg(QDir::toNativeSeparators(*copy)));
}

// Where the copy could not be given to the file's owner (a file system without access lists),
// the owner is told whose copy it is and that they must ask for it.
TEST_F(FileKeptCopyTest, TheOwnerWhoCannotReadTheCopyIsToldWhoseItIs)
{
    if (!UnprivilegedUser::IsAdministrator())
        GTEST_SKIP() << "needs a file of another user: only the administrator can make one";
    ASSERT_NO_FATAL_FAILURE(PutAsNobody("old content"));
    test::CutShortAt(path_, "half", "final");
    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path_);
    ASSERT_TRUE(copy.has_value());
    // As a file system without access lists would have left it: its maker's alone.
    ::removexattr(QFile::encodeName(*copy).constData(), test::AccessListAttribute);
    ASSERT_EQ(::chmod(QFile::encodeName(*copy).constData(), 0600), 0);

    UnprivilegedUser owner;
    EXPECT_EQ(FileStore::CutShortNotice(path_),
              QStringLiteral("An earlier save of this file was cut short; what it held before that save is kept in "
                             "'%1'. That copy was made by a save of the user root, and only root can read it: ask "
                             "root to put it back.")
                  .arg(QDir::toNativeSeparators(*copy)));
}

}  // namespace
}  // namespace orbalt
