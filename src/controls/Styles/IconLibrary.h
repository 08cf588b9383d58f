#pragma once

#include <string_view>

#include <QColor>
#include <QIcon>
#include <QPainterPath>
#include <QRectF>

#include "controls/Styles/ControlGeometry.h"
#include "controls/Styles/GlyphClass.h"
#include "controls/Styles/ThemeColor.h"

class QPainter;

namespace orbalt {

// The icons by key. Each outline is parsed once, on first use, and shared. A key that is
// not in the table (or an outline that does not parse) gives an empty path, which paints
// nothing, and a warning in the log, once per key.
class IconLibrary {
public:
    static bool Contains(std::string_view key);

    // The outline of an application icon ("TimelineStudyGeometry").
    static const QPainterPath& Path(std::string_view key);
    static const QPainterPath& Path(ControlGeometry geometry);

    // The box the outline is drawn in: its grid, or its own bounds.
    static QRectF Box(std::string_view key);
    static QRectF Box(ControlGeometry geometry);

    // Draws an outline scaled uniformly into `target` and centred in it.
    static void Paint(QPainter& painter, const QRectF& target, std::string_view key, const QColor& color);
    static void Paint(QPainter& painter, const QRectF& target, ControlGeometry geometry, const QColor& color);

    // An icon that paints the outline in the colour of its glyph family in the theme in
    // force when it is painted, so it follows a theme switch without being rebuilt.
    // Disabled: the family's disabled colour; Active (a hovered menu entry): the primary
    // text colour.
    static QIcon Icon(std::string_view key, GlyphClass glyph = GlyphClass::None);
    // The same in one colour key (disabled: the disabled text colour).
    static QIcon Icon(std::string_view key, ThemeColor color);
    static QIcon Icon(ControlGeometry geometry, ThemeColor color);
};

}  // namespace orbalt
