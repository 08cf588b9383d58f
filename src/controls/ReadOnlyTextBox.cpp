/*
 * Styles a read-only line edit and fills it.
 */
#include "controls/ReadOnlyTextBox.h"

namespace orbalt {

ReadOnlyTextBox::ReadOnlyTextBox(QWidget* parent) : QLineEdit(parent)
{
    setProperty("styleClass", QStringLiteral("readOnlyTextBox"));
    setReadOnly(true);
    setMinimumHeight(24);
}

void ReadOnlyTextBox::SetText(const QString& text)
{
    setText(text);
    // setText leaves the cursor at the end, which would hide a long text's start.
    setCursorPosition(0);
}

}  // namespace orbalt
