#pragma once

// How to use
// ----------
// Binds a control of a study form to a property of the study's view model in one line: the
// control shows the property now and after each of its change signals, and a two-way
// binding writes the user's edits back through the setter.
//
//     FormBinder bind(study, bindings);
//     bind.TwoWay(nameBox, &StudyViewModel::Name, &StudyViewModel::SetName, &StudyViewModel::NameChanged);
//     bind.TwoWay(orbBox, &KindStudyViewModel::TransitOrb, &KindStudyViewModel::SetTransitOrb,
//                 &KindStudyViewModel::TransitOrbChanged);
//     bind.Lock(zodiacBox);                   // its IsLocked follows the study's
//     bind.DisabledWhileLocked(orbBox);       // for the controls without a lock of their own
//     bind.OneWay(&GeneratorStudyViewModel::PercentCompleteChanged, progress,
//                 [](GeneratorStudyViewModel& vm, ProgressIndicator& bar) { bar.SetPercentComplete(vm.PercentComplete()); });
//
// The view-model class is the one the member pointers name: a binding to a member of a
// derived view model (KindStudyViewModel) is made only when the study is one. Every
// connection goes into the form's bindings, which drop them when the form stops showing the
// study. The controls it knows: text boxes (text), number boxes (a number; an edit that is
// no number writes nothing), date boxes (the date, keeping the study's time of day) and time
// boxes (a time of day), each written when its edit ends, and the filter editor.

#include <functional>
#include <optional>
#include <type_traits>

#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QTime>

#include "base/LocalDateTime.h"
#include "controls/DateBoxPicker.h"
#include "controls/NumericTextBox.h"
#include "controls/TimeBoxPicker.h"
#include "viewmodels/StudyViewModel.h"
#include "Views/Controls/EventFilterEditor.h"
#include "Views/FormBindings.h"

namespace orbalt {

namespace form_binding {

// How one kind of control shows a value and reports the user's edit of it. Edited calls
// `write` with the model's new value, made from the edit and the model's current value.
template <typename Control>
struct ControlValue;

template <>
struct ControlValue<QLineEdit> {
    static void Show(QLineEdit* box, const QString& text)
    {
        // Rewriting equal text would move the caret while the user types.
        if (box->text() != text)
            box->setText(text);
    }
    template <typename Current, typename Write>
    static QMetaObject::Connection Edited(QLineEdit* box, QObject* context, Current, Write write)
    {
        return QObject::connect(box, &QLineEdit::textEdited, context, [write](const QString& text) { write(text); });
    }
};

template <>
struct ControlValue<NumericTextBox> {
    static void Show(NumericTextBox* box, double number)
    {
        // The study's echo of a typed number leaves the user's spelling ("1.50") alone.
        if (box->Number() != std::optional<double>(number))
            box->SetNumber(number);
    }
    template <typename Current, typename Write>
    static QMetaObject::Connection Edited(NumericTextBox* box, QObject* context, Current, Write write)
    {
        return QObject::connect(box, &NumericTextBox::NumberChanged, context, [write](std::optional<double> number) {
            if (number)
                write(*number);
        });
    }
};

template <>
struct ControlValue<DateBoxPicker> {
    static void Show(DateBoxPicker* box, const LocalDateTime& value)
    {
        box->SetDateTime(QDate(value.Year(), value.Month(), value.Day()));
    }
    template <typename Current, typename Write>
    static QMetaObject::Connection Edited(DateBoxPicker* box, QObject* context, Current current, Write write)
    {
        return QObject::connect(box, &DateBoxPicker::DateTimeChanged, context,
                                [current, write](std::optional<QDate> date) {
                                    // An emptied box keeps the study's date; the box shows it again
                                    // when editing ends.
                                    if (!date)
                                        return;
                                    const LocalDateTime old = current();
                                    write(LocalDateTime::FromFields(date->year(), date->month(), date->day(), old.Hour(),
                                                                    old.Minute(), old.Second(), old.Millisecond()));
                                });
    }
};

template <>
struct ControlValue<TimeBoxPicker> {
    static void Show(TimeBoxPicker* box, Ticks time)
    {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time).count();
        box->SetSelectedTime(QTime(0, 0).addSecs(static_cast<int>(seconds)));
    }
    template <typename Current, typename Write>
    static QMetaObject::Connection Edited(TimeBoxPicker* box, QObject* context, Current, Write write)
    {
        // The time typed reaches the study when the edit ends (the focus leaves the box, or a
        // command asks for it), so half-typed parts never do.
        return QObject::connect(box, &TimeBoxPicker::EditingFinished, context,
                                [box = QPointer<TimeBoxPicker>(box), write] {
            if (box == nullptr || !box->SelectedTime())
                return;
            const QTime time = *box->SelectedTime();
            write(std::chrono::duration_cast<Ticks>(std::chrono::milliseconds(time.msecsSinceStartOfDay())));
        });
    }
};

template <>
struct ControlValue<EventFilterEditor> {
    static void Show(EventFilterEditor* editor, const QString& script)
    {
        if (editor->FilterScript() != script)
            editor->SetFilterScript(script);
    }
    template <typename Current, typename Write>
    static QMetaObject::Connection Edited(EventFilterEditor* editor, QObject* context, Current, Write write)
    {
        return QObject::connect(editor, &EventFilterEditor::FilterScriptChanged, context,
                                [write](const QString& script) { write(script); });
    }
};

}  // namespace form_binding

class FormBinder {
public:
    FormBinder(StudyViewModel& study, FormBindings& bindings) : study_(study), bindings_(bindings) {}

    // The study as the view-model class given, or null when it is not one.
    template <typename ViewModel>
    ViewModel* As() const
    {
        return qobject_cast<ViewModel*>(&study_);
    }

    // `apply(viewModel, control)` now and after each `changed`.
    template <typename ViewModel, typename Control, typename Apply>
    void OneWay(void (ViewModel::*changed)(), Control* control, Apply apply)
    {
        ViewModel* viewModel = As<ViewModel>();
        if (viewModel == nullptr || control == nullptr)
            return;
        bindings_.OneWay(viewModel, changed, control, [viewModel, control, apply] { apply(*viewModel, *control); });
    }

    // The control shows `get` now and after each `changed`; its edits go through `set`.
    template <typename Control, typename Get, typename Set, typename ViewModel>
    void TwoWay(Control* control, Get get, Set set, void (ViewModel::*changed)())
    {
        using Value = form_binding::ControlValue<Control>;
        ViewModel* viewModel = As<ViewModel>();
        if (viewModel == nullptr || control == nullptr)
            return;
        bindings_.OneWay(viewModel, changed, control, [viewModel, control, get] { Value::Show(control, std::invoke(get, viewModel)); });
        bindings_.Add(Value::Edited(
            control, viewModel, [viewModel, get] { return std::invoke(get, viewModel); },
            [viewModel, set](const auto& value) { std::invoke(set, viewModel, value); }));
    }

    // A control with a lock of its own (SetIsLocked) follows the study's.
    template <typename Control>
    void Lock(Control* control)
    {
        OneWay(&StudyViewModel::IsLockedChanged, control,
               [](StudyViewModel& study, Control& locked) { locked.SetIsLocked(study.IsLocked()); });
    }

    // A control without a lock of its own is disabled while the study is locked.
    void DisabledWhileLocked(QWidget* control)
    {
        OneWay(&StudyViewModel::IsLockedChanged, control,
               [](StudyViewModel& study, QWidget& widget) { widget.setEnabled(!study.IsLocked()); });
    }

    void Add(QMetaObject::Connection connection) { bindings_.Add(std::move(connection)); }
    StudyViewModel& Study() const { return study_; }
    // For what follows another sender than the study (a command's can-execute).
    FormBindings& Bindings() const { return bindings_; }

private:
    StudyViewModel& study_;
    FormBindings& bindings_;
};

}  // namespace orbalt
