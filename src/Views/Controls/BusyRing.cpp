/*
 * Draws a circle in a faint tint of the colour with a full-strength arc over it, and turns the arc
 * with an endlessly looping animation. Each animation step stores the angle and asks for a
 * repaint; paintEvent works from that angle, the colour and the widget's size.
 */
#include "Views/Controls/BusyRing.h"

#include <QPainter>
#include <QVariantAnimation>

namespace orbalt {

BusyRing::BusyRing(QWidget* parent) : QWidget(parent), color_(0x00, 0x80, 0x00), turn_(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("BusyRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    turn_->setStartValue(0.0);
    turn_->setEndValue(360.0);
    turn_->setDuration(TurnMs);
    turn_->setLoopCount(-1);
    connect(turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        angle_ = value.toDouble();
        update();
    });
    hide();
}

void BusyRing::SetIsActive(bool active)
{
    // A repeated call changes nothing, so a ring already turning keeps its place instead of being
    // raised again.
    if (isActive_ == active)
        return;
    isActive_ = active;
    setVisible(active);
    if (active) {
        raise();
        turn_->start();
    } else {
        turn_->stop();
    }
}

void BusyRing::SetColor(const QColor& color)
{
    color_ = color;
    update();
}

void BusyRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A ninth of the shorter side, but at least 2: a 36 px ring gets a 4 px pen. The inset of a
    // full pen width leaves room for the half of the stroke that falls outside the path.
    const double thickness = std::max(2.0, std::min(width(), height()) / 9.0);
    const QRectF ring = QRectF(rect()).adjusted(thickness, thickness, -thickness, -thickness);
    QColor track = color_;
    track.setAlphaF(0.18f);
    painter.setPen(QPen(track, thickness, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(ring);
    painter.setPen(QPen(color_, thickness, Qt::SolidLine, Qt::RoundCap));
    // A quarter-plus arc, clockwise from the current angle (Qt counts in 1/16 degree, anticlockwise).
    painter.drawArc(ring, static_cast<int>(-angle_ * 16), -100 * 16);
}

}  // namespace orbalt
