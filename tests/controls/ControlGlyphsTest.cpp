#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>

#include "ParamNames.h"
#include "controls/DateBoxPicker.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/SearchableDropdown.h"
#include "controls/Styles/ThemeManager.h"
#include "controls/TimeBoxPicker.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

// A control that draws a glyph on one of its buttons, and the name of that button.
struct GlyphCase {
    std::string Name;
    std::function<QWidget*()> Make;
    const char* Button;
};

class ControlGlyphsTest : public testing::TestWithParam<GlyphCase> {
protected:
    void TearDown() override { ThemeManager::Instance().Apply(ThemeVariant::Light); }
};

// The pixels of a button drawn close to a colour: the glyph's ink in that colour.
int InkedIn(QAbstractButton& button, const QColor& colour)
{
    const QImage picture = button.grab().toImage();
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            inked += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                         std::abs(pixel.blue() - colour.blue()) <
                     40;
        }
    return inked;
}

// The glyph of a control already shown takes the new theme's text colour with the switch: in
// the dark theme it is drawn light, not left dark on a dark field.
TEST_P(ControlGlyphsTest, TheGlyphFollowsAThemeSwitchAtOnce)
{
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    test::WidgetTestWindow window;
    QWidget* control = window.Add(GetParam().Make());
    ASSERT_TRUE(window.Show());
    auto* button = control->findChild<QAbstractButton*>(QString::fromLatin1(GetParam().Button));
    ASSERT_NE(button, nullptr);
    const QColor lightText = ThemeManager::CurrentColor(ThemeColor::TextFillColorPrimary);
    ASSERT_GT(InkedIn(*button, lightText), 4) << "no glyph drawn in the light theme";

    ThemeManager::Instance().Apply(ThemeVariant::Dark);
    const QColor darkText = ThemeManager::CurrentColor(ThemeColor::TextFillColorPrimary);
    EXPECT_GT(InkedIn(*button, darkText), 4) << "the glyph kept the light theme's colour";
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ControlGlyphsTest,
    testing::Values(GlyphCase{"DateBoxCalendar", [] { return new DateBoxPicker; }, "PART_Button"},
                    GlyphCase{"TimeBoxFlyout", [] { return new TimeBoxPicker; }, "PART_FlyoutButton"},
                    GlyphCase{"SearchableDropdown", [] { return new SearchableDropdown; }, "SearchableDropButton"},
                    GlyphCase{"PresetsButton", [] { return new PresetsFlyoutMenu; }, "PresetButton"}),
    [](const testing::TestParamInfo<GlyphCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace orbalt
