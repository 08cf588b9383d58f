/*
 * Makes and wires the small controls that forms share: buttons, labels, pages that take turns in
 * one place, and the find date with its button. The find date and its grid are joined by signals
 * in both directions, while the Find button combines the grid's command with the box's error
 * state. List box commands pass through an adapter that turns the list's generic parameter into
 * row numbers.
 */
#include "Views/FormWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVariant>

#include "Views/EventsDataGridBase.h"
#include "base/LocalDateTime.h"
#include "controls/CommandBinding.h"
#include "controls/DateBoxPicker.h"
#include "controls/InputError.h"
#include "controls/InputErrorSignal.h"
#include "controls/Logic/ControlCommand.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"

namespace orbalt {

QPushButton* FormWidgets::Button(const QString& name, const QString& text, const QString& styleClass)
{
    auto* button = Named(new QPushButton(text), name, styleClass);
    // Tab focus alone leaves out click focus, so pressing the button with the mouse leaves the
    // focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QLabel* FormWidgets::Label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    StyleClass::Set(label, QStringLiteral("regularLabel"));
    return label;
}

QStackedLayout* FormWidgets::Turns(QWidget* place, std::initializer_list<std::initializer_list<QWidget*>> pages, int gap)
{
    auto* turns = new QStackedLayout(place);
    for (const std::initializer_list<QWidget*>& controls : pages) {
        auto* page = new QWidget;
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(gap);
        // A control keeps its room while hidden (Cancel beside Run before a run): the view may
        // hide a control as well as turn the page, and the place's size stays one.
        for (QWidget* control : controls) {
            QSizePolicy policy = control->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            control->setSizePolicy(policy);
            row->addWidget(control);
        }
        // The stretch takes the spare width when another page is wider, so the controls stay
        // together at the left.
        row->addStretch(1);
        turns->addWidget(page);
    }
    return turns;
}

QList<int> FormWidgets::RowsOf(const QVariant& parameter)
{
    // An invalid parameter gives an empty list, not an error.
    QList<int> rows;
    for (const QVariant& row : parameter.toList())
        rows.append(row.toInt());
    return rows;
}

ControlCommand FormWidgets::RowsCommand(ICommand* command)
{
    // Both lambdas hold their own copy of the command and convert the parameter alike, so the
    // check sees the same rows as the run.
    const ControlCommand inner = ControlCommand::From(command);
    return {[inner](const QVariant& parameter) { return inner.CanRun(QVariant::fromValue(RowsOf(parameter))); },
            [inner](const QVariant& parameter) { inner.TryExecute(QVariant::fromValue(RowsOf(parameter))); }};
}

DateBoxPicker* FormWidgets::FindDateBox(EventsDataGridBase* grid, int width)
{
    auto* box = Named(new DateBoxPicker, QStringLiteral("FindDateBoxPicker"), QStringLiteral("regularCalendarDatePicker"));
    box->setFixedWidth(width);
    const auto showSearchDate = [box, grid] {
        const auto& value = grid->SearchDateTime();
        box->SetDateTime(value ? std::optional(QDate(value->Year(), value->Month(), value->Day())) : std::nullopt);
    };
    // The first fill comes before the box's own signal is connected, so it cannot write a date
    // without its time back to the grid.
    showSearchDate();
    // Each connection has the other object as its context, so it ends when either the box or the
    // grid is destroyed.
    QObject::connect(grid, &EventsDataGridBase::SearchDateTimeChanged, box, showSearchDate);
    QObject::connect(box, &DateBoxPicker::DateTimeChanged, grid, [grid](std::optional<QDate> date) {
        grid->SetSearchDateTime(date ? std::optional(LocalDateTime::FromFields(date->year(), date->month(), date->day()))
                                     : std::nullopt);
    });
    box->SetEnterCommand(ControlCommand::From(grid->FindNearestEventCmd()));
    return box;
}

void FormWidgets::BindFindButton(QAbstractButton* find, DateBoxPicker* box, EventsDataGridBase* grid)
{
    // The check reads the box each time it runs, so the box must live as long as this binding.
    CommandBinding::Bind(find, grid->FindNearestEventCmd(), {}, [box] { return !InputError::Has(box); });
    // The signal is shared by all inputs, so changes from other widgets are ignored. Without the
    // refresh the button would keep its old state when the box's error comes or goes.
    QObject::connect(&InputErrorSignal::Instance(), &InputErrorSignal::Changed, find, [find, box](QWidget* changed) {
        if (changed == box)
            CommandBinding::Refresh(find);
    });
}

}  // namespace orbalt
