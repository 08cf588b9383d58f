/*
 * Builds each symbol on a common ring and merges the parts into one outline, so that a single fill
 * draws the whole icon. The shapes share one coordinate system, and the widget that draws them
 * does the scaling.
 */
#include "controls/Dialogs/DialogIconGeometries.h"

#include <QTransform>

namespace orbalt {

namespace {

QPainterPath Ring()
{
    // Radii 64.5 and 55.5 leave a band 9 wide.
    QPainterPath ring;
    ring.addEllipse(QPointF(82, 82), 64.5, 64.5);
    QPainterPath hole;
    hole.addEllipse(QPointF(82, 82), 55.5, 55.5);
    return ring.subtracted(hole);
}

QPainterPath Bar(double length, double width, double angle)
{
    QPainterPath bar;
    // Laid around the origin because the rotation turns about it; the translation, though called
    // first, acts last and carries the turned bar to the ring's centre.
    bar.addRoundedRect(QRectF(-length / 2, -width / 2, length, width), width / 2, width / 2);
    QTransform turn;
    turn.translate(82, 82);
    turn.rotate(angle);
    return turn.map(bar);
}

}  // namespace

QPainterPath DialogIconGeometries::Error()
{
    QPainterPath path = Ring();
    // Each bar reaches 51.5 from the centre, short of the hole's 55.5, so the cross does not touch
    // the ring.
    QPainterPath cross = Bar(103, 14, 45).united(Bar(103, 14, -45));
    return path.united(cross);
}

QPainterPath DialogIconGeometries::Information()
{
    QPainterPath path = Ring();
    path.addEllipse(QRectF(72, 45, 20, 18));
    path.addRoundedRect(QRectF(72, 68, 20, 51), 3, 3);
    return path.simplified();
}

QPainterPath DialogIconGeometries::Question()
{
    QPainterPath path = Ring();
    // The hook: a thick arc from the left over the top and down into the stem.
    QPainterPath outer;
    outer.moveTo(56, 66);
    outer.cubicTo(56, 50, 68, 43, 82, 43);
    outer.cubicTo(97, 43, 108, 52, 108, 65);
    outer.cubicTo(108, 76, 101, 81, 94, 86);
    outer.cubicTo(89, 90, 89, 93, 89, 101);
    outer.lineTo(75, 101);
    outer.cubicTo(75, 90, 77, 84, 86, 77);
    outer.cubicTo(92, 72, 94, 70, 94, 65);
    outer.cubicTo(94, 59, 89, 56, 82, 56);
    outer.cubicTo(74, 56, 70, 60, 70, 66);
    outer.closeSubpath();
    path.addPath(outer);
    // The dot starts 5 below the stem, which ends at y 101.
    path.addEllipse(QRectF(74, 106, 15, 15));
    return path.simplified();
}

}  // namespace orbalt
