/*
 * Draws a percentage bar whose appearing and vanishing is a change of opacity, not of visibility.
 * The setters ignore a value already held; a new percentage or waiting state only schedules a
 * repaint, while a change of running restarts the fade. Painting reads the stored state and takes
 * its words from Text().
 */
#include "controls/ProgressIndicator.h"

#include <algorithm>

#include <QGraphicsOpacityEffect>
#include <QFontMetrics>
#include <QPainter>
#include <QPropertyAnimation>

namespace orbalt {

ProgressIndicator::ProgressIndicator(QWidget* parent)
    : QWidget(parent), opacity_(new QGraphicsOpacityEffect(this)), fade_(new QPropertyAnimation(opacity_, "opacity", this))
{
    setObjectName(QStringLiteral("ProgressIndicatorControl"));
    setFixedSize(165, 24);
    setFocusPolicy(Qt::NoFocus);
    // Starts transparent to match isRunning_ being false: SetIsRunning(false) returns early then
    // and would not fade it out.
    opacity_->setOpacity(0.0);
    setGraphicsEffect(opacity_);
    fade_->setDuration(FadeMs);
    fade_->setEasingCurve(QEasingCurve::Linear);
}

void ProgressIndicator::SetIsRunning(bool running)
{
    if (running == isRunning_)
        return;
    isRunning_ = running;
    fade_->stop();
    // Starting from the present opacity lets a fade reversed midway, say at 0.4, turn back without
    // a jump.
    fade_->setStartValue(opacity_->opacity());
    fade_->setEndValue(TargetOpacity());
    fade_->start();
}

void ProgressIndicator::SetPercentComplete(int percent)
{
    if (percent == percent_)
        return;
    percent_ = percent;
    update();
}

void ProgressIndicator::SetIsWaiting(bool waiting)
{
    if (waiting == isWaiting_)
        return;
    isWaiting_ = waiting;
    update();
}

QString ProgressIndicator::Text() const
{
    return isWaiting_ ? QStringLiteral("Waiting for a free core") : QStringLiteral("%1%").arg(percent_);
}

void ProgressIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 2-pixel pen straddles this edge, so the inset keeps its outer half inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(2.0, 1.0, -1.0, -1.0);
    // Only the bar is clamped: 130 fills the whole frame, while Text() still gives 130%.
    const double filled = std::clamp(percent_, 0, 100) / 100.0;
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlphaF(0.75);
    painter.fillRect(QRectF(frame.x(), frame.y(), frame.width() * filled, frame.height()), fill);
    painter.setPen(QPen(palette().color(QPalette::Mid), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    QFont font = painter.font();
    font.setPixelSize(14);
    // The wait's words are longer than a percentage: smaller where they would not fit.
    const QString shown = Text();
    if (QFontMetrics(font).horizontalAdvance(shown) > frame.width() - 6.0)
        font.setPixelSize(11);
    painter.setFont(font);
    QColor text = palette().color(QPalette::WindowText);
    text.setAlphaF(0.9);
    painter.setPen(text);
    painter.drawText(frame, Qt::AlignCenter, shown);
}

}  // namespace orbalt
