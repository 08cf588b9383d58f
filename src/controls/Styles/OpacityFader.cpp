/*
 * Fades a widget by animating the opacity of a graphics effect installed on it. The fader is a
 * direct child of its widget, which is how a later lookup finds the same one, and the effect is
 * switched off at full opacity.
 */
#include "controls/Styles/OpacityFader.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

#include "controls/Styles/ControlSizes.h"

namespace orbalt {

OpacityFader* OpacityFader::Of(QWidget* widget)
{
    if (auto* fader = widget->findChild<OpacityFader*>(QString(), Qt::FindDirectChildrenOnly))
        return fader;
    return new OpacityFader(widget);
}

OpacityFader::OpacityFader(QWidget* widget)
    : QObject(widget)
    , effect_(new QGraphicsOpacityEffect(widget))
{
    effect_->setOpacity(1.0);
    widget->setGraphicsEffect(effect_);
    animation_.setTargetObject(effect_);
    animation_.setPropertyName("opacity");
    animation_.setDuration(ControlSizes::FadeTransitionMs);
    animation_.setEasingCurve(QEasingCurve::Linear);
    connect(&animation_, &QAbstractAnimation::finished, this, [this] {
        effect_->setEnabled(effect_->opacity() < 1.0);
        emit FadeFinished();
    });
}

void OpacityFader::FadeTo(double opacity)
{
    // Asking again for a target already reached or under way must not restart the fade.
    if (opacity == target_ && (animation_.state() == QAbstractAnimation::Running || effect_->opacity() == opacity))
        return;
    target_ = opacity;
    animation_.stop();
    // Starts from the opacity now showing, so a fade reversed at 0.4 carries on from there without
    // a jump.
    animation_.setStartValue(effect_->opacity());
    animation_.setEndValue(opacity);
    effect_->setEnabled(true);
    animation_.start();
}

void OpacityFader::SetOpacity(double opacity)
{
    // A running animation would overwrite the new value on its next step.
    animation_.stop();
    target_ = opacity;
    effect_->setOpacity(opacity);
    effect_->setEnabled(opacity < 1.0);
}

double OpacityFader::Opacity() const
{
    return effect_->opacity();
}

void OpacityFader::SetDuration(int milliseconds)
{
    animation_.setDuration(milliseconds);
}

}  // namespace orbalt
