#pragma once

// How to use
// ----------
// Why a box of a view refuses the text it shows, on a line of its own where a keyboard user
// reads it (over a form's buttons, under a tool's rows): a red frame alone says only that
// something is wrong, and a tooltip needs the mouse. The line shows while a box of the view
// refuses its value and hides when none does. By default the first box of the view that
// refuses (in the order the boxes were made, hidden boxes left out) speaks; a view that ranks
// its boxes otherwise gives its own choice.
//
//     layout->addWidget(new RefusalLine(this));                                  // any box of the view
//     refusal_ = new RefusalLine(this, [this] { return RefusedInput(); });       // the view's own choice
//
// A view whose choice reads its own members calls Detach() in its destructor, before they go.

#include <functional>

#include <QLabel>
#include <QPointer>

namespace orbalt {

class RefusalLine final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RefusalLine)

public:
    // The box whose reason the line gives, or null when no box refuses.
    using Choice = std::function<const QWidget*()>;

    explicit RefusalLine(QWidget* scope, Choice refused = {});

    // Shows the reason of the box the choice names, or hides the line.
    void Refresh();
    // Stops following the view's boxes.
    void Detach();
    // Keeps the line's room in its layout while it is hidden, so that nothing moves when a
    // reason comes or goes.
    void KeepRoomWhenHidden();

    // The first box within `scope` that refuses its value and is not hidden, or null.
    static const QWidget* FirstRefusedWithin(const QWidget* scope);

private:
    QPointer<QWidget> scope_;
    Choice refused_;
};

}  // namespace orbalt
