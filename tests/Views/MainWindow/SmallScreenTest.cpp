#include <ostream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include "Views/Forms/MainWindowFormFixture.h"
#include "Views/NatalLocations/LocationsEditorView.h"
#include "Views/NatalLocations/NatalRecordsEditorView.h"
#include "Views/Tools/DateCalculatorWindow.h"
#include "Views/Tools/DefaultSettingsEditorWindow.h"
#include "Views/Tools/ShowWindowService.h"
#include "controls/StatusIndicator.h"
#include "controls/WindowPlacement.h"

namespace orbalt::test {
namespace {

// The application on a screen of the size given, through the placement's seam: the main
// window with its study forms and the tool windows as the window service opens them. On a
// screen smaller than a window, the window yields to the screen's free area and every
// command in it lies on the screen, whole; on a screen that holds the windows they keep
// their sizes.
class SmallScreenTest : public testing::Test {
protected:
    void StartOn(QSize screen)
    {
        area_ = QRect(QPoint(0, 0), screen);
        WindowPlacement::SetAvailableAreaSource([area = area_](const QWidget&) { return area; });
        EnsurePool();
        AppOptions options = sandbox_.Options();
        options.MessageDialogs = nullptr;
        AppWindows windows;
        windows.CreateWindowService = [](ServiceRegistry& services, AppWindows::MainWindowFunction mainWindow) {
            return std::make_shared<ShowWindowService>(std::move(mainWindow), services);
        };
        windows.CreateMainWindow = MainWindowFormFixture::MainWindowWithForms;
        app_ = std::make_unique<App>(options, std::move(windows));
        ASSERT_FALSE(app_->Start().has_value());
        AppSandbox::WaitForInitialization(*app_);
        window_ = qobject_cast<MainWindow*>(app_->MainWindow());
        ASSERT_NE(window_, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }

    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != window_ && widget->isVisible())
                widget->hide();
        app_.reset();
        WindowPlacement::SetAvailableAreaSource(nullptr);
    }

    static void SettleLayouts()
    {
        for (int level = 0; level < 12; ++level)
            QApplication::processEvents();
    }

    MainViewModel& ViewModel() const { return *app_->MainViewModel(); }

    template <class Window>
    Window* Opened() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<Window*>(widget); window != nullptr && window->isVisible())
                return window;
        return nullptr;
    }

    StudyForm* Create(const QString& actionName) const
    {
        auto* action = window_->findChild<QAction*>(actionName);
        EXPECT_NE(action, nullptr) << actionName.toStdString();
        if (action == nullptr)
            return nullptr;
        action->trigger();
        SettleLayouts();
        return qobject_cast<StudyForm*>(window_->ContentArea()->Form());
    }

    // The window on the screen, and every button it shows there whole and wide enough for
    // its caption. The settings column scrolls up and down in a low window: its buttons need
    // only lie within its width.
    void ExpectEveryCommandInReach(const QWidget& window) const
    {
        SCOPED_TRACE(window.objectName().toStdString());
        EXPECT_TRUE(area_.contains(window.frameGeometry()))
            << "the window lies at " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
            << window.frameGeometry().width() << "x" << window.frameGeometry().height();
        EXPECT_LE(window.minimumWidth(), area_.width());
        EXPECT_LE(window.minimumHeight(), area_.height());
        int buttons = 0;
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->window() != &window)
                continue;
            ++buttons;
            const std::string name =
                std::string(button->metaObject()->className()) + " " + button->objectName().toStdString();
            const QRect onScreen(button->mapToGlobal(QPoint()), button->size());
            const QScrollArea* column = ColumnHolding(*button);
            if (column != nullptr) {
                EXPECT_LE(button->mapTo(column->viewport(), QPoint(button->width(), 0)).x(), column->viewport()->width())
                    << name << " reaches past the settings column";
                EXPECT_LE(onScreen.right(), area_.right()) << name;
                continue;
            }
            EXPECT_TRUE(area_.contains(onScreen)) << name << " lies off the screen at " << onScreen.x() << ","
                                                  << onScreen.y() << " " << onScreen.width() << "x" << onScreen.height();
            EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << name << " is cut";
            // A button of a fixed size smaller than its hint (the grid's layout tab) is as designed.
            const int smallest = button->minimumWidth() > 0 ? button->minimumWidth() : button->minimumSizeHint().width();
            EXPECT_GE(button->width(), smallest) << name << " is squeezed";
        }
        EXPECT_GT(buttons, 0);
    }

    static const QScrollArea* ColumnHolding(const QWidget& widget)
    {
        for (const QWidget* parent = widget.parentWidget(); parent != nullptr; parent = parent->parentWidget())
            if (auto* column = qobject_cast<const QScrollArea*>(parent);
                column != nullptr && qobject_cast<const StudyForm*>(column->parentWidget()) != nullptr)
                return column;
        return nullptr;
    }

    AppSandbox sandbox_;
    std::unique_ptr<App> app_;
    MainWindow* window_ = nullptr;
    QRect area_;
};

// The studies with the widest settings and the plainest, at the size the window opens at, at
// the whole screen (as maximised) and at the smallest size the user can give it.
TEST_F(SmallScreenTest, TheMainWindowKeepsEveryCommandOnAScreenSmallerThanIt)
{
    StartOn(QSize(1024, 768));
    // Narrower than the lamps need, the window fades them out and gives their room to the toolbar.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        return !window_->GeneratorIndicator()->Visible() && !window_->SavedIndicator()->Visible();
    }));
    for (const char* stem : {"TransitingMidpointParallels", "MundaneAspects", "SolarEclipses"}) {
        SCOPED_TRACE(stem);
        StudyForm* form = Create(QString::fromLatin1(stem) + QStringLiteral("MenuItem"));
        ASSERT_NE(form, nullptr);
        ExpectEveryCommandInReach(*window_);
        const QMargins frame(window_->geometry().left() - window_->frameGeometry().left(),
                             window_->geometry().top() - window_->frameGeometry().top(),
                             window_->frameGeometry().right() - window_->geometry().right(),
                             window_->frameGeometry().bottom() - window_->geometry().bottom());
        for (const QSize size : {area_.marginsRemoved(frame).size(), window_->minimumSize()}) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
            window_->setGeometry(QRect(area_.topLeft() + QPoint(frame.left(), frame.top()), size));
            SettleLayouts();
            ExpectEveryCommandInReach(*window_);
        }
    }
}

// Each tool window, opened from the main window on the small screen.
TEST_F(SmallScreenTest, EveryToolWindowKeepsItsCommandsOnAScreenSmallerThanIt)
{
    StartOn(QSize(1024, 768));
    ViewModel().OpenNatalRecordsEditorCmd()->Execute({});
    ViewModel().OpenLocationsEditorCmd()->Execute({});
    ViewModel().OpenDateCalculatorCmd()->Execute({});
    const std::vector<QWidget*> windows = {Opened<NatalRecordsEditorView>(), Opened<LocationsEditorView>(),
                                           Opened<DateCalculatorWindow>()};
    for (QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        SettleLayouts();
        ExpectEveryCommandInReach(*window);
        window->hide();
    }
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    auto* defaults = Opened<DefaultSettingsEditorWindow>();
    ASSERT_NE(defaults, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(defaults));
    SettleLayouts();
    ExpectEveryCommandInReach(*defaults);
}

// A screen that holds every window changes nothing: the main window's smallest size and the
// editors' sizes are theirs.
TEST_F(SmallScreenTest, AScreenThatHoldsTheWindowsLeavesTheirSizes)
{
    StartOn(QSize(1920, 1080));
    EXPECT_EQ(window_->minimumSize(), QSize(MainWindow::MinimumWidth, MainWindow::MinimumHeight));
    // At the smallest size the run bar is one row, Export and Unlock level with Run.
    window_->resize(MainWindow::MinimumWidth, MainWindow::MinimumHeight);
    for (const char* stem : {"TransitingMidpointParallels", "MundaneAspects"}) {
        StudyForm* form = Create(QString::fromLatin1(stem) + QStringLiteral("MenuItem"));
        ASSERT_NE(form, nullptr);
        const int runRow = form->RunButton()->mapTo(form, QPoint()).y();
        EXPECT_EQ(form->ExportButton()->mapTo(form, QPoint()).y(), runRow) << stem;
        EXPECT_EQ(form->UnlockButton()->mapTo(form, QPoint()).y(), runRow) << stem;
        EXPECT_EQ(form->UnlockButton()->mapTo(form, QPoint(form->UnlockButton()->width(), 0)).x(),
                  form->Grid()->mapTo(form, QPoint(form->Grid()->width(), 0)).x())
            << stem << ": Unlock ends under the grid's right edge";
    }
    ViewModel().OpenNatalRecordsEditorCmd()->Execute({});
    auto* natal = Opened<NatalRecordsEditorView>();
    ASSERT_NE(natal, nullptr);
    EXPECT_EQ(natal->size(), QSize(1080, 680));
    natal->hide();
    ViewModel().OpenLocationsEditorCmd()->Execute({});
    auto* locations = Opened<LocationsEditorView>();
    ASSERT_NE(locations, nullptr);
    EXPECT_EQ(locations->size(), QSize(800, 500));
}

}  // namespace
}  // namespace orbalt::test
