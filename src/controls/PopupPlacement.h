#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace orbalt {

// Where a popup opens beside the widget it belongs to (its anchor), by one rule for every
// popup: after the anchor (below it, or on its right for a popup that opens sideways), or
// before it (above, on its left) where the screen has no room after it and has room before
// it; lined up with the anchor's start (left, top), or with its end where the screen ends
// first; and always within the screen's available area. A popup larger than the room on
// both sides goes on the side with more room and is pushed back onto the screen; one larger
// than the screen keeps its top-left corner on it.
class PopupPlacement {
public:
    PopupPlacement() = delete;

    enum class Side { Below, Right };

    // The popup's top-left corner, all rectangles in global coordinates. An invalid
    // `available` (no screen) leaves the popup where the rule puts it before any clamping.
    static QPoint TopLeft(const QRect& anchor, const QSize& popup, const QRect& available, Side side = Side::Below);
    // The room the screen leaves on the larger of the anchor's two sides along `side`.
    static int LargerRoom(const QRect& anchor, const QRect& available, Side side = Side::Below);

    // The anchor in global coordinates.
    static QRect GlobalRect(const QWidget& anchor);
    // The available area of the screen the anchor is on (the primary screen's before it has one).
    static QRect AvailableArea(const QWidget& anchor);
    // Moves `popup` (at its present size) beside `anchor`.
    static void Place(QWidget& popup, const QWidget& anchor, Side side = Side::Below);
};

}  // namespace orbalt
