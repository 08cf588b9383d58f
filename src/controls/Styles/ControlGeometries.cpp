#include "controls/Styles/ControlGeometry.h"

#include <array>
#include <cstddef>

namespace orbalt {
namespace {

// The chevrons are one outline about a unit thick, 10 by 20, in four orientations; each is
// drawn by its own bounds. The colon is two nearly round dots one above the other.
constexpr std::array<IconGeometry, 8> kControlGeometries{{
    {"ChevronPathDataRight", kPathBounds, "M 1,0 10,10 l -9,10 -1,-1 L 8,10 -0,1 Z"},
    {"ChevronPathDataLeft", kPathBounds, "M -1 0 L -10 -10 l 9 -10 l 1 1 L -8 -10 L -0 -1 Z"},
    {"ChevronPathDataUp", kPathBounds, "M -0 -1 L 10 -10 l 10 9 l -1 1 L 10 -8 L 1 -0 Z"},
    {"ChevronPathDataDown", kPathBounds, "M 0 1 L -10 10 l -10 -9 l 1 -1 L -10 8 L -1 0 Z"},
    {"TimeSeparatorGeometry", kPathBounds,
     "m 245,338.92146 c -23.00467,-10.40126 -20.49304,-43.48952 3.83807,-50.56276 20.16148,-5.8611 "
     "38.77044,13.27676 32.81838,33.75114 -4.39444,15.11635 -22.27188,23.31541 -36.65645,16.81162 z "
     "m 2.20496,-107.75921 c -29.00539,-10.32799 -21.33523,-52.66927 9.47442,-52.30126 18.42133,0.22004 "
     "30.88646,18.86067 24.33018,36.3839 -5.02768,13.43769 -20.41742,20.68415 -33.8046,15.91736 z"},
    // The theme switch's marks: a crescent moon, and a sun whose disc is 0.585 of its width,
    // ringed by eight long and eight short rays.
    {"MoonGeometry", kIconGrid,
     "M7.19 0.54C3.38 0.96 0.49 4.18 0.5 8.02C0.51 11.86 3.42 15.07 7.23 15.46"
     "C11.05 15.85 14.55 13.3 15.34 9.55C12.8 11.03 9.57 10.54 7.6 8.36C5.63 6.18 5.46 2.92 7.19 0.54Z"},
    {"SunGeometry", kIconGrid,
     "M12.68 8C12.68 10.58 10.58 12.68 8 12.68C5.42 12.68 3.32 10.58 3.32 8C3.32 5.42 5.42 3.32 8 3.32"
     "C10.58 3.32 12.68 5.42 12.68 8ZM13.1 8.55L16 8.55 16 7.45 13.1 7.45ZM12.68 10.42"
     "L14.39 11.13 14.73 10.3 13.02 9.59ZM11.22 12L13.27 14.05 14.05 13.27 12 11.22ZM9.59 13.02"
     "L10.3 14.73 11.13 14.39 10.42 12.68ZM7.45 13.1L7.45 16 8.55 16 8.55 13.1ZM5.58 12.68"
     "L4.87 14.39 5.7 14.73 6.41 13.02ZM4 11.22L1.95 13.27 2.73 14.05 4.78 12ZM2.98 9.59"
     "L1.27 10.3 1.61 11.13 3.32 10.42ZM2.9 7.45L0 7.45 0 8.55 2.9 8.55ZM3.32 5.58"
     "L1.61 4.87 1.27 5.7 2.98 6.41ZM4.78 4L2.73 1.95 1.95 2.73 4 4.78ZM6.41 2.98"
     "L5.7 1.27 4.87 1.61 5.58 3.32ZM8.55 2.9L8.55 0 7.45 0 7.45 2.9ZM10.42 3.32"
     "L11.13 1.61 10.3 1.27 9.59 2.98ZM12 4.78L14.05 2.73 13.27 1.95 11.22 4ZM13.02 6.41"
     "L14.73 5.7 14.39 4.87 12.68 5.58Z"},
    {"DropDownGlyphGeometry", kPathBounds, "M1939 486L2029 576L1024 1581L19 576L109 486L1024 1401L1939 486Z"},
}};

}  // namespace

std::span<const IconGeometry> ControlGeometryTable()
{
    return kControlGeometries;
}

const IconGeometry& ControlGeometryOf(ControlGeometry geometry)
{
    return kControlGeometries[static_cast<std::size_t>(geometry)];
}

}  // namespace orbalt
