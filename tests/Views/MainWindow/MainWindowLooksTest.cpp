#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "app/AppTestSupport.h"
#include "controls/Styles/OpacityFader.h"
#include "services/Activity/IActivityReportingService.h"
#include "Views/MainWindow/CrossFadeLabel.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/MainWindow/StudiesListView.h"
#include "workspace/MainViewModel.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt {
namespace {

// The real main window over a sandboxed data folder, for what it looks like.
class MainWindowLooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppWindows windows = sandbox_.Windows();
        windows.CreateMainWindow = [](MainViewModel& viewModel) { return std::make_unique<MainWindow>(viewModel); };
        app_ = std::make_unique<App>(sandbox_.Options(), std::move(windows));
        ASSERT_FALSE(app_->Start().has_value());
        test::AppSandbox::WaitForInitialization(*app_);
        window_ = qobject_cast<MainWindow*>(app_->MainWindow());
        ASSERT_NE(window_, nullptr);
        window_->resize(1400, 800);
    }

    test::AppSandbox sandbox_;
    std::unique_ptr<App> app_;
    MainWindow* window_ = nullptr;
};

// "Open", "Save", "Save As" and "Exit" are set at 12 pixels, the rest at the menus' size.
TEST_F(MainWindowLooksTest, FourFileMenuEntriesAreSetSmaller)
{
    for (const char* name : {"OpenMenuItem", "SaveMenuItem", "SaveAsMenuItem", "ExitMenuItem"}) {
        auto* action = window_->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->font().pixelSize(), MainWindow::SmallMenuFontPixels) << name;
    }
    // The others keep the menu's own size, whatever size a theme gives the application.
    for (const char* name : {"NewMenuItem", "DateCalculatorMenuItem"}) {
        auto* action = window_->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_FALSE(action->font().resolveMask() & QFont::SizeResolved) << name;
    }
}

TEST_F(MainWindowLooksTest, TheStudiesListShowsRows26HighWith14PixelIcons)
{
    for (const char* stem : {"LunarPhases", "MundaneAspects"})
        window_->findChild<QAction*>(QString::fromLatin1(stem) + QStringLiteral("MenuItem"))->trigger();
    window_->show();
    StudiesListView* list = window_->StudiesList();
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(list->iconSize(), QSize(StudiesListView::IconSize, StudiesListView::IconSize));
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(list->visualRect(list->model()->index(row, 0)).height(), StudiesListView::RowHeight);
}

// A new activity text fades in over the one before, which fades out, both in 0.1 s.
TEST_F(MainWindowLooksTest, TheActivityTextCrossFadesToEachNewText)
{
    CrossFadeLabel* text = window_->ActivityText();
    IActivityReportingService& activity = app_->MainViewModel()->ActivityReportingService();
    const QString before = text->Text();
    activity.ActivityUnderway(QStringLiteral("Saving Workspace"));
    ASSERT_TRUE(QTest::qWaitFor([text] { return text->Text() == "Saving Workspace"; }, 5000));
    EXPECT_EQ(text->Previous()->text(), before);
    EXPECT_EQ(OpacityFader::Of(text->Current())->TargetOpacity(), 1.0);
    EXPECT_EQ(OpacityFader::Of(text->Previous())->TargetOpacity(), 0.0);
    EXPECT_EQ(OpacityFader::Of(text->Current())->Duration(), MainWindow::ActivityFadeMs);
    EXPECT_EQ(OpacityFader::Of(text->Previous())->Duration(), MainWindow::ActivityFadeMs);
}

// How many pixels of the widget's place in the window differ clearly from the first pixel of
// that place (the bar's background): the ink of the text drawn there.
int InkIn(QWidget& window, const QWidget& widget)
{
    const QImage image = window.grab().toImage();
    const QRect place(widget.mapTo(&window, QPoint()), widget.size());
    const QColor background = image.pixelColor(place.topLeft());
    int ink = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            if (std::abs(image.pixelColor(x, y).lightness() - background.lightness()) > 60)
                ++ink;
    return ink;
}

// The activity text is drawn after every resize, across the width where the lamps come and
// go and within it, as a maximised and restored window gets it, and after a new text's fade.
TEST_F(MainWindowLooksTest, TheActivityTextShowsAfterEveryResize)
{
    CrossFadeLabel* text = window_->ActivityText();
    window_->resize(1200, 600);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    ASSERT_TRUE(QTest::qWaitFor([text] { return text->Text() == "Ready"; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([this, text] { return InkIn(*window_, *text) > 0; }, 5000));
    for (const QSize size : {QSize(1300, 800), QSize(1320, 820), QSize(900, 700), QSize(1000, 650)}) {
        window_->resize(size);
        // Longer than every fade the resize may start.
        QTest::qWait(MainWindow::LampFadeInMs + 200);
        EXPECT_GT(InkIn(*window_, *text), 0) << size.width() << " x " << size.height();
        EXPECT_EQ(text->Text(), "Ready");
    }
    // A new text, faded in, is drawn after the next resize too.
    app_->MainViewModel()->ActivityReportingService().ActivityUnderway(QStringLiteral("Saving Workspace"));
    ASSERT_TRUE(QTest::qWaitFor([text] { return text->Text() == "Saving Workspace"; }, 5000));
    QTest::qWait(MainWindow::ActivityFadeMs + 200);
    window_->resize(1300, 800);
    QTest::qWait(MainWindow::LampFadeInMs + 200);
    EXPECT_GT(InkIn(*window_, *text), 0);
}

}  // namespace
}  // namespace orbalt
