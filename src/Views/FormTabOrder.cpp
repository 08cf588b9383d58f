/*
 * Flattens a form's parts into one list of the controls that take Tab, and works from that list to
 * set the window's Tab chain, find the first usable control and step the focus by hand. The list
 * is collected again on each call, so it follows controls added since the order was built. Hidden
 * and disabled controls stay in it and are passed over only when the focus is about to be given.
 * The parts are held as plain pointers and must outlive the order.
 */
#include "Views/FormTabOrder.h"

#include <algorithm>

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace orbalt {

namespace {

bool TakesTab(const QWidget* widget)
{
    // A widget with a focus proxy hands its focus on, so the proxy is listed in its own right
    // instead.
    return (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr;
}

// Depth first, children in the order they were put in their parent (the order of the layout).
void Collect(QWidget* widget, std::vector<QWidget*>& found)
{
    if (TakesTab(widget))
        found.push_back(widget);
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        Collect(tabs->tabBar(), found);
        for (int index = 0; index < tabs->count(); ++index)
            Collect(tabs->widget(index), found);
        // The headers and pages are also descendants of the tab widget, so going on to its
        // children would list them twice.
        return;
    }
    for (QObject* child : widget->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        // Children that are windows of their own, such as dialogs, have a separate Tab chain.
        if (childWidget != nullptr && !childWidget->isWindow())
            Collect(childWidget, found);
    }
}

}  // namespace

std::vector<QWidget*> FormTabOrder::Controls() const
{
    std::vector<QWidget*> found;
    for (QWidget* part : parts_)
        if (part != nullptr)
            Collect(part, found);
    return found;
}

bool FormTabOrder::CanTakeFocus(const QWidget* widget)
{
    return widget != nullptr && TakesTab(widget) && widget->isVisible() && widget->isEnabled();
}

QWidget* FormTabOrder::First() const
{
    for (QWidget* control : Controls())
        if (CanTakeFocus(control))
            return control;
    return nullptr;
}

void FormTabOrder::Apply() const
{
    const std::vector<QWidget*> controls = Controls();
    // Pairs must run front to back, since each call places the second after the first: a, b, c
    // gives (a, b), then (b, c). Fewer than two controls set nothing.
    for (std::size_t index = 1; index < controls.size(); ++index)
        QWidget::setTabOrder(controls[index - 1], controls[index]);
}

bool FormTabOrder::Contains(const QWidget* widget) const
{
    return std::any_of(parts_.begin(), parts_.end(),
                       [widget](const QWidget* part) { return part != nullptr && (part == widget || part->isAncestorOf(widget)); });
}

bool FormTabOrder::Move(bool next) const
{
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr)
        return false;
    const std::vector<QWidget*> controls = Controls();
    // The control holding the focus: itself, or else the innermost control whose part has it.
    std::ptrdiff_t index = -1;
    // A parent is listed before its descendants, so the last ancestor met is the innermost: with
    // ancestors at 2 and 4, index ends at 4.
    for (std::size_t at = 0; at < controls.size(); ++at) {
        if (controls[at] == focused) {
            index = static_cast<std::ptrdiff_t>(at);
            break;
        }
        if (controls[at]->isAncestorOf(focused))
            index = static_cast<std::ptrdiff_t>(at);
    }
    if (index < 0)
        return false;
    const std::ptrdiff_t step = next ? 1 : -1;
    // The index is signed so that stepping back from 0 gives -1 and ends the loop.
    for (std::ptrdiff_t other = index + step; other >= 0 && other < static_cast<std::ptrdiff_t>(controls.size());
         other += step) {
        QWidget* control = controls[static_cast<std::size_t>(other)];
        if (CanTakeFocus(control)) {
            control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // Past the end: on to the next control of the window outside the parts, or round to the
    // other end when the parts hold all there is.
    for (QWidget* other = next ? focused->nextInFocusChain() : focused->previousInFocusChain(); other != focused;
         other = next ? other->nextInFocusChain() : other->previousInFocusChain()) {
        if (!Contains(other) && CanTakeFocus(other) && other->window() == focused->window()) {
            other->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // Forward restarts at 0, back at the last control. The scan may come round to the starting
    // control itself, which still counts as a move.
    for (std::ptrdiff_t other = next ? 0 : static_cast<std::ptrdiff_t>(controls.size()) - 1;
         other >= 0 && other < static_cast<std::ptrdiff_t>(controls.size()); other += step) {
        QWidget* control = controls[static_cast<std::size_t>(other)];
        if (CanTakeFocus(control)) {
            control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

}  // namespace orbalt
