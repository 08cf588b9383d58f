#include "services/Files/FilePathLimit.h"

#include <climits>

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace orbalt {

namespace {

constexpr qsizetype UsualLongestName = 255;

qsizetype BytesOf(const QString& text) { return QFile::encodeName(text).size(); }

}  // namespace

qsizetype FilePathLimit::LongestName(const QString& folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return UsualLongestName;
#else
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    // A system that names no limit, or a very large one, is held to the usual one: a name a
    // neighbour takes there is taken on the disks the file may be copied to as well.
    if (longest <= 0 || longest > UsualLongestName)
        return UsualLongestName;
    return static_cast<qsizetype>(longest);
#endif
}

qsizetype FilePathLimit::LongestPath()
{
#ifdef Q_OS_WIN
    // Paths in their long form; the system says so itself where that is not on.
    return 32766;
#else
    // The system's limit counts the zero that ends the path.
    return PATH_MAX - 1;
#endif
}

std::optional<QString> FilePathLimit::TooLong(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const qsizetype bytes = BytesOf(path);
    if (bytes > LongestPath())
        return QStringLiteral("its path is %1 bytes long, and the system takes paths of at most %2 bytes")
            .arg(bytes)
            .arg(LongestPath());
    const QString name = QFileInfo(absolute).fileName();
    const qsizetype longest = LongestName(QFileInfo(absolute).absolutePath());
    if (BytesOf(name) > longest)
        return QStringLiteral("its name is %1 bytes long, and the file system takes names of at most %2 bytes")
            .arg(BytesOf(name))
            .arg(longest);
    for (QString folder = QFileInfo(absolute).absolutePath();; folder = QFileInfo(folder).absolutePath()) {
        const QFileInfo info(folder);
        if (info.isRoot() || info.fileName().isEmpty())
            return std::nullopt;
        const qsizetype folderLongest = LongestName(info.absolutePath());
        if (BytesOf(info.fileName()) > folderLongest)
            return QStringLiteral("one of its folders has a name of %1 bytes, and the file system takes names of at "
                                  "most %2 bytes")
                .arg(BytesOf(info.fileName()))
                .arg(folderLongest);
    }
}

}  // namespace orbalt
