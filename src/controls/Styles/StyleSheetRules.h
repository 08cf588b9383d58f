#pragma once

#include <string_view>

namespace orbalt {

// The application style sheet's rules, by family, as templates: ${Key} stands for a theme
// colour or a named size (ControlSizes), ${Key/60} for a colour at 60 % opacity,
// ${Key/60/Other} for that laid over the colour Other, as one opaque colour, ${Key-1} for a
// size less one pixel, and ${image:Geometry:ColourKey:WxH} for the file of a control
// geometry ("ChevronDown") drawn in a colour. StyleSheet::Build expands them for a theme.
struct StyleSheetRules {
    // Focus rectangles, labels, frames, check boxes, switches, progress bars.
    static std::string_view Base();
    // Every button style class.
    static std::string_view Buttons();
    // Text boxes, combo boxes, drop-downs, date and time pickers.
    static std::string_view Fields();
    // Lists, grids, tabs, menus.
    static std::string_view Views();
};

}  // namespace orbalt
