#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "Views/DialogAnswerer.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/MainWindow/StudiesListView.h"
#include "Views/MainWindow/StudyContentArea.h"
#include "app/AppTestSupport.h"
#include "controls/StatusIndicator.h"
#include "controls/ThemeSwitch.h"
#include "services/Mvvm/ICommand.h"
#include "workspace/MainViewModel.h"
#include "workspace/NewStudyCommandManager.h"
#include "workspace/ViewModels/StudyViewModel.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt {
namespace {

// The application started offscreen with the real main window over a sandboxed data folder.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppOptions options = sandbox_.Options();
        if (!UsesScriptedDialogs())
            options.MessageDialogs = nullptr;  // the real dialogs, answered by DialogAnswerer
        AppWindows windows = sandbox_.Windows();
        windows.CreateMainWindow = [](MainViewModel& viewModel) { return std::make_unique<MainWindow>(viewModel); };
        app_ = std::make_unique<App>(options, std::move(windows));
        ASSERT_FALSE(app_->Start().has_value());
        test::AppSandbox::WaitForInitialization(*app_);
        window_ = qobject_cast<MainWindow*>(app_->MainWindow());
        ASSERT_NE(window_, nullptr);
        window_->resize(1400, 800);
    }

    void TearDown() override { app_.reset(); }

    virtual bool UsesScriptedDialogs() const { return true; }

    WorkspaceViewModel& Workspace() const { return *app_->MainViewModel()->WorkspaceViewModel(); }

    QAction* Action(const QString& name) const
    {
        QAction* action = window_->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name.toStdString();
        return action;
    }

    QToolButton* Button(const QString& name) const
    {
        QToolButton* button = window_->findChild<QToolButton*>(name);
        EXPECT_NE(button, nullptr) << name.toStdString();
        return button;
    }

    // Creates a study of the kind through its menu entry and names it.
    StudyViewModel* AddStudy(const QString& stem, const QString& name = {})
    {
        Action(stem + QStringLiteral("MenuItem"))->trigger();
        StudyViewModel* study = Workspace().SelectedStudyViewModel();
        if (study != nullptr && !name.isEmpty())
            study->SetName(name);
        return study;
    }

    std::string Order() const
    {
        std::string order;
        for (const auto& study : Workspace().StudyViewModels())
            order += study->Name().toStdString();
        return order;
    }

    test::AppSandbox sandbox_;
    std::unique_ptr<App> app_;
    MainWindow* window_ = nullptr;
};

TEST_F(MainWindowTest, AFreshStartShowsAnEmptyNewWorkspace)
{
    EXPECT_EQ(window_->windowTitle(), "Orbalt - New workspace");
    EXPECT_GE(window_->minimumWidth(), 1200);
    EXPECT_GE(window_->minimumHeight(), 600);
    EXPECT_TRUE(window_->ContentArea()->ShowsMark());
    EXPECT_FALSE(Action("SaveMenuItem")->isEnabled());
    EXPECT_TRUE(Action("SaveAsMenuItem")->isEnabled());
    EXPECT_FALSE(Button("SaveWorkspaceButton")->isEnabled());
    EXPECT_FALSE(Action("CopyStudyMenuItem")->isEnabled());
    EXPECT_FALSE(Button("DeleteStudyButton")->isEnabled());
    EXPECT_EQ(window_->SavedIndicator()->Status(), std::optional<bool>(true));
    EXPECT_EQ(window_->GeneratorIndicator()->Status(), std::optional<bool>(false));
}

TEST_F(MainWindowTest, ToolbarButtonsCarryTheMenuTextAsTooltip)
{
    EXPECT_EQ(Button("SaveWorkspaceButton")->toolTip(), "Save");
    EXPECT_EQ(Button("OpenDateCalculatorButton")->toolTip(), "Date Calculator");
    EXPECT_EQ(Button("NewTimelineStudyButton")->toolTip(), "Timeline Study");
    for (QToolButton* button : window_->findChildren<QToolButton*>()) {
        if (button->objectName().endsWith(QStringLiteral("Button"))) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        }
    }
}

TEST_F(MainWindowTest, MenusCarryAccessKeysAndEveryStudyKind)
{
    const QList<QAction*> top = window_->menuBar()->actions();
    QStringList headers;
    for (QAction* action : top)
        headers << action->text();
    EXPECT_EQ(headers, QStringList({"&File", "&Mundane Studies", "&Transit Studies", "&Other Studies", "E&dit", "&View",
                                    "&Help"}));
    int studyEntries = 0;
    for (const StudyKindEntry& kind : NewStudyCommandManager::Kinds()) {
        const QString stem = kind.TypeName.chopped(5);
        EXPECT_NE(window_->findChild<QAction*>(stem + QStringLiteral("MenuItem")), nullptr) << stem.toStdString();
        EXPECT_NE(window_->findChild<QAction*>(stem + QStringLiteral("FlyoutMenuItem")), nullptr) << stem.toStdString();
        ++studyEntries;
    }
    EXPECT_EQ(studyEntries, 42);
    EXPECT_NE(window_->findChild<QAction*>(QStringLiteral("TimelineMenuItem")), nullptr);
}

// What a locked workspace (being saved or opened) leaves usable.
TEST_F(MainWindowTest, ALockedWorkspaceLeavesOnlyTheToolsEnabled)
{
    AddStudy(QStringLiteral("LunarPhases"));
    Workspace().SetIsLocked(true);
    struct Case {
        const char* Name;
        bool Enabled;
    };
    const Case actions[] = {
        {"NewMenuItem", false},          {"OpenMenuItem", false},        {"SaveMenuItem", false},
        {"SaveAsMenuItem", false},       {"ExitMenuItem", false},        {"CopyStudyMenuItem", false},
        {"DeleteStudyMenuItem", false},  {"DefaultSettingsMenuItem", false}, {"LunarPhasesMenuItem", false},
        {"TimelineMenuItem", false},     {"YodsFlyoutMenuItem", false},  {"DateCalculatorMenuItem", true},
        {"LocationsMenuItem", true},     {"NatalRecordsMenuItem", true}, {"ToggleThemeMenuItem", true},
        {"AboutDialogMenuItem", true},   {"DocumentationMenuItem", true},
    };
    for (const Case& entry : actions)
        EXPECT_EQ(Action(QString::fromLatin1(entry.Name))->isEnabled(), entry.Enabled) << entry.Name;
    const Case buttons[] = {
        {"NewWorkspaceButton", false},        {"SaveWorkspaceButton", false},         {"NewTimelineStudyButton", false},
        {"CopyStudyButton", false},           {"OpenDefaultSettingsEditorButton", false},
        {"OpenLocationsEditorButton", true},  {"OpenNatalRecordsEditorButton", true}, {"OpenDateCalculatorButton", true},
        {"AspectStudiesDropDownButton", true},
    };
    for (const Case& entry : buttons)
        EXPECT_EQ(Button(QString::fromLatin1(entry.Name))->isEnabled(), entry.Enabled) << entry.Name;
    EXPECT_FALSE(window_->RecentFilesMenu()->isEnabled());
    EXPECT_FALSE(window_->ContentArea()->isEnabled());

    Workspace().SetIsLocked(false);
    EXPECT_TRUE(Action("NewMenuItem")->isEnabled());
    EXPECT_TRUE(Button("NewWorkspaceButton")->isEnabled());
    EXPECT_TRUE(window_->RecentFilesMenu()->isEnabled());
}

TEST_F(MainWindowTest, ANewStudyIsSelectedShownAndUnsaved)
{
    Button("NewTimelineStudyButton")->click();
    StudyViewModel* timeline = Workspace().SelectedStudyViewModel();
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->Name(), "Timeline");
    AddStudy(QStringLiteral("LunarPhases"));
    EXPECT_EQ(Workspace().StudyViewModels().size(), 2);
    EXPECT_EQ(window_->StudiesList()->currentIndex().row(), 1);
    EXPECT_FALSE(window_->ContentArea()->ShowsMark());
    EXPECT_TRUE(Action("SaveMenuItem")->isEnabled());
    EXPECT_TRUE(Button("CopyStudyButton")->isEnabled());
    EXPECT_EQ(window_->SavedIndicator()->Status(), std::optional<bool>(false));

    // Selecting a row selects the study; the content area builds the form anew.
    QWidget* before = window_->ContentArea()->Form();
    window_->StudiesList()->setCurrentIndex(window_->StudiesList()->model()->index(0, 0));
    EXPECT_EQ(Workspace().SelectedStudyViewModel(), timeline);
    EXPECT_NE(window_->ContentArea()->Form(), nullptr);
    EXPECT_NE(window_->ContentArea()->Form(), before);
}

TEST_F(MainWindowTest, AKindWithoutAFormShowsAPlaceholderNamingIt)
{
    AddStudy(QStringLiteral("SignIngresses"));
    ASSERT_TRUE(window_->ContentArea()->ShowsPlaceholder());
    auto* label = qobject_cast<QLabel*>(window_->ContentArea()->Form());
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("Sign Ingresses")));
}

TEST_F(MainWindowTest, TheFormFactoryBuildsTheSelectedStudysForm)
{
    int built = 0;
    window_->ContentArea()->SetFormFactory([&built](StudyViewModel&, QWidget* parent) {
        ++built;
        return new QLabel(QStringLiteral("form"), parent);
    });
    AddStudy(QStringLiteral("LunarPhases"));
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(window_->ContentArea()->ShowsPlaceholder());
}

struct DragCase {
    const char* Name;
    int From;
    int To;  // -1: below the last row
    const char* Order;
};

class StudiesDragTest : public MainWindowTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(StudiesDragTest, MovesTheDraggedStudyAndSelectsIt)
{
    for (const char* name : {"A", "B", "C", "D", "E"})
        AddStudy(QStringLiteral("LunarPhases"), QString::fromLatin1(name));
    Workspace().ResetIsDirty();
    StudyViewModel* dragged = window_->StudiesList()->StudyAt(GetParam().From);
    ASSERT_TRUE(window_->StudiesList()->DropStudy(GetParam().From, GetParam().To));
    EXPECT_EQ(Order(), GetParam().Order);
    EXPECT_EQ(Workspace().SelectedStudyViewModel(), dragged);
    EXPECT_EQ(Workspace().IsDirty(), std::string(GetParam().Order) != "ABCDE");
}

INSTANTIATE_TEST_SUITE_P(Drops, StudiesDragTest,
                         ::testing::Values(DragCase{"BOntoD", 1, 3, "ACDBE"}, DragCase{"DOntoB", 3, 1, "ADBCE"},
                                           DragCase{"BBelowTheRows", 1, -1, "ACDEB"},
                                           DragCase{"EBelowTheRows", 4, -1, "ABCDE"}, DragCase{"BOntoItself", 1, 1, "ABCDE"}),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.Name); });

TEST_F(MainWindowTest, ADropIsRefusedWhileTheWorkspaceIsLocked)
{
    for (const char* name : {"A", "B", "C"})
        AddStudy(QStringLiteral("LunarPhases"), QString::fromLatin1(name));
    Workspace().SetIsLocked(true);
    EXPECT_FALSE(window_->StudiesList()->DropStudy(0, 2));
    EXPECT_EQ(Order(), "ABC");
}

TEST_F(MainWindowTest, NarrowWindowsHideTheLampsButKeepTheThemeSwitch)
{
    window_->show();
    window_->resize(1246, 700);
    EXPECT_TRUE(window_->IsNarrow());
    EXPECT_FALSE(window_->GeneratorIndicator()->Visible());
    EXPECT_FALSE(window_->SavedIndicator()->Visible());
    EXPECT_TRUE(window_->ThemeToggle()->isVisibleTo(window_));
    window_->resize(1247, 700);
    EXPECT_FALSE(window_->IsNarrow());
    EXPECT_TRUE(window_->GeneratorIndicator()->Visible());
}

TEST_F(MainWindowTest, TheThemeSwitchAndTheMenuMoveTogether)
{
    window_->ThemeToggle()->click();
    EXPECT_TRUE(app_->MainViewModel()->IsDarkTheme());
    Action("ToggleThemeMenuItem")->trigger();
    EXPECT_FALSE(app_->MainViewModel()->IsDarkTheme());
    EXPECT_FALSE(window_->ThemeToggle()->isChecked());
}

TEST_F(MainWindowTest, ANewWorkspaceRebindsTheStudyCommands)
{
    AddStudy(QStringLiteral("LunarPhases"));
    Workspace().ResetIsDirty();
    WorkspaceViewModel* before = &Workspace();
    QCoro::waitFor(app_->MainViewModel()->ExecuteNewWorkspaceCmd());
    ASSERT_NE(&Workspace(), before);
    EXPECT_EQ(window_->StudiesList()->model()->rowCount(), 0);
    AddStudy(QStringLiteral("Yods"));
    EXPECT_EQ(Workspace().StudyViewModels().size(), 1);
    EXPECT_TRUE(Button("CopyStudyButton")->isEnabled());
}

TEST_F(MainWindowTest, ShiftWIsLeftToATextField)
{
    window_->show();
    window_->resize(1300, 700);
    auto* field = new QLineEdit(window_->ContentArea());
    field->show();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_W, Qt::ShiftModifier);
    EXPECT_EQ(field->text().toUpper(), QStringLiteral("W"));
    EXPECT_EQ(window_->width(), 1300);
}

// A read-only field takes no letters, so the key reaches the window: it must still be left alone.
// A control that is not a text field lets the shortcut resize the window.
TEST_F(MainWindowTest, ShiftWResizesTheWindowOnlyWhileNoTextFieldHasFocus)
{
    window_->show();
    const struct {
        const char* Name;
        QWidget* Focused;
        bool Resizes;
    } cases[] = {
        {"ReadOnlyField", [this] {
             auto* field = new QLineEdit(QStringLiteral("Read only"), window_->ContentArea());
             field->setReadOnly(true);
             return static_cast<QWidget*>(field);
         }(), false},
        {"Button", new QPushButton(QStringLiteral("Button"), window_->ContentArea()), true},
    };
    for (const auto& entry : cases) {
        window_->resize(1300, 700);
        entry.Focused->show();
        entry.Focused->setFocus();
        QTest::keyClick(entry.Focused, Qt::Key_W, Qt::ShiftModifier);
        EXPECT_EQ(window_->width() != 1300, entry.Resizes) << entry.Name;
    }
}

// The exit flow through the real dialogs.
class MainWindowExitTest : public MainWindowTest {
protected:
    bool UsesScriptedDialogs() const override { return false; }
};

TEST_F(MainWindowExitTest, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow)
{
    window_->show();
    AddStudy(QStringLiteral("LunarPhases"));
    test::DialogAnswerer answers;
    answers.Click(QStringLiteral("Cancel"));
    window_->close();
    ASSERT_TRUE(test::WaitUntil([&] { return answers.Asked().size() == 1u; }));
    QTest::qWait(50);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].Message, "Would you like to save your changes before exiting?");
    EXPECT_TRUE(window_->isVisible());

    int requested = 0;
    QObject::connect(app_->MainViewModel(), &MainViewModel::CloseRequested, [&requested] { ++requested; });
    answers.Click(QStringLiteral("No"));
    window_->close();
    ASSERT_TRUE(test::WaitUntil([&] { return answers.Asked().size() == 2u; }));
    EXPECT_TRUE(test::WaitUntil([&] { return requested == 1; }));
    EXPECT_TRUE(test::WaitUntil([&] { return !window_->isVisible(); }));
}

TEST_F(MainWindowExitTest, ClosingWhileLockedIsRefusedSilently)
{
    window_->show();
    Workspace().SetIsLocked(true);
    window_->close();
    QTest::qWait(50);
    EXPECT_TRUE(window_->isVisible());
}

}  // namespace
}  // namespace orbalt
