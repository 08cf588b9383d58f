/*
 * Draws glyphs as filled paths through an icon engine that keeps the path rather than pixels. The
 * colour is looked up inside paint, and the pixmap functions go through paint too, so each
 * rendering by the engine takes the theme's colour at that moment. The static functions only build
 * a path or wrap one in such an engine.
 */
#include "controls/ControlGlyphs.h"

#include <algorithm>

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include "controls/Styles/ThemeManager.h"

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
    // The turns below keep the shape in non-negative coordinates. The tip (7, 6) goes to (0, 6)
    // for left, to (6, 7) for down, where x and y swap, and to (6, 0) for up, where y becomes 7 -
    // x.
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

namespace {

class ThemedPathEngine final : public QIconEngine {
public:
    ThemedPathEngine(QPainterPath path, double padding) : path_(std::move(path)), padding_(padding) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QRectF bounds = path_.boundingRect();
        if (bounds.width() <= 0 || bounds.height() <= 0 || rect.isEmpty())
            return;
        const double side = std::min(rect.width(), rect.height());
        // The padding is the total for both sides: at 16 pixels and 0.2 the target is 12.8, and a
        // 7 x 12 chevron scales by 12.8 / 12, its longer side deciding.
        const double target = (1.0 - padding_) * side;
        const double scale = std::min(target / bounds.width(), target / bounds.height());
        const QColor colour = ThemeManager::CurrentColor(mode == QIcon::Disabled ? ThemeColor::TextFillColorDisabled
                                                                                 : ThemeColor::TextFillColorPrimary);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The translation is set first but acts on already scaled points, hence the scaled centre.
        painter->translate(QRectF(rect).center() - bounds.center() * scale);
        painter->scale(scale, scale);
        painter->fillPath(path_, colour);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        // A size of 16 x 16 at scale 2 gives 32 x 32 pixels that paint still addresses as 16 x 16.
        pixmap.setDevicePixelRatio(scale);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new ThemedPathEngine(*this); }
    QString key() const override { return QStringLiteral("OrbaltThemedPathEngine"); }
    bool isNull() override { return path_.isEmpty(); }

private:
    QPainterPath path_;
    double padding_;
};

}  // namespace

QIcon ControlGlyphs::PathIcon(const QPainterPath& path, double padding)
{
    // QIcon takes ownership of the engine.
    return QIcon(new ThemedPathEngine(path, padding));
}

QIcon ControlGlyphs::CalendarIcon()
{
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0, 2, 14, 12), 1.5, 1.5);
    QPainterPath inner;
    inner.addRect(QRectF(1.4, 5.5, 11.2, 7.1));
    QPainterPath path = frame.subtracted(inner);
    path.addRect(QRectF(3, 0, 1.6, 3.5));
    path.addRect(QRectF(9.4, 0, 1.6, 3.5));
    // The six day marks end at x 11.2 and y 11.4, inside the opening cut from the frame.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            path.addRect(QRectF(3 + column * 3.2, 7 + row * 2.8, 1.8, 1.6));
    return PathIcon(path);
}

QIcon ControlGlyphs::ChevronIcon(Direction direction)
{
    return PathIcon(Chevron(direction), 0.35);
}

}  // namespace orbalt
