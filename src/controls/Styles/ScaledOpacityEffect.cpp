/*
 * Has the widget rendered to a pixmap, then paints that pixmap scaled about the widget's centre
 * with the opacity applied. The setters request a repaint only when a value really changes.
 */
#include "controls/Styles/ScaledOpacityEffect.h"

#include <QPainter>

namespace orbalt {

ScaledOpacityEffect::ScaledOpacityEffect(QObject* parent)
    : QGraphicsEffect(parent)
{
}

void ScaledOpacityEffect::SetScale(double scale)
{
    if (scale_ == scale)
        return;
    scale_ = scale;
    update();
}

void ScaledOpacityEffect::SetOpacity(double opacity)
{
    if (opacity_ == opacity)
        return;
    opacity_ = opacity;
    update();
}

void ScaledOpacityEffect::draw(QPainter* painter)
{
    // Nothing to alter, so the source is drawn directly and the detour through a pixmap is saved.
    if (scale_ >= 1.0 && opacity_ >= 1.0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
    painter->save();
    // Multiplied, so an opacity already set on the painter still counts.
    painter->setOpacity(painter->opacity() * opacity_);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaling works about the origin, hence the moves around it: with the centre at 50 and a scale
    // of 0.9, a point at 100 lands at 95.
    painter->translate(centre);
    painter->scale(scale_, scale_);
    painter->translate(-centre);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

}  // namespace orbalt
