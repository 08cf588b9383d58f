#pragma once

#include <QString>

#include "controls/Styles/ThemeColor.h"

namespace orbalt {

// The colour families of icons: glyphType1 to glyphType11 each paint in their own theme
// colour (GlyphType1Color to GlyphType11Color) and in GlyphDisabledColor while disabled;
// an icon of no family paints in the secondary text colour, the disabled text colour
// while disabled. The main window colours mundane study kinds 3, natal ones 4, the
// timeline 5, the location and natal-record editors 2, the date calculator 1, deleting 7
// and workspace and general commands 8.
enum class GlyphClass {
    None,
    Type1,
    Type2,
    Type3,
    Type4,
    Type5,
    Type6,
    Type7,
    Type8,
    Type9,
    Type10,
    Type11,
};

// The colour key of an icon of the family in its normal state.
ThemeColor GlyphColor(GlyphClass glyph);

// The colour key of an icon of the family while disabled.
ThemeColor GlyphDisabledColorOf(GlyphClass glyph);

// The style class name ("glyphType3"); empty for None.
QString GlyphClassName(GlyphClass glyph);

}  // namespace orbalt
