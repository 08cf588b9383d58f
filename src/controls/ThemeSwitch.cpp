/*
 * Draws a two-state switch entirely from palette colours, so a new palette recolours it without
 * any state of its own. The checked flag of the button base class decides the knob's side, the
 * fill and the mark.
 */
#include "controls/ThemeSwitch.h"

#include <QPainter>
#include <QPainterPath>

namespace orbalt {

ThemeSwitch::ThemeSwitch(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("ThemeSwitch"));
    setAccessibleName(QStringLiteral("ThemeSwitch"));
    setProperty("styleClass", QStringLiteral("themeSwitch"));
    // Without this a click would not change isChecked(), which every part of the drawing depends
    // on.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void ThemeSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 44 by 24 the track runs from x 2 to 42 and y 3 to 21, so its height is 18 and its radius
    // 9.
    const QRectF track = QRectF(rect()).adjusted(2, 3, -2, -3);
    const double radius = track.height() / 2.0;
    const QColor accent = palette().color(QPalette::Highlight);
    const QColor text = palette().color(QPalette::WindowText);
    painter.setPen(QPen(hasFocus() ? accent : palette().color(QPalette::Mid), hasFocus() ? 2.0 : 1.0));
    painter.setBrush(isChecked() ? accent : palette().color(QPalette::Button));
    painter.drawRoundedRect(track, radius, radius);
    // A gap of 2 on each side leaves a knob of 14, whose left edge is at 26 when checked and at 4
    // otherwise.
    const double knobSize = track.height() - 4.0;
    const double knobX = isChecked() ? track.right() - 2.0 - knobSize : track.left() + 2.0;
    const QRectF knob(knobX, track.top() + 2.0, knobSize, knobSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? palette().color(QPalette::HighlightedText) : text);
    painter.drawEllipse(knob);
    // The mark inside the knob: a crescent for dark, a small sun for light.
    const QColor mark = isChecked() ? accent : palette().color(QPalette::Button);
    const QPointF centre = knob.center();
    const double r = knobSize * 0.3;
    if (isChecked()) {
        QPainterPath moon;
        moon.addEllipse(centre, r, r);
        QPainterPath bite;
        // The second circle is shifted right and up, so subtracting it leaves a crescent at the
        // lower left.
        bite.addEllipse(centre + QPointF(r * 0.6, -r * 0.5), r, r);
        painter.fillPath(moon.subtracted(bite), mark);
    } else {
        painter.setBrush(mark);
        painter.drawEllipse(centre, r * 0.6, r * 0.6);
        painter.setPen(QPen(mark, 1.0));
        for (int ray = 0; ray < 8; ++ray) {
            QTransform turn;
            turn.translate(centre.x(), centre.y());
            turn.rotate(ray * 45.0);
            // With r at 4.2 the rays run from about 3.6 to 5.25 from the centre, inside the knob's
            // radius of 7.
            painter.drawLine(turn.map(QPointF(0, r * 0.85)), turn.map(QPointF(0, r * 1.25)));
        }
    }
}

}  // namespace orbalt
