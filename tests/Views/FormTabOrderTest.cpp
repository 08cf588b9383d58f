#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "Views/Controls/EventFilterEditor.h"
#include "Views/DataGridLayoutMenuButton.h"
#include "Views/EventsDataGrid.h"
#include "Views/Forms/KindFormFixture.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt::test {
namespace {

// Where a control stands in the form, top to bottom: its part (0 the settings, 1 the kind's
// lists, 2 the filter, 3 the run bar, 4 the grid) and, in the settings and the lists, its
// row or pane; a tab control's headers stand just before the first row or pane on its pages.
// -1 for a control of none of the parts.
int PlaceOf(const StudyForm& form, const QWidget* control)
{
    const auto within = [control](const QWidget* part) {
        return part != nullptr && (part == control || part->isAncestorOf(control));
    };
    const auto headersOf = [&within](const QTabWidget* tabs) { return tabs != nullptr && within(tabs->tabBar()); };
    constexpr int Part = 1000;
    const std::vector<StudyForm::BuiltRow>& rows = form.Rows();
    for (std::size_t at = 0; at < rows.size(); ++at) {
        if (within(rows[at].Input))
            return 2 * static_cast<int>(at) + 1;
        if (headersOf(form.SettingsTabs()) && form.SettingsTabs()->isAncestorOf(rows[at].Input))
            return 2 * static_cast<int>(at);
    }
    const std::vector<StudyForm::BuiltPane>& panes = form.Panes();
    for (std::size_t at = 0; at < panes.size(); ++at) {
        if (within(panes[at].Control))
            return Part + 2 * static_cast<int>(at) + 1;
        if (headersOf(form.KindTabs()) && form.KindTabs()->isAncestorOf(panes[at].Control))
            return Part + 2 * static_cast<int>(at);
    }
    for (const QWidget* part : {static_cast<QWidget*>(form.FilterEditor()), static_cast<QWidget*>(form.CompileButton()),
                                static_cast<QWidget*>(form.FilterScriptPresetsMenu())})
        if (within(part))
            return 2 * Part;
    for (const QWidget* part : {static_cast<QWidget*>(form.RunButton()), static_cast<QWidget*>(form.CancelButton()),
                                static_cast<QWidget*>(form.FindDateBoxPicker()), static_cast<QWidget*>(form.FindButton()),
                                static_cast<QWidget*>(form.ExportButton()), static_cast<QWidget*>(form.UnlockButton())})
        if (within(part))
            return 3 * Part;
    if (within(form.Grid()) || within(form.LayoutButton()))
        return 4 * Part;
    return -1;
}

std::string NameOf(const QWidget* control)
{
    return control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName().toStdString();
}

class FormTabOrderTest : public KindFormFixture, public testing::TestWithParam<const StudyFormDescription*> {};

// Tab walks every kind's form from top to bottom (the settings in their rows' order, the
// kind's lists in their panes' order, the filter, the run bar, the grid), reaches each part,
// leaves every list and the grid, and comes round; Shift+Tab walks the same path back.
TEST_P(FormTabOrderTest, TabWalksTheFormFromTopToBottomAndShiftTabBack)
{
    StudyForm* shown = Show(NewStudy(GetParam()->Stem.toLatin1().constData()));
    ASSERT_NE(shown, nullptr);
    shown->activateWindow();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    QWidget* first = shown->FirstInput();
    ASSERT_EQ(first, shown->StudyNameTextBox());
    first->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> walk;
    std::vector<int> places;
    std::vector<std::string> names;
    for (int presses = 0; presses < 80 && (walk.empty() || QApplication::focusWidget() != first); ++presses) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        walk.push_back(focused);
        places.push_back(PlaceOf(*shown, focused));
        names.push_back(NameOf(focused));
        QTest::keyClick(focused, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(QApplication::focusWidget(), first) << "Tab never came round: " << testing::PrintToString(names);
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()) && places.front() >= 0)
        << testing::PrintToString(names) << "\n" << testing::PrintToString(places);
    const auto reaches = [&places](int from, int to) {
        return std::any_of(places.begin(), places.end(), [from, to](int place) { return place >= from && place < to; });
    };
    EXPECT_TRUE(reaches(0, 1000)) << "the settings";
    EXPECT_TRUE(shown->Panes().empty() || reaches(1000, 2000)) << "the kind's lists";
    EXPECT_TRUE(reaches(2000, 3000)) << "the filter";
    EXPECT_TRUE(!shown->RunButton()->isEnabled() || reaches(3000, 4000)) << "the run bar";
    EXPECT_TRUE(reaches(4000, 5000)) << "the grid";
    // Every list shown is reached; one on a tab page not shown waits for its header.
    for (const StudyForm::BuiltPane& pane : shown->Panes())
        EXPECT_TRUE(!pane.Control->isVisible() || std::any_of(walk.begin(), walk.end(), [&pane](QWidget* control) {
            return pane.Control == control || pane.Control->isAncestorOf(control);
        })) << NameOf(pane.Control);

    std::vector<QWidget*> back;
    std::vector<std::string> backNames;
    for (std::size_t presses = 0; presses < walk.size(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // A control may pass the focus on to its own first part once the key is handled.
        QCoreApplication::processEvents();
        back.push_back(QApplication::focusWidget());
        backNames.push_back(back.back() != nullptr ? NameOf(back.back()) : "none");
    }
    EXPECT_EQ(back, std::vector<QWidget*>(walk.rbegin(), walk.rend()))
        << testing::PrintToString(backNames) << "\n" << testing::PrintToString(names);
}

// Every control Tab reaches shows that it has the keyboard: the form looks different with
// the focus on it than with the focus nowhere, so Space and Enter never act unseen.
class FormFocusLookTest : public KindFormFixture, public testing::TestWithParam<const StudyFormDescription*> {};

TEST_P(FormFocusLookTest, EveryControlTabReachesShowsItsFocus)
{
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    StudyForm* shown = Show(NewStudy(GetParam()->Stem.toLatin1().constData()));
    ASSERT_NE(shown, nullptr);
    shown->activateWindow();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    for (QWidget* control : shown->TabOrder()) {
        if (!FormTabOrder::CanTakeFocus(control))
            continue;
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QCoreApplication::processEvents();
        const QImage unfocused = shown->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), control) << NameOf(control);
        EXPECT_NE(shown->grab().toImage(), unfocused) << NameOf(control) << " shows no focus";
    }
}

std::vector<const StudyFormDescription*> Kinds()
{
    std::vector<const StudyFormDescription*> kinds;
    for (const StudyFormDescription& description : StudyFormDescriptions::All())
        kinds.push_back(&description);
    return kinds;
}

std::string KindName(const testing::TestParamInfo<const StudyFormDescription*>& info)
{
    return info.param->Stem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FormTabOrderTest, testing::ValuesIn(Kinds()), KindName);

// The forms between them hold every kind of control a form is made of: plain and tabbed
// settings, a time of day, an orb, type, body and angle lists, tabbed lists, the natal pick.
INSTANTIATE_TEST_SUITE_P(ControlSets, FormFocusLookTest,
                         testing::Values(StudyFormDescriptions::ByStem(QStringLiteral("LunarPhases")),
                                         StudyFormDescriptions::ByStem(QStringLiteral("MundaneAspects")),
                                         StudyFormDescriptions::ByStem(QStringLiteral("MundaneArcs")),
                                         StudyFormDescriptions::ByStem(QStringLiteral("AspectActivations")),
                                         StudyFormDescriptions::ByStem(QStringLiteral("SolarEclipses"))),
                         KindName);

}  // namespace
}  // namespace orbalt::test
