/*
 * Draws an outline, named by key or by ControlGeometry, in a colour looked up at each paint. The
 * pixmap functions go through paint() too, so they share its choice of colour. The engine stores
 * colour keys rather than colours; a pixmap already rendered keeps the colour it was painted in.
 */
#include "controls/Styles/GlyphIconEngine.h"

#include <QPainter>
#include <QPixmap>

#include "controls/Styles/IconLibrary.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {

GlyphIconEngine::GlyphIconEngine(Outline outline, Colors colors)
    : outline_(std::move(outline))
    , colors_(colors)
{
}

ThemeColor GlyphIconEngine::ColorFor(QIcon::Mode mode) const
{
    switch (mode) {
    case QIcon::Disabled:
        return colors_.Disabled;
    case QIcon::Active:
        return colors_.Active;
    // Selected icons come here too and look like normal ones.
    default:
        return colors_.Normal;
    }
}

void GlyphIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State)
{
    const QColor color = ThemeManager::CurrentColor(ColorFor(mode));
    // The type held by the variant selects the IconLibrary::Paint overload: a string is looked up
    // as an application icon, a ControlGeometry as a control's own outline.
    std::visit(
        [&](const auto& outline) { IconLibrary::Paint(*painter, QRectF(rect), outline, color); }, outline_);
}

QPixmap GlyphIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap GlyphIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    QPixmap pixmap(size * scale);
    // A new pixmap's contents are undefined, so it is cleared before the outline is painted over
    // it.
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(scale);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(), size), mode, state);
    return pixmap;
}

QSize GlyphIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    return size;
}

QIconEngine* GlyphIconEngine::clone() const
{
    return new GlyphIconEngine(*this);
}

QString GlyphIconEngine::key() const
{
    return QStringLiteral("OrbaltGlyphIconEngine");
}

bool GlyphIconEngine::isNull()
{
    return false;
}

}  // namespace orbalt
