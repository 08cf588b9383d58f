#include "controls/NumericTextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include "controls/EditHandOver.h"
#include "controls/EditHandOverEvent.h"
#include "controls/InputError.h"
#include "controls/Logic/NumericText.h"
#include "services/ShownText.h"

namespace orbalt {

NumericTextBox::NumericTextBox(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("NumericTextBoxControl"));
    setProperty("styleClass", QStringLiteral("regularTextBox"));
    connect(this, &QLineEdit::textEdited, this, &NumericTextBox::OnTextEdited);
    EditHandOver::MarkBox(this);
}

void NumericTextBox::SetNumber(std::optional<double> number)
{
    const bool same = number == number_;
    number_ = number;
    accepted_ = number;
    editing_ = false;
    // The same number while the user types ("1." after 1 was committed) leaves the text and
    // the caret alone.
    if (same && number && hasFocus() && NumericText::Parse(text()) == number)
        return;
    setText(NumericText::Format(number_));
    UpdateError(false, true);
}

bool NumericTextBox::HasInvalidText() const
{
    return !NumericText::IsBlank(text()) && !NumericText::Parse(text());
}

void NumericTextBox::SetRefusal(const QString& reason, bool popUp)
{
    refusal_ = reason;
    // The owner takes the number the box holds now (another box's change made it fit).
    if (reason.isEmpty() && number_ && NumericText::Parse(text()) == number_)
        accepted_ = number_;
    // Whether the edit has ended is the box's own state, not the focus: a box that commits on
    // Enter keeps the focus while its owner answers.
    UpdateError(popUp, !editing_);
}

void NumericTextBox::SetRule(const NumberRule* rule)
{
    rule_ = rule;
    UpdateError(false, !hasFocus());
}

QString NumericTextBox::QuotedText() const
{
    const QString typed = NumericText::Trimmed(text());
    return ShownText::Bounded(typed.isEmpty() ? NumericText::Format(number_) : typed);
}

void NumericTextBox::OnTextEdited(const QString& text)
{
    // Text on its way to a number ("1e", "-") is no error yet; one that can no longer
    // become a number is, at once, so a stray key never goes unnoticed. The number itself
    // waits for the edit to end: "7x" never makes it 7, not even on the way.
    editing_ = true;
    const bool wasError = InputError::Has(this);
    UpdateError(false, false);
    if (!wasError && InputError::Has(this) && !NumericText::Parse(text))
        UpdateError(true, false);
}

bool NumericTextBox::CommitText()
{
    // Every way an edit ends comes here (Enter, the focus leaving, a command's hand-over), and
    // what the owner answers from here on is answered to an ended edit.
    editing_ = false;
    if (NumericText::IsBlank(text())) {
        // An emptied box is no value: the number shows again.
        setText(NumericText::Format(number_));
        UpdateError(false, true);
        return false;
    }
    const auto parsed = NumericText::Parse(text());
    if (!parsed) {
        UpdateError(true, true);
        return false;
    }
    if (parsed != number_) {
        number_ = parsed;
        emit NumberChanged(number_);
    }
    // A number the owner refused keeps the text it was given, for correction.
    if (!refusal_.isEmpty()) {
        UpdateError(false, true);
        return true;
    }
    accepted_ = number_;
    // The number in the culture's own form ("1.5" typed under German shows "1,5").
    setText(NumericText::Format(number_));
    UpdateError(false, true);
    return true;
}

bool NumericTextBox::GiveUpEdit()
{
    if (number_ == accepted_ && text() == NumericText::Format(number_))
        return false;
    const bool refused = number_ != accepted_;
    number_ = accepted_;
    editing_ = false;
    // The text first: the owner's answer quotes what the box shows.
    setText(NumericText::Format(number_));
    if (refused)
        emit NumberChanged(number_);
    UpdateError(false, true);
    return true;
}

void NumericTextBox::UpdateError(bool popUp, bool ended)
{
    const QString typed = text();
    QString reason = refusal_;
    if (!NumericText::IsBlank(typed) && !NumericText::Parse(typed) && (ended || !NumericText::IsPartialNumber(typed)))
        reason = NumericText::ProblemOf(typed, rule_);
    if (popUp)
        InputError::Show(this, reason);
    else
        InputError::Set(this, reason);
}

bool NumericTextBox::event(QEvent* event)
{
    if (event->type() == EditHandOverEvent::Type()) {
        CommitText();
        static_cast<EditHandOverEvent*>(event)->Answer(!HasInvalidText());
        return true;
    }
    return QLineEdit::event(event);
}

void NumericTextBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        CommitText();
        event->ignore();
        return;
    }
    if (key == Qt::Key_Escape && GiveUpEdit()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumericTextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason)
        return;
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void NumericTextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        CommitText();
}

}  // namespace orbalt
