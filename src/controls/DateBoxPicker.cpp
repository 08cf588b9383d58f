#include "controls/DateBoxPicker.h"

#include <utility>

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "controls/ControlGlyphs.h"
#include "controls/DropDownCalendar.h"
#include "controls/EditHandOver.h"
#include "controls/EditHandOverEvent.h"
#include "controls/InputError.h"
#include "controls/Logic/DateFieldFormats.h"
#include "controls/Logic/NumericText.h"
#include "controls/PopupPlacement.h"

namespace orbalt {

DateBoxPicker::DateBoxPicker(QWidget* parent)
    : QWidget(parent), textBox_(new QLineEdit(this)), button_(new QToolButton(this)),
      firstDay_(DateFieldFormats::FirstDay()), lastDay_(DateFieldFormats::LastDay())
{
    setProperty("styleClass", QStringLiteral("regularCalendarDatePicker"));
    textBox_->setObjectName(QStringLiteral("PART_TextBox"));
    button_->setObjectName(QStringLiteral("PART_Button"));
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setIcon(ControlGlyphs::CalendarIcon());
    button_->setAutoRaise(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(textBox_, 1);
    layout->addWidget(button_);
    setFocusProxy(textBox_);
    setFixedHeight(24);
    textBox_->setMinimumHeight(24);
    textBox_->installEventFilter(this);
    connect(textBox_, &QLineEdit::editingFinished, this, &DateBoxPicker::Commit);
    // A correction clears the error as soon as the text is a date again.
    connect(textBox_, &QLineEdit::textEdited, this, [this] {
        editedSinceFocus_ = true;
        if (InputError::Has(this) && DateFieldFormats::ProblemOf(textBox_->text(), shortDateFormat_, firstDay_, lastDay_).isEmpty())
            UpdateError(false);
    });
    connect(button_, &QToolButton::clicked, this, &DateBoxPicker::OpenCalendar);
    SetShortDateFormat(DateFieldFormats::ShortDateFormat(DateFieldFormats::CurrentShortDatePattern()));
    EditHandOver::MarkBox(this);
}

void DateBoxPicker::SetDateTime(std::optional<QDate> date)
{
    dateTime_ = date;
    ShowDate();
}

void DateBoxPicker::SetShortDateFormat(const QString& format)
{
    shortDateFormat_ = format;
    textBox_->setPlaceholderText(format);
    ShowDate();
}

void DateBoxPicker::SetDateRange(const QDate& first, const QDate& last)
{
    firstDay_ = first;
    lastDay_ = last;
    if (calendar_ != nullptr)
        calendar_->SetDateRange(first, last);
    UpdateError(false);
}

bool DateBoxPicker::HasInvalidText() const
{
    return !DateFieldFormats::ProblemOf(textBox_->text(), shortDateFormat_, firstDay_, lastDay_).isEmpty();
}

void DateBoxPicker::SetRefusal(const QString& reason, bool popUp)
{
    refusal_ = reason;
    UpdateError(popUp);
}

void DateBoxPicker::UpdateError(bool popUp)
{
    QString reason = DateFieldFormats::ProblemOf(textBox_->text(), shortDateFormat_, firstDay_, lastDay_);
    if (reason.isEmpty())
        reason = refusal_;
    // The frame is the picker's; the tooltip shows over the text box as well.
    textBox_->setToolTip(reason);
    if (popUp)
        InputError::Show(this, reason);
    else
        InputError::Set(this, reason);
}

void DateBoxPicker::SetIsLocked(bool locked)
{
    isLocked_ = locked;
    setEnabled(!locked);
    if (locked)
        CloseCalendar();
}

void DateBoxPicker::ShowDate()
{
    textBox_->setText(dateTime_ ? DateFieldFormats::FormatShortDate(*dateTime_, shortDateFormat_) : QString());
    UpdateError(false);
    // The box shows its date again (Enter took the edit, Escape gave it up): the next click
    // is a first click again.
    clickedSinceFocus_ = false;
    editedSinceFocus_ = false;
}

void DateBoxPicker::Commit()
{
    if (NumericText::IsBlank(textBox_->text())) {
        // An emptied box is no value: the date shows again.
        ShowDate();
        return;
    }
    if (HasInvalidText()) {
        UpdateError(true);
        return;
    }
    const auto parsed = DateFieldFormats::ParseShortDate(textBox_->text(), shortDateFormat_);
    if (parsed != dateTime_) {
        dateTime_ = parsed;
        ShowDate();
        emit DateTimeChanged(dateTime_);
        return;
    }
    ShowDate();
}

void DateBoxPicker::HandOver(EditHandOverEvent& event)
{
    Commit();
    event.Answer(!HasInvalidText());
}

bool DateBoxPicker::event(QEvent* event)
{
    if (event->type() == EditHandOverEvent::Type()) {
        HandOver(*static_cast<EditHandOverEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

void DateBoxPicker::Pick(const QDate& date)
{
    CloseCalendar();
    textBox_->setFocus(Qt::OtherFocusReason);
    if (date != dateTime_) {
        dateTime_ = date;
        ShowDate();
        emit DateTimeChanged(dateTime_);
    }
}

void DateBoxPicker::OpenCalendar()
{
    if (isLocked_ || popup_ != nullptr)
        return;
    Commit();
    popup_ = new QWidget(this, Qt::Popup);
    popup_->setAttribute(Qt::WA_DeleteOnClose);
    popup_->setObjectName(QStringLiteral("PART_Popup"));
    auto* layout = new QHBoxLayout(popup_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    calendar_ = new DropDownCalendar(popup_);
    calendar_->SetDateRange(firstDay_, lastDay_);
    calendar_->SetSelectedDate(dateTime_.value_or(QDate::currentDate()));
    layout->addWidget(calendar_);
    connect(calendar_, &DropDownCalendar::DatePicked, this, &DateBoxPicker::Pick);
    popup_->installEventFilter(this);
    popup_->adjustSize();
    PopupPlacement::Place(*popup_, *this);
    popup_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

void DateBoxPicker::CloseCalendar()
{
    if (popup_ != nullptr)
        popup_->close();
}

bool DateBoxPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == popup_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        CloseCalendar();
        textBox_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (watched == popup_ && event->type() == QEvent::Close) {
        // A popup closed by a click outside leaves no focus behind: give it back.
        QTimer::singleShot(0, this, [this] {
            if (QApplication::focusWidget() == nullptr && isVisible())
                textBox_->setFocus(Qt::OtherFocusReason);
        });
    }
    if (watched != textBox_)
        return false;
    if (event->type() == EditHandOverEvent::Type()) {
        HandOver(*static_cast<EditHandOverEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // The first click after the focus arrived (whether it brought the focus or came after
        // a Tab) or after the box showed its date again starts a new date at the first key
        // typed; a later click, or one after typing, places the caret where the user wants to
        // edit.
        replaceOnType_ = !std::exchange(clickedSinceFocus_, true) && !editedSinceFocus_;
    } else if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A menu or a popup that closes gives the focus back to the same edit.
        if (reason == Qt::PopupFocusReason)
            return false;
        replaceOnType_ = false;
        clickedSinceFocus_ = false;
        editedSinceFocus_ = false;
        if (reason != Qt::MouseFocusReason) {
            QTimer::singleShot(0, this, [this] {
                if (textBox_->hasFocus())
                    textBox_->selectAll();
            });
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool modifierOnly = key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control
            || key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta || key->key() == Qt::Key_AltGr;
        const bool replace = !modifierOnly && std::exchange(replaceOnType_, false);
        if (replace && !textBox_->hasSelectedText() && !key->text().isEmpty() && key->text().at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            textBox_->selectAll();
        if (key->key() == Qt::Key_Escape && HasInvalidText()) {
            // Back to the date the box holds.
            ShowDate();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Commit();
            // A refused text keeps the box as it is: nothing runs on a date the user did not see.
            if (HasInvalidText())
                return true;
            if (enterCommand_.TryExecute())
                return true;
            textBox_->end(false);
            return false;
        }
        if ((key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)) || key->key() == Qt::Key_F4) {
            OpenCalendar();
            return true;
        }
    }
    return false;
}

}  // namespace orbalt
