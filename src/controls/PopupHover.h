#pragma once

class QWidget;

namespace orbalt {

// The hover look of a box whose popup (a drop-down list) has just closed. While the popup is
// open it has the pointer, so the box hears of no leave: one closed by a click elsewhere would
// look hovered until the pointer passed over it again.
class PopupHover {
public:
    PopupHover() = delete;

    // Ends the box's hover (and its children's) when the pointer is no longer over it.
    static void Settle(QWidget* box);
};

}  // namespace orbalt
