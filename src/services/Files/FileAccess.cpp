#include "services/Files/FileAccess.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include <QFileInfo>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

namespace orbalt {

namespace {

namespace fs = std::filesystem;

// As many links in a row as Linux follows before it gives up on a path.
constexpr std::size_t MostLinksFollowed = 40;

#ifndef Q_OS_WIN
QString SystemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }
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
        return SystemError(errno);
    }
    if (::fsetxattr(handle, AccessListAttribute, list.data(), static_cast<std::size_t>(size), 0) != 0)
        return SystemError(errno);
    return std::nullopt;
}
#endif

}  // namespace

std::optional<QString> FileAccess::FinalTarget(const QString& path)
{
    fs::path current = QFileInfo(path).filesystemAbsoluteFilePath();
    // Each link passed, by its folder's real path and its name, however it was reached.
    std::set<fs::path> passed;
    std::error_code error;
    while (fs::is_symlink(fs::symlink_status(current, error))) {
        const fs::path folder = fs::weakly_canonical(current.parent_path(), error);
        const fs::path link = (error ? current.parent_path() : folder) / current.filename();
        // A chain longer than the system itself follows is taken for a loop too.
        if (!passed.insert(link).second || passed.size() > MostLinksFollowed)
            return std::nullopt;
        const fs::path next = fs::read_symlink(current, error);
        if (error)
            break;
        current = next.is_absolute() ? next : link.parent_path() / next;
    }
    if (passed.empty())
        return path;
    // The folder's real path: a relative link target may have led through "..".
    const fs::path folder = fs::weakly_canonical(current.parent_path(), error);
    return QFileInfo(error ? current : folder / current.filename()).filePath();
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

bool FileAccess::FolderRefusesNewFiles(const QString& folder)
{
#ifdef Q_OS_WIN
    // The folder's attributes say nothing of who may add files; the write tells.
    Q_UNUSED(folder);
    return false;
#else
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0 &&
           errno == EACCES;
#endif
}

std::optional<QString> FileAccess::TakeOverAccess(const QString& target, QFile& replacement)
{
    const QFileDevice::Permissions created = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ReadUser | QFileDevice::WriteUser |
                                             QFileDevice::ReadGroup | QFileDevice::ReadOther;
#ifdef Q_OS_WIN
    replacement.setPermissions(QFileInfo::exists(target) ? QFile::permissions(target) : created);
    return std::nullopt;
#else
    const QByteArray name = QFile::encodeName(target);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        replacement.setPermissions(created);
        return std::nullopt;
    }
    const int handle = replacement.handle();
    // Best effort: only the administrator may give a file to another user, and a user may
    // give it only a group of their own. A change of owner clears the set-id bits, which the
    // mode below gives back.
    if (::fchown(handle, status.st_uid, status.st_gid) != 0)
        (void)::fchown(handle, static_cast<uid_t>(-1), status.st_gid);
#ifdef Q_OS_LINUX
    if (std::optional<QString> failure = TakeOverAccessList(name, handle))
        return QStringLiteral("its access list could not be kept (%1)").arg(*failure);
#endif
    // After the access list, whose mask the group bits are: both come from the one file.
    if (::fchmod(handle, status.st_mode & 07777) != 0)
        return QStringLiteral("its permissions could not be kept (%1)").arg(SystemError(errno));
    return std::nullopt;
#endif
}

}  // namespace orbalt
