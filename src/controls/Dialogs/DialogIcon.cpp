/*
 * Fits a path into the widget by the smaller of the two scales and shares the spare space equally
 * between opposite sides.
 */
#include "controls/Dialogs/DialogIcon.h"

#include <algorithm>

#include <QPainter>

namespace orbalt {

DialogIcon::DialogIcon(const QPainterPath& geometry, QWidget* parent) : QWidget(parent), geometry_(geometry)
{
    setFixedSize(48, 48);
}

void DialogIcon::paintEvent(QPaintEvent*)
{
    const QRectF bounds = geometry_.boundingRect();
    if (bounds.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = std::min(width() / bounds.width(), height() / bounds.height());
    // The path's own offset is taken off in scaled units: a shape 129 wide starting at x 17.5
    // scales by 48 / 129 and moves left by about 6.5.
    painter.translate((width() - bounds.width() * scale) / 2.0 - bounds.x() * scale,
                      (height() - bounds.height() * scale) / 2.0 - bounds.y() * scale);
    painter.scale(scale, scale);
    QColor colour = palette().color(QPalette::WindowText);
    colour.setAlphaF(0.75);
    painter.fillPath(geometry_, colour);
}

}  // namespace orbalt
