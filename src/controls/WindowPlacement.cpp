#include "controls/WindowPlacement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace orbalt {

namespace {

WindowPlacement::AreaSource& AreaSourceOverride()
{
    static WindowPlacement::AreaSource source;
    return source;
}

// How much larger a window's frame is than the window.
QSize FrameExtent(const QWidget& window)
{
    const QSize extent = window.frameGeometry().size() - window.size();
    return QSize(std::max(extent.width(), 0), std::max(extent.height(), 0));
}

QRect AvailableAreaAt(const QPoint& point, const QWidget& window)
{
    if (AreaSourceOverride())
        return AreaSourceOverride()(window);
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
    const QRect available = AvailableArea(window);
    if (available.isValid())
        CenterIn(window, available, available);
}

QRect WindowPlacement::AvailableArea(const QWidget& window)
{
    if (AreaSourceOverride())
        return AreaSourceOverride()(window);
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

void WindowPlacement::SetAvailableAreaSource(AreaSource source)
{
    AreaSourceOverride() = std::move(source);
}

QSize WindowPlacement::Room(const QWidget& window)
{
    const QRect available = AvailableArea(window);
    if (!available.isValid())
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The frame is known once a window has been shown by the window manager; a dialog not
    // shown yet will most likely wear the frame of its owner.
    QSize frame = FrameExtent(window);
    if (frame.isNull() && window.parentWidget() != nullptr)
        frame = FrameExtent(*window.parentWidget()->window());
    return (available.size() - frame).expandedTo(QSize(0, 0));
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
