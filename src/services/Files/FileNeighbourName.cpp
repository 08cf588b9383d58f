#include "services/Files/FileNeighbourName.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace orbalt {

namespace {

constexpr qsizetype UsualLongestName = 255;
// "~" and eight hexadecimal digits.
constexpr qsizetype HashBytes = 9;

qsizetype BytesOf(const QString& text) { return QFile::encodeName(text).size(); }

}  // namespace

qsizetype FileNeighbourName::LongestName(const QString& folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return UsualLongestName;
#else
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    // A system that names no limit, or a very large one, is held to the usual one: a name a
    // neighbour takes there is taken on the disks the file may be copied to as well.
    if (longest <= HashBytes || longest > UsualLongestName)
        return UsualLongestName;
    return static_cast<qsizetype>(longest);
#endif
}

QString FileNeighbourName::StemName(const QString& fileName, qsizetype suffixBytes, qsizetype longestName)
{
    if (BytesOf(fileName) + suffixBytes <= longestName)
        return fileName;
    const QByteArray hash = QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    const qsizetype room = std::max<qsizetype>(longestName - suffixBytes - HashBytes, 0);
    // Whole characters only: a surrogate pair, and a character's bytes, stay together.
    qsizetype bytes = 0;
    qsizetype length = 0;
    while (length < fileName.size()) {
        const qsizetype units = fileName.at(length).isHighSurrogate() && length + 1 < fileName.size() ? 2 : 1;
        const qsizetype size = BytesOf(fileName.sliced(length, units));
        if (bytes + size > room)
            break;
        bytes += size;
        length += units;
    }
    return fileName.left(length) + QLatin1Char('~') + QString::fromLatin1(hash);
}

QString FileNeighbourName::Stem(const QString& target, qsizetype suffixBytes)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    return QDir(folder).filePath(StemName(info.fileName(), suffixBytes, LongestName(folder)));
}

}  // namespace orbalt
