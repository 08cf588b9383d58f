#pragma once

#include <span>
#include <string_view>

namespace orbalt {

// The box an icon is drawn in, in the coordinates of its path. An empty box means the
// path's own bounds, for outlines taken as given whatever their coordinates.
struct IconBox {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;

    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }
};

// The icons of this program are drawn on a 16-unit grid.
inline constexpr IconBox kIconGrid{0, 0, 16, 16};
inline constexpr IconBox kPathBounds{};

// One vector icon: its key, its box and its outline as SVG path data, filled by the
// even-odd rule.
struct IconGeometry {
    std::string_view Key;
    IconBox Box;
    std::string_view PathData;
};

// The application's icons, in dictionary order: application and dialog icons, command
// icons, chevrons and play arrows, small editing icons, one per study kind, chart icons,
// the zodiac signs and the bodies.
std::span<const IconGeometry> ApplicationIconTable();

// The parts of the table, each kept in its own file.
std::span<const IconGeometry> CommandIconTable();
std::span<const IconGeometry> StudyIconTable();
std::span<const IconGeometry> AstrologyIconTable();

}  // namespace orbalt
