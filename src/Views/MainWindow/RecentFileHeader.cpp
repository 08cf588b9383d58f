#include "Views/MainWindow/RecentFileHeader.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace orbalt {

namespace {

// The text, or, when it is longer than any entry could show, its first and last `keep`
// characters around a cut mark: laying out a stored path of megabytes held the window for
// minutes, and no entry shows more of it than its ends.
QString Ends(const QString& text, qsizetype keep)
{
    if (text.size() <= 2 * keep + 1)
        return text;
    qsizetype head = keep;
    qsizetype tail = keep;
    // Never between the halves of a surrogate pair.
    if (text.at(head - 1).isHighSurrogate())
        --head;
    if (text.at(text.size() - tail).isLowSurrogate())
        --tail;
    return text.first(head) + QChar(0x2026) + text.last(tail);
}

}  // namespace

QString RecentFileHeader::Text(const QString& whole, const QFontMetrics& metrics, int width)
{
    // Every character takes a pixel at least: a part longer than the width in pixels is cut
    // anyway, so only its ends are measured.
    const qsizetype keep = std::max(width, 1);
    const qsizetype lastSlash = whole.lastIndexOf(QLatin1Char('/'));
    const QString path = lastSlash < 0 ? Ends(whole, keep)
                                       : Ends(whole.first(lastSlash + 1), keep) + Ends(whole.sliced(lastSlash + 1), keep);
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0 && slash + 1 < path.size()) {
        const QString name = path.sliced(slash + 1);
        const int folderRoom = width - metrics.horizontalAdvance(name);
        // The folder keeps at least its first character, the cut mark and the slash before
        // the name, so that the entry still reads as a path.
        const QString leastFolder = path.first(1) + QChar(0x2026) + QLatin1Char('/');
        if (folderRoom >= metrics.horizontalAdvance(leastFolder))
            return metrics.elidedText(path.first(slash + 1), Qt::ElideMiddle, folderRoom) + name;
    }
    return metrics.elidedText(path, Qt::ElideMiddle, width);
}

int RecentFileHeader::Width(const QFontMetrics& metrics, const QScreen* screen)
{
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const int most = metrics.averageCharWidth() * MostCharacters;
    if (screen == nullptr)
        return most;
    return std::min(most, screen->availableGeometry().width() / ScreenShareDivisor);
}

}  // namespace orbalt
