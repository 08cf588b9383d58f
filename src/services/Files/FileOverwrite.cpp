#include "services/Files/FileOverwrite.h"

#include <cerrno>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "services/Files/FileAccess.h"

namespace orbalt {

#ifdef Q_OS_WIN
QString FileOverwrite::BackupOf(const QString& target) { return target + QStringLiteral(".orbalt-backup"); }

// The file store never writes into a file here: a replacement can always be given what the
// old file had.
std::optional<QString> FileOverwrite::Run(const QString&, const std::function<std::optional<QString>(int)>&,
                                          const std::function<void()>&)
{
    return QStringLiteral("a file cannot be written into on this system");
}
#else
namespace {

const QString BackupSuffix = QStringLiteral(".orbalt-backup");

// An open file of the system, closed when it goes.
class OpenFile {
public:
    explicit OpenFile(int handle) : handle_(handle) {}
    ~OpenFile()
    {
        if (handle_ >= 0)
            ::close(handle_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Handle() const { return handle_; }
    bool IsOpen() const { return handle_ >= 0; }

private:
    int handle_;
};

// Puts what `from` holds over what `to` holds, both from their start, cuts `to` to that
// length and waits until it is on the disk.
std::optional<QString> CopyWhole(int from, int to)
{
    if (::lseek(from, 0, SEEK_SET) < 0 || ::lseek(to, 0, SEEK_SET) < 0)
        return FileAccess::SystemError(errno);
    std::vector<char> buffer(1 << 20);
    off_t total = 0;
    for (;;) {
        const ssize_t read = ::read(from, buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return FileAccess::SystemError(errno);
        if (read == 0)
            break;
        if (std::optional<QString> why = FileAccess::WriteWhole(to, buffer.data(), static_cast<std::size_t>(read)))
            return why;
        total += read;
    }
    if (::ftruncate(to, total) != 0 || ::fsync(to) != 0)
        return FileAccess::SystemError(errno);
    return std::nullopt;
}

// Puts the new entry of the folder on the disk too, so that the copy is found after a crash.
void SyncFolderOf(const QString& path)
{
    const OpenFile folder(::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        ::fsync(folder.Handle());
}

// Gives the file its old content back from the copy, then removes the copy. Gives why that
// failed (the copy then stays), or none.
std::optional<QString> PutBack(int file, int copy, const QByteArray& copyName)
{
    if (std::optional<QString> why = CopyWhole(copy, file))
        return why;
    ::unlink(copyName.constData());
    return std::nullopt;
}

}  // namespace

QString FileOverwrite::BackupOf(const QString& target) { return target + BackupSuffix; }

std::optional<QString> FileOverwrite::Run(const QString& target,
                                          const std::function<std::optional<QString>(int handle)>& writeContent,
                                          const std::function<void()>& beforeFinal)
{
    const QString backup = BackupOf(target);
    const QByteArray backupName = QFile::encodeName(backup);
    struct stat status {};
    if (::lstat(backupName.constData(), &status) == 0)
        return QStringLiteral("an earlier save of it was cut short, and what the file held before that save is kept "
                              "in '%1'; move that file elsewhere, then save again")
            .arg(QDir::toNativeSeparators(backup));

    auto notKept = [&backup](const QString& why) {
        return QStringLiteral("its content could not be kept safe in '%1' while it is written (%2)")
            .arg(QDir::toNativeSeparators(backup), why);
    };
    // A file the user may write but not read is not written: its old content could not be kept.
    const OpenFile file(::open(QFile::encodeName(target).constData(), O_RDWR | O_CLOEXEC));
    if (!file.IsOpen() && errno == EACCES)
        return QStringLiteral("the file cannot be read, so its content could not be kept safe while it is written");
    if (!file.IsOpen())
        return FileAccess::SystemError(errno);
    const OpenFile copy(::open(backupName.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!copy.IsOpen())
        return notKept(FileAccess::SystemError(errno));
    if (std::optional<QString> why = CopyWhole(file.Handle(), copy.Handle())) {
        ::unlink(backupName.constData());
        return notKept(*why);
    }
    SyncFolderOf(backup);

    // From here on the copy holds the old content whatever becomes of the file.
    std::optional<QString> failure;
    try {
        failure = ::lseek(file.Handle(), 0, SEEK_SET) < 0 ? FileAccess::SystemError(errno)
                                                          : writeContent(file.Handle());
        if (!failure) {
            const off_t end = ::lseek(file.Handle(), 0, SEEK_CUR);
            if (beforeFinal)
                beforeFinal();
            if (end < 0 || ::ftruncate(file.Handle(), end) != 0 || ::fsync(file.Handle()) != 0)
                failure = FileAccess::SystemError(errno);
        }
    } catch (...) {
        PutBack(file.Handle(), copy.Handle(), backupName);
        throw;
    }
    if (failure) {
        if (PutBack(file.Handle(), copy.Handle(), backupName))
            return QStringLiteral("%1; what the file held before is kept in '%2'")
                .arg(*failure, QDir::toNativeSeparators(backup));
        return failure;
    }
    ::unlink(backupName.constData());
    return std::nullopt;
}
#endif

}  // namespace orbalt
