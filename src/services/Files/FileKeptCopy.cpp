#include "services/Files/FileKeptCopy.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

#include "services/Files/FileAccess.h"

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
constexpr const char* RecordHeading = "Orbalt kept copy 1";
// A record is a few short lines; anything longer is no record of ours.
constexpr off_t LargestRecord = 512;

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
    const QString escaped = QRegularExpression::escape(info.fileName());
    const QRegularExpression copying(QStringLiteral("^%1%2[A-Za-z0-9]{6}$").arg(escaped, QRegularExpression::escape(CopyingInfix)));
    const QRegularExpression kept(QStringLiteral("^%1%2[A-Za-z0-9]{6}$").arg(escaped, QRegularExpression::escape(KeptInfix)));
    const QRegularExpression record(QStringLiteral("^%1%2[A-Za-z0-9]{6}%3$")
                                        .arg(escaped, QRegularExpression::escape(KeptInfix),
                                             QRegularExpression::escape(RecordSuffix)));
    const QDir folder(names.Folder);
    const QStringList candidates = folder.entryList({info.fileName() + QStringLiteral(".orbalt-*")},
                                                    QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& name : candidates) {
        const QString path = folder.filePath(name);
        if (copying.match(name).hasMatch())
            names.Copying << path;
        else if (kept.match(name).hasMatch())
            names.Kept << path;
        else if (record.match(name).hasMatch())
            names.Records << path;
    }
    return names;
}

struct Record {
    dev_t FileDevice = 0;
    ino_t FileNumber = 0;
    dev_t CopyDevice = 0;
    ino_t CopyNumber = 0;
    off_t CopySize = 0;
    uid_t Owner = 0;
};

QByteArray TextOf(const struct stat& file, const struct stat& copy)
{
    return QStringLiteral("%1\nfile %2 %3\ncopy %4 %5 %6\n")
        .arg(QLatin1String(RecordHeading))
        .arg(quint64(file.st_dev))
        .arg(quint64(file.st_ino))
        .arg(quint64(copy.st_dev))
        .arg(quint64(copy.st_ino))
        .arg(qint64(copy.st_size))
        .toUtf8();
}

// The record at `path`, read without following a link or waiting on a pipe; none when it is
// no record of a copy (an entry of another kind, empty, or unreadable).
std::optional<Record> ReadRecord(const QString& path)
{
    const int handle = ::open(Encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return std::nullopt;
    struct stat status {};
    char text[LargestRecord + 1] {};
    ssize_t size = -1;
    if (::fstat(handle, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= LargestRecord)
        size = ::pread(handle, text, LargestRecord, 0);
    ::close(handle);
    if (size <= 0)
        return std::nullopt;
    Record record;
    record.Owner = status.st_uid;
    unsigned long long fileDevice = 0, fileNumber = 0, copyDevice = 0, copyNumber = 0;
    long long copySize = 0;
    const QByteArray expected = QByteArray(RecordHeading) + "\nfile %llu %llu\ncopy %llu %llu %lld\n";
    if (std::sscanf(text, expected.constData(), &fileDevice, &fileNumber, &copyDevice, &copyNumber, &copySize) != 5)
        return std::nullopt;
    record.FileDevice = static_cast<dev_t>(fileDevice);
    record.FileNumber = static_cast<ino_t>(fileNumber);
    record.CopyDevice = static_cast<dev_t>(copyDevice);
    record.CopyNumber = static_cast<ino_t>(copyNumber);
    record.CopySize = static_cast<off_t>(copySize);
    return record;
}

std::vector<gid_t> GroupsOf(uid_t user)
{
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0)
            return {found->pw_gid};
    }
    groups.resize(static_cast<std::size_t>(count));
    return groups;
}

// Whether `user` may write the file, by its permission bits and its access list: a record
// made by such a user tells of a save they could have made.
bool MayWrite(uid_t user, const QString& path, const struct stat& file)
{
    if (user == 0)
        return true;
    if (user == file.st_uid)
        return (file.st_mode & S_IWUSR) != 0;
    const std::vector<gid_t> groups = GroupsOf(user);
    auto inGroup = [&groups](std::uint32_t group) {
        for (gid_t own : groups)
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
void LetOwnerRead(int copy, uid_t owner)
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
    ::fsetxattr(copy, "system.posix_acl_access", list, sizeof list, 0);
#else
    Q_UNUSED(copy);
    Q_UNUSED(owner);
#endif
}

QString NameOf(uid_t user)
{
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return QString::number(user);
    return QString::fromLocal8Bit(found->pw_name);
}

bool IsOwnRegular(const QString& path, struct stat& status)
{
    return ::lstat(Encoded(path).constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

}  // namespace

FileKeptCopy::~FileKeptCopy()
{
    if (copy_ >= 0)
        ::close(copy_);
    if (record_ >= 0)
        ::close(record_);
}

std::optional<QString> FileKeptCopy::Make(const QString& target, int file, const std::function<void(const char*)>& step)
{
    const QString base = QFileInfo(target).absoluteFilePath();
    const QString folder = QFileInfo(target).absolutePath();
    struct stat fileStatus {};
    if (::fstat(file, &fileStatus) != 0)
        return FileAccess::SystemError(errno);

    QString copying;
    copy_ = FileAccess::CreateBeside(base + CopyingInfix, 0600, copying);
    if (copy_ < 0)
        return FileAccess::SystemError(errno);
    auto abandon = [&](const QString& why) {
        ::unlink(Encoded(copying).constData());
        if (!recordPath_.isEmpty())
            ::unlink(Encoded(recordPath_).constData());
        ::close(copy_);
        copy_ = -1;
        if (record_ >= 0)
            ::close(record_);
        record_ = -1;
        recordPath_.clear();
        path_.clear();
        return why;
    };
    if (std::optional<QString> why = FileAccess::CopyWhole(file, copy_, [&] {
            if (step)
                step("copying");
        }))
        return abandon(*why);
    if (fileStatus.st_uid != ::geteuid() && (fileStatus.st_mode & S_IRUSR))
        LetOwnerRead(copy_, fileStatus.st_uid);
    struct stat copyStatus {};
    if (::fstat(copy_, &copyStatus) != 0)
        return abandon(FileAccess::SystemError(errno));

    // The record's name is taken first, then the copy's: both are new entries of this save.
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
        if (FileAccess::RenameIfFree(copying, kept)) {
            path_ = kept;
            break;
        }
        const int error = errno;
        ::unlink(Encoded(recordPath_).constData());
        ::close(record_);
        record_ = -1;
        recordPath_.clear();
        if (error != EEXIST || attempt > 100)
            return abandon(FileAccess::SystemError(error));
    }
    // From here on a failure removes the copy under its new name.
    copying = path_;
    // Readable by whoever may list the folder, whatever the umask: the file's owner looks
    // for it too. It tells no more than the folder's listing does.
    ::fchmod(record_, 0644);
    const QByteArray text = TextOf(fileStatus, copyStatus);
    if (std::optional<QString> why = FileAccess::WriteWhole(record_, text.constData(), std::size_t(text.size())))
        return abandon(*why);
    if (::fsync(record_) != 0)
        return abandon(FileAccess::SystemError(errno));
    if (std::optional<QString> why = FileAccess::SyncFolder(folder))
        return abandon(*why);
    if (step)
        step("kept");
    return std::nullopt;
}

std::optional<QString> FileKeptCopy::Discard(const std::function<void(const char*)>& step)
{
    // The record first: once it is gone the copy is named nowhere, whatever becomes of it.
    if (::unlink(Encoded(recordPath_).constData()) != 0) {
        const QString why = FileAccess::SystemError(errno);
        // An empty record tells of nothing.
        if (::ftruncate(record_, 0) != 0 || ::fsync(record_) != 0)
            return why;
    }
    if (step)
        step("unrecorded");
    // A copy left now is the user's own and named nowhere: their next save removes it.
    ::unlink(Encoded(path_).constData());
    FileAccess::SyncFolder(QFileInfo(path_).absolutePath());
    return std::nullopt;
}

std::optional<FileKeptCopy::Found> FileKeptCopy::Find(const QString& target)
{
    struct stat file {};
    if (::stat(Encoded(target).constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return std::nullopt;
    for (const QString& recordPath : NamesOf(target).Records) {
        const std::optional<Record> record = ReadRecord(recordPath);
        if (!record || record->FileDevice != file.st_dev || record->FileNumber != file.st_ino)
            continue;
        const QString copy = recordPath.chopped(RecordSuffix.size());
        struct stat status {};
        if (::lstat(Encoded(copy).constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_dev != record->CopyDevice || status.st_ino != record->CopyNumber ||
            status.st_size != record->CopySize || status.st_uid != record->Owner)
            continue;
        if (record->Owner != ::geteuid() && record->Owner != file.st_uid && !MayWrite(record->Owner, target, file))
            continue;
        const bool readable = ::faccessat(AT_FDCWD, Encoded(copy).constData(), R_OK, AT_EACCESS) == 0;
        return Found{copy, record->Owner, NameOf(record->Owner), record->Owner == ::geteuid(), readable};
    }
    return std::nullopt;
}

void FileKeptCopy::RemoveOwnLeftovers(const QString& target)
{
    const NamesBeside names = NamesOf(target);
    struct stat status {};
    for (const QString& path : names.Copying)
        if (IsOwnRegular(path, status))
            ::unlink(Encoded(path).constData());
    // A record never written tells of a copy the file was never written after. A record
    // written stays with its copy, though it may no longer match the file: the user may have
    // been told of it (the file was set aside, say).
    // So does a record whose copy the user moved away, as they were told.
    for (const QString& path : names.Records)
        if (IsOwnRegular(path, status) &&
            (!ReadRecord(path) || (::lstat(Encoded(path.chopped(RecordSuffix.size())).constData(), &status) != 0 &&
                                   errno == ENOENT))) {
            ::unlink(Encoded(path).constData());
            if (IsOwnRegular(path.chopped(RecordSuffix.size()), status))
                ::unlink(Encoded(path.chopped(RecordSuffix.size())).constData());
        }
    // A copy whose record went: the save it kept safe was whole.
    for (const QString& path : names.Kept)
        if (IsOwnRegular(path, status) && ::lstat(Encoded(path + RecordSuffix).constData(), &status) != 0 &&
            errno == ENOENT)
            ::unlink(Encoded(path).constData());
}
#endif

}  // namespace orbalt
