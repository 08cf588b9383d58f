#pragma once

#include <QColor>
#include <QIcon>
#include <QPainterPath>

namespace orbalt {

// The small drawings of the controls (chevrons, the calendar and clock marks), drawn from
// paths so that they follow the palette's text colour.
class ControlGlyphs {
public:
    enum class Direction { Right, Left, Up, Down };

    // A chevron in a 7 x 12 box (right and left) or 12 x 7 (up and down).
    static QPainterPath Chevron(Direction direction);
    // A path filled into a square icon of the given colour, keeping its aspect ratio.
    static QIcon PathIcon(const QPainterPath& path, const QColor& colour, int size = 16, double padding = 0.2);
    static QIcon CalendarIcon(const QColor& colour);
    static QIcon ChevronIcon(Direction direction, const QColor& colour);
};

}  // namespace orbalt
