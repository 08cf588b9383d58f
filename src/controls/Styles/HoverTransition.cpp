/*
 * Animates a number on a widget for its painting code to read through Progress. The transition is
 * a child of the widget, so it is deleted with it, and Attach and Detach find it by that relation.
 * As an event filter it reacts to Enter and Leave, and each animation step stores the value and
 * requests a repaint.
 */
#include "controls/Styles/HoverTransition.h"

#include <QEvent>
#include <QWidget>

namespace orbalt {

void HoverTransition::Attach(QWidget* widget, int durationMs)
{
    if (!widget->findChild<HoverTransition*>(QString(), Qt::FindDirectChildrenOnly))
        new HoverTransition(widget, durationMs);
}

void HoverTransition::Detach(QWidget* widget)
{
    if (auto* transition = widget->findChild<HoverTransition*>(QString(), Qt::FindDirectChildrenOnly)) {
        delete transition;
        // An invalid QVariant removes the dynamic property, so Progress reads 0 again.
        widget->setProperty(PropertyName, QVariant());
    }
}

double HoverTransition::Progress(const QWidget* widget)
{
    return widget->property(PropertyName).toDouble();
}

HoverTransition::HoverTransition(QWidget* widget, int durationMs)
    : QObject(widget)
    , widget_(widget)
{
    animation_.setDuration(durationMs);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        widget_->setProperty(PropertyName, value.toDouble());
        widget_->update();
    });
    // A pointer already over the widget sends no new Enter, so the progress starts at 1 in that
    // case.
    widget->setProperty(PropertyName, widget->underMouse() ? 1.0 : 0.0);
    widget->installEventFilter(this);
}

bool HoverTransition::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_ && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        animation_.stop();
        // Leaving at 0.4 fades from 0.4 back to 0 instead of jumping to 1 first.
        animation_.setStartValue(Progress(widget_));
        animation_.setEndValue(event->type() == QEvent::Enter ? 1.0 : 0.0);
        animation_.start();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orbalt
