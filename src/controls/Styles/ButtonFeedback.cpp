/*
 * Shrinks a button while it is pressed and fades a widget while it is disabled, through a graphics
 * effect. The feedback object is a direct child of its widget, which is how Of finds it again and
 * why it dies with the widget. Press, release and enabled changes all end in Refresh, which
 * derives from scale_ and the enabled state whether the effect is needed.
 */
#include "controls/Styles/ButtonFeedback.h"

#include <QAbstractButton>
#include <QEvent>
#include <QWidget>

#include "controls/Styles/ScaledOpacityEffect.h"

namespace orbalt {

void ButtonFeedback::Attach(QWidget* widget, Settings settings)
{
    if (ButtonFeedback* feedback = Of(widget)) {
        feedback->settings_ = settings;
        feedback->Refresh();
        return;
    }
    new ButtonFeedback(widget, settings);
}

void ButtonFeedback::Detach(QWidget* widget)
{
    if (ButtonFeedback* feedback = Of(widget)) {
        // The effect belongs to the widget, not to this object, so deleting the feedback alone
        // would leave it in place. An effect set by others is kept.
        if (feedback->effect_ && widget->graphicsEffect() == feedback->effect_)
            widget->setGraphicsEffect(nullptr);
        delete feedback;
    }
}

ButtonFeedback* ButtonFeedback::Of(const QWidget* widget)
{
    return widget->findChild<ButtonFeedback*>(QString(), Qt::FindDirectChildrenOnly);
}

ButtonFeedback::ButtonFeedback(QWidget* widget, Settings settings)
    : QObject(widget)
    , widget_(widget)
    , settings_(settings)
{
    animation_.setEasingCurve(QEasingCurve::OutSine);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        scale_ = value.toDouble();
        Refresh();
    });
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::pressed, this, [this] { ScaleTo(settings_.PressScale); });
        connect(button, &QAbstractButton::released, this, [this] { ScaleTo(1.0); });
    }
    widget->installEventFilter(this);
    Refresh();
}

void ButtonFeedback::ScaleTo(double target)
{
    // Stopped first, or a running animation would go on overwriting scale_.
    animation_.stop();
    if (target == scale_)
        return;
    if (settings_.PressDurationMs <= 0) {
        scale_ = target;
        Refresh();
        return;
    }
    animation_.setDuration(settings_.PressDurationMs);
    // Starts from the current scale: a button released at 0.97 on its way to 0.9 grows back from
    // 0.97 without a jump.
    animation_.setStartValue(scale_);
    animation_.setEndValue(target);
    animation_.start();
}

bool ButtonFeedback::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_ && event->type() == QEvent::EnabledChange)
        Refresh();
    return QObject::eventFilter(watched, event);
}

void ButtonFeedback::Refresh()
{
    const double opacity = widget_->isEnabled() ? 1.0 : settings_.DisabledOpacity;
    const bool needed = scale_ < 1.0 || opacity < 1.0;
    if (!needed) {
        // Removing the effect makes Qt delete it, which clears the QPointer; the next press or
        // disabling creates a new one.
        if (effect_ && widget_->graphicsEffect() == effect_)
            widget_->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect_) {
        if (widget_->graphicsEffect())
            return;
        effect_ = new ScaledOpacityEffect(widget_);
        widget_->setGraphicsEffect(effect_);
    }
    effect_->SetScale(scale_);
    effect_->SetOpacity(opacity);
}

}  // namespace orbalt
