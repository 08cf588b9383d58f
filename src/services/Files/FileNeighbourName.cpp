/*
 * Works out, in encoded bytes, how much room a target's folder leaves for a neighbour's name, and
 * builds the stem that suffixes are added to. The stem is the whole name where it fits, else its
 * longest fitting start plus a hash mark. Recognition recomputes that mark from the full name, so
 * cutting and matching must change together. Nothing here touches the neighbours themselves.
 */
#include "services/Files/FileNeighbourName.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "services/Files/FilePathLimit.h"

namespace orbalt {

namespace {

// "~" and eight hexadecimal digits.
constexpr qsizetype HashBytes = 9;

qsizetype BytesOf(const QString& text) { return QFile::encodeName(text).size(); }

QString MarkOf(const QString& fileName)
{
    return QLatin1Char('~') + QString::fromLatin1(
                                  QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
}

// The most bytes a name beside `target` may have: what its file system takes in a name, and
// what is left of the longest path once the folder's is spelled out.
qsizetype RoomBeside(const QString& target)
{
    const QString folder = QFileInfo(target).absolutePath();
    // The root folder already ends in a slash; a second one would count a byte too many.
    const QString separated = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return std::min(FilePathLimit::LongestName(folder), FilePathLimit::LongestPath() - BytesOf(separated));
}

}  // namespace

QString FileNeighbourName::StemName(const QString& fileName, qsizetype suffixBytes, qsizetype longestName)
{
    if (BytesOf(fileName) + suffixBytes <= longestName)
        return fileName;
    // With a limit of 255 and a 19-byte suffix, names up to 236 bytes stay whole; longer ones keep
    // at most 227 bytes before the 9-byte mark.
    const qsizetype room = std::max<qsizetype>(longestName - suffixBytes - HashBytes, 0);
    // Whole characters only: a surrogate pair, and a character's bytes, stay together.
    qsizetype bytes = 0;
    qsizetype length = 0;
    while (length < fileName.size()) {
        const qsizetype units = fileName.at(length).isHighSurrogate() && length + 1 < fileName.size() ? 2 : 1;
        const qsizetype size = BytesOf(fileName.sliced(length, units));
        // Stops at the first character that does not fit, so what is kept is a true prefix, as
        // IsStemOf requires.
        if (bytes + size > room)
            break;
        bytes += size;
        length += units;
    }
    return fileName.left(length) + MarkOf(fileName);
}

std::optional<QString> FileNeighbourName::Stem(const QString& target, qsizetype suffixBytes)
{
    const QFileInfo info(target);
    const qsizetype room = RoomBeside(target);
    // A short name may fit where the mark would not: with room 25 and suffix 19, six bytes pass,
    // seven are refused. Negative room is refused too.
    if (BytesOf(info.fileName()) + suffixBytes > room && room < suffixBytes + HashBytes)
        return std::nullopt;
    return QDir(info.absolutePath()).filePath(StemName(info.fileName(), suffixBytes, room));
}

bool FileNeighbourName::IsStemOf(const QString& stem, const QString& fileName)
{
    if (stem == fileName)
        return true;
    const QString mark = MarkOf(fileName);
    // A cut always drops something, so the whole name followed by its mark is no stem.
    return stem.endsWith(mark) && stem.size() - mark.size() < fileName.size() &&
           fileName.startsWith(QStringView(stem).chopped(mark.size()));
}

QString FileNeighbourName::NoRoom(const QString& target, qsizetype suffixBytes)
{
    const QString folder = QFileInfo(target).absolutePath();
    const qsizetype longestName = FilePathLimit::LongestName(folder);
    if (longestName < suffixBytes + HashBytes)
        return QStringLiteral("its file system takes names of at most %1 bytes, too few for the files a save makes "
                              "beside it")
            .arg(longestName);
    return QStringLiteral("the path of its folder is %1 bytes long, too near the longest path the system takes (%2 "
                          "bytes) for the files a save makes beside it: save it in a folder with a shorter path")
        .arg(BytesOf(folder))
        .arg(FilePathLimit::LongestPath());
}

}  // namespace orbalt
