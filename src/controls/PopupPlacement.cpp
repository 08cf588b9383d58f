#include "controls/PopupPlacement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace orbalt {

namespace {

// A sideways popup is placed as a popup below its anchor would be, with x and y swapped:
// one rule for both.
QRect Transposed(const QRect& rect)
{
    return rect.isValid() ? QRect(rect.y(), rect.x(), rect.height(), rect.width()) : rect;
}

// Within [first, last] where the span fits; at `first` where it is longer.
int ClampedStart(int start, int length, int first, int last)
{
    return std::max(first, std::min(start, last + 1 - length));
}

QPoint TopLeftBelow(const QRect& anchor, const QSize& popup, const QRect& available)
{
    int x = anchor.left();
    int y = anchor.bottom() + 1;
    if (!available.isValid())
        return {x, y};
    if (x + popup.width() > available.right() + 1)
        x = anchor.right() + 1 - popup.width();
    x = ClampedStart(x, popup.width(), available.left(), available.right());
    const int roomBelow = available.bottom() - anchor.bottom();
    const int roomAbove = anchor.top() - available.top();
    if (popup.height() > roomBelow && (popup.height() <= roomAbove || roomAbove > roomBelow))
        y = anchor.top() - popup.height();
    y = ClampedStart(y, popup.height(), available.top(), available.bottom());
    return {x, y};
}

}  // namespace

QPoint PopupPlacement::TopLeft(const QRect& anchor, const QSize& popup, const QRect& available, Side side)
{
    if (side == Side::Below)
        return TopLeftBelow(anchor, popup, available);
    const QPoint swapped = TopLeftBelow(Transposed(anchor), popup.transposed(), Transposed(available));
    return {swapped.y(), swapped.x()};
}

int PopupPlacement::LargerRoom(const QRect& anchor, const QRect& available, Side side)
{
    const QRect a = side == Side::Below ? anchor : Transposed(anchor);
    const QRect room = side == Side::Below ? available : Transposed(available);
    return std::max(room.bottom() - a.bottom(), a.top() - room.top());
}

QRect PopupPlacement::GlobalRect(const QWidget& anchor)
{
    return {anchor.mapToGlobal(QPoint(0, 0)), anchor.size()};
}

QRect PopupPlacement::AvailableArea(const QWidget& anchor)
{
    const QScreen* screen = QGuiApplication::screenAt(GlobalRect(anchor).center());
    if (screen == nullptr)
        screen = anchor.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

void PopupPlacement::Place(QWidget& popup, const QWidget& anchor, Side side)
{
    // The popup's own rectangle, not a frame the window system might draw around it.
    popup.setGeometry(QRect(TopLeft(GlobalRect(anchor), popup.size(), AvailableArea(anchor), side), popup.size()));
}

}  // namespace orbalt
