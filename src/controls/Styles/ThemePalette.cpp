/*
 * Turns a theme into a palette by walking one table that names colour keys instead of colours. The
 * keys are resolved against the variant only while the palette is built, so the same rows serve
 * both themes. Roles without a row are not set here.
 */
#include "controls/Styles/ThemePalette.h"

#include <array>

#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/ThemeColor.h"

namespace orbalt {
namespace {

using enum ThemeColor;

// One row of the table: a role, its key for the active and inactive groups, and its key for the
// disabled group.
struct RoleColor {
    QPalette::ColorRole Role;
    ThemeColor Active;
    ThemeColor Disabled;
};

// Which colour key paints each palette role, for active and inactive widgets and for
// disabled ones.
constexpr std::array<RoleColor, 20> kRoles{{
    {QPalette::Window, SolidBackgroundFillColorBase, SolidBackgroundFillColorBase},
    {QPalette::WindowText, TextFillColorPrimary, TextFillColorDisabled},
    {QPalette::Base, ControlFillColorDefault, ControlFillColorDisabled},
    {QPalette::AlternateBase, ControlFillColorSecondary, ControlFillColorDisabled},
    {QPalette::Text, TextFillColorPrimary, TextFillColorDisabled},
    {QPalette::PlaceholderText, TextFillColorTertiary, TextFillColorDisabled},
    {QPalette::Button, ControlFillColorDefault, ControlFillColorDisabled},
    {QPalette::ButtonText, TextFillColorPrimary, TextFillColorDisabled},
    {QPalette::BrightText, TextFillColorPrimary, TextFillColorDisabled},
    {QPalette::Light, ControlFillColorTertiary, ControlFillColorDisabled},
    {QPalette::Midlight, ControlFillColorSecondary, ControlFillColorDisabled},
    {QPalette::Mid, ControlStrokeColorDefault, ControlStrokeColorDisabled},
    {QPalette::Dark, ControlStrokeColorSecondary, ControlStrokeColorDisabled},
    {QPalette::Shadow, SolidBackgroundFillColorTertiary, SolidBackgroundFillColorTertiary},
    {QPalette::Highlight, SystemAccentColorLight2, ControlFillColorDisabled},
    {QPalette::HighlightedText, TextFillColorPrimary, TextFillColorDisabled},
    {QPalette::Link, SystemAccentColor, TextFillColorDisabled},
    {QPalette::LinkVisited, SystemAccentColorDark1, TextFillColorDisabled},
    {QPalette::ToolTipBase, MenuFlyoutPresenterBackground, MenuFlyoutPresenterBackground},
    {QPalette::ToolTipText, TextFillColorPrimary, TextFillColorPrimary},
}};

}  // namespace

QPalette ThemePalette::Build(ThemeVariant variant)
{
    QPalette palette;
    for (const RoleColor& role : kRoles) {
        // A copy is taken because the highlight role changes its alpha below; the other roles keep
        // the alpha their key gives.
        QColor active = ThemeColorValue(role.Active, variant);
        // Selections are the accent at reduced opacity over the view, as in every grid and
        // list of the application.
        if (role.Role == QPalette::Highlight)
            active.setAlphaF(ControlSizes::SelectionOpacity);
        palette.setColor(QPalette::Active, role.Role, active);
        // Inactive gets the same colour, opacity included, so a selection looks the same when its
        // window loses activation.
        palette.setColor(QPalette::Inactive, role.Role, active);
        // The disabled colour is looked up separately, so a disabled highlight does not take the
        // selection opacity.
        palette.setColor(QPalette::Disabled, role.Role, ThemeColorValue(role.Disabled, variant));
    }
    return palette;
}

}  // namespace orbalt
