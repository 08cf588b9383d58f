#include "controls/Styles/ButtonKeys.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace orbalt {

ButtonKeys& ButtonKeys::Instance()
{
    static ButtonKeys keys;
    return keys;
}

void ButtonKeys::Attach(QWidget* widget)
{
    // Check boxes and radio buttons keep Enter for the form.
    if (qobject_cast<QAbstractButton*>(widget) != nullptr && qobject_cast<QCheckBox*>(widget) == nullptr
        && qobject_cast<QRadioButton*>(widget) == nullptr)
        widget->installEventFilter(&Instance());
}

void ButtonKeys::Detach(QWidget* widget)
{
    widget->removeEventFilter(&Instance());
}

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->isAutoRepeat()
        || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || !button->isEnabled() || !button->hasFocus())
        return false;
    button->click();
    return true;
}

}  // namespace orbalt
