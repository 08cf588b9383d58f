#include "controls/NumericTextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>

#include "controls/Logic/InputKey.h"
#include "controls/Logic/NumericText.h"

namespace orbalt {

namespace {

NumericText::KeyClass ClassOf(const QKeyEvent* event)
{
    if (InputKey::IsNumericKey(event->key()))
        return NumericText::KeyClass::Digit;
    if (event->key() == Qt::Key_Period)
        return NumericText::KeyClass::DecimalPoint;
    if (event->key() == Qt::Key_Minus)
        return NumericText::KeyClass::Minus;
    return NumericText::KeyClass::Other;
}

}  // namespace

NumericTextBox::NumericTextBox(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("NumericTextBoxControl"));
    setProperty("styleClass", QStringLiteral("regularTextBox"));
    connect(this, &QLineEdit::textEdited, this, &NumericTextBox::OnTextEdited);
}

void NumericTextBox::SetNumber(std::optional<double> number)
{
    const bool same = number == number_;
    number_ = number;
    // While the user types "1." the number is already 1: rewriting the text then would
    // take the point away under the caret.
    if (same && hasFocus() && NumericText::Parse(text()) == number)
        return;
    setText(NumericText::Format(number_));
    UpdateInvalidMark();
}

bool NumericTextBox::HasInvalidText() const
{
    return !text().trimmed().isEmpty() && !NumericText::Parse(text());
}

void NumericTextBox::OnTextEdited(const QString& text)
{
    UpdateInvalidMark();
    const auto parsed = NumericText::Parse(text);
    if (parsed && parsed != number_) {
        number_ = parsed;
        emit NumberChanged(number_);
    }
}

void NumericTextBox::EndEdit()
{
    const auto parsed = NumericText::Parse(text());
    if (parsed && parsed != number_) {
        number_ = parsed;
        emit NumberChanged(number_);
    }
    setText(NumericText::Format(number_));
    UpdateInvalidMark();
}

void NumericTextBox::UpdateInvalidMark()
{
    const bool invalid = HasInvalidText();
    if (property("invalid").toBool() == invalid)
        return;
    setProperty("invalid", invalid);
    style()->unpolish(this);
    style()->polish(this);
}

void NumericTextBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        EndEdit();
        event->ignore();
        return;
    }
    if (InputKey::IsNavigationKey(key) || key == Qt::Key_Backspace || key == Qt::Key_Delete
        || (event->modifiers() & Qt::ControlModifier) || event->text().isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    if (!NumericText::AcceptsKey(ClassOf(event), text(), cursorPosition(), start, end)) {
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
        EndEdit();
}

}  // namespace orbalt
