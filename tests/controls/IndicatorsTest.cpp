/*
 * Checks the small state-showing controls: a progress display, a status lamp with its caption, and
 * a theme toggle. Most tests set a property and read the derived state back at once, with no
 * window. The tests on visibility and on user input put the control in a shown window first,
 * because Qt reports a child as visible only when its ancestors are too.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "controls/ProgressIndicator.h"
#include "controls/StatusIndicator.h"
#include "controls/ThemeSwitch.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

TEST(ProgressIndicator, FadesWithTheRunAndShowsThePercentAsGiven)
{
    ProgressIndicator indicator;
    EXPECT_FALSE(indicator.IsRunning());
    // The opacity being aimed for is read, so no test has to wait for a fade to finish.
    EXPECT_EQ(indicator.TargetOpacity(), 0.0);
    EXPECT_EQ(indicator.size(), QSize(165, 24));
    indicator.SetIsRunning(true);
    EXPECT_EQ(indicator.TargetOpacity(), 1.0);
    // A value above 100 is kept as given: 140 comes back as 140, not cut to 100.
    indicator.SetPercentComplete(140);
    EXPECT_EQ(indicator.PercentComplete(), 140);
    EXPECT_EQ(indicator.focusPolicy(), Qt::NoFocus);
}

TEST(ProgressIndicator, ARunWaitingForACoreSaysSoUntilItsTurnComes)
{
    ProgressIndicator indicator;
    indicator.SetIsRunning(true);
    indicator.SetIsWaiting(true);
    EXPECT_EQ(indicator.Text().toStdString(), "Waiting for a free core");
    indicator.SetIsWaiting(false);
    indicator.SetPercentComplete(7);
    EXPECT_EQ(indicator.Text().toStdString(), "7%");
}

TEST(StatusIndicator, LampFollowsTheStatusAndTakesNoInput)
{
    StatusIndicator indicator;
    // The status has three states: true, false and none, which is how it starts.
    EXPECT_FALSE(indicator.Status().has_value());
    EXPECT_EQ(indicator.Size(), 18);
    EXPECT_EQ(indicator.Lamp()->size(), QSize(18, 18));
    indicator.SetSize(15);
    EXPECT_EQ(indicator.Lamp()->size(), QSize(15, 15));
    indicator.SetStatus(true);
    EXPECT_EQ(indicator.Status(), true);
    indicator.SetStatus(std::nullopt);
    EXPECT_FALSE(indicator.Status().has_value());
    indicator.SetText(QStringLiteral("Filter script is compiled"));
    EXPECT_EQ(indicator.Caption()->text().toStdString(), "Filter script is compiled");
    EXPECT_EQ(indicator.focusPolicy(), Qt::NoFocus);
    // With this attribute Qt passes mouse events through the lamp to whatever lies beneath it.
    EXPECT_TRUE(indicator.Lamp()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(StatusIndicator, InvisibleHidesLampAndCaption)
{
    test::WidgetTestWindow window;
    auto* indicator = window.Add(new StatusIndicator);
    ASSERT_TRUE(window.Show());
    indicator->SetVisible(false);
    EXPECT_FALSE(indicator->Lamp()->isVisible());
    EXPECT_FALSE(indicator->Caption()->isVisible());
    indicator->SetVisible(true);
    EXPECT_TRUE(indicator->Lamp()->isVisible());
}

TEST(ThemeSwitch, ClickAndSpaceToggleTheDarkTheme)
{
    test::WidgetTestWindow window;
    auto* toggle = window.Add(new ThemeSwitch);
    ASSERT_TRUE(window.Show());
    // The spy starts before the click, so it counts both changes: on by mouse, off by Space.
    QSignalSpy toggled(toggle, &QAbstractButton::toggled);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle->isChecked());
    toggle->setFocus();
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(toggled.count(), 2);
    EXPECT_EQ(toggle->objectName().toStdString(), "ThemeSwitch");
}

}  // namespace
}  // namespace orbalt
