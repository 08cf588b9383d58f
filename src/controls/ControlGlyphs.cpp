#include "controls/ControlGlyphs.h"

#include <algorithm>

#include <QPainter>
#include <QPixmap>
#include <QTransform>

namespace orbalt {

QPainterPath ControlGlyphs::Chevron(Direction direction)
{
    // A right chevron of stroke width about 1.6 in a 7 x 12 box.
    QPainterPath path;
    path.moveTo(0.0, 1.2);
    path.lineTo(1.2, 0.0);
    path.lineTo(7.0, 6.0);
    path.lineTo(1.2, 12.0);
    path.lineTo(0.0, 10.8);
    path.lineTo(4.6, 6.0);
    path.closeSubpath();
    QTransform turn;
    switch (direction) {
    case Direction::Right:
        return path;
    case Direction::Left:
        turn = QTransform(-1, 0, 0, 1, 7, 0);
        break;
    case Direction::Down:
        turn = QTransform(0, 1, 1, 0, 0, 0);
        break;
    case Direction::Up:
        turn = QTransform(0, -1, 1, 0, 0, 7);
        break;
    }
    return turn.map(path);
}

QIcon ControlGlyphs::PathIcon(const QPainterPath& path, const QColor& colour, int size, double padding)
{
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    const QRectF bounds = path.boundingRect();
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return {};
    const double target = (1.0 - padding) * size;
    const double scale = std::min(target / bounds.width(), target / bounds.height());
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate((size - bounds.width() * scale) / 2.0 - bounds.x() * scale,
                      (size - bounds.height() * scale) / 2.0 - bounds.y() * scale);
    painter.scale(scale, scale);
    painter.fillPath(path, colour);
    painter.end();
    return QIcon(pixmap);
}

QIcon ControlGlyphs::CalendarIcon(const QColor& colour)
{
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0, 2, 14, 12), 1.5, 1.5);
    QPainterPath inner;
    inner.addRect(QRectF(1.4, 5.5, 11.2, 7.1));
    QPainterPath path = frame.subtracted(inner);
    path.addRect(QRectF(3, 0, 1.6, 3.5));
    path.addRect(QRectF(9.4, 0, 1.6, 3.5));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            path.addRect(QRectF(3 + column * 3.2, 7 + row * 2.8, 1.8, 1.6));
    return PathIcon(path, colour);
}

QIcon ControlGlyphs::ChevronIcon(Direction direction, const QColor& colour)
{
    return PathIcon(Chevron(direction), colour, 16, 0.35);
}

}  // namespace orbalt
