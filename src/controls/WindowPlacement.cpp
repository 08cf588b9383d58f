#include "controls/WindowPlacement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace orbalt {

namespace {

QRect AvailableAreaAt(const QPoint& point, const QWidget& window)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (screen == nullptr)
        screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace

void WindowPlacement::CenterOnOwner(QWidget& window, const QWidget* owner)
{
    if (owner == nullptr || !owner->isVisible()) {
        CenterOnScreen(window);
        return;
    }
    const QRect ownerFrame = owner->window()->frameGeometry();
    CenterIn(window, ownerFrame, AvailableAreaAt(ownerFrame.center(), *owner));
}

void WindowPlacement::CenterOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    CenterIn(window, screen->availableGeometry(), screen->availableGeometry());
}

void WindowPlacement::CenterIn(QWidget& window, const QRect& area, const QRect& available)
{
    // The frame is not known before the window is first shown: the frame margins of a shown
    // window, none before.
    const QSize frame = window.frameGeometry().size().expandedTo(window.size());
    QPoint topLeft(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
    if (available.isValid()) {
        topLeft.setX(std::max(available.left(), std::min(topLeft.x(), available.right() + 1 - frame.width())));
        topLeft.setY(std::max(available.top(), std::min(topLeft.y(), available.bottom() + 1 - frame.height())));
    }
    window.move(topLeft);
}

}  // namespace orbalt
