#pragma once

#include <functional>

#include <QRect>
#include <QSize>

class QWidget;

namespace orbalt {

// Where a window opens: centred on its owner or on the screen, and never beyond the screen's
// available area (a window larger than the area keeps its top-left corner inside it, so its
// title bar can be reached).
class WindowPlacement {
public:
    WindowPlacement() = delete;

    // Centred on the owner's frame; with no owner, on the screen.
    static void CenterOnOwner(QWidget& window, const QWidget* owner);
    // Centred on the available area of the window's screen (the primary screen before it has one).
    static void CenterOnScreen(QWidget& window);

    // The available area of the window's screen (the primary screen's before it has one);
    // an empty rectangle when there is no screen.
    static QRect AvailableArea(const QWidget& window);
    // Where the available area is read from instead of the screens (null: the screens' own
    // again), so that a test can try a screen smaller than the program's windows.
    using AreaSource = std::function<QRect(const QWidget& window)>;
    static void SetAvailableAreaSource(AreaSource source);
    // The largest size the window can take with its frame inside the available area: its
    // own frame where it has been shown with one, else its owner's.
    static QSize Room(const QWidget& window);

private:
    static void CenterIn(QWidget& window, const QRect& area, const QRect& available);
};

}  // namespace orbalt
