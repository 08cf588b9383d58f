/*
 * Checks the text of the application's style sheet, from the expansion of single tokens up to the
 * whole sheet for each theme. StyleSheet::Expand replaces ${...} tokens with colours, sizes and
 * image addresses and collects the ones it cannot resolve; StyleSheet::Build gives the finished
 * sheet. StyleImages supplies the pictures that image tokens refer to, so it is created first and
 * handed to both. One test also lets Qt parse the result, which catches faults that a text search
 * cannot.
 */
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>

#include "controls/Styles/StyleImages.h"
#include "controls/Styles/StyleSheet.h"
#include "controls/Styles/StyleSheetRules.h"
#include "controls/Styles/ThemeColor.h"

namespace orbalt {
namespace {

class StyleSheetThemeTest : public testing::TestWithParam<ThemeVariant> {};

TEST_P(StyleSheetThemeTest, ResolvesEveryColourSizeAndImage)
{
    StyleImages images;
    QStringList unresolved;
    QString sheet;
    // The four groups are joined in the order Build must use, because the last check compares the
    // two texts exactly. A new group or another order has to be entered here as well.
    for (const std::string_view rules :
        {StyleSheetRules::Base(), StyleSheetRules::Buttons(), StyleSheetRules::Fields(), StyleSheetRules::Views()})
        sheet += StyleSheet::Expand(rules, GetParam(), &images, &unresolved);
    EXPECT_TRUE(unresolved.isEmpty()) << unresolved.join(u' ').toStdString();
    // Expand leaves a token it cannot resolve in the text, so a leftover dollar sign also gives
    // away one that was not reported.
    EXPECT_FALSE(sheet.contains(u'$'));
    EXPECT_EQ(sheet, StyleSheet::Build(GetParam(), images));
}

TEST_P(StyleSheetThemeTest, WritesTheThemesOwnColours)
{
    StyleImages images;
    const QString sheet = StyleSheet::Build(GetParam(), images);
    for (const ThemeColor color : {ThemeColor::ControlFillColorDefault, ThemeColor::SystemAccentColor,
             ThemeColor::TextFillColorPrimary, ThemeColor::MenuFlyoutPresenterBackground}) {
        // HexRgb writes #rrggbb without alpha, so the light SystemAccentColor is looked for as
        // #2563eb. A match anywhere in the sheet is enough.
        const QString name = ThemeColorValue(color, GetParam()).name(QColor::HexRgb);
        EXPECT_TRUE(sheet.contains(name)) << ThemeColorKey(color) << " " << name.toStdString();
    }
}

// Qt reports a sheet it cannot parse as a warning when a widget is polished with it.
TEST_P(StyleSheetThemeTest, ParsesWithoutComplaint)
{
    // A message handler is a plain function pointer, so its lambda cannot capture and the list
    // must be static. It therefore survives from the light run to the dark one and is cleared
    // first.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg)
            warnings.append(message);
    });
    StyleImages images;
    QLineEdit edit;
    edit.setStyleSheet(StyleSheet::Build(GetParam(), images));
    edit.ensurePolished();
    // Put back only after the polish, where the parsing takes place, and before the check, so that
    // later messages take their usual way.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, StyleSheetThemeTest, testing::Values(ThemeVariant::Light, ThemeVariant::Dark),
    [](const testing::TestParamInfo<ThemeVariant>& info) {
        return std::string(info.param == ThemeVariant::Light ? "Light" : "Dark");
    });

// Every look a form can opt into has rules in the sheet.
TEST(StyleSheetTest, SelectsEveryStyleClass)
{
    StyleImages images;
    const QString sheet = StyleSheet::Build(ThemeVariant::Light, images);
    for (const char* name :
        {"regularButton", "runButton", "presetButton", "editButton", "inlineButton", "layoutButton", "textBoxButton",
            "toolbarButton", "dropDownToolbarButton", "menuItemButton", "regularTextBox", "readOnlyTextBox",
            "regularComboBox", "dropdownComboBox", "dropdownTextBox", "regularCalendarDatePicker",
            "regularTimeBoxPicker", "regularLabel", "titleLabel", "containerBorder", "headerBorder", "listBoxHeader",
            "listBox", "dataGrid", "editorDataGrid", "regularTabControl", "regularTabItem", "dialogMenuItem",
            "contextMenuItem", "themeSwitch", "toggleSwitch"})
        EXPECT_TRUE(sheet.contains(QStringLiteral("[styleClass~=\"%1\"]").arg(QLatin1StringView(name)))) << name;
}

TEST(StyleSheetTest, WritesEachImageOnceInItsThemeColour)
{
    StyleImages images;
    QStringList unresolved;
    const QString token = QStringLiteral("${image:ChevronDown:SystemAccentColor:10x5}");
    const QString first = StyleSheet::Expand(token.toStdString(), ThemeVariant::Dark, &images, &unresolved);
    EXPECT_EQ(StyleSheet::Expand(token.toStdString(), ThemeVariant::Dark, &images, &unresolved), first);
    EXPECT_TRUE(unresolved.isEmpty());
    ASSERT_TRUE(first.startsWith(QStringLiteral("url(\"")));
    // Cuts off the five characters of url(" in front and the two of ") at the end: 15 characters
    // in all leave a path of 8.
    const QString path = first.mid(5, first.size() - 7);
    EXPECT_EQ(QImage(path).size(), QSize(10, 5));
    // Swaps the four characters of .png for @2x.png, the name under which Qt looks for the
    // double-size picture.
    const QImage large(path.chopped(4) + QStringLiteral("@2x.png"));
    ASSERT_EQ(large.size(), QSize(20, 10));
    // The chevron's tip is solid in the colour.
    EXPECT_EQ(large.pixelColor(10, 8).rgba(), ThemeColorValue(ThemeColor::SystemAccentColor, ThemeVariant::Dark).rgba());
    StyleSheet::Expand("${image:NoSuchGeometry:SystemAccentColor:10x5}", ThemeVariant::Dark, &images, &unresolved);
    EXPECT_EQ(unresolved.size(), 1);
}

TEST(StyleSheetTest, ExpandsOpacityAndReducedSizes)
{
    // In the expected text, /60 becomes alpha 153, which is 0.6 of 255, and -1 takes one pixel off
    // each of the four paddings. A third part names a backdrop and gives an opaque mix: red 96
    // turns into 142 (8e). An unknown name, even as the backdrop, leaves the whole token standing
    // and lists it. No images are passed, as the text has no image token.
    QStringList unresolved;
    const QString text = StyleSheet::Expand(
        "a: ${SystemAccentColorLight2/60}; b: ${TextBoxPadding-1}; c: ${DataEntryControlHeight}px; d: ${Nope}; "
        "e: ${SystemAccentColorLight2/60/ControlFillColorSecondary}; f: ${SystemAccentColor/60/Nope}",
        ThemeVariant::Light, nullptr, &unresolved);
    EXPECT_EQ(text,
        QStringLiteral("a: rgba(96, 165, 250, 153); b: 2px 6px 2px 6px; c: 24px; d: ${Nope}; e: #8ebaf0; "
                       "f: ${SystemAccentColor/60/Nope}"));
    EXPECT_EQ(unresolved, (QStringList{QStringLiteral("${Nope}"), QStringLiteral("${SystemAccentColor/60/Nope}")}));
}

}  // namespace
}  // namespace orbalt
