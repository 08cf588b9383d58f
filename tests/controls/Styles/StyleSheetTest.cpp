#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>

#include "controls/Styles/StyleSheet.h"
#include "controls/Styles/StyleSheetRules.h"
#include "controls/Styles/ThemeColor.h"

namespace orbalt {
namespace {

class StyleSheetThemeTest : public testing::TestWithParam<ThemeVariant> {};

TEST_P(StyleSheetThemeTest, ResolvesEveryColourAndSize)
{
    QStringList unresolved;
    QString sheet;
    for (const std::string_view rules :
        {StyleSheetRules::Base(), StyleSheetRules::Buttons(), StyleSheetRules::Fields(), StyleSheetRules::Views()})
        sheet += StyleSheet::Expand(rules, GetParam(), &unresolved);
    EXPECT_TRUE(unresolved.isEmpty()) << unresolved.join(u' ').toStdString();
    EXPECT_FALSE(sheet.contains(u'$'));
    EXPECT_EQ(sheet, StyleSheet::Build(GetParam()));
}

TEST_P(StyleSheetThemeTest, WritesTheThemesOwnColours)
{
    const QString sheet = StyleSheet::Build(GetParam());
    for (const ThemeColor color : {ThemeColor::ControlFillColorDefault, ThemeColor::SystemAccentColor,
             ThemeColor::TextFillColorPrimary, ThemeColor::MenuFlyoutPresenterBackground}) {
        const QString name = ThemeColorValue(color, GetParam()).name(QColor::HexRgb);
        EXPECT_TRUE(sheet.contains(name)) << ThemeColorKey(color) << " " << name.toStdString();
    }
}

// Qt reports a sheet it cannot parse as a warning when a widget is polished with it.
TEST_P(StyleSheetThemeTest, ParsesWithoutComplaint)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg)
            warnings.append(message);
    });
    QLineEdit edit;
    edit.setStyleSheet(StyleSheet::Build(GetParam()));
    edit.ensurePolished();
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
    const QString sheet = StyleSheet::Build(ThemeVariant::Light);
    for (const char* name :
        {"regularButton", "runButton", "presetButton", "editButton", "inlineButton", "layoutButton", "textBoxButton",
            "toolbarButton", "dropDownToolbarButton", "menuItemButton", "regularTextBox", "readOnlyTextBox",
            "regularComboBox", "dropdownComboBox", "dropdownTextBox", "regularCalendarDatePicker",
            "regularTimeBoxPicker", "regularLabel", "titleLabel", "containerBorder", "headerBorder", "listBoxHeader",
            "listBox", "dataGrid", "editorDataGrid", "regularTabControl", "regularTabItem", "dialogMenuItem",
            "contextMenuItem", "themeSwitch", "toggleSwitch"})
        EXPECT_TRUE(sheet.contains(QStringLiteral("[styleClass~=\"%1\"]").arg(QLatin1StringView(name)))) << name;
}

TEST(StyleSheetTest, ExpandsOpacityAndReducedSizes)
{
    QStringList unresolved;
    const QString text = StyleSheet::Expand(
        "a: ${SystemAccentColorLight2/60}; b: ${TextBoxPadding-1}; c: ${DataEntryControlHeight}px; d: ${Nope}; "
        "e: ${SystemAccentColorLight2/60/ControlFillColorSecondary}; f: ${SystemAccentColor/60/Nope}",
        ThemeVariant::Light, &unresolved);
    EXPECT_EQ(text,
        QStringLiteral("a: rgba(96, 165, 250, 153); b: 2px 6px 2px 6px; c: 24px; d: ${Nope}; e: #8ebaf0; "
                       "f: ${SystemAccentColor/60/Nope}"));
    EXPECT_EQ(unresolved, (QStringList{QStringLiteral("${Nope}"), QStringLiteral("${SystemAccentColor/60/Nope}")}));
}

}  // namespace
}  // namespace orbalt
