/*
 * Takes a file's identity, size and change time from the file system, by Qt's file information on
 * Windows and by stat elsewhere, without opening the file.
 */
#include "workspace/WorkspaceFileStamp.h"

#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QDateTime>
#include <QFileInfo>
#else
#include <sys/stat.h>
#endif

namespace orbalt {

std::optional<WorkspaceFileStamp> WorkspaceFileStamp::Of(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    WorkspaceFileStamp stamp;
#ifdef Q_OS_WIN
    // No file number here: a file put in the place of another is told apart by its creation.
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    stamp.file_ = static_cast<std::uint64_t>(info.birthTime().toMSecsSinceEpoch());
    stamp.size_ = info.size();
    // Milliseconds are scaled to nanoseconds, the unit of the other branch: 1,500 ms is stored as
    // 1,500,000,000.
    stamp.modifiedNanoseconds_ = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
#else
    struct stat status {};
    // Any failure of stat gives no stamp, a folder that may not be searched as well as a missing
    // file.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    stamp.device_ = static_cast<std::uint64_t>(status.st_dev);
    stamp.file_ = static_cast<std::uint64_t>(status.st_ino);
    stamp.size_ = static_cast<std::int64_t>(status.st_size);
    // Seconds and the rest are joined in one number: 5 s and 20 ns give 5,000,000,020.
    stamp.modifiedNanoseconds_ = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                                 static_cast<std::int64_t>(status.st_mtim.tv_nsec);
#endif
    return stamp;
}

}  // namespace orbalt
