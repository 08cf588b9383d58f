/*
 * Ends a hover that outlasted the pointer's stay, by sending the box and its child widgets the
 * leave events they did not get.
 */
#include "controls/PopupHover.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>

namespace orbalt {

void PopupHover::Settle(QWidget* box)
{
    if (box == nullptr || !box->testAttribute(Qt::WA_UnderMouse))
        return;
    const QPoint pointer = QCursor::pos();
    if (box->rect().contains(box->mapFromGlobal(pointer)))
        return;
    // The search is recursive, and the box goes first, so a parent hears of the leave before its
    // children.
    QList<QWidget*> hovered = box->findChildren<QWidget*>();
    hovered.prepend(box);
    for (QWidget* widget : hovered) {
        if (!widget->testAttribute(Qt::WA_UnderMouse))
            continue;
        // As Qt ends a hover when the pointer leaves: the flag the style reads, then the events.
        widget->setAttribute(Qt::WA_UnderMouse, false);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
        // Only widgets with WA_Hover get hover events from Qt; (-1, -1) is a position outside the
        // widget.
        if (widget->testAttribute(Qt::WA_Hover)) {
            const QPointF local = widget->mapFromGlobal(QPointF(pointer));
            QHoverEvent hoverLeave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(pointer), local);
            QApplication::sendEvent(widget, &hoverLeave);
        }
        widget->update();
    }
}

}  // namespace orbalt
