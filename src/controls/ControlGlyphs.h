#pragma once

#include <QIcon>
#include <QPainterPath>

namespace orbalt {

// The small drawings of the controls (chevrons, the calendar mark), drawn from paths in the
// primary text colour of the theme in force when they are painted: a theme switch recolours
// them at the next repaint, with nothing rebuilt.
class ControlGlyphs {
public:
    enum class Direction { Right, Left, Up, Down };

    // A chevron in a 7 x 12 box (right and left) or 12 x 7 (up and down).
    static QPainterPath Chevron(Direction direction);
    // A path filled into a square icon, keeping its aspect ratio, with `padding` of the side
    // left free (disabled: the disabled text colour).
    static QIcon PathIcon(const QPainterPath& path, double padding = 0.2);
    static QIcon CalendarIcon();
    static QIcon ChevronIcon(Direction direction);
};

}  // namespace orbalt
