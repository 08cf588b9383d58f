#include "services/Files/FileOverwrite.h"

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "services/Files/FileAccess.h"
#include "services/Files/FileKeptCopy.h"
#include "services/Files/FileStore.h"

namespace orbalt {

#ifdef Q_OS_WIN
// The file store never writes into a file here: a replacement can always be given what the
// old file had.
std::optional<QString> FileOverwrite::Run(const QString&, const std::function<std::optional<QString>(int)>&,
                                          const std::function<void()>&, const std::function<void()>&,
                                          const std::function<void(const char*)>&)
{
    return QStringLiteral("a file cannot be written into on this system");
}
#else
namespace {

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

// Why content written into the file open at `handle` would be saved nowhere: the file is no
// longer the one at its name (another user removed it, or gave it another name, while it was
// written; the lock keeps out writers, not that). None while it is.
std::optional<QString> NotAtItsName(const QString& target, int handle)
{
    struct stat opened {};
    if (::fstat(handle, &opened) != 0)
        return FileAccess::SystemError(errno);
    struct stat named {};
    const QByteArray name = QFile::encodeName(target);
    if (::lstat(name.constData(), &named) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            return FileAccess::SystemError(errno);
        return QStringLiteral("another program removed it, or gave it another name, while it was saved, so nothing "
                              "was saved under its name");
    }
    if (opened.st_nlink > 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        return std::nullopt;
    if (const std::optional<QString> kind = FileAccess::NotARegularFile(target))
        return QStringLiteral("another program put something other than a file in its place while it was saved "
                              "(%1), so nothing was saved under its name")
            .arg(*kind);
    return QStringLiteral("another program put another file in its place while it was saved, so nothing was saved "
                          "under its name");
}

}  // namespace

std::optional<QString> FileOverwrite::Run(const QString& target,
                                          const std::function<std::optional<QString>(int handle)>& writeContent,
                                          const std::function<void()>& beforeWrite,
                                          const std::function<void()>& beforeFinal,
                                          const std::function<void(const char*)>& step)
{
    // A file the user may write but not read is not written: its old content could not be kept.
    const OpenFile file(::open(QFile::encodeName(target).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.IsOpen() && errno == EACCES)
        return QStringLiteral("the file cannot be read, so its content could not be kept safe while it is written");
    if (!file.IsOpen())
        return FileAccess::SystemError(errno);
    // Looked at once open: only a file is written into.
    if (const std::optional<QString> kind = FileAccess::NotARegularFileAt(file.Handle()))
        return *kind;
    FileKeptCopy copy;
    if (const std::optional<QString> why = copy.Make(target, file.Handle(), step))
        return QStringLiteral("its content could not be kept safe beside it while it is written (%1)").arg(*why);

    // Copying a large file takes a while, in which another program may have written it: then
    // nothing of this write goes in, and the copy of what the file held before is not needed.
    if (beforeWrite) {
        try {
            beforeWrite();
        } catch (...) {
            if (const std::optional<QString> why = copy.Discard(step))
                return QStringLiteral("another program wrote it meanwhile, so nothing was written; the copy of its "
                                      "earlier content in '%1' could not be removed (%2): remove that file, or the "
                                      "next save takes it for one cut short")
                    .arg(QDir::toNativeSeparators(copy.Path()), *why);
            throw;
        }
    }
    // Nor when the file has gone from its name meanwhile: nothing would be saved.
    if (std::optional<QString> gone = NotAtItsName(target, file.Handle())) {
        if (const std::optional<QString> why = copy.Discard(step))
            return QStringLiteral("%1; the copy of its earlier content in '%2' could not be removed (%3): remove "
                                  "that file, or the next save takes it for one cut short")
                .arg(*gone, QDir::toNativeSeparators(copy.Path()), *why);
        return gone;
    }

    // From here on the copy holds the old content whatever becomes of the file.
    auto putBack = [&]() -> std::optional<QString> {
        if (std::optional<QString> why = FileAccess::CopyWhole(copy.Handle(), file.Handle()))
            return why;
        return copy.Discard(step);
    };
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
            // Written whole, but perhaps into a file no longer at its name: that save is no
            // save, and the file, wherever it went, gets its old content back.
            else
                failure = NotAtItsName(target, file.Handle());
        }
    } catch (const FileStore::EndedForTesting&) {
        throw;
    } catch (...) {
        // A save stopped mid-write (cancelled, say) promises the file as it was: where that
        // could not be put back, the user hears where it is instead.
        if (const std::optional<QString> why = putBack())
            return QStringLiteral("the save was stopped before it was complete, and what the file held before could "
                                  "not be put back (%1); it is kept in '%2'")
                .arg(*why, QDir::toNativeSeparators(copy.Path()));
        throw;
    }
    if (failure) {
        if (putBack())
            return QStringLiteral("%1; what the file held before is kept in '%2'").arg(*failure, QDir::toNativeSeparators(copy.Path()));
        return failure;
    }
    if (step)
        step("written");
    if (const std::optional<QString> why = copy.Discard(step))
        return QStringLiteral("the new content is in the file, but the copy of its old content in '%1' could not be "
                              "removed (%2); remove that file, or the next save takes it for one cut short")
            .arg(QDir::toNativeSeparators(copy.Path()), *why);
    return std::nullopt;
}
#endif

}  // namespace orbalt
