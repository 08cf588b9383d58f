#pragma once

// How to use
// ----------
// The one door every command passes: before a command reads, stores or leaves what the user
// edits, the box being edited hands over the value it shows, so that the study holds what the
// box shows. A text the box refuses is never handed over: the study keeps the last value the
// box accepted and the box shows why.
//
//     EditHandOver::HandOver();                      // before a command runs (CommandBinding does)
//     EditHandOver::MarkBox(this);                   // in the constructor of a box with an edit of its own
//
// A box takes the EditHandOverEvent (in its event() or in a filter on its inner text box) and
// commits what it shows, or refuses it. The event goes to the focus widget first, then up its
// parents until one takes it; a cell editor's delegate takes it through the filter it has on
// its editor.
//
// Qt moves no focus for a menu, a shortcut or a button that takes no focus, and it decides
// whether such a command is enabled (Save after an edit) before the command could ask. So the
// door also watches the whole application: a press on a button or on the menu bar outside the
// box, a key that is a shortcut of the window (or opens one of its menus) and that the box
// does not keep for its own editing, and the closing of a window hand the edit over first. Installing it again does nothing; every box and every
// command binding installs it.

#include <QObject>

class QKeyEvent;
class QWidget;

namespace orbalt {

class EditHandOver final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditHandOver)

public:
    enum class Outcome {
        NoEdit,      // nothing was being edited
        HandedOver,  // the box holds what it shows
        Refused,     // the box shows a text it refuses, and says why
    };

    static void Install();
    // Marks a widget as a box that takes the hand-over event itself, and installs the door.
    static void MarkBox(QWidget* box);

    // Asks the box being edited to hand over its edit.
    static Outcome HandOver();
    // The same, only when the box being edited lies within `scope`.
    static Outcome HandOverWithin(const QWidget* scope);
    // Asks this widget, then its parents, to hand over (the first that takes the event answers).
    static Outcome HandOverFrom(QWidget* widget);

    // The box an edit under way belongs to: the marked box or the cell editor around the
    // focus widget, else the focus widget itself; null without a focus widget.
    static QWidget* EditedBox();
    // Whether `widget` is `ancestor` or lies within it, popups of the ancestor included.
    static bool IsWithin(const QWidget* widget, const QWidget* ancestor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EditHandOver(QObject* parent) : QObject(parent) {}

    // Whether the key runs a shortcut of the window that holds the focus, or opens one of its
    // menus.
    static bool IsCommandKey(const QKeyEvent& key);
};

}  // namespace orbalt
