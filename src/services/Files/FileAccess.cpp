#include "services/Files/FileAccess.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

#include "services/Files/FilePathLimit.h"

namespace orbalt {

namespace {

namespace fs = std::filesystem;

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString CannotBeEntered(const QString& folder)
{
    return QStringLiteral("the folder '%1' cannot be entered (its permissions do not allow opening it)")
        .arg(Shown(folder));
}

#ifndef Q_OS_WIN
// The folder that keeps the user from reaching `folder`: the nearest one of it and the
// folders above it that the system shows, when that one cannot be entered.
std::optional<QString> UnenterableFolderAbove(const QString& folder)
{
    for (QString current = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());;) {
        const QByteArray name = QFile::encodeName(current);
        struct stat status {};
        if (::stat(name.constData(), &status) == 0) {
            if (S_ISDIR(status.st_mode) && ::faccessat(AT_FDCWD, name.constData(), X_OK, AT_EACCESS) != 0 &&
                errno == EACCES)
                return current;
            return std::nullopt;
        }
        const QString parent = QFileInfo(current).path();
        if (parent == current)
            return std::nullopt;
        current = parent;
    }
}

bool IsOwnGroup(gid_t group)
{
    if (group == ::getegid())
        return true;
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// What an entry that is no regular file is called when a read or a write of it is refused.
struct EntryKind {
    mode_t Type;
    const char* Name;
};
constexpr EntryKind NonRegularEntries[] = {
    {S_IFIFO, "a named pipe"},
    {S_IFCHR, "a device"},
    {S_IFBLK, "a device"},
    {S_IFSOCK, "a socket"},
    {S_IFDIR, "a folder"},
    {S_IFLNK, "a link"},
};

QString NotRegular(mode_t mode)
{
    const mode_t type = mode & S_IFMT;
    const char* name = "something other than a file";
    for (const EntryKind& kind : NonRegularEntries)
        if (kind.Type == type)
            name = kind.Name;
    // Only a file is opened: a pipe or a device would hold the program until another
    // program writes to it or reads from it, perhaps for good.
    return QStringLiteral("it is %1, not a regular file").arg(QLatin1String(name));
}
#endif

#ifdef Q_OS_LINUX
// Where Linux keeps a file's access list (ACL), in the form the kernel reads and writes
// (a version and its entries); copying those bytes copies the list.
constexpr const char* AccessListAttribute = "system.posix_acl_access";
// The largest extended attribute the kernel holds.
constexpr std::size_t LargestAttribute = 65536;

// Gives the replacement the target's access list, or none when the target has none (a list
// the replacement took from its folder's default would change who may use the file).
std::optional<QString> TakeOverAccessList(const QByteArray& target, int handle)
{
    std::vector<char> list(LargestAttribute);
    const ssize_t size = ::getxattr(target.constData(), AccessListAttribute, list.data(), list.size());
    if (size < 0) {
        if (errno == ENODATA || errno == ENOTSUP) {
            ::fremovexattr(handle, AccessListAttribute);
            return std::nullopt;
        }
        return FileAccess::SystemError(errno);
    }
    if (::fsetxattr(handle, AccessListAttribute, list.data(), static_cast<std::size_t>(size), 0) != 0)
        return FileAccess::SystemError(errno);
    return std::nullopt;
}
#endif

}  // namespace

FileAccess::LinkChain FileAccess::FinalTarget(const QString& path, QString& target)
{
    fs::path current = QFileInfo(path).filesystemAbsoluteFilePath();
    // Each link passed, by its folder's real path and its name, however it was reached.
    std::set<fs::path> passed;
    std::error_code error;
    while (fs::is_symlink(fs::symlink_status(current, error))) {
        const fs::path folder = fs::weakly_canonical(current.parent_path(), error);
        const fs::path link = (error ? current.parent_path() : folder) / current.filename();
        if (!passed.insert(link).second)
            return LinkChain::Loops;
        // The system would not open the file at the chain's end either.
        if (passed.size() > static_cast<std::size_t>(MostLinksFollowed))
            return LinkChain::TooLong;
        const fs::path next = fs::read_symlink(current, error);
        if (error)
            break;
        current = next.is_absolute() ? next : link.parent_path() / next;
    }
    if (passed.empty()) {
        target = path;
        return LinkChain::Ends;
    }
    // The folder's real path: a relative link target may have led through "..".
    const fs::path folder = fs::weakly_canonical(current.parent_path(), error);
    target = QFileInfo(error ? current : folder / current.filename()).filePath();
    return LinkChain::Ends;
}

bool FileAccess::IsWriteProtected(const QString& target)
{
#ifdef Q_OS_WIN
    const QFileInfo info(target);
    return info.exists() && !info.isWritable();
#else
    const QByteArray name = QFile::encodeName(target);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return false;
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    // A refusal for another reason (a read-only disk) is left to the write, which says it.
    return ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
#endif
}

std::optional<QString> FileAccess::PrepareFolder(const QString& folder)
{
#ifdef Q_OS_WIN
    // The folder's attributes say nothing of who may add files; the write tells.
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder '%1' could not be created").arg(Shown(folder));
    return std::nullopt;
#else
    std::error_code error;
    fs::create_directories(QFileInfo(folder).filesystemAbsoluteFilePath(), error);
    if (error) {
        if (const std::optional<QString> locked = UnenterableFolderAbove(folder))
            return CannotBeEntered(*locked);
        return QStringLiteral("the folder '%1' could not be created (%2)")
            .arg(Shown(folder), QString::fromLocal8Bit(error.message()));
    }
    const QByteArray name = QFile::encodeName(folder);
    if (::faccessat(AT_FDCWD, name.constData(), X_OK, AT_EACCESS) != 0 && errno == EACCES)
        return CannotBeEntered(folder);
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        return QStringLiteral("the folder '%1' cannot be written (its permissions do not allow new files in it)")
            .arg(Shown(folder));
    return std::nullopt;
#endif
}

bool FileAccess::ReplacementWouldDiffer(const QString& target)
{
#ifdef Q_OS_WIN
    Q_UNUSED(target);
    return false;
#else
    struct stat status {};
    if (::stat(QFile::encodeName(target).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // A rename would part the name saved through from the file's other names.
    if (status.st_nlink > 1)
        return true;
    if (::geteuid() == 0)
        return false;
    return status.st_uid != ::geteuid() || !IsOwnGroup(status.st_gid);
#endif
}

bool FileAccess::GiveOwnerOf(const QString& target, int replacement)
{
#ifdef Q_OS_WIN
    Q_UNUSED(target);
    Q_UNUSED(replacement);
    return true;
#else
    struct stat status {};
    struct stat own {};
    if (::stat(QFile::encodeName(target).constData(), &status) != 0 || ::fstat(replacement, &own) != 0)
        return true;
    if (own.st_uid == status.st_uid && own.st_gid == status.st_gid)
        return true;
    return ::fchown(replacement, status.st_uid, status.st_gid) == 0;
#endif
}

std::optional<QString> FileAccess::WriteWhole(int handle, const char* data, std::size_t size)
{
    while (size > 0) {
#ifdef Q_OS_WIN
        const int written = ::_write(handle, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
#else
        const ssize_t written = ::write(handle, data, size);
#endif
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return SystemError(errno);
        // A write that takes nothing and names no error: the disk has no room left.
        if (written == 0)
            return SystemError(ENOSPC);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

QString FileAccess::RandomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int index = 0; index < 6; ++index)
        suffix += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)]);
    return suffix;
}

int FileAccess::CreateBeside(const QString& prefix, unsigned mode, QString& created)
{
    for (int attempt = 0;; ++attempt) {
        created = prefix + RandomSuffix();
#ifdef Q_OS_WIN
        const int handle = ::_wopen(reinterpret_cast<const wchar_t*>(created.utf16()),
                                    _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
        Q_UNUSED(mode);
#else
        const int handle = ::open(QFile::encodeName(created).constData(),
                                  O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
#endif
        if (handle >= 0 || errno != EEXIST || attempt >= 100)
            return handle;
    }
}

int FileAccess::OpenToRead(const QString& path, QString& why)
{
    why.clear();
#ifdef Q_OS_WIN
    const int handle = ::_wopen(reinterpret_cast<const wchar_t*>(path.utf16()), _O_RDONLY | _O_BINARY);
    if (handle < 0 && errno != ENOENT)
        why = SystemError(errno);
    return handle;
#else
    // Opened without waiting: a pipe opened the usual way waits for a writer.
    const QByteArray name = QFile::encodeName(path);
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return -1;
        why = SystemError(errno);
        // The system's word for a path too long names the file's name.
        if (errno == ENAMETOOLONG)
            why = FilePathLimit::TooLong(path).value_or(why);
        // What the system will not open is told as what it is: a socket gives "No such device
        // or address", a pipe the user may not read "Permission denied".
        struct stat status {};
        if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
            why = NotRegular(status.st_mode);
        return -1;
    }
    struct stat status {};
    const bool looked = ::fstat(handle, &status) == 0;
    if (!looked || !S_ISREG(status.st_mode)) {
        why = looked ? NotRegular(status.st_mode) : SystemError(errno);
        ::close(handle);
        return -1;
    }
    // A file is read as one always is, waiting for the disk.
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    return handle;
#endif
}

std::optional<QString> FileAccess::NotARegularFile(const QString& path)
{
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return QStringLiteral("it is not a regular file");
    return std::nullopt;
#else
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    return NotRegular(status.st_mode);
#endif
}

std::optional<QString> FileAccess::NotARegularFileAt(int handle)
{
#ifdef Q_OS_WIN
    Q_UNUSED(handle);
    return std::nullopt;
#else
    struct stat status {};
    if (::fstat(handle, &status) != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    return NotRegular(status.st_mode);
#endif
}

bool FileAccess::RenameIfFree(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray destination = QFile::encodeName(to);
#ifdef Q_OS_WIN
    // The system's rename never replaces an entry.
    return ::rename(source.constData(), destination.constData()) == 0;
#else
#ifdef Q_OS_LINUX
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // A second name, then the first one goes: the link fails on an entry that is there.
    if (::link(source.constData(), destination.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
#endif
}

std::optional<QString> FileAccess::SyncFolder(const QString& folder)
{
#ifdef Q_OS_WIN
    // The system keeps a folder's entries on the disk with the file.
    Q_UNUSED(folder);
    return std::nullopt;
#else
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return SystemError(errno);
    const bool synced = ::fsync(handle) == 0;
    const int error = errno;
    ::close(handle);
    // A folder the system cannot sync on its own (some network file systems) has nothing to wait for.
    if (!synced && error != EINVAL && error != EROFS)
        return SystemError(error);
    return std::nullopt;
#endif
}

QString FileAccess::SystemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

std::optional<QString> FileAccess::TakeOverAccess(const QString& target, int replacement)
{
#ifdef Q_OS_WIN
    // The new file takes the folder's permissions, as every file made there does.
    Q_UNUSED(target);
    Q_UNUSED(replacement);
    return std::nullopt;
#else
    const QByteArray name = QFile::encodeName(target);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return std::nullopt;
#ifdef Q_OS_LINUX
    if (std::optional<QString> failure = TakeOverAccessList(name, replacement))
        return QStringLiteral("its access list could not be kept (%1)").arg(*failure);
#endif
    // After the access list, whose mask the group bits are: both come from the one file.
    if (::fchmod(replacement, status.st_mode & 07777) != 0)
        return QStringLiteral("its permissions could not be kept (%1)").arg(SystemError(errno));
    return std::nullopt;
#endif
}

std::optional<QString> FileAccess::CopyWhole(int from, int to, const std::function<void()>& afterFirstPiece)
{
#ifdef Q_OS_WIN
    Q_UNUSED(from);
    Q_UNUSED(to);
    Q_UNUSED(afterFirstPiece);
    return QStringLiteral("a file cannot be copied into another on this system");
#else
    if (::lseek(from, 0, SEEK_SET) < 0 || ::lseek(to, 0, SEEK_SET) < 0)
        return SystemError(errno);
    std::vector<char> buffer(1 << 20);
    off_t total = 0;
    for (;;) {
        const ssize_t read = ::read(from, buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return SystemError(errno);
        if (read == 0)
            break;
        if (std::optional<QString> why = WriteWhole(to, buffer.data(), static_cast<std::size_t>(read)))
            return why;
        if (total == 0 && afterFirstPiece)
            afterFirstPiece();
        total += read;
    }
    if (::ftruncate(to, total) != 0 || ::fsync(to) != 0)
        return SystemError(errno);
    return std::nullopt;
#endif
}

}  // namespace orbalt
