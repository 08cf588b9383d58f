#pragma once

// How to use
// ----------
// Why the boxes of a view keep it from running (or saving, or counting), on a line of its own
// where a keyboard user reads it (over a form's buttons, under a tool's rows): a frame alone
// says only that something is wrong or missing, and a tooltip needs the mouse. The line names
// every box that refuses its value (InputError) and then every box that still needs something
// (InputNeed), and hides when none does. A refusal is given in the error colour; a need (a
// list with nothing ticked yet) in the form's ordinary text colour (the sheet's
// "qproperty-neededColor"), so that a new form does not open looking like an error. Boxes
// with the same reason share it, and those of one tab name it once: "Inner Bodies and Outer
// Bodies (Bodies tab): Tick at least one …". By default the line speaks of the boxes within
// its view, in the order they were made, hidden boxes left out; a view that ranks its boxes
// otherwise gives its own choice.
//
// The line keeps the room of its lines (DefaultLines unless the view sets another count)
// whether it shows a reason or not, so that nothing beside it moves when a reason comes or
// goes. A reason longer than the room wraps up to its last line, which ends in "…"; the
// tooltip holds it whole. The lines stand at the top of the room unless the view aligns them
// otherwise (setAlignment: at the bottom, on the buttons under the line).
//
//     layout->addWidget(new RefusalLine(this));                                  // any box of the view
//     refusal_ = new RefusalLine(this, [this] { return MarkedInputs(); });       // the view's own choice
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
#include <vector>

#include <QColor>
#include <QLabel>
#include <QPointer>

namespace orbalt {

class RefusalLine final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RefusalLine)
    // The colour of what a box needs; the style sheet sets it with the theme.
    Q_PROPERTY(QColor neededColor READ NeededColor WRITE SetNeededColor)

public:
    // The boxes whose reasons the line gives, refused or needing something, in the order to
    // name them; the line gives the refusals first. Empty when no box speaks.
    using Choice = std::function<std::vector<const QWidget*>()>;

    static constexpr int DefaultLines = 2;

    explicit RefusalLine(QWidget* scope, Choice refused = {});

    // Shows the reasons of the boxes the choice names, or hides the line.
    void Refresh();
    // Stops following the view's boxes.
    void Detach();
    // The lines of text the line has room for, shown or hidden.
    void SetLines(int lines);

    // The first box within `scope` that refuses its value and is not hidden, or null.
    static const QWidget* FirstRefusedWithin(const QWidget* scope);
    // Every box within `scope` that refuses its value or needs something and is not hidden.
    static std::vector<const QWidget*> MarkedWithin(const QWidget* scope);
    // Names where the box (and every box within it) is, for the line's reason.
    static void SetPlace(QWidget* box, const QString& place);
    // Where the box is, as the line names it; empty for a box without a place.
    static QString PlaceOf(const QWidget* box);
    // The reason as the line gives it: with the place of the box, where it has one. A refusal
    // wins over a need.
    static QString ReasonWithPlace(const QWidget* box);

    // What the line says of refusals (in the error colour), and of needs (in NeededColor).
    QString RefusedText() const { return refusedText_; }
    QString NeededText() const { return neededText_; }
    QColor NeededColor() const { return neededColor_; }
    void SetNeededColor(const QColor& color);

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
    QString refusedText_;
    QString neededText_;
    QColor neededColor_;
};

}  // namespace orbalt
