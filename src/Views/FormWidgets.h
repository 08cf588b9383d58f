#pragma once

#include <initializer_list>

#include <QList>
#include <QString>

#include "controls/Styles/StyleClass.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QStackedLayout;
class QVariant;
class QWidget;

namespace orbalt {

class ControlCommand;
class DateBoxPicker;
class EventsDataGridBase;
class ICommand;

// The small pieces every form makes the same way: a control named for the automation tools, a
// button of the forms' look, and a label of the regular look.
class FormWidgets {
public:
    FormWidgets() = delete;

    // Gives the widget its object and accessible name and, when one is given, its style class.
    template <typename W>
    static W* Named(W* widget, const QString& name, const QString& styleClass = QString())
    {
        widget->setObjectName(name);
        widget->setAccessibleName(name);
        if (!styleClass.isEmpty())
            StyleClass::Set(widget, styleClass);
        return widget;
    }

    // A named button that takes the focus from the keyboard only, as the forms' buttons do.
    static QPushButton* Button(const QString& name, const QString& text, const QString& styleClass);

    // A label of the "regularLabel" class.
    static QLabel* Label(const QString& text, QWidget* parent = nullptr);

    // The find date of a button bar, bound to the grid it searches: it shows the grid's search
    // date, gives the grid the date picked (none when cleared), and on Enter finds the event
    // nearest to it. It belongs to the grid, so it works with or without a study.
    static DateBoxPicker* FindDateBox(EventsDataGridBase* grid, int width);
    // Find beside that box: the grid's search for the date the box shows. It waits while the box
    // refuses its text (a find from a date the user no longer sees).
    static void BindFindButton(QAbstractButton* find, DateBoxPicker* box, EventsDataGridBase* grid);

    // The controls of a button bar that take turns in one place (Run and its progress until a
    // run ends, the find date and Find after it): one page of controls, left to right, per
    // turn, in a place as wide and high as its largest page, so that a turn moves nothing
    // beside it; a control keeps its room in its page while hidden. The view shows a turn with
    // setCurrentIndex.
    static QStackedLayout* Turns(QWidget* place, std::initializer_list<std::initializer_list<QWidget*>> pages, int gap);

    // The rows a list box hands its commands: the highlighted rows' numbers.
    static QList<int> RowsOf(const QVariant& parameter);
    // A list box's command for a view model's command that takes the rows as a QList<int>.
    static ControlCommand RowsCommand(ICommand* command);
};

}  // namespace orbalt
