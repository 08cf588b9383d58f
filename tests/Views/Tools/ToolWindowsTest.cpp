#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "ViewModels/Tools/DateRangeViewModel.h"
#include "Views/DialogAnswerer.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/Tools/AboutDialogWindow.h"
#include "Views/Tools/DateCalculatorWindow.h"
#include "Views/Tools/DateRangeView.h"
#include "Views/Tools/DefaultSettingsEditorWindow.h"
#include "Views/Tools/ShowWindowService.h"
#include "app/AppTestSupport.h"
#include "controls/DateBoxPicker.h"
#include "controls/NumericTextBox.h"
#include "controls/Styles/ThemeManager.h"
#include "natal_locations/Views/LocationsEditorView.h"
#include "natal_locations/Views/NatalRecordsEditorView.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "workspace/DefaultSettingsViewModel.h"
#include "workspace/MainViewModel.h"

namespace orbalt {
namespace {

// The application with its real windows and window service, offscreen.
class ToolWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppOptions options = sandbox_.Options();
        options.MessageDialogs = nullptr;
        AppWindows windows;
        windows.CreateWindowService = [](ServiceRegistry& services, AppWindows::MainWindowFunction mainWindow) {
            return std::make_shared<ShowWindowService>(std::move(mainWindow), services);
        };
        windows.CreateMainWindow = [](MainViewModel& viewModel) { return std::make_unique<MainWindow>(viewModel); };
        app_ = std::make_unique<App>(options, std::move(windows));
        ASSERT_FALSE(app_->Start().has_value());
        test::AppSandbox::WaitForInitialization(*app_);
        window_ = qobject_cast<MainWindow*>(app_->MainWindow());
        ASSERT_NE(window_, nullptr);
    }

    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != window_ && widget->isVisible())
                widget->hide();
        app_.reset();
    }

    template <class Window>
    Window* Opened() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<Window*>(widget); window != nullptr && window->isVisible())
                return window;
        return nullptr;
    }

    template <class Window>
    int CountOpened() const
    {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<Window*>(widget); window != nullptr && window->isVisible())
                ++count;
        return count;
    }

    MainViewModel& ViewModel() const { return *app_->MainViewModel(); }

    test::AppSandbox sandbox_;
    std::unique_ptr<App> app_;
    MainWindow* window_ = nullptr;
};

TEST_F(ToolWindowsTest, EveryToolCommandOpensItsWindow)
{
    ViewModel().OpenAboutDialogCmd()->Execute({});
    EXPECT_NE(Opened<AboutDialogWindow>(), nullptr);
    ViewModel().OpenLocationsEditorCmd()->Execute({});
    EXPECT_NE(Opened<LocationsEditorView>(), nullptr);
    ViewModel().OpenNatalRecordsEditorCmd()->Execute({});
    EXPECT_NE(Opened<NatalRecordsEditorView>(), nullptr);
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    EXPECT_NE(Opened<DefaultSettingsEditorWindow>(), nullptr);
}

TEST_F(ToolWindowsTest, EveryDateCalculatorIsANewWindowThatIsNotModal)
{
    ViewModel().OpenDateCalculatorCmd()->Execute({});
    ViewModel().OpenDateCalculatorCmd()->Execute({});
    EXPECT_EQ(CountOpened<DateCalculatorWindow>(), 2);
    DateCalculatorWindow* calculator = Opened<DateCalculatorWindow>();
    ASSERT_NE(calculator, nullptr);
    EXPECT_FALSE(calculator->isModal());
    EXPECT_EQ(calculator->windowTitle(), "Date Calculator");
    EXPECT_EQ(calculator->Tabs()->tabText(0), "Date Range");
}

TEST_F(ToolWindowsTest, TheDateRangeTabShowsTheSpanInTheCulturesNumbers)
{
    DateRangeView view;
    emit view.StartDateBox()->DateTimeChanged(QDate(2024, 1, 1));
    emit view.EndDateBox()->DateTimeChanged(QDate(2025, 1, 1));
    EXPECT_EQ(view.Result(0)->text(), QLocale().toString(366.0, 'f', 3));
    EXPECT_EQ(view.Result(1)->text(), QLocale().toString(366.0 / 7.0, 'f', 3));
    view.ReceiverSwitch()->click();
    EXPECT_TRUE(view.ViewModel()->IsReceiverOn());
}

TEST_F(ToolWindowsTest, TheDefaultSettingsEditorRefusesAnEndBeforeTheStartAndMarksIt)
{
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    DefaultSettingsEditorWindow* editor = Opened<DefaultSettingsEditorWindow>();
    ASSERT_NE(editor, nullptr);
    DefaultSettingsViewModel* settings = editor->ViewModel()->ApplicationSettings();
    const LocalDateTime end = settings->EndDateTime();
    auto* endBox = editor->findChild<DateBoxPicker*>(QStringLiteral("AppEndDateBoxPicker"));
    ASSERT_NE(endBox, nullptr);
    const LocalDateTime start = settings->StartDateTime();
    const QDate beforeStart = QDate(start.Year(), start.Month(), start.Day()).addDays(-1);
    emit endBox->DateTimeChanged(beforeStart);
    EXPECT_EQ(settings->EndDateTime(), end);
    EXPECT_TRUE(DefaultSettingsEditorWindow::IsMarkedInvalid(endBox));
    emit endBox->DateTimeChanged(QDate(start.Year(), start.Month(), start.Day()).addDays(10));
    EXPECT_FALSE(DefaultSettingsEditorWindow::IsMarkedInvalid(endBox));
    EXPECT_TRUE(settings->IsDirty());
}

TEST_F(ToolWindowsTest, TheDefaultSettingsEditorRefusesAnOrbOutsideACircle)
{
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    DefaultSettingsEditorWindow* editor = Opened<DefaultSettingsEditorWindow>();
    ASSERT_NE(editor, nullptr);
    DefaultSettingsViewModel* settings = editor->ViewModel()->WorkspaceSettings();
    const double orb = settings->AspectOrb();
    auto* box = editor->findChild<NumericTextBox*>(QStringLiteral("WsAspectOrbNumericTextBox"));
    ASSERT_NE(box, nullptr);
    for (double refused : {-1.0, 400.0}) {
        emit box->NumberChanged(refused);
        EXPECT_EQ(settings->AspectOrb(), orb) << refused;
        EXPECT_TRUE(DefaultSettingsEditorWindow::IsMarkedInvalid(box)) << refused;
    }
    emit box->NumberChanged(7.5);
    EXPECT_EQ(settings->AspectOrb(), 7.5);
    EXPECT_FALSE(DefaultSettingsEditorWindow::IsMarkedInvalid(box));
}

TEST_F(ToolWindowsTest, TheDefaultSettingsEditorsCloseBoxAsksAboutUnsavedEdits)
{
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    QPointer<DefaultSettingsEditorWindow> editor = Opened<DefaultSettingsEditorWindow>();
    ASSERT_NE(editor, nullptr);
    editor->ViewModel()->ApplicationSettings()->SetAspectOrb(editor->ViewModel()->ApplicationSettings()->AspectOrb() + 1.25);
    ASSERT_TRUE(editor->ViewModel()->ApplicationSettings()->IsDirty());
    test::DialogAnswerer answers;
    answers.Click(QStringLiteral("Cancel"));
    editor->close();
    ASSERT_TRUE(test::WaitUntil([&] { return answers.Asked().size() == 1u; }));
    EXPECT_EQ(answers.Asked()[0].Title, "Unsaved Changes");
    QTest::qWait(50);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    answers.Click(QStringLiteral("No"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(test::WaitUntil([&] { return editor == nullptr || !editor->isVisible(); }));
}

// The windows in both themes: the main window's background follows the theme. With
// ORBALT_SCREENSHOT_DIR naming a folder, the pictures are kept there for a person to look at.
TEST_F(ToolWindowsTest, WindowsDrawInBothThemes)
{
    const QString folder = qEnvironmentVariable("ORBALT_SCREENSHOT_DIR");
    window_->show();
    window_->resize(1400, 800);
    ViewModel().WorkspaceViewModel()->NewStudyCmd(QStringLiteral("NewLunarPhasesStudyCmd"))->Execute({});
    ViewModel().WorkspaceViewModel()->NewStudyCmd(QStringLiteral("NewTimelineStudyCmd"))->Execute({});
    ViewModel().WorkspaceViewModel()->NewStudyCmd(QStringLiteral("NewSignIngressesStudyCmd"))->Execute({});
    const auto keep = [&folder](QWidget* window, const QString& name) {
        QCoreApplication::processEvents();
        const QImage picture = window->grab().toImage();
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        if (!folder.isEmpty())
            picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
        return picture;
    };
    QRgb background[2] = {};
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        const bool dark = variant == ThemeVariant::Dark;
        ThemeManager::Instance().Apply(variant);
        const QString theme = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        background[dark ? 1 : 0] = keep(window_, QStringLiteral("MainWindow") + theme).pixel(5, 60);
        const struct {
            ICommand* Command;
            const char* Name;
        } tools[] = {{ViewModel().OpenAboutDialogCmd(), "AboutDialog"},
                     {ViewModel().OpenDateCalculatorCmd(), "DateCalculator"},
                     {ViewModel().OpenLocationsEditorCmd(), "LocationsEditor"},
                     {ViewModel().OpenNatalRecordsEditorCmd(), "NatalRecordsEditor"},
                     {ViewModel().OpenDefaultSettingsEditorCmd(), "DefaultSettingsEditor"}};
        for (const auto& tool : tools) {
            const QWidgetList before = QApplication::topLevelWidgets();
            tool.Command->Execute({});
            for (QWidget* opened : QApplication::topLevelWidgets()) {
                if (before.contains(opened) || !opened->isVisible())
                    continue;
                keep(opened, QString::fromLatin1(tool.Name) + theme);
                opened->hide();
                opened->deleteLater();
            }
        }
    }
    EXPECT_NE(background[0], background[1]);
    ThemeManager::Instance().Apply(ThemeVariant::Light);
}

}  // namespace
}  // namespace orbalt
