#include "services/Files/FileWriteLock.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <QFile>

#include "services/Files/FileAccess.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orbalt {

namespace {

// How long a write waits for another writer of the file before it gives up: far longer than
// any save of the program takes.
constexpr std::chrono::seconds LongestWait{60};
constexpr std::chrono::milliseconds WaitStep{20};

}  // namespace

FileWriteLock::~FileWriteLock() { Release(); }

void FileWriteLock::Release()
{
#ifndef Q_OS_WIN
    if (handle_ >= 0)
        ::close(handle_);
#endif
    handle_ = -1;
}

#ifdef Q_OS_WIN
// A file open for writing is not shared on this system: the system keeps two writers apart.
FileWriteLock::Taken FileWriteLock::Take(const QString& target, const std::function<void()>&)
{
    return QFile::exists(target) ? Taken::Held : Taken::NoFile;
}

std::optional<FileStatusStamp> FileWriteLock::Status(const QString& target) const
{
    return FileStatusStamp::Of(target);
}
#else
FileWriteLock::Taken FileWriteLock::Take(const QString& target, const std::function<void()>& whileWaiting)
{
    Release();
    const QByteArray name = QFile::encodeName(target);
    // Never waits on a pipe, never follows a link put where the file was.
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    handle_ = ::open(name.constData(), O_RDONLY | flags);
    if (handle_ < 0 && errno == EACCES)
        handle_ = ::open(name.constData(), O_WRONLY | flags);
    if (handle_ < 0) {
        if (errno == ENOENT)
            return Taken::NoFile;
        if (errno == ELOOP)
            return Taken::Moved;
        // A socket cannot be opened at all.
        if (const std::optional<QString> kind = FileAccess::NotARegularFile(target)) {
            why_ = *kind;
            return Taken::Refused;
        }
        // The write says why it cannot go on.
        return Taken::Held;
    }
    struct stat opened {};
    if (::fstat(handle_, &opened) != 0) {
        Release();
        return Taken::Held;
    }
    // Looked at again under the lock's handle: a pipe or a device put in the file's place since
    // the write looked at it is another program's, never written into nor replaced.
    if (!S_ISREG(opened.st_mode)) {
        why_ = FileAccess::NotARegularFileAt(handle_).value_or(QString());
        Release();
        return Taken::Refused;
    }
    const auto deadline = std::chrono::steady_clock::now() + LongestWait;
    while (::flock(handle_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            // A file system without locks: the file store's own queue still keeps this
            // program's writes of one name apart.
            return Taken::Held;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            Release();
            why_ = QStringLiteral("another program has been writing it for more than %1 seconds and still holds it; "
                                  "nothing was written")
                       .arg(LongestWait.count());
            return Taken::Refused;
        }
        if (whileWaiting)
            whileWaiting();
        std::this_thread::sleep_for(WaitStep);
    }
    // The writer waited for may have put a new file in this one's place.
    struct stat named {};
    if (::lstat(name.constData(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) {
        Release();
        return Taken::Moved;
    }
    return Taken::Held;
}

std::optional<FileStatusStamp> FileWriteLock::Status(const QString& target) const
{
    return handle_ >= 0 ? FileStatusStamp::OfOpen(target, handle_) : FileStatusStamp::Of(target);
}
#endif

}  // namespace orbalt
