/*
 * Scales and fades a widget's rendering at paint time. The button's pressed and released signals
 * call ScaleTo, which moves scale_ to its target at once or through animation_. Each change of
 * scale_ requests a repaint, and draw() combines it with the widget's enabled state, which it
 * reads afresh.
 */
#include "controls/Styles/ButtonFeedbackEffect.h"

#include <QAbstractButton>
#include <QPainter>

namespace orbalt {

ButtonFeedbackEffect::ButtonFeedbackEffect(QWidget* widget, Feedback feedback)
    : QGraphicsEffect(widget)
    , widget_(widget)
    , feedback_(feedback)
{
    animation_.setEasingCurve(QEasingCurve::OutSine);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        scale_ = value.toDouble();
        update();
    });
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button && feedback_.PressScale < 1.0) {
        connect(button, &QAbstractButton::pressed, this, [this] { ScaleTo(feedback_.PressScale); });
        connect(button, &QAbstractButton::released, this, [this] { ScaleTo(1.0); });
    }
}

void ButtonFeedbackEffect::ScaleTo(double target)
{
    // A release in mid-press starts from the scale reached so far, so the size does not jump: let
    // go at 0.97, it runs from 0.97 to 1.0 over the full duration.
    animation_.stop();
    if (feedback_.PressDurationMs <= 0) {
        scale_ = target;
        update();
        return;
    }
    animation_.setDuration(feedback_.PressDurationMs);
    animation_.setStartValue(scale_);
    animation_.setEndValue(target);
    animation_.start();
}

void ButtonFeedbackEffect::draw(QPainter* painter)
{
    const double opacity = widget_->isEnabled() ? 1.0 : feedback_.DisabledOpacity;
    if (scale_ >= 1.0 && opacity >= 1.0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
    painter->save();
    painter->setOpacity(painter->opacity() * opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Moving the origin to the centre makes the button shrink evenly: at 0.95, a point 40 right of
    // the centre lands 38 right of it.
    painter->translate(centre);
    painter->scale(scale_, scale_);
    painter->translate(-centre);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

}  // namespace orbalt
