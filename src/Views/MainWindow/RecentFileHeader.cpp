#include "Views/MainWindow/RecentFileHeader.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace orbalt {

QString RecentFileHeader::Text(const QString& path, const QFontMetrics& metrics, int width)
{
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
