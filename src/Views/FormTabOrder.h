#pragma once

#include <vector>

class QWidget;

namespace orbalt {

// The keyboard's path through a form: its parts in the order given (for a study form the
// settings, the kind's lists, the filter, the run bar, the grid) and, in each part, its
// controls in the order they are laid out, whatever order they were made in: a list made
// when the study is bound is made last but still sits where its pane is. A tab control
// gives its headers first, then its pages in order.
//
//     FormTabOrder order({settings, lists, filter, runBar, grid});
//     order.Apply();                          // the window's Tab chain follows it
//     order.Move(true);                       // Tab from the focused control; false: not ours
class FormTabOrder {
public:
    explicit FormTabOrder(std::vector<QWidget*> parts) : parts_(std::move(parts)) {}

    // Every control that Tab may reach, shown or not, in order.
    std::vector<QWidget*> Controls() const;
    // The first control that can take the focus now; null when none can.
    QWidget* First() const;
    // Sets the window's Tab chain through the controls in order.
    void Apply() const;
    // Moves the focus on from the focused control (back with `next` false); past the last
    // (before the first) it leaves the parts for the next control outside them. False when
    // the focused control is not one of the parts'.
    bool Move(bool next) const;

    // Whether Tab can put the focus on the widget now.
    static bool CanTakeFocus(const QWidget* widget);

private:
    bool Contains(const QWidget* widget) const;

    std::vector<QWidget*> parts_;
};

}  // namespace orbalt
