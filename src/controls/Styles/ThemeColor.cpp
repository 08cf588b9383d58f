/*
 * Keeps the light and dark value and the name of every theme colour in one constant table and
 * answers lookups from it. Going from a key to its value or name is a direct index by the
 * enumerator's number, while going from a name to its key is a search through the rows. The index
 * is sound only while rows and enumerators stand in the same order, which is checked at compile
 * time. The table never changes, so lookups need no set-up or locking.
 */
#include "controls/Styles/ThemeColor.h"

#include <array>

namespace orbalt {
namespace {

using enum ThemeColor;

// The application's theme colours, Light and Dark, as #AARRGGBB.
constexpr std::array<ThemeColorEntry, 53> kThemeColors{{
    {SystemAccentColor, "SystemAccentColor", 0xFF2563EB, 0xFFBF4800},
    {SystemAccentBackgroundColor, "SystemAccentBackgroundColor", 0xFFE8EEF4, 0xFF1F3760},
    {SystemAccentBackgroundColorLight1, "SystemAccentBackgroundColorLight1", 0xFFD8E4F0, 0xFF2F4978},
    {SystemAccentColorLight1, "SystemAccentColorLight1", 0xFF3B82F6, 0xFFFF8C4D},
    {SystemAccentColorLight2, "SystemAccentColorLight2", 0xFF60A5FA, 0xFFE86F2D},
    {SystemAccentColorLight3, "SystemAccentColorLight3", 0xFF93C5FD, 0xFFFFA975},
    {SystemAccentColorDark1, "SystemAccentColorDark1", 0xFF1D4ED8, 0xFF8B3500},
    {SystemAccentColorDark2, "SystemAccentColorDark2", 0xFF1E40AF, 0xFF6B2800},
    {SystemAccentColorDark3, "SystemAccentColorDark3", 0xFF1E3A8A, 0xFF4D1C00},
    {SystemChromeLowColor, "SystemChromeLowColor", 0xFFD8DDE3, 0xFF181C22},
    {SystemChromeMediumColor, "SystemChromeMediumColor", 0xFFC8CFD8, 0xFF2A3542},
    {SystemChromeHighColor, "SystemChromeHighColor", 0xFFB8C2CE, 0xFF2A3542},
    {SystemChromeGrayColor, "SystemChromeGrayColor", 0xFF6B7280, 0xFF6B7A9B},
    {SystemChromeAltLowColor, "SystemChromeAltLowColor", 0xFFE2E6EB, 0xFF1F242F},
    {ControlFillColorDefault, "ControlFillColorDefault", 0xFFCDD4DC, 0xFF2A3542},
    {ControlFillColorSecondary, "ControlFillColorSecondary", 0xFFD4DAE2, 0xFF2E3A4A},
    {ControlFillColorTertiary, "ControlFillColorTertiary", 0xFFDCE1E8, 0xFF333F52},
    {ControlFillColorDisabled, "ControlFillColorDisabled", 0xFFE2E6EB, 0xFF333F52},
    {ControlStrokeColorDefault, "ControlStrokeColorDefault", 0xFF9CA3AF, 0xFF4C5A7A},
    {ControlStrokeColorSecondary, "ControlStrokeColorSecondary", 0xFF6B7280, 0xFF7A8AB0},
    {ControlStrokeColorDisabled, "ControlStrokeColorDisabled", 0xFFD1D5DB, 0xFF2A3542},
    {TextFillColorPrimary, "TextFillColorPrimary", 0xFF1F2937, 0xFFD5DDE4},
    {TextFillColorSecondary, "TextFillColorSecondary", 0xFF374151, 0xFFC2CBD5},
    {TextFillColorTertiary, "TextFillColorTertiary", 0xFF4B5563, 0xFF9BA6B4},
    {TextFillColorDisabled, "TextFillColorDisabled", 0xFF555555, 0xFFA5B0BA},
    {ErrorText, "ErrorText", 0xFF1A1A1A, 0xFFD5DDE4},
    {GlyphType1Color, "GlyphType1Color", 0xFF0D9488, 0xFF008080},
    {GlyphType2Color, "GlyphType2Color", 0xFF12A40A, 0xFF2B7A26},
    {GlyphType3Color, "GlyphType3Color", 0xFF2563EB, 0xFF3387C7},
    {GlyphType4Color, "GlyphType4Color", 0xFF0891B2, 0xFF4DBCC5},
    {GlyphType5Color, "GlyphType5Color", 0xFF9333EA, 0xFFBB68C6},
    {GlyphType6Color, "GlyphType6Color", 0xFFD97706, 0xFFB8860B},
    {GlyphType7Color, "GlyphType7Color", 0xFFDC2626, 0xFFCA595D},
    {GlyphType8Color, "GlyphType8Color", 0xFF6B7280, 0xFF9EA6AE},
    {GlyphType9Color, "GlyphType9Color", 0xFFEA580C, 0xFFE07B39},
    {GlyphType10Color, "GlyphType10Color", 0xFFDB2777, 0xFFD4637A},
    {GlyphType11Color, "GlyphType11Color", 0xFFC77D55, 0xFFD9B65D},
    {GlyphDisabledColor, "GlyphDisabledColor", 0xFF9CA3AF, 0xFF4C5A7A},
    {SolidBackgroundFillColorBase, "SolidBackgroundFillColorBase", 0xFFB4BCCF, 0xFF181C22},
    {SolidBackgroundFillColorSecondary, "SolidBackgroundFillColorSecondary", 0xFFB0B8C6, 0xFF1F242C},
    {SolidBackgroundFillColorTertiary, "SolidBackgroundFillColorTertiary", 0xFFACB3BC, 0xFF2A3542},
    {SubtleFillColorTransparent, "SubtleFillColorTransparent", 0x00000000, 0x00FFFFFF},
    {SubtleFillColor, "SubtleFillColor", 0xFFC2CAD4, 0xFF404D66},
    {SubtleFillColorSecondary, "SubtleFillColorSecondary", 0xFFCDD4DC, 0xFF333F52},
    {SubtleFillColorTertiary, "SubtleFillColorTertiary", 0xFFD8DDE4, 0xFF2A3542},
    {SmokeFillColorDefault, "SmokeFillColorDefault", 0x40000000, 0x660A1626},
    {MenuBackgroundColor, "MenuBackgroundColor", 0xFFD4DAE2, 0xFF1E252F},
    {MenuFlyoutPresenterBackground, "MenuFlyoutPresenterBackground", 0xFFD4DAE2, 0xFF1E252F},
    {MenuFlyoutPresenterBorderBrush, "MenuFlyoutPresenterBorderBrush", 0xFF9CA3AF, 0xFF4C5A7A},
    {ComboBoxDropDownBackground, "ComboBoxDropDownBackground", 0xFFD4DAE2, 0xFF1E252F},
    {ComboBoxDropDownBorderBrush, "ComboBoxDropDownBorderBrush", 0xFF9CA3AF, 0xFF4C5A7A},
    {SystemControlErrorTextForegroundBrush, "SystemControlErrorTextForegroundBrush", 0xFFC42B1C, 0xFFFF99A4},
    {RequiredInputBorderBrush, "RequiredInputBorderBrush", 0xFF374151, 0xFFC2CBD5},
}};

// The table is indexed by the enumeration: a row out of place would colour the wrong key.
constexpr bool ColorsInEnumerationOrder()
{
    // Swapping two neighbouring rows is enough to return false and stop the build. So is leaving
    // out a row without lowering the array's size: the missing one is zero-filled at the end, and
    // its Color of 0 does not match its index.
    for (std::size_t i = 0; i < kThemeColors.size(); ++i)
        if (static_cast<std::size_t>(kThemeColors[i].Color) != i)
            return false;
    return true;
}
// A new key therefore has to go in at the same place in the enumeration and in the table.
static_assert(ColorsInEnumerationOrder());
// The order check walks the rows only and would not notice an enumerator without one.
// RequiredInputBorderBrush is number 52, so 53 rows are needed. A key appended after it must be
// named here instead, or the check no longer covers the end of the enumeration.
static_assert(kThemeColors.size() == static_cast<std::size_t>(RequiredInputBorderBrush) + 1);

}  // namespace

// The span refers to the static table, so it stays valid for the whole run, and a row's position
// in it equals its key's number.
std::span<const ThemeColorEntry> ThemeColorTable()
{
    return kThemeColors;
}

// The key must be a declared enumerator, because the index is not checked against the table's
// size.
QColor ThemeColorValue(ThemeColor color, ThemeVariant variant)
{
    const ThemeColorEntry& entry = kThemeColors[static_cast<std::size_t>(color)];
    // fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb would drop:
    // SmokeFillColorDefault in Light, 0x40000000, is black with alpha 64 and not solid black. Any
    // variant other than Light gets the dark value.
    return QColor::fromRgba(variant == ThemeVariant::Light ? entry.Light : entry.Dark);
}

// Compares the whole name with case, so "textFillColorPrimary" finds nothing. The search goes row
// by row, up to 53 comparisons for an unknown name; a caller that needs the same key often can
// keep the returned enumerator and skip the search.
std::optional<ThemeColor> ThemeColorByKey(std::string_view key)
{
    for (const ThemeColorEntry& entry : kThemeColors)
        if (entry.Key == key)
            return entry.Color;
    // An unknown name is an ordinary result that the caller has to handle; no default colour
    // stands in for it.
    return std::nullopt;
}

// The reverse of ThemeColorByKey: passing the result back there yields the same key. The view
// points at a string literal and so never dangles. As in ThemeColorValue, the key must be a
// declared enumerator.
std::string_view ThemeColorKey(ThemeColor color)
{
    return kThemeColors[static_cast<std::size_t>(color)].Key;
}

}  // namespace orbalt
