#pragma once

#include <QString>

class QFontMetrics;
class QScreen;

namespace orbalt {

// The text a Recent Files entry shows for a workspace's path. A deep folder makes a path wider
// than a small screen: the submenu then covered the File menu and was cut at the screen's
// edge, so the one part that tells the entries apart, the file's name, never showed. A path
// too wide is cut in the middle of its folder and keeps the file's name whole; the entry's
// tooltip holds the whole path.
class RecentFileHeader {
public:
    RecentFileHeader() = delete;

    // An entry takes at most this share of the screen's free width (the submenu opens beside
    // the File menu) and at most this many average characters on a wide screen.
    static constexpr int ScreenShareDivisor = 2;
    static constexpr int MostCharacters = 80;
    // The longest path an entry's tooltip shows whole: the longest the system takes; a stored
    // path longer than any file's is shown cut.
    static constexpr qsizetype LongestPath = 4096;

    // The path whole when it fits in `width` pixels; otherwise its folder cut in the middle
    // with the file's name after it, or, where the name alone is too wide, the whole path cut
    // in the middle (its start and the name's end stay). Only the ends of a path of any length
    // are measured.
    static QString Text(const QString& path, const QFontMetrics& metrics, int width);
    // The width an entry's text may take on the screen (none: the primary screen).
    static int Width(const QFontMetrics& metrics, const QScreen* screen);
};

}  // namespace orbalt
