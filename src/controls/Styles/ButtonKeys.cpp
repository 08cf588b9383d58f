/*
 * Turns an unmodified Enter press on a focused button into a click. Install puts one filter on the
 * application object, where eventFilter sees key presses before their receivers do. Returning true
 * consumes the press; returning false lets it go on as usual.
 */
#include "controls/Styles/ButtonKeys.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRadioButton>

namespace orbalt {

void ButtonKeys::Install()
{
    QCoreApplication* application = QCoreApplication::instance();
    // The filter is a direct child of the application, which both owns it and shows that it is
    // already installed.
    if (application == nullptr || application->findChild<ButtonKeys*>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    application->installEventFilter(new ButtonKeys(application));
}

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad's Enter carries KeypadModifier, so that one modifier is let through.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->isAutoRepeat()
        || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Check boxes and radio buttons keep Enter for the form.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr
        || !button->isEnabled() || !button->hasFocus())
        return false;
    button->click();
    return true;
}

}  // namespace orbalt
