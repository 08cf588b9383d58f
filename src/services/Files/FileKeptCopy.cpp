#include "services/Files/FileKeptCopy.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

#include "services/Files/FileAccess.h"
#include "services/Files/FileKeptCopyRecord.h"
#include "services/Files/FileNeighbourName.h"
#include "services/Files/SystemUser.h"

namespace orbalt {

#ifdef Q_OS_WIN
// The file store never writes into a file here, so it keeps no copy.
FileKeptCopy::~FileKeptCopy() = default;
std::optional<QString> FileKeptCopy::Make(const QString&, int, const std::function<void(const char*)>&)
{
    return QStringLiteral("a file cannot be written into on this system");
}
std::optional<QString> FileKeptCopy::Discard(const std::function<void(const char*)>&) { return std::nullopt; }
std::optional<FileKeptCopy::Found> FileKeptCopy::Find(const QString&) { return std::nullopt; }
void FileKeptCopy::RemoveOwnLeftovers(const QString&) {}
#else
namespace {

const QString CopyingInfix = QStringLiteral(".orbalt-copying-");
const QString KeptInfix = QStringLiteral(".orbalt-backup-");
const QString RecordSuffix = QStringLiteral(".record");
// The most bytes a name beside the file adds to its stem: a record's (".orbalt-backup-",
// six letters and digits, ".record"). The copy's names share the stem.
constexpr qsizetype LongestSuffixBytes = 15 + 6 + 7;

// What the names of the file's copies and records are made of: its path, or one whose name is
// cut so that the system takes theirs; none when the folder's path leaves them no room.
std::optional<QString> StemOf(const QString& target) { return FileNeighbourName::Stem(target, LongestSuffixBytes); }

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

// The names beside `target` that this program's copies of it may have, by their kind.
struct NamesBeside {
    QString Folder;
    QStringList Copying;
    QStringList Kept;
    QStringList Records;
};

NamesBeside NamesOf(const QString& target)
{
    const QFileInfo info(target);
    NamesBeside names{info.absolutePath(), {}, {}, {}};
    // Each with its stem, however far that was cut: a save through another spelling of the
    // folder's path may have cut it further.
    static const QRegularExpression copying(
        QStringLiteral("^(.*)%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(CopyingInfix)));
    static const QRegularExpression kept(
        QStringLiteral("^(.*)%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(KeptInfix)));
    static const QRegularExpression record(QStringLiteral("^(.*)%1[A-Za-z0-9]{6}%2$")
                                               .arg(QRegularExpression::escape(KeptInfix),
                                                    QRegularExpression::escape(RecordSuffix)));
    auto isOf = [&info](const QRegularExpression& kind, const QString& name) {
        const QRegularExpressionMatch match = kind.match(name);
        return match.hasMatch() && FileNeighbourName::IsStemOf(match.captured(1), info.fileName());
    };
    const QDir folder(names.Folder);
    const QStringList candidates =
        folder.entryList({QStringLiteral("*.orbalt-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& name : candidates) {
        const QString path = folder.filePath(name);
        if (isOf(copying, name))
            names.Copying << path;
        else if (isOf(kept, name))
            names.Kept << path;
        else if (isOf(record, name))
            names.Records << path;
    }
    return names;
}

// Whether `user` may write the file, by its permission bits and its access list: a record
// made by such a user tells of a save they could have made.
bool MayWrite(uid_t user, const QString& path, const struct stat& file)
{
    if (user == 0)
        return true;
    if (user == file.st_uid)
        return (file.st_mode & S_IWUSR) != 0;
    const std::vector<unsigned> groups = SystemUser::GroupsOf(user);
    auto inGroup = [&groups](std::uint32_t group) {
        for (unsigned own : groups)
            if (own == group)
                return true;
        return false;
    };
#ifdef Q_OS_LINUX
    struct Entry {
        std::uint16_t Tag;
        std::uint16_t Permissions;
        std::uint32_t Id;
    };
    std::vector<char> list(65536);
    const ssize_t size = ::getxattr(Encoded(path).constData(), "system.posix_acl_access", list.data(), list.size());
    if (size > 4) {
        const auto count = static_cast<std::size_t>(size - 4) / sizeof(Entry);
        std::vector<Entry> entries(count);
        std::memcpy(entries.data(), list.data() + 4, count * sizeof(Entry));
        std::uint16_t mask = 7;
        for (const Entry& entry : entries)
            if (entry.Tag == 0x10)
                mask = entry.Permissions;
        bool groupMatched = false;
        for (const Entry& entry : entries) {
            if (entry.Tag == 0x02 && entry.Id == user)
                return (entry.Permissions & mask & 2) != 0;
        }
        for (const Entry& entry : entries) {
            const bool matches = (entry.Tag == 0x04 && inGroup(file.st_gid)) || (entry.Tag == 0x08 && inGroup(entry.Id));
            if (!matches)
                continue;
            groupMatched = true;
            if (entry.Permissions & mask & 2)
                return true;
        }
        if (groupMatched)
            return false;
        return (file.st_mode & S_IWOTH) != 0;
    }
#else
    Q_UNUSED(path);
#endif
    if (inGroup(file.st_gid))
        return (file.st_mode & S_IWGRP) != 0;
    return (file.st_mode & S_IWOTH) != 0;
}

// Lets the file's owner read the copy as well, through the copy's access list; nobody else.
// Gives why the system refused it, or none.
std::optional<QString> LetOwnerRead(int copy, uid_t owner)
{
#ifdef Q_OS_LINUX
    struct Entry {
        std::uint16_t Tag;
        std::uint16_t Permissions;
        std::uint32_t Id;
    };
    const std::uint32_t version = 2;
    const Entry entries[] = {{0x01, 6, UINT32_MAX}, {0x02, 4, owner}, {0x04, 0, UINT32_MAX},
                             {0x10, 4, UINT32_MAX}, {0x20, 0, UINT32_MAX}};
    char list[sizeof version + sizeof entries];
    std::memcpy(list, &version, sizeof version);
    std::memcpy(list + sizeof version, entries, sizeof entries);
    // Where the file system keeps no access lists the copy stays its maker's alone; the
    // owner is then told whose it is.
    if (::fsetxattr(copy, "system.posix_acl_access", list, sizeof list, 0) != 0 && errno != ENOTSUP)
        return FileAccess::SystemError(errno);
#else
    Q_UNUSED(copy);
    Q_UNUSED(owner);
#endif
    return std::nullopt;
}

bool IsOwnRegular(const QString& path, struct stat& status)
{
    return ::lstat(Encoded(path).constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

// A copy beside the file that a record names, as Find weighs it.
struct KeptCopyCandidate {
    FileKeptCopy::Found Found;
    std::int64_t Recorded = 0;
};

// Whether `better` is named before `other`: the user's own first (their next save must be
// refused over it, whoever else left a copy), then a confirmed one, then the one recorded
// last; the name decides the rest, so that the answer never rests on the folder's order.
bool NamedBefore(const KeptCopyCandidate& better, const KeptCopyCandidate& other)
{
    return std::make_tuple(better.Found.Own, better.Found.Confirmed, better.Recorded, other.Found.Path) >
           std::make_tuple(other.Found.Own, other.Found.Confirmed, other.Recorded, better.Found.Path);
}

}  // namespace

FileKeptCopy::~FileKeptCopy()
{
    // All that was written through these handles was synced, its result checked, before they
    // are closed: a close that fails then loses nothing, and the handle is let go all the same.
    if (copy_ >= 0)
        ::close(copy_);
    if (record_ >= 0)
        ::close(record_);
}

std::optional<QString> FileKeptCopy::Unrecord()
{
    // Marked finished on the disk first: such a record tells that its copy may go, whatever
    // becomes of its name (a removal the disk had not taken yet when the power went). An empty
    // record would not: anyone who may write it could have emptied it.
    std::optional<QString> notEmptied;
    const QByteArray finished = FileKeptCopyRecord::FinishedText();
    if (::pwrite(record_, finished.constData(), std::size_t(finished.size()), 0) != finished.size() ||
        ::ftruncate(record_, finished.size()) != 0 || ::fsync(record_) != 0)
        notEmptied = FileAccess::SystemError(errno);
    const bool removed = ::unlink(Encoded(recordPath_).constData()) == 0 || errno == ENOENT;
    const QString whyNotRemoved = removed ? QString() : FileAccess::SystemError(errno);
    if (!notEmptied)
        return std::nullopt;
    if (!removed)
        return whyNotRemoved;
    // Gone but not emptied: gone for good once the folder is on the disk.
    return FileAccess::SyncFolder(QFileInfo(recordPath_).absolutePath());
}

std::optional<QString> FileKeptCopy::Make(const QString& target, int file, const std::function<void(const char*)>& step)
{
    const std::optional<QString> stem = StemOf(target);
    if (!stem)
        return FileNeighbourName::NoRoom(target, LongestSuffixBytes);
    const QString& base = *stem;
    const QString folder = QFileInfo(target).absolutePath();
    struct stat fileStatus {};
    if (::fstat(file, &fileStatus) != 0)
        return FileAccess::SystemError(errno);
    file_ = file;

    QString copying;
    copy_ = FileAccess::CreateBeside(base + CopyingInfix, 0600, copying);
    if (copy_ < 0)
        return FileAccess::SystemError(errno);
    // Nothing of the copy stays. The file was not written yet, so whatever of this cannot be
    // undone tells of a copy that holds what the file holds.
    auto abandon = [&](const QString& why) {
        FileKeptCopyRecord::RemoveMark(file_, mark_);
        if (record_ >= 0)
            Unrecord();
        ::unlink(Encoded(copying).constData());
        ::close(copy_);
        copy_ = -1;
        if (record_ >= 0)
            ::close(record_);
        record_ = -1;
        recordPath_.clear();
        path_.clear();
        mark_.clear();
        return why;
    };
    if (std::optional<QString> why = FileAccess::CopyWhole(file, copy_, [&] {
            if (step)
                step("copying");
        }))
        return abandon(*why);
    if (fileStatus.st_uid != ::geteuid() && (fileStatus.st_mode & S_IRUSR)) {
        if (std::optional<QString> why = LetOwnerRead(copy_, fileStatus.st_uid))
            return abandon(QStringLiteral("the copy could not be made readable by the file's owner (%1)").arg(*why));
    }
    struct stat copyStatus {};
    if (::fstat(copy_, &copyStatus) != 0)
        return abandon(FileAccess::SystemError(errno));

    // The mark goes on the file before the record that names it: every later save into the
    // file replaces it, and a file put in the file's place has none.
    if (std::optional<QString> why = FileKeptCopyRecord::PutMark(file, mark_))
        return abandon(QStringLiteral("the file could not be marked for its copy (%1)").arg(*why));
    std::optional<FileKeptCopyRecord::FileTie> tie = FileKeptCopyRecord::TieOf(file, target);
    if (!tie)
        return abandon(FileAccess::SystemError(errno));
    tie->Mark = mark_;
    FileKeptCopyRecord record;
    record.File = *tie;
    record.CopyDevice = copyStatus.st_dev;
    record.CopyNumber = copyStatus.st_ino;
    record.CopySize = copyStatus.st_size;
    const QByteArray text = record.Text();

    // The record is written whole and on the disk under its name before the copy takes the
    // name beside it: a kept copy then never stands beside an empty record of this save, and
    // an empty record or one whose copy is missing is nothing this save left half made.
    for (int attempt = 0;; ++attempt) {
        const QString kept = base + KeptInfix + FileAccess::RandomSuffix();
        recordPath_ = kept + RecordSuffix;
        record_ = ::open(Encoded(recordPath_).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (record_ < 0) {
            const int error = errno;
            recordPath_.clear();
            if (error != EEXIST || attempt > 100)
                return abandon(FileAccess::SystemError(error));
            continue;
        }
        // Readable by whoever may list the folder, whatever the umask: the file's owner looks
        // for it too. It tells no more than the folder's listing does.
        if (::fchmod(record_, 0644) != 0)
            return abandon(FileAccess::SystemError(errno));
        if (std::optional<QString> why = FileAccess::WriteWhole(record_, text.constData(), std::size_t(text.size())))
            return abandon(*why);
        if (::fsync(record_) != 0)
            return abandon(FileAccess::SystemError(errno));
        if (FileAccess::RenameIfFree(copying, kept)) {
            path_ = kept;
            break;
        }
        const int error = errno;
        // It names a copy that is not there: it tells of nothing.
        ::unlink(Encoded(recordPath_).constData());
        ::close(record_);
        record_ = -1;
        recordPath_.clear();
        if (error != EEXIST || attempt > 100)
            return abandon(FileAccess::SystemError(error));
    }
    // From here on a failure removes the copy under its new name.
    copying = path_;
    if (std::optional<QString> why = FileAccess::SyncFolder(folder))
        return abandon(*why);
    if (step)
        step("kept");
    return std::nullopt;
}

std::optional<QString> FileKeptCopy::Discard(const std::function<void(const char*)>& step)
{
    // The mark first: a record whose file no longer carries its mark ties nothing, whatever
    // becomes of the record. A mark that stays ties nothing either once the record is gone.
    FileKeptCopyRecord::RemoveMark(file_, mark_);
    if (std::optional<QString> why = Unrecord())
        return why;
    if (step)
        step("unrecorded");
    // Named nowhere now. A copy that cannot be removed (the folder became read-only, say) is
    // the user's own and tells of nothing: their next save removes it.
    ::unlink(Encoded(path_).constData());
    return std::nullopt;
}

std::optional<FileKeptCopy::Found> FileKeptCopy::Find(const QString& target)
{
    const QByteArray name = Encoded(target);
    struct stat file {};
    if (::stat(name.constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return std::nullopt;
    // Open, so that what only an open file tells (its generation, its mark) counts too; a
    // file the user may not read is looked at by its name.
    const int handle = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat opened {};
    const bool same = handle >= 0 && ::fstat(handle, &opened) == 0 && opened.st_dev == file.st_dev &&
                      opened.st_ino == file.st_ino;
    const std::optional<FileKeptCopyRecord::FileTie> now = FileKeptCopyRecord::TieOf(same ? handle : -1, target);
    // Only read from: closing it cannot lose anything.
    if (handle >= 0)
        ::close(handle);
    if (!now)
        return std::nullopt;

    std::optional<KeptCopyCandidate> chosen;
    for (const QString& recordPath : NamesOf(target).Records) {
        const FileKeptCopyRecord::Reading reading = FileKeptCopyRecord::Read(recordPath);
        if (reading.What == FileKeptCopyRecord::Kind::None)
            continue;
        const QString copy = recordPath.chopped(RecordSuffix.size());
        struct stat status {};
        if (::lstat(Encoded(copy).constData(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        // Only the copy's maker's record tells of it. What another user put in its place (the
        // file's owner, who may not write the maker's record, replaces it) tells nothing, not
        // even that the save finished: the copy may hold the only whole content.
        const bool makersRecord = status.st_uid == reading.Owner;
        // Every other record but a finished one names its copy: one that cannot be read, is
        // empty or is no file at all may have been the only tie of the file's whole content.
        if (makersRecord && reading.What == FileKeptCopyRecord::Kind::Finished)
            continue;
        bool confirmed = false;
        if (const std::optional<FileKeptCopyRecord>& record = reading.Record; record && makersRecord) {
            if (!record->Names(*now) || status.st_dev != record->CopyDevice || status.st_ino != record->CopyNumber ||
                status.st_size != record->CopySize)
                continue;
            confirmed = record->Version == FileKeptCopyRecord::Form::Second;
        }
        // Named as long as its maker could have saved the file.
        const uid_t owner = status.st_uid;
        if (owner != ::geteuid() && owner != file.st_uid && !MayWrite(owner, target, file))
            continue;
        const bool readable = ::faccessat(AT_FDCWD, Encoded(copy).constData(), R_OK, AT_EACCESS) == 0;
        const KeptCopyCandidate candidate{Found{copy, confirmed, owner, SystemUser::NameOf(owner), owner == ::geteuid(), readable},
                                  reading.WrittenNanoseconds};
        if (!chosen || NamedBefore(candidate, *chosen))
            chosen = candidate;
    }
    if (!chosen)
        return std::nullopt;
    return chosen->Found;
}

void FileKeptCopy::RemoveOwnLeftovers(const QString& target)
{
    // Each removal is the user's own tidying: one that fails leaves the entry as it was, for
    // the next save to try again, and tells of nothing new.
    const NamesBeside names = NamesOf(target);
    struct stat status {};
    for (const QString& path : names.Copying)
        if (IsOwnRegular(path, status))
            ::unlink(Encoded(path).constData());
    // Only a finished record tells of a copy that is no longer needed. A record written stays
    // with its copy, though it may no longer tie it to the file: the user may have been told
    // of it (the file was set aside, say). So does a record that is empty, cannot be read or
    // is no file: its copy may hold the only whole content. A record whose copy the user
    // moved away, as they were told, goes.
    for (const QString& path : names.Records) {
        if (!IsOwnRegular(path, status))
            continue;
        const QString copy = path.chopped(RecordSuffix.size());
        const bool copyGone = ::lstat(Encoded(copy).constData(), &status) != 0 && errno == ENOENT;
        // A record of the user's own beside another user's copy is none of the user's saves'
        // (they replaced that user's record): it stays, and the copy with it.
        if (!copyGone && (!IsOwnRegular(copy, status) ||
                          FileKeptCopyRecord::Read(path).What != FileKeptCopyRecord::Kind::Finished))
            continue;
        ::unlink(Encoded(path).constData());
        if (IsOwnRegular(copy, status))
            ::unlink(Encoded(copy).constData());
    }
    // A copy whose record went: the save it kept safe was whole.
    for (const QString& path : names.Kept)
        if (IsOwnRegular(path, status) && ::lstat(Encoded(path + RecordSuffix).constData(), &status) != 0 &&
            errno == ENOENT)
            ::unlink(Encoded(path).constData());
}
#endif

}  // namespace orbalt
