/*
 * Derives an icon family's colour keys and class name, mostly from the enumerators' numeric
 * values.
 */
#include "controls/Styles/GlyphClass.h"

namespace orbalt {

ThemeColor GlyphColor(GlyphClass glyph)
{
    if (glyph == GlyphClass::None)
        return ThemeColor::TextFillColorSecondary;
    // ThemeColor must list the glyph colours consecutively from GlyphType1Color: Type3 has offset
    // 2 and so takes the second key after it.
    const auto offset = static_cast<std::size_t>(glyph) - static_cast<std::size_t>(GlyphClass::Type1);
    return static_cast<ThemeColor>(static_cast<std::size_t>(ThemeColor::GlyphType1Color) + offset);
}

ThemeColor GlyphDisabledColorOf(GlyphClass glyph)
{
    return glyph == GlyphClass::None ? ThemeColor::TextFillColorDisabled : ThemeColor::GlyphDisabledColor;
}

QString GlyphClassName(GlyphClass glyph)
{
    if (glyph == GlyphClass::None)
        return {};
    return QStringLiteral("glyphType%1").arg(static_cast<int>(glyph));
}

}  // namespace orbalt
