#pragma once

class QRect;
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

private:
    static void CenterIn(QWidget& window, const QRect& area, const QRect& available);
};

}  // namespace orbalt
