/*
 * Finds icon outlines, parses them on first use and paints them fitted into a rectangle. Both
 * Lookup overloads cache a ParsedIcon, one by key and one by ControlGeometry, and Path, Box and
 * Paint read from them. Icon does no parsing itself: it wraps the key or geometry in a
 * GlyphIconEngine, which calls back into Paint when the icon is drawn.
 */
#include "controls/Styles/IconLibrary.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <QLoggingCategory>
#include <QPainter>

#include "controls/Styles/GlyphIconEngine.h"
#include "controls/Styles/SvgPathParser.h"

namespace orbalt {
namespace {

Q_LOGGING_CATEGORY(iconLog, "orbalt.icons")

struct ParsedIcon {
    QPainterPath Path;
    QRectF Box;
};

ParsedIcon Parse(const IconGeometry& geometry)
{
    SvgPathParser::Result result = SvgPathParser::Parse(geometry.PathData);
    // A failed parse yields an empty icon, which paints nothing. The lookups cache that result as
    // well, so the warning is logged once per icon.
    if (!result.Path) {
        qCWarning(iconLog).noquote() << "The outline of icon" << QString::fromUtf8(geometry.Key.data(), geometry.Key.size())
                                     << "does not parse:" << result.Error;
        return {};
    }
    const IconBox& box = geometry.Box;
    // An outline with an empty box, such as kPathBounds, is measured by its own bounds, wherever
    // its coordinates lie.
    const QRectF rect = box.IsEmpty() ? result.Path->boundingRect() : QRectF(box.X, box.Y, box.Width, box.Height);
    return {*result.Path, rect};
}

const ParsedIcon& Empty()
{
    static const ParsedIcon empty;
    return empty;
}

// Icons are painted on the user-interface thread only; the cache needs no lock.
const ParsedIcon& Lookup(std::string_view key)
{
    // Path returns references into this map. They stay valid as it grows, because unordered_map
    // does not move its elements on a rehash, and nothing is erased here.
    static std::unordered_map<std::string, ParsedIcon> cache;
    static std::unordered_set<std::string> missing;
    if (const auto found = cache.find(std::string(key)); found != cache.end())
        return found->second;
    for (const IconGeometry& geometry : ApplicationIconTable())
        if (geometry.Key == key)
            return cache.emplace(std::string(key), Parse(geometry)).first->second;
    // The insertion succeeds only the first time, so an unknown key is logged once however often
    // it is painted.
    if (missing.insert(std::string(key)).second)
        qCWarning(iconLog).noquote() << "No icon has the key" << QString::fromUtf8(key.data(), key.size());
    return Empty();
}

const ParsedIcon& Lookup(ControlGeometry geometry)
{
    // The size must cover the ControlGeometry enumerators; at() throws for a value beyond it.
    static std::array<std::optional<ParsedIcon>, 8> cache;
    std::optional<ParsedIcon>& slot = cache.at(static_cast<std::size_t>(geometry));
    if (!slot)
        slot = Parse(ControlGeometryOf(geometry));
    return *slot;
}

void PaintParsed(QPainter& painter, const QRectF& target, const ParsedIcon& icon, const QColor& color)
{
    // This also keeps the divisions below from dividing by zero.
    if (icon.Path.isEmpty() || icon.Box.isEmpty() || target.isEmpty())
        return;
    // The smaller ratio keeps the proportions and fits the whole box. A 16 by 16 box in a 32 by 20
    // target at the origin gets min(2, 1.25) = 1.25, is drawn 20 by 20 and is centred by an offset
    // of (6, 0).
    const double scale = std::min(target.width() / icon.Box.width(), target.height() / icon.Box.height());
    const QPointF offset = target.center() - icon.Box.center() * scale;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.translate(offset);
    painter.scale(scale, scale);
    painter.drawPath(icon.Path);
    painter.restore();
}

}  // namespace

bool IconLibrary::Contains(std::string_view key)
{
    // Searching the table directly, rather than through Lookup, lets callers test a key without
    // parsing it or logging a warning.
    for (const IconGeometry& geometry : ApplicationIconTable())
        if (geometry.Key == key)
            return true;
    return false;
}

const QPainterPath& IconLibrary::Path(std::string_view key)
{
    return Lookup(key).Path;
}

const QPainterPath& IconLibrary::Path(ControlGeometry geometry)
{
    return Lookup(geometry).Path;
}

QRectF IconLibrary::Box(std::string_view key)
{
    return Lookup(key).Box;
}

QRectF IconLibrary::Box(ControlGeometry geometry)
{
    return Lookup(geometry).Box;
}

void IconLibrary::Paint(QPainter& painter, const QRectF& target, std::string_view key, const QColor& color)
{
    PaintParsed(painter, target, Lookup(key), color);
}

void IconLibrary::Paint(QPainter& painter, const QRectF& target, ControlGeometry geometry, const QColor& color)
{
    PaintParsed(painter, target, Lookup(geometry), color);
}

QIcon IconLibrary::Icon(std::string_view key, GlyphClass glyph)
{
    // QIcon takes ownership of the engine. The key is copied into a string, so the icon does not
    // depend on the caller's characters staying alive.
    return QIcon(new GlyphIconEngine(
        std::string(key), {GlyphColor(glyph), GlyphDisabledColorOf(glyph), ThemeColor::TextFillColorPrimary}));
}

QIcon IconLibrary::Icon(std::string_view key, ThemeColor color)
{
    // The active colour equals the normal one, so unlike the family overload this icon does not
    // change to the primary text colour when active.
    return QIcon(new GlyphIconEngine(std::string(key), {color, ThemeColor::TextFillColorDisabled, color}));
}

QIcon IconLibrary::Icon(ControlGeometry geometry, ThemeColor color)
{
    return QIcon(new GlyphIconEngine(geometry, {color, ThemeColor::TextFillColorDisabled, color}));
}

}  // namespace orbalt
