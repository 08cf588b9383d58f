/*
 * Holds the theme colour table to its promises: keys are unique and convert to colours and back,
 * sampled values are right in both themes, and the application palette draws on the same keys. The
 * values are written out here a second time, so a change to a sampled entry of the table must be
 * made in both places.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "controls/Styles/ThemeColor.h"
#include "controls/Styles/ThemePalette.h"

namespace orbalt {
namespace {

TEST(ThemeColorTest, EveryKeyHasOneEntryAndIsFoundByName)
{
    std::set<std::string> keys;
    for (const ThemeColorEntry& entry : ThemeColorTable()) {
        // insert reports false for a key already in the set, which is how a duplicate is caught;
        // the size check after the loop would show a missing or added entry.
        EXPECT_TRUE(keys.insert(std::string(entry.Key)).second) << entry.Key;
        // Must hold before the result is dereferenced on the next line.
        ASSERT_TRUE(ThemeColorByKey(entry.Key).has_value()) << entry.Key;
        EXPECT_EQ(*ThemeColorByKey(entry.Key), entry.Color);
        EXPECT_EQ(ThemeColorKey(entry.Color), entry.Key);
    }
    // The application's 51 keys, the error border of the boxes and the border of a box its
    // form still needs.
    EXPECT_EQ(keys.size(), 53u);
    EXPECT_FALSE(ThemeColorByKey("TextFillColorQuaternary").has_value());
}

// The colours are written as 0xAARRGGBB, so 0x40000000 is black at alpha 64, about a quarter
// opaque.
struct GivenValue {
    const char* key;
    QRgb light;
    QRgb dark;
};

// A sample of the theme table, one from each family, as the application's resources give them.
class ThemeColorValueTest : public testing::TestWithParam<GivenValue> {};

TEST_P(ThemeColorValueTest, HasItsLightAndDarkValue)
{
    const GivenValue& given = GetParam();
    const std::optional<ThemeColor> color = ThemeColorByKey(given.key);
    ASSERT_TRUE(color.has_value());
    // rgba() keeps the alpha, where rgb() would make it opaque. SubtleFillColorTransparent needs
    // that: it is fully transparent in both themes, yet its hidden colour differs and is compared
    // too.
    EXPECT_EQ(ThemeColorValue(*color, ThemeVariant::Light).rgba(), given.light);
    EXPECT_EQ(ThemeColorValue(*color, ThemeVariant::Dark).rgba(), given.dark);
}

INSTANTIATE_TEST_SUITE_P(Table, ThemeColorValueTest,
    testing::Values(GivenValue{"SystemAccentColor", 0xFF2563EB, 0xFFBF4800},
        GivenValue{"SystemAccentColorDark3", 0xFF1E3A8A, 0xFF4D1C00},
        GivenValue{"ControlStrokeColorDisabled", 0xFFD1D5DB, 0xFF2A3542},
        GivenValue{"TextFillColorPrimary", 0xFF1F2937, 0xFFD5DDE4},
        GivenValue{"GlyphType3Color", 0xFF2563EB, 0xFF3387C7},
        GivenValue{"GlyphType11Color", 0xFFC77D55, 0xFFD9B65D},
        GivenValue{"SolidBackgroundFillColorBase", 0xFFB4BCCF, 0xFF181C22},
        GivenValue{"SubtleFillColorTransparent", 0x00000000, 0x00FFFFFF},
        GivenValue{"SmokeFillColorDefault", 0x40000000, 0x660A1626},
        GivenValue{"ComboBoxDropDownBorderBrush", 0xFF9CA3AF, 0xFF4C5A7A}),
    [](const testing::TestParamInfo<GivenValue>& info) { return std::string(info.param.key); });

// Guards against merging keys because they look alike in light: three share one colour there, but
// GlyphType8Color and SystemChromeGrayColor part in dark.
TEST(ThemeColorTest, KeysEqualInOneThemeStaySeparateInTheOther)
{
    const QColor glyph = ThemeColorValue(ThemeColor::GlyphType8Color, ThemeVariant::Light);
    EXPECT_EQ(glyph, ThemeColorValue(ThemeColor::SystemChromeGrayColor, ThemeVariant::Light));
    EXPECT_EQ(glyph, ThemeColorValue(ThemeColor::ControlStrokeColorSecondary, ThemeVariant::Light));
    EXPECT_NE(ThemeColorValue(ThemeColor::GlyphType8Color, ThemeVariant::Dark),
        ThemeColorValue(ThemeColor::SystemChromeGrayColor, ThemeVariant::Dark));
}

TEST(ThemePaletteTest, TakesItsRolesFromTheThemeKeys)
{
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        // A palette keeps separate colours for active, inactive and disabled widgets, so the
        // checks take samples from all three groups.
        const QPalette palette = ThemePalette::Build(variant);
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::Window),
            ThemeColorValue(ThemeColor::SolidBackgroundFillColorBase, variant));
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::WindowText),
            ThemeColorValue(ThemeColor::TextFillColorPrimary, variant));
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text),
            ThemeColorValue(ThemeColor::TextFillColorDisabled, variant));
        EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Button),
            ThemeColorValue(ThemeColor::ControlFillColorDefault, variant));
        const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
        // The colour and its alpha are checked apart: rgb() ignores the alpha, and the opacity
        // gets some room because it is stored as a rounded whole number.
        EXPECT_EQ(highlight.rgb(), ThemeColorValue(ThemeColor::SystemAccentColorLight2, variant).rgb());
        EXPECT_NEAR(highlight.alphaF(), 0.6, 0.01);
    }
}

}  // namespace
}  // namespace orbalt
