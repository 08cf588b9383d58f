#include "controls/EditHandOver.h"

#include <algorithm>
#include <memory>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>

#include "controls/EditHandOverEvent.h"

namespace orbalt {

namespace {

constexpr const char* BoxProperty = "orbalt_editBox";

bool IsModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

bool AnyIs(const QList<QKeySequence>& shortcuts, const QKeySequence& typed)
{
    return std::any_of(shortcuts.begin(), shortcuts.end(), [&typed](const QKeySequence& shortcut) { return shortcut == typed; });
}

// A cell editor is a child of an item view's viewport.
bool IsCellEditor(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    const auto* view = parent != nullptr ? qobject_cast<const QAbstractItemView*>(parent->parentWidget()) : nullptr;
    return view != nullptr && view->viewport() == parent;
}

// One hand-over at a time: a box that answers by moving the focus does not start another.
bool handingOver = false;
// The door asks the focus widget whether it keeps a key for itself; it does not watch its
// own question.
bool probingKey = false;

}  // namespace

void EditHandOver::Install()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr
        || application->findChild<EditHandOver*>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    application->installEventFilter(new EditHandOver(application));
}

void EditHandOver::MarkBox(QWidget* box)
{
    box->setProperty(BoxProperty, true);
    Install();
}

EditHandOver::Outcome EditHandOver::HandOver()
{
    return HandOverFrom(QApplication::focusWidget());
}

EditHandOver::Outcome EditHandOver::HandOverWithin(const QWidget* scope)
{
    QWidget* focused = QApplication::focusWidget();
    if (scope == nullptr || focused == nullptr || !IsWithin(focused, scope))
        return Outcome::NoEdit;
    return HandOverFrom(focused);
}

EditHandOver::Outcome EditHandOver::HandOverFrom(QWidget* widget)
{
    if (handingOver)
        return Outcome::NoEdit;
    handingOver = true;
    Outcome outcome = Outcome::NoEdit;
    for (QWidget* asked = widget; asked != nullptr; asked = asked->parentWidget()) {
        EditHandOverEvent event;
        QCoreApplication::sendEvent(asked, &event);
        if (event.isAccepted()) {
            outcome = event.IsRefused() ? Outcome::Refused : Outcome::HandedOver;
            break;
        }
    }
    handingOver = false;
    return outcome;
}

QWidget* EditHandOver::EditedBox()
{
    QWidget* focused = QApplication::focusWidget();
    for (QWidget* widget = focused; widget != nullptr; widget = widget->parentWidget())
        if (widget->property(BoxProperty).toBool() || IsCellEditor(widget))
            return widget;
    return focused;
}

bool EditHandOver::IsWithin(const QWidget* widget, const QWidget* ancestor)
{
    for (; widget != nullptr; widget = widget->parentWidget())
        if (widget == ancestor)
            return true;
    return false;
}

bool EditHandOver::IsCommandKey(const QKeyEvent& key)
{
    const int code = key.key();
    if (code == 0 || code == Qt::Key_unknown || IsModifierKey(code))
        return false;
    QWidget* focused = QApplication::focusWidget();
    QWidget* window = focused != nullptr ? focused->window() : nullptr;
    if (window == nullptr)
        return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const QKeySequence typed(QKeyCombination(modifiers, static_cast<Qt::Key>(code)));
    QList<QAction*> actions = window->findChildren<QAction*>();
    actions += window->actions();
    for (const QAction* action : actions)
        if (AnyIs(action->shortcuts(), typed))
            return true;
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
        if (AnyIs(shortcut->keys(), typed))
            return true;
    // Alt and a letter opens the menu bar's menu of that access key.
    if (modifiers & Qt::AltModifier)
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
            for (const QAction* menu : bar->actions())
                if (QKeySequence::mnemonic(menu->text()) == typed)
                    return true;
    return false;
}

bool EditHandOver::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // A button or the menu bar keeps the focus where it is; a press on one of the box's
        // own buttons (its calendar, its clock) is part of the edit.
        auto* target = qobject_cast<QWidget*>(watched);
        if (target == nullptr || (qobject_cast<QAbstractButton*>(target) == nullptr && qobject_cast<QMenuBar*>(target) == nullptr))
            break;
        const QWidget* box = EditedBox();
        if (box != nullptr && !IsWithin(target, box))
            HandOver();
        break;
    }
    case QEvent::ShortcutOverride: {
        // Only a key that runs a command: a key the box keeps for its own editing (Delete,
        // Ctrl+Left) is no reason to end the edit.
        auto* key = static_cast<QKeyEvent*>(event);
        if (probingKey || watched != QApplication::focusWidget() || !IsCommandKey(*key))
            break;
        const std::unique_ptr<QKeyEvent> probe(key->clone());
        probe->ignore();
        probingKey = true;
        QCoreApplication::sendEvent(watched, probe.get());
        probingKey = false;
        if (!probe->isAccepted())
            HandOver();
        break;
    }
    case QEvent::Close: {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window != nullptr && window->isWindow() && window->windowType() != Qt::Popup
            && window->windowType() != Qt::ToolTip)
            HandOverWithin(window);
        break;
    }
    default:
        break;
    }
    return false;
}

}  // namespace orbalt
