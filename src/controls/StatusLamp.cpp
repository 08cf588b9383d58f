/*
 * Paints a round lamp whose colours follow a status of true, false or unset. SetStatus stores the
 * status and schedules a repaint; paintEvent then looks up the colours and draws the layers from
 * the filling up to the highlight. Sizes derive from the widget's rectangle, with fixed insets.
 */
#include "controls/StatusLamp.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace orbalt {

namespace {

struct LampLook {
    QColor Top;
    QColor Middle;
    QColor Bottom;
    QColor FlareEdge;
    QColor FlareCentre;
    bool Glow;
};

// Amber while unknown, green for true, red with a glow for false.
LampLook LookOf(std::optional<bool> status)
{
    // The empty case comes first because reading *status without a value is undefined.
    if (!status)
        return {QColor(0xFF, 0xA5, 0x00), QColor(0xFF, 0xA5, 0x00), QColor(0xFF, 0xF1, 0xBD), QColor(0xFF, 0xA5, 0x00),
                QColor(0xFF, 0xF6, 0xD5), false};
    if (*status)
        return {QColor(0x00, 0x80, 0x00), QColor(0x00, 0x80, 0x00), QColor(0x98, 0xFB, 0x98), QColor(0x00, 0x80, 0x00),
                QColor(0x98, 0xFB, 0x98), false};
    return {QColor(0xFF, 0x00, 0x00), QColor(0xEA, 0x60, 0x38), QColor(0xFD, 0xEA, 0xCA), QColor(0xF0, 0x90, 0x6A),
            QColor(0xFE, 0xFC, 0xDD), true};
}

}  // namespace

StatusLamp::StatusLamp(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StatusLamp::SetStatus(std::optional<bool> status)
{
    // An unset status equals only another unset one, so going from unset to false still repaints.
    if (status == status_)
        return;
    status_ = status;
    update();
}

void StatusLamp::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const LampLook look = LookOf(status_);
    const QRectF cell = QRectF(rect());
    const QRectF filling = cell.adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient fill(filling.topLeft(), filling.bottomLeft());
    fill.setColorAt(0.0, look.Top);
    fill.setColorAt(0.2, look.Middle);
    fill.setColorAt(1.0, look.Bottom);
    painter.setPen(QPen(QColor(0x0A, 0x0C, 0x0D), 1.5));
    painter.setBrush(fill);
    painter.drawEllipse(filling);
    painter.setPen(QPen(QColor(0x6A, 0x6E, 0x71), 1.5));
    painter.setBrush(Qt::NoBrush);
    // Drawn after the filling, so it covers the outer part of the dark outline. The inset is half
    // the pen width, which keeps the stroke inside the widget.
    painter.drawEllipse(cell.adjusted(0.75, 0.75, -0.75, -0.75));
    if (look.Glow) {
        // In an 18-pixel lamp the radius is 9: the glow starts 5.4 pixels from the centre and
        // grows towards the disc's edge at 7.5, leaving the middle clear.
        QRadialGradient glow(cell.center(), cell.width() / 2.0);
        glow.setColorAt(0.6, QColor(0xFF, 0x37, 0x00, 0x00));
        glow.setColorAt(0.85, QColor(0xFF, 0x37, 0x00, 0xA0));
        glow.setColorAt(1.0, QColor(0xFF, 0x37, 0x00, 0x00));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(cell.adjusted(1.5, 1.5, -1.5, -1.5));
    }
    const QRectF flare = cell.adjusted(3.5, 3.5, -3.5, -3.5);
    // The insets take 7 pixels off the width, so a lamp of 7 pixels or less gets no highlight.
    if (flare.width() > 0) {
        QLinearGradient ring(flare.topLeft(), flare.topRight());
        ring.setColorAt(0.0, look.FlareEdge);
        ring.setColorAt(0.5, look.FlareCentre);
        ring.setColorAt(1.0, look.FlareEdge);
        painter.setPen(QPen(QBrush(ring), 0.7));
        painter.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: the arc runs
        // from 30 to 150 degrees, across the top.
        painter.drawArc(flare, 30 * 16, 120 * 16);
    }
}

}  // namespace orbalt
