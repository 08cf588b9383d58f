// What ties a kept copy to its file: a copy is named only while the file has not been saved
// whole since the copy was made, however the system hands out file numbers again and whatever
// records other users left; and a copy whose record cannot be read is never lost.

#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "UnprivilegedUser.h"
#include "base/Errors.h"
#include "services/Files/FileStore.h"
#include "support/FileStoreSandbox.h"
#include "support/ReadOnlyFile.h"
#include "support/SaveCutShort.h"

namespace orbalt {
namespace {

using test::UnprivilegedUser;

// Ends a save of `path` as the program's end at `step` would ("final": the new content in the
// file, not yet made final), whichever user the test acts as; unlike test::CutShortAt it gives
// the file no second name, so that it is written into only where the user could not replace it.
void EndSaveAt(const QString& path, const QByteArray& content, const std::string& step)
{
    auto end = [] { throw FileStore::EndedForTesting(); };
    if (step == "final")
        FileStore::SetBeforeReplaceHookForTesting([end](const QString&) { end(); });
    else
        FileStore::SetStepHookForTesting([step, end](const QString&, const char* reached) {
            if (step == reached)
                end();
        });
    EXPECT_THROW(FileStore::WriteAll(path, content), FileStore::EndedForTesting);
    FileStore::SetBeforeReplaceHookForTesting({});
    FileStore::SetStepHookForTesting({});
}

ino_t NumberOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_ino;
}

std::string Shown(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

// What the store tells, as text a failing check prints readably; "(none)" for nothing.
std::string Told(const std::optional<QString>& told) { return told ? told->toStdString() : "(none)"; }

class FileKeptCopyRecordTest : public test::FileStoreSandbox {
protected:
    // The records beside the workspace, by name.
    QStringList Records() const
    {
        QStringList records;
        for (const QString& name : Entries())
            if (name.endsWith(QStringLiteral(".record")))
                records << PathOf(name);
        return records;
    }

    QString OnlyRecord() const
    {
        const QStringList records = Records();
        EXPECT_EQ(records.size(), 1) << Entries().join(", ").toStdString();
        return records.value(0);
    }

    const QString path_ = PathOf("Workspace.orbalt");
};

// How the file's owner saves it whole after another user's save of it was cut short.
enum class WholeSave {
    // Into the file itself (it has a second name), so it keeps its number.
    WrittenInto,
    // A new file in its place, until one of them gets the number the first file had.
    ReplacedUnderItsOldNumber,
};

struct WholeSaveCase {
    const char* Name;
    WholeSave How;
};

void PrintTo(const WholeSaveCase& c, std::ostream* out) { *out << c.Name; }

// The file is the administrator's, writable by everyone, in a folder like /tmp (everyone may
// add names, each keeps their own): the user "nobody" saves it by writing into it, and the
// administrator, its owner, saves it the usual way.
class FileKeptCopyOtherUserTest : public FileKeptCopyRecordTest, public testing::WithParamInterface<WholeSaveCase> {
protected:
    void SetUp() override
    {
        if (!UnprivilegedUser::IsAdministrator())
            GTEST_SKIP() << "needs two users: only the administrator can act as another";
        ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 01777), 0);
        Put(path_, "the owner's first content");
        ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0666), 0);
    }

    void SaveWholeAsOwner()
    {
        if (GetParam().How == WholeSave::WrittenInto) {
            const QByteArray second = QFile::encodeName(PathOf("Also.orbalt"));
            ASSERT_EQ(::link(QFile::encodeName(path_).constData(), second.constData()), 0) << std::strerror(errno);
            FileStore::WriteAll(path_, "the owner's whole content");
            ASSERT_EQ(::unlink(second.constData()), 0);
            return;
        }
        const ino_t first = NumberOf(path_);
        for (int save = 0; save < 40; ++save) {
            FileStore::WriteAll(path_, "the owner's whole content " + QByteArray::number(save));
            if (NumberOf(path_) == first)
                return;
        }
        GTEST_SKIP() << "the file system of " << folder_.path().toStdString()
                     << " gave the file's old number to none of the files saved in its place";
    }
};

// The other user's copy held what the file held before their save; once the owner saved the
// file whole, it holds nothing the file needs: neither user is told of it, and the other
// user's next save goes through.
TEST_P(FileKeptCopyOtherUserTest, ACopyIsNoLongerNamedOnceTheFileIsSavedWholeSince)
{
    {
        UnprivilegedUser other;
        EndSaveAt(path_, "the other user's half", "final");
    }
    ASSERT_TRUE(FileStore::CopyLeftByASaveCutShort(path_).has_value()) << Entries().join(", ").toStdString();

    SaveWholeAsOwner();
    if (IsSkipped())
        return;

    EXPECT_EQ(Told(FileStore::CutShortNotice(path_)), "(none)");
    {
        UnprivilegedUser other;
        EXPECT_FALSE(FileStore::CopyLeftByASaveCutShort(path_).has_value());
        EXPECT_NO_THROW(FileStore::WriteAll(path_, "the other user's whole content"));
    }
    EXPECT_EQ(test::BytesOf(path_), QByteArray("the other user's whole content"));
}

// The owner's own save is cut short after that, while the other user's record is still beside
// the file and comes first by name: the owner is told of their own copy, which holds what the
// file held before their save, and their next save is refused until they move it.
TEST_P(FileKeptCopyOtherUserTest, TheUsersOwnCopyIsNamedWhateverRecordsOthersLeft)
{
    {
        UnprivilegedUser other;
        EndSaveAt(path_, "the other user's half", "final");
    }
    const QString othersRecord = OnlyRecord();
    SaveWholeAsOwner();
    if (IsSkipped())
        return;
    // Their copy and its record first in the folder's order.
    const QString othersCopy = othersRecord.chopped(int(std::strlen(".record")));
    const QString first = PathOf("Workspace.orbalt.orbalt-backup-000000");
    ASSERT_TRUE(QFile::rename(othersCopy, first));
    ASSERT_TRUE(QFile::rename(othersRecord, first + ".record"));
    const QByteArray before = test::BytesOf(path_);

    test::CutShortAt(path_, "the owner's half", "final");

    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path_);
    ASSERT_TRUE(copy.has_value());
    EXPECT_NE(Shown(*copy), Shown(first));
    EXPECT_EQ(test::BytesOf(*copy), before);
    EXPECT_EQ(Told(FileStore::CutShortNotice(path_)),
              "An earlier save of this file was cut short; what it held before that save is kept in '" + Shown(*copy) +
                  "'.");
    EXPECT_THROW(FileStore::WriteAll(path_, "the owner's next content"), IOError);
    EXPECT_EQ(test::BytesOf(*copy), before);
}

INSTANTIATE_TEST_SUITE_P(Saves, FileKeptCopyOtherUserTest,
                         testing::Values(WholeSaveCase{"WrittenInto", WholeSave::WrittenInto},
                                         WholeSaveCase{"ReplacedUnderItsOldNumber", WholeSave::ReplacedUnderItsOldNumber}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct DamageCase {
    const char* Name;
    // What the record holds once damaged, made of what it held.
    QByteArray (*Damaged)(const QByteArray& record);
    // Or what takes its place (no file, say), when the case damages it so.
    void (*Replace)(const QString& record) = nullptr;
};

void ReplaceWithAFolder(const QString& record)
{
    ASSERT_TRUE(QFile::remove(record));
    ASSERT_TRUE(QDir().mkdir(record));
}

void ReplaceWithAPipe(const QString& record)
{
    ASSERT_TRUE(QFile::remove(record));
    ASSERT_EQ(::mkfifo(QFile::encodeName(record).constData(), 0644), 0);
}

void ReplaceWithADanglingLink(const QString& record)
{
    ASSERT_TRUE(QFile::remove(record));
    ASSERT_TRUE(QFile::link(QStringLiteral("nowhere"), record));
}

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.Name; }

class FileKeptCopyDamagedRecordTest : public FileKeptCopyRecordTest, public testing::WithParamInterface<DamageCase> {};

// A save was cut short with the file half new, and then its record was damaged: the copy may
// hold the only whole content, so it stays. Open and Save say it is there (though not what it
// is), the save is refused until the user moves it, and then all goes on as before.
TEST_P(FileKeptCopyDamagedRecordTest, ACopyWhoseRecordCannotBeReadStaysAndIsNamed)
{
    Put(path_, "old content");
    test::CutShortAt(path_, "half", "final");
    const QString record = OnlyRecord();
    const QString copy = record.chopped(int(std::strlen(".record")));
    if (GetParam().Replace)
        ASSERT_NO_FATAL_FAILURE(GetParam().Replace(record));
    else
        Put(record, GetParam().Damaged(test::BytesOf(record)));
    const QStringList damaged = Entries();

    EXPECT_EQ(Told(FileStore::CopyLeftByASaveCutShort(path_)), copy.toStdString());
    EXPECT_EQ(Told(FileStore::CutShortNotice(path_)),
              "An earlier save of this file kept a copy of what the file held in '" + Shown(copy) +
                  "', and that copy's record does not show whether the save was cut short: look at that copy before "
                  "you remove it.");
    try {
        FileStore::WriteAll(path_, "newer");
        ADD_FAILURE() << "the save was not refused";
    } catch (const IOError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Could not write the file '" + Shown(path_) + "': an earlier save of it kept a copy of what the "
                  "file held in '" + Shown(copy) + "', and that copy's record does not show whether the save was "
                  "cut short; move that file elsewhere, then save again");
    }
    EXPECT_EQ(test::BytesOf(copy), QByteArray("old content"));
    EXPECT_EQ(Entries(), damaged);

    ASSERT_TRUE(QFile::rename(copy, PathOf("Moved")));
    FileStore::WriteAll(path_, "newer");
    EXPECT_EQ(test::BytesOf(path_), QByteArray("newer"));
    // A record that is no file is none of the program's to remove.
    QStringList expected{"Moved", "Workspace.orbalt"};
    if (GetParam().Replace)
        expected << QFileInfo(record).fileName();
    EXPECT_EQ(Entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, FileKeptCopyDamagedRecordTest,
    testing::Values(DamageCase{"OverwrittenWithText", [](const QByteArray&) { return QByteArray("notes\n"); }},
                    DamageCase{"Zeroed", [](const QByteArray& record) { return QByteArray(record.size(), '\0'); }},
                    DamageCase{"CutInHalf", [](const QByteArray& record) { return record.left(record.size() / 2); }},
                    DamageCase{"Lengthened", [](const QByteArray& record) { return record + QByteArray(600, 'x'); }},
                    DamageCase{"OneFigureChanged",
                               [](const QByteArray& record) {
                                   QByteArray changed = record;
                                   changed.replace("\ncopy ", "\ncopy x");
                                   return changed;
                               }},
                    // An empty record is no sign that the save ended whole: anyone who may
                    // write it may have emptied it.
                    DamageCase{"Emptied", [](const QByteArray&) { return QByteArray(); }},
                    DamageCase{"AFinishedRecordsHeadingWithMore",
                               [](const QByteArray& record) { return "Orbalt kept copy done\n" + record; }},
                    DamageCase{"AFolder", nullptr, ReplaceWithAFolder},
                    DamageCase{"APipe", nullptr, ReplaceWithAPipe},
                    DamageCase{"ADanglingLink", nullptr, ReplaceWithADanglingLink}),
    [](const auto& info) { return std::string(info.param.Name); });

// Whose save of the file was cut short; the record is then replaced by the other user.
enum class Maker {
    // Another user's save (the administrator's) into the file of its owner (nobody), in the
    // owner's folder: the owner, who may not write the maker's record, replaces it.
    AnotherUser,
    // The owner's own save (the administrator's), in a folder everyone may change: another
    // user (nobody) replaces the record.
    TheOwner,
    // Another user's save (nobody's) into a file everyone could write, who may no longer write
    // it once the owner has replaced the record.
    AUserWhoMayNoLongerWrite,
};

struct ReplacedRecordCase {
    const char* Name;
    Maker Made;
    // Removes the record and puts something of the replacing user's in its place, given what
    // it held.
    void (*Replace)(const QString& record, const QByteArray& held);
};

void PrintTo(const ReplacedRecordCase& c, std::ostream* out) { *out << c.Name; }

void Rewrite(const QString& record, const QByteArray& content)
{
    ASSERT_EQ(::unlink(QFile::encodeName(record).constData()), 0) << std::strerror(errno);
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    ASSERT_EQ(file.write(content), content.size());
}

void Touched(const QString& record, const QByteArray&) { Rewrite(record, QByteArray()); }
void WrittenWithNotes(const QString& record, const QByteArray&) { Rewrite(record, "notes\n"); }
void WrittenAgain(const QString& record, const QByteArray& held) { Rewrite(record, held); }
void MarkedFinished(const QString& record, const QByteArray&) { Rewrite(record, "Orbalt kept copy done\n"); }
void MadeAFolder(const QString& record, const QByteArray&)
{
    ASSERT_EQ(::unlink(QFile::encodeName(record).constData()), 0) << std::strerror(errno);
    ASSERT_TRUE(QDir().mkdir(record));
}
void MadeAPipe(const QString& record, const QByteArray&)
{
    ASSERT_EQ(::unlink(QFile::encodeName(record).constData()), 0) << std::strerror(errno);
    ASSERT_EQ(::mkfifo(QFile::encodeName(record).constData(), 0644), 0);
}

class FileKeptCopyReplacedRecordTest : public FileKeptCopyRecordTest,
                                       public testing::WithParamInterface<ReplacedRecordCase> {
protected:
    void SetUp() override
    {
        if (!UnprivilegedUser::IsAdministrator())
            GTEST_SKIP() << "needs two users: only the administrator can act as another";
    }

    static std::string Cautious(const QString& copy)
    {
        return "An earlier save of this file kept a copy of what the file held in '" + Shown(copy) +
               "', and that copy's record does not show whether the save was cut short: look at that copy before you "
               "remove it.";
    }
};

// A save was cut short with the file half new, and the record beside the copy was then replaced
// by a user other than the copy's maker: it proves nothing of the copy, which may hold the only
// whole content. Whoever replaced it, the copy is named in the cautious words, to the file's
// owner and to its maker, whose next save is refused until they move it, as long as its maker
// may write the file.
TEST_P(FileKeptCopyReplacedRecordTest, TheCopyIsNamedCautiouslyWhoeverReplacedTheRecord)
{
    const ReplacedRecordCase& c = GetParam();
    const QByteArray folder = QFile::encodeName(folder_.path());
    const QByteArray file = QFile::encodeName(path_);
    switch (c.Made) {
    case Maker::AnotherUser:
        ASSERT_EQ(::chown(folder.constData(), UnprivilegedUser::Nobody, UnprivilegedUser::NoGroup), 0);
        ASSERT_EQ(::chmod(folder.constData(), 0755), 0);
        Put(path_, "old content");
        ASSERT_EQ(::chown(file.constData(), UnprivilegedUser::Nobody, UnprivilegedUser::NoGroup), 0);
        test::CutShortAt(path_, "half", "final");
        break;
    case Maker::TheOwner:
        ASSERT_EQ(::chmod(folder.constData(), 0777), 0);
        Put(path_, "old content");
        test::CutShortAt(path_, "half", "final");
        break;
    case Maker::AUserWhoMayNoLongerWrite: {
        ASSERT_EQ(::chmod(folder.constData(), 01777), 0);
        Put(path_, "old content");
        ASSERT_EQ(::chmod(file.constData(), 0666), 0);
        UnprivilegedUser maker;
        EndSaveAt(path_, "half", "final");
        break;
    }
    }
    const QString record = OnlyRecord();
    const QString copy = record.chopped(int(std::strlen(".record")));
    const QByteArray held = test::BytesOf(record);
    if (c.Made == Maker::TheOwner) {
        UnprivilegedUser other;
        ASSERT_NO_FATAL_FAILURE(c.Replace(record, held));
    } else if (c.Made == Maker::AnotherUser) {
        UnprivilegedUser owner;
        ASSERT_NO_FATAL_FAILURE(c.Replace(record, held));
    } else {
        ASSERT_EQ(::chmod(file.constData(), 0644), 0);
        ASSERT_NO_FATAL_FAILURE(c.Replace(record, held));
        EXPECT_EQ(Told(FileStore::CopyLeftByASaveCutShort(path_)), "(none)");
        EXPECT_EQ(Told(FileStore::CutShortNotice(path_)), "(none)");
        return;
    }

    // Told to the user who is not its maker (nobody), with whose copy it is.
    {
        UnprivilegedUser other;
        EXPECT_EQ(Told(FileStore::CopyLeftByASaveCutShort(path_)), copy.toStdString());
        const bool readable = ::access(QFile::encodeName(copy).constData(), R_OK) == 0;
        const std::string notice =
            Cautious(copy) + (readable ? " That copy was made by a save of the user root."
                                       : " That copy was made by a save of the user root, and only root can read it: "
                                         "ask root to put it back.");
        EXPECT_EQ(Told(FileStore::CutShortNotice(path_)), notice);
        // The owner's own save leaves the copy, and the record they put beside it, as they were.
        if (c.Made == Maker::AnotherUser) {
            FileStore::WriteAll(path_, "the owner's whole content");
            EXPECT_EQ(Told(FileStore::CutShortNotice(path_)), notice);
        }
    }
    // The maker (the administrator) is told too, and may not save the file until the copy is moved.
    EXPECT_EQ(Told(FileStore::CutShortNotice(path_)), Cautious(copy));
    EXPECT_THROW(FileStore::WriteAll(path_, "newer"), IOError);
    EXPECT_EQ(test::BytesOf(copy), QByteArray("old content"));
    ASSERT_TRUE(QFile::rename(copy, PathOf("Moved")));
    FileStore::WriteAll(path_, "newer");
    EXPECT_EQ(test::BytesOf(path_), QByteArray("newer"));
    EXPECT_EQ(Told(FileStore::CutShortNotice(path_)), "(none)");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Replacements, FileKeptCopyReplacedRecordTest, testing::Values(
    ReplacedRecordCase{"OwnerTouches", Maker::AnotherUser, Touched},
    ReplacedRecordCase{"OwnerMakesAFolder", Maker::AnotherUser, MadeAFolder},
    ReplacedRecordCase{"OwnerMakesAPipe", Maker::AnotherUser, MadeAPipe},
    ReplacedRecordCase{"OwnerWritesNotes", Maker::AnotherUser, WrittenWithNotes},
    ReplacedRecordCase{"OwnerWritesItAgain", Maker::AnotherUser, WrittenAgain},
    ReplacedRecordCase{"OwnerMarksItFinished", Maker::AnotherUser, MarkedFinished},
    ReplacedRecordCase{"OtherTouches", Maker::TheOwner, Touched},
    ReplacedRecordCase{"OtherMakesAFolder", Maker::TheOwner, MadeAFolder},
    ReplacedRecordCase{"OtherMarksItFinished", Maker::TheOwner, MarkedFinished},
    ReplacedRecordCase{"OwnerTouchesTheRecordOfAUserWhoMayNoLongerWrite", Maker::AUserWhoMayNoLongerWrite, Touched}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// A record of the first form names the file by its device and number alone, which cannot tell
// whether the file was saved whole since: while a file of that number is there, the copy is
// said to be there, not what it holds, and the user's save is refused until they move it.
TEST_F(FileKeptCopyRecordTest, ARecordOfTheFirstFormNamesItsCopyWithoutVouchingForIt)
{
    Put(path_, "old content");
    test::CutShortAt(path_, "half", "final");
    const QString record = OnlyRecord();
    const QString copy = record.chopped(int(std::strlen(".record")));
    struct stat file {};
    struct stat kept {};
    ASSERT_EQ(::stat(QFile::encodeName(path_).constData(), &file), 0);
    ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &kept), 0);
    Put(record, QStringLiteral("Orbalt kept copy 1\nfile %1 %2\ncopy %3 %4 %5\n")
                    .arg(quint64(file.st_dev))
                    .arg(quint64(file.st_ino))
                    .arg(quint64(kept.st_dev))
                    .arg(quint64(kept.st_ino))
                    .arg(qint64(kept.st_size))
                    .toUtf8());

    EXPECT_EQ(Told(FileStore::CopyLeftByASaveCutShort(path_)), copy.toStdString());
    EXPECT_NE(Told(FileStore::CutShortNotice(path_)).find("does not show whether"), std::string::npos)
        << Told(FileStore::CutShortNotice(path_));
    EXPECT_THROW(FileStore::WriteAll(path_, "newer"), IOError);
    EXPECT_EQ(test::BytesOf(copy), QByteArray("old content"));
}

}  // namespace
}  // namespace orbalt
