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
// The line keeps the room of its lines (DefaultLines unless the view sets another count)
// whether it shows a reason or not, so that nothing beside it moves when a reason comes or
// goes. A reason longer than the room wraps up to its last line, which ends in "…"; the
// tooltip holds it whole. The lines stand at the top of the room unless the view aligns them
// otherwise (setAlignment: at the bottom, on the buttons under the line).
//
//     layout->addWidget(new RefusalLine(this));                                  // any box of the view
//     refusal_ = new RefusalLine(this, [this] { return RefusedInput(); });       // the view's own choice
//     refusal_->SetLines(3);                                                     // a narrow view
//
// A view whose choice reads its own members calls Detach() in its destructor, before they go.
//
// The line names the box it speaks of where the view gives the box (or a widget around it) a
// place: "House System (Natal Data tab): The stored value -1 is …". A view of many boxes,
// some on tabs not shown, names every one, so that the user finds the box the reason is for.
//
//     RefusalLine::SetPlace(input, QStringLiteral("House System (Natal Data tab)"));
//
// The line reads the boxes as they are when the view first shows, too: a box marked before
// the line was made (a stored value the view refuses) has its reason from the start.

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

    static constexpr int DefaultLines = 2;

    explicit RefusalLine(QWidget* scope, Choice refused = {});

    // Shows the reason of the box the choice names, or hides the line.
    void Refresh();
    // Stops following the view's boxes.
    void Detach();
    // The lines of text the line has room for, shown or hidden.
    void SetLines(int lines);

    // The first box within `scope` that refuses its value and is not hidden, or null.
    static const QWidget* FirstRefusedWithin(const QWidget* scope);
    // Names where the box (and every box within it) is, for the line's reason.
    static void SetPlace(QWidget* box, const QString& place);
    // The reason as the line gives it: with the place of the box, where it has one.
    static QString ReasonWithPlace(const QWidget* box);

    // The room of the lines, whatever the reason's length.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPointer<QWidget> scope_;
    Choice refused_;
    int lines_ = DefaultLines;
};

}  // namespace orbalt
