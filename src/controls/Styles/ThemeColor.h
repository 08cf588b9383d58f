#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include <QColor>
#include <QRgb>

#include "controls/Styles/ThemeVariant.h"

namespace orbalt {

// The application's colour keys. Every control and style rule names its colours by these
// keys only; each key has one value per theme variant (the table in ThemeColor.cpp).
enum class ThemeColor : std::size_t {
    SystemAccentColor,
    SystemAccentBackgroundColor,
    SystemAccentBackgroundColorLight1,
    SystemAccentColorLight1,
    SystemAccentColorLight2,
    SystemAccentColorLight3,
    SystemAccentColorDark1,
    SystemAccentColorDark2,
    SystemAccentColorDark3,
    SystemChromeLowColor,
    SystemChromeMediumColor,
    SystemChromeHighColor,
    SystemChromeGrayColor,
    SystemChromeAltLowColor,
    ControlFillColorDefault,
    ControlFillColorSecondary,
    ControlFillColorTertiary,
    ControlFillColorDisabled,
    ControlStrokeColorDefault,
    ControlStrokeColorSecondary,
    ControlStrokeColorDisabled,
    TextFillColorPrimary,
    TextFillColorSecondary,
    TextFillColorTertiary,
    TextFillColorDisabled,
    ErrorText,
    GlyphType1Color,
    GlyphType2Color,
    GlyphType3Color,
    GlyphType4Color,
    GlyphType5Color,
    GlyphType6Color,
    GlyphType7Color,
    GlyphType8Color,
    GlyphType9Color,
    GlyphType10Color,
    GlyphType11Color,
    GlyphDisabledColor,
    SolidBackgroundFillColorBase,
    SolidBackgroundFillColorSecondary,
    SolidBackgroundFillColorTertiary,
    SubtleFillColorTransparent,
    SubtleFillColor,
    SubtleFillColorSecondary,
    SubtleFillColorTertiary,
    SmokeFillColorDefault,
    MenuBackgroundColor,
    MenuFlyoutPresenterBackground,
    MenuFlyoutPresenterBorderBrush,
    ComboBoxDropDownBackground,
    ComboBoxDropDownBorderBrush,
    // The border of a box in its error state (the toolkit's error brush in the original).
    SystemControlErrorTextForegroundBrush,
    // The border of a box that still needs something before its form can run (a list with
    // nothing ticked yet): stronger than a plain frame, without the error's hue.
    RequiredInputBorderBrush,
};

// One row of the theme table: the key's name as forms and the style sheet spell it, and
// its two values as #AARRGGBB.
struct ThemeColorEntry {
    ThemeColor Color;
    std::string_view Key;
    QRgb Light;
    QRgb Dark;
};

// Every colour key, in the order of the enumeration.
std::span<const ThemeColorEntry> ThemeColorTable();

// The value of a key in a theme variant.
QColor ThemeColorValue(ThemeColor color, ThemeVariant variant);

// The key named `key` ("TextFillColorPrimary"); nothing for a name that is no key.
std::optional<ThemeColor> ThemeColorByKey(std::string_view key);

std::string_view ThemeColorKey(ThemeColor color);

}  // namespace orbalt
