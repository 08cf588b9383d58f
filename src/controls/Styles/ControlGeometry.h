#pragma once

#include <span>

#include "controls/Styles/IconGeometry.h"

namespace orbalt {

// The outlines the controls draw themselves: the four chevrons, the time picker's colon,
// the theme switch's moon and sun and the drop-down glyph of the toolbar's drop-down
// buttons. They are the controls' own and apart from the application's icons (the
// application's "SunGeometry" is the astrological glyph, the theme switch's a sun with rays).
enum class ControlGeometry {
    ChevronRight,
    ChevronLeft,
    ChevronUp,
    ChevronDown,
    TimeSeparator,
    ThemeSwitchMoon,
    ThemeSwitchSun,
    DropDownGlyph,
};

// Keyed "ChevronPathDataRight", "ChevronPathDataLeft", "ChevronPathDataUp",
// "ChevronPathDataDown", "TimeSeparatorGeometry", "MoonGeometry", "SunGeometry" and
// "DropDownGlyphGeometry", in the order of the enumeration.
std::span<const IconGeometry> ControlGeometryTable();

const IconGeometry& ControlGeometryOf(ControlGeometry geometry);

}  // namespace orbalt
