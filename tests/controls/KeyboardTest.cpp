/*
 * Checks the controls under the keyboard with real widgets in a test window: the focus has to be
 * visible, and Space, Return and keypad Enter have to click. One table of factories feeds both
 * suites; a factory builds a fresh widget and reports through its out parameter which part takes
 * the focus. FocusLookTest compares two pictures of the whole control, taken before and after a
 * Tab from a line edit that stands ahead of it. ButtonKeysTest takes the button entries of the
 * table and counts clicked signals.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "controls/PresetsFlyoutMenu.h"
#include "controls/SelectableBodiesListBox.h"
#include "controls/Styles/StyleClass.h"
#include "controls/Styles/ThemeManager.h"
#include "controls/ThemeSwitch.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

// A focusable control as a form holds it: the widget laid out, and the part that takes the
// keyboard focus.
struct Focusable {
    const char* Name;
    // Returns the widget to lay out and writes the part that takes the focus to *focusTarget,
    // which must not be null. The two may be the same widget or a parent and its child.
    std::function<QWidget*(QWidget** focusTarget)> Make;
};

QPushButton* Button(const char* styleClass)
{
    auto* button = new QPushButton(QStringLiteral("Run"));
    button->setFocusPolicy(Qt::TabFocus);
    StyleClass::Set(button, QString::fromLatin1(styleClass));
    return button;
}

const Focusable Controls[] = {
    {"RunButton", [](QWidget** target) { return *target = Button("runButton"); }},
    {"RegularButton", [](QWidget** target) { return *target = Button("regularButton"); }},
    {"PresetChevron",
     [](QWidget** target) {
         // The whole flyout is laid out and grabbed, but the focus goes to the tool button inside
         // it.
         auto* menu = new PresetsFlyoutMenu;
         *target = menu->findChild<QToolButton*>();
         return menu;
     }},
    {"LayoutButton",
     [](QWidget** target) {
         auto* button = new QToolButton;
         button->setFocusPolicy(Qt::StrongFocus);
         StyleClass::Set(button, QStringLiteral("layoutButton"));
         return *target = button;
     }},
    {"BodyList",
     [](QWidget** target) {
         auto* list = new SelectableBodiesListBox;
         // The model is a child of the list and goes with it; the model in turn owns the rows
         // appended to it.
         auto* rows = new QStandardItemModel(list);
         for (const char* name : {"Sun", "Moon", "Mercury"})
             rows->appendRow(new QStandardItem(QString::fromLatin1(name)));
         list->SetItemsSource(rows);
         *target = list->List();
         return list;
     }},
    {"TabHeaders",
     [](QWidget** target) {
         auto* tabs = new QTabWidget;
         StyleClass::Set(tabs, QStringLiteral("regularTabControl"));
         tabs->addTab(new QWidget, QStringLiteral("Ephemeris"));
         tabs->addTab(new QWidget, QStringLiteral("Natal Data"));
         *target = tabs->tabBar();
         return tabs;
     }},
    {"ThemeSwitch", [](QWidget** target) { return *target = new ThemeSwitch; }},
};

class FocusLookTest : public testing::TestWithParam<Focusable> {
protected:
    void SetUp() override
    {
        // The theme manager is shared by the whole process, so the theme is set for each test
        // rather than left as an earlier one had it.
        ThemeManager::Instance().Apply(ThemeVariant::Light);
        // The line edit is added ahead of the control, so that one Tab from it leads to the
        // control.
        before = window.Add(new QLineEdit);
        control = window.Add(GetParam().Make(&target));
        // A fatal failure in SetUp keeps the test body from running, so the body can rely on a
        // shown window and a filled target.
        ASSERT_TRUE(window.Show());
        before->setFocus();
    }

    test::WidgetTestWindow window;
    QLineEdit* before = nullptr;
    QWidget* control = nullptr;
    QWidget* target = nullptr;
};

// A control that Tab reaches looks different from the same control without the focus, so
// Space and Enter never act on something the user cannot see.
TEST_P(FocusLookTest, TheKeyboardFocusShows)
{
    // The grab is of the control, not of the target, so a focus look that the parent draws around
    // its child counts too.
    const QImage unfocused = control->grab().toImage();
    QTest::keyClick(before, Qt::Key_Tab);
    test::RunPosted();
    ASSERT_TRUE(target->hasFocus()) << QApplication::focusWidget()->metaObject()->className();
    const QImage focused = control->grab().toImage();
    EXPECT_NE(focused, unfocused);
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Controls, FocusLookTest, testing::ValuesIn(Controls),
                         [](const testing::TestParamInfo<Focusable>& info) { return std::string(info.param.Name); });

class ButtonKeysTest : public testing::TestWithParam<Focusable> {};

// Space and Enter press a focused button, the form's buttons and the chevrons alike.
TEST_P(ButtonKeysTest, SpaceAndEnterPressTheFocusedButton)
{
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    test::WidgetTestWindow window;
    QWidget* target = nullptr;
    window.Add(new QLineEdit);
    window.Add(GetParam().Make(&target));
    ASSERT_TRUE(window.Show());
    auto* button = qobject_cast<QAbstractButton*>(target);
    ASSERT_NE(button, nullptr);
    // A chevron's menu would take the keys: these buttons are pressed without one.
    if (auto* tool = qobject_cast<QToolButton*>(button))
        tool->setMenu(nullptr);
    button->setFocus(Qt::TabFocusReason);
    // The spy counts from here on and is not reset, so the expected count grows by one with each
    // key.
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 2);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicked.count(), 3);
}

// Picked by position: 4 (BodyList) and 5 (TabHeaders) have no button as target and would fail the
// cast. An entry inserted into Controls shifts these indexes.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonKeysTest,
                         testing::Values(Controls[0], Controls[1], Controls[2], Controls[3], Controls[6]),
                         [](const testing::TestParamInfo<Focusable>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
