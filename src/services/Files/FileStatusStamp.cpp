/*
 * Builds a stamp from what the file system reports about a file, without opening it. Of asks by
 * path and OfOpen by handle; outside Windows both pass the result through From, so their stamps
 * can be compared.
 */
#include "services/Files/FileStatusStamp.h"

#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QDateTime>
#include <QFileInfo>
#else
#include <sys/stat.h>
#endif

namespace orbalt {

namespace {

#ifndef Q_OS_WIN
std::int64_t Nanoseconds(const struct timespec& time)
{
    // Widened before multiplying, so a narrower time type cannot overflow: 2 s and 5 ns give
    // 2,000,000,005.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(time.tv_nsec);
}
#endif

}  // namespace

#ifndef Q_OS_WIN
FileStatusStamp FileStatusStamp::From(const struct stat& status)
{
    FileStatusStamp stamp;
    // A file number is unique only within its device, so both are kept.
    stamp.device_ = static_cast<std::uint64_t>(status.st_dev);
    stamp.file_ = static_cast<std::uint64_t>(status.st_ino);
    stamp.size_ = static_cast<std::int64_t>(status.st_size);
    stamp.modifiedNanoseconds_ = Nanoseconds(status.st_mtim);
    return stamp;
}
#endif

std::optional<FileStatusStamp> FileStatusStamp::Of(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
#ifdef Q_OS_WIN
    // No file number here: a file put in the place of another is told apart by its creation.
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    FileStatusStamp stamp;
    stamp.file_ = static_cast<std::uint64_t>(info.birthTime().toMSecsSinceEpoch());
    stamp.size_ = info.size();
    // Milliseconds are scaled to the field's unit: 1,500 becomes 1,500,000,000.
    stamp.modifiedNanoseconds_ = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
    return stamp;
#else
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return From(status);
#endif
}

std::optional<FileStatusStamp> FileStatusStamp::OfOpen(const QString& path, int handle)
{
#ifdef Q_OS_WIN
    Q_UNUSED(handle);
    return Of(path);
#else
    struct stat status {};
    // If the handle cannot be asked, the path is, and that may by then lead to another file.
    if (::fstat(handle, &status) != 0)
        return Of(path);
    return From(status);
#endif
}

}  // namespace orbalt
