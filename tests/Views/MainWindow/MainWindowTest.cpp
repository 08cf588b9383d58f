#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QMenuBar>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QWindow>
#include <QTest>
#include <QToolButton>

#include "Views/DialogAnswerer.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/MainWindow/RecentFileHeader.h"
#include "Views/MainWindow/StudiesListView.h"
#include "Views/MainWindow/StudyContentArea.h"
#include "Views/Forms/StudyForms.h"
#include "Views/SelectableTypesListBox.h"
#include "Views/StudyDataTemplateSelector.h"
#include "Views/TimelineStudyView.h"
#include "app/AppTestSupport.h"
#include "controls/WidgetTestWindow.h"
#include "controls/WindowPlacement.h"
#include "controls/StatusIndicator.h"
#include "controls/Styles/OpacityFader.h"
#include "controls/Styles/ThemeManager.h"
#include "controls/ThemeSwitch.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/ICommand.h"
#include "workspace/MainViewModel.h"
#include "workspace/NewStudyCommandManager.h"
#include "services/ShownText.h"
#include "viewmodels/StudyViewModel.h"
#include "workspace/StudyTestSupport.h"
#include "viewmodels/GeneratorStudyViewModel.h"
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
        // The window's tests need a form shown, not a kind's own: a label stands in for it
        // (the tests of the forms set the real factory).
        window_->ContentArea()->SetFormFactory(
            [](StudyViewModel&, QWidget* parent) { return new QLabel(QStringLiteral("form"), parent); });
    }

    void TearDown() override
    {
        // A held run is let go, so that the workspace closes idle.
        if (running_ != nullptr) {
            running_->CancelEventGenerationCmd()->Execute({});
            test::WaitUntil([this] { return !running_->IsRunning(); });
        }
        app_.reset();
    }

    // A study whose run goes on until it is cancelled.
    GeneratorStudyViewModel* AddHeldStudy()
    {
        test::EnsurePool();
        auto model = std::make_shared<test::ScriptedStudy>();
        model->Search = [](const std::stop_token& token, const ProgressCallback&) {
            while (!token.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return std::vector<Event>{};
        };
        auto study = std::make_unique<test::ScriptedStudyViewModel>(model, recording_.Bundle());
        GeneratorStudyViewModel* added = study.get();
        Workspace().AddStudy(std::move(study));
        return added;
    }

    void Run(GeneratorStudyViewModel* study)
    {
        running_ = study;
        study->GenerateEventsCmd()->Execute({});
        ASSERT_TRUE(test::WaitUntil([study] { return study->IsRunning(); }));
    }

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
    test::RecordingServices recording_;
    QPointer<GeneratorStudyViewModel> running_;
};

TEST_F(MainWindowTest, AFreshStartShowsAnEmptyNewWorkspace)
{
    EXPECT_EQ(window_->windowTitle(), "Orbalt - New workspace");
    // 1200 by 600, or the free area of a test screen smaller than that.
    EXPECT_EQ(window_->minimumSize(), QSize(1200, 600).boundedTo(WindowPlacement::Room(*window_)));
    EXPECT_TRUE(window_->ContentArea()->ShowsMark());
    EXPECT_FALSE(Action("SaveMenuItem")->isEnabled());
    EXPECT_TRUE(Action("SaveAsMenuItem")->isEnabled());
    EXPECT_FALSE(Button("SaveWorkspaceButton")->isEnabled());
    EXPECT_FALSE(Action("CopyStudyMenuItem")->isEnabled());
    EXPECT_FALSE(Button("DeleteStudyButton")->isEnabled());
    EXPECT_EQ(window_->SavedIndicator()->Status(), std::optional<bool>(true));
    EXPECT_EQ(window_->GeneratorIndicator()->Status(), std::optional<bool>(false));
}

// A workspace name of megabytes made a title more than the display server takes, which ended
// the program; a study name as long is laid out by the studies list. Both show cut and are
// kept whole.
TEST_F(MainWindowTest, AHugeWorkspaceOrStudyNameIsShownCutAndKeptWhole)
{
    const QString huge(17 << 20, u'w');
    Workspace().SetName(huge);
    // Compared, not printed: a failure would print megabytes.
    EXPECT_TRUE(window_->windowTitle() == QStringLiteral("Orbalt - ") + ShownText::Bounded(huge));
    EXPECT_EQ(Workspace().Name().size(), huge.size());

    StudyViewModel* study = AddStudy(QStringLiteral("LunarPhases"), huge);
    ASSERT_NE(study, nullptr);
    QAbstractItemModel* rows = window_->StudiesList()->model();
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_TRUE(rows->index(0, 0).data(Qt::DisplayRole).toString() == ShownText::Bounded(huge));
    window_->show();
    EXPECT_FALSE(window_->grab().isNull());
    EXPECT_EQ(study->Name().size(), huge.size());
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

// A drop-down lists its kinds as their menu entries read, without the access key.
TEST_F(MainWindowTest, AFlyoutEntryReadsAsTheKindsMenuEntry)
{
    EXPECT_EQ(Action(QStringLiteral("TSquareActivationsMenuItem"))->text(), "T-S&quare Activations");
    EXPECT_EQ(Action(QStringLiteral("TSquareActivationsFlyoutMenuItem"))->text(), "T-Square Activations");
    EXPECT_EQ(Action(QStringLiteral("HeliacalPhenomenonFlyoutMenuItem"))->text(), "Heliacal Phenomenon");
}

// The window opens in the middle of the screen (a smaller copy, so that it fits the test's screen).
TEST_F(MainWindowTest, TheWindowOpensCentredOnTheScreen)
{
    MainWindow window(*app_->MainViewModel());
    const QRect screen = window.screen()->availableGeometry();
    window.setMinimumSize(300, 200);
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.frameGeometry().center(), screen.center());
}

// A platform with an application menu (macOS) moves About, Preferences and Quit there by their
// roles; every other entry keeps its place, whatever its text says.
TEST_F(MainWindowTest, OnlyAboutDefaultSettingsAndExitHaveApplicationMenuRoles)
{
    std::vector<QAction*> entries;
    std::vector<QMenu*> menus;
    for (QAction* top : window_->menuBar()->actions())
        menus.push_back(top->menu());
    while (!menus.empty()) {
        QMenu* menu = menus.back();
        menus.pop_back();
        for (QAction* action : menu->actions()) {
            if (action->menu() != nullptr)
                menus.push_back(action->menu());
            else if (!action->isSeparator())
                entries.push_back(action);
        }
    }
    ASSERT_GT(entries.size(), 50u);
    for (QAction* action : entries) {
        const QString name = action->objectName();
        const QAction::MenuRole expected = name == QStringLiteral("AboutDialogMenuItem")       ? QAction::AboutRole
                                           : name == QStringLiteral("DefaultSettingsMenuItem") ? QAction::PreferencesRole
                                           : name == QStringLiteral("ExitMenuItem")            ? QAction::QuitRole
                                                                                               : QAction::NoRole;
        EXPECT_EQ(action->menuRole(), expected) << name.toStdString();
    }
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

// The enable matrix of the menus and the toolbar over the workspace's states that are not
// locked (a locked workspace has its own test above): idle or with a study running, clean or
// dirty, with or without a free selection.
enum class WorkspaceState { EmptyAndSaved, DirtyWithASelection, SelectedStudyRunning, TimelineSelectedWhileAnotherRuns };

struct EnableRow {
    const char* Name;
    bool Enabled[4];  // in the order of WorkspaceState
};

const EnableRow EnableMatrix[] = {
    {"NewMenuItem", {true, true, false, false}},
    {"OpenMenuItem", {true, true, false, false}},
    {"SaveMenuItem", {false, true, false, false}},
    {"SaveAsMenuItem", {true, true, false, false}},
    {"ExitMenuItem", {true, true, false, false}},
    {"CopyStudyMenuItem", {false, true, false, true}},
    {"DeleteStudyMenuItem", {false, true, false, true}},
    {"DefaultSettingsMenuItem", {true, true, true, true}},
    {"LunarPhasesMenuItem", {true, true, true, true}},
    {"TimelineMenuItem", {true, true, true, true}},
    {"DateCalculatorMenuItem", {true, true, true, true}},
    {"LocationsMenuItem", {true, true, true, true}},
    {"NatalRecordsMenuItem", {true, true, true, true}},
    {"ToggleThemeMenuItem", {true, true, true, true}},
    {"AboutDialogMenuItem", {true, true, true, true}},
    {"NewWorkspaceButton", {true, true, false, false}},
    {"SaveWorkspaceButton", {false, true, false, false}},
    {"CopyStudyButton", {false, true, false, true}},
    {"DeleteStudyButton", {false, true, false, true}},
    {"NewTimelineStudyButton", {true, true, true, true}},
    {"OpenDefaultSettingsEditorButton", {true, true, true, true}},
    {"OpenDateCalculatorButton", {true, true, true, true}},
    {"OpenLocationsEditorButton", {true, true, true, true}},
};

class MainWindowEnableTest : public MainWindowTest, public ::testing::WithParamInterface<WorkspaceState> {};

TEST_P(MainWindowEnableTest, EveryEntryIsEnabledExactlyWhenItsCommandCanRun)
{
    switch (GetParam()) {
    case WorkspaceState::EmptyAndSaved:
        break;
    case WorkspaceState::DirtyWithASelection:
        AddStudy(QStringLiteral("LunarPhases"));
        break;
    case WorkspaceState::SelectedStudyRunning:
        Run(AddHeldStudy());
        break;
    case WorkspaceState::TimelineSelectedWhileAnotherRuns:
        Run(AddHeldStudy());
        Button("NewTimelineStudyButton")->click();
        break;
    }
    const auto state = static_cast<std::size_t>(GetParam());
    for (const EnableRow& row : EnableMatrix) {
        const QString name = QString::fromLatin1(row.Name);
        QObject* control = name.endsWith(QStringLiteral("Button")) ? static_cast<QObject*>(Button(name))
                                                                    : static_cast<QObject*>(Action(name));
        ASSERT_NE(control, nullptr) << row.Name;
        EXPECT_EQ(control->property("enabled").toBool(), row.Enabled[state]) << row.Name;
    }
}

std::string StateName(const ::testing::TestParamInfo<WorkspaceState>& info)
{
    static const char* const names[] = {"EmptyAndSaved", "DirtyWithASelection", "SelectedStudyRunning",
                                        "TimelineSelectedWhileAnotherRuns"};
    return names[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(States, MainWindowEnableTest,
                         ::testing::Values(WorkspaceState::EmptyAndSaved, WorkspaceState::DirtyWithASelection,
                                           WorkspaceState::SelectedStudyRunning,
                                           WorkspaceState::TimelineSelectedWhileAnotherRuns),
                         StateName);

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

// A study made from a menu or the toolbar takes the keyboard at once: typing names it, and
// no key goes to the toolbar.
TEST_F(MainWindowTest, ANewStudyPutsTheFocusInItsFormsFirstInput)
{
    window_->show();
    window_->activateWindow();
    QApplication::setActiveWindow(window_);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    auto selector = std::make_shared<StudyDataTemplateSelector>();
    StudyForms::Register(*selector);
    window_->ContentArea()->SetFormFactory(
        [selector](StudyViewModel& study, QWidget* parent) { return selector->BuildFor(study, parent); });
    const auto expectNameBoxFocused = [this](const char* how) {
        QCoreApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << how;
        EXPECT_TRUE(window_->ContentArea()->Form()->isAncestorOf(focused)) << how;
        EXPECT_EQ(focused->objectName(), "StudyNameTextBox") << how;
    };
    AddStudy(QStringLiteral("LunarPhases"));
    expectNameBoxFocused("menu");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Moon"));
    EXPECT_EQ(Workspace().SelectedStudyViewModel()->Name(), "Moon");

    window_->findChild<QAction*>(QStringLiteral("MundaneAspectsFlyoutMenuItem"))->trigger();
    expectNameBoxFocused("toolbar flyout");
    Button("NewTimelineStudyButton")->click();
    expectNameBoxFocused("timeline button");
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
    auto* form = qobject_cast<QLabel*>(window_->ContentArea()->Form());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->text(), "form");
    EXPECT_FALSE(window_->ContentArea()->ShowsMark());
}

TEST_F(MainWindowTest, ATimelineStudyShowsItsOwnFormOverTheWorkspacesStudies)
{
    AddStudy(QStringLiteral("LunarPhases"), QStringLiteral("Moon"));
    Button("NewTimelineStudyButton")->click();
    QPointer<TimelineStudyView> view = qobject_cast<TimelineStudyView*>(window_->ContentArea()->Form());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->DataContext(), Workspace().SelectedStudyViewModel());
    QAbstractItemModel* sources = view->SelectableStudiesListBox()->List()->model();
    ASSERT_EQ(sources->rowCount(), 1);
    EXPECT_EQ(sources->index(0, 0).data().toString(), "Moon");

    // Another selection replaces the view; the old one is gone.
    window_->StudiesList()->setCurrentIndex(window_->StudiesList()->model()->index(0, 0));
    EXPECT_EQ(view, nullptr);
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

// Below the narrow width the lamps fade out (0.1 s) and give up their place; above it they
// come back at once and fade in (0.4 s).
TEST_F(MainWindowTest, NarrowWindowsFadeTheLampsOutButKeepTheThemeSwitch)
{
    window_->show();
    window_->resize(1246, 700);
    EXPECT_TRUE(window_->IsNarrow());
    for (StatusIndicator* lamp : {window_->GeneratorIndicator(), window_->SavedIndicator()}) {
        EXPECT_EQ(OpacityFader::Of(lamp)->TargetOpacity(), 0.0);
        EXPECT_EQ(OpacityFader::Of(lamp)->Duration(), MainWindow::LampFadeOutMs);
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window_->SavedIndicator()->Visible(); }, 5000));
    EXPECT_FALSE(window_->GeneratorIndicator()->Visible());
    EXPECT_TRUE(window_->ThemeToggle()->isVisibleTo(window_));
    window_->resize(1247, 700);
    EXPECT_FALSE(window_->IsNarrow());
    EXPECT_TRUE(window_->GeneratorIndicator()->Visible());
    EXPECT_EQ(OpacityFader::Of(window_->GeneratorIndicator())->TargetOpacity(), 1.0);
    EXPECT_EQ(OpacityFader::Of(window_->GeneratorIndicator())->Duration(), MainWindow::LampFadeInMs);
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

// A 209-character path made the Recent Files submenu as wide as a 1024-wide screen, over the
// File menu and cut at the screen's edge, so the file's name never showed: the entry shows the
// path cut in its folder with the name whole, beside the File menu on the screen, and its
// tooltip shows the whole path.
TEST_F(MainWindowTest, ALongRecentPathShowsItsFileNameAndIsWholeInItsTooltip)
{
    const QString name = QStringLiteral("Mars & Saturn 2025.orbalt");
    QString path = QStringLiteral("/home/margaret/Documents/Astrology");
    while (path.size() + 1 + name.size() < 209)
        path += QStringLiteral("/research archive");
    path += QLatin1Char('/') + name;
    ASSERT_GE(path.size(), 209);
    QCoro::waitFor(app_->MainViewModel()->RecentFilesManager().AddOrUpdateAsync(path));
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));

    QMenu* recent = window_->RecentFilesMenu();
    ASSERT_EQ(recent->actions().size(), 1);
    QAction* entry = recent->actions().front();
    EXPECT_TRUE(recent->toolTipsVisible());
    EXPECT_EQ(entry->toolTip().toStdString(), path.toStdString());
    // An ampersand is no access key: the entry doubles it.
    EXPECT_TRUE(entry->text().endsWith(QStringLiteral("/Mars && Saturn 2025.orbalt"))) << entry->text().toStdString();
    EXPECT_TRUE(entry->text().startsWith(QStringLiteral("/home/"))) << entry->text().toStdString();
    EXPECT_TRUE(entry->text().contains(QChar(0x2026))) << entry->text().toStdString();

    auto* file = qobject_cast<QMenu*>(recent->parentWidget());
    ASSERT_NE(file, nullptr);
    const int screenWidth = window_->screen()->availableGeometry().width();
    EXPECT_LE(file->sizeHint().width() + recent->sizeHint().width(), screenWidth)
        << "the submenu covers the File menu";
}

// A stored path of megabytes (no file has one) held the window and the Recent Files menu for
// minutes while its whole text was laid out: the entry shows the path's ends with the name, its
// tooltip a cut that stays on the screen, and the list keeps the path as stored.
TEST_F(MainWindowTest, ARecentPathOfMegabytesShowsItsEndsAndIsKeptWhole)
{
    const QString path = QStringLiteral("/data/") + QString(16 << 20, u'd') + QStringLiteral("/Moon.orbalt");
    QCoro::waitFor(app_->MainViewModel()->RecentFilesManager().AddOrUpdateAsync(path));
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));

    QMenu* recent = window_->RecentFilesMenu();
    ASSERT_EQ(recent->actions().size(), 1);
    QAction* entry = recent->actions().front();
    EXPECT_TRUE(entry->text().startsWith(QStringLiteral("/data/"))) << entry->text().left(200).toStdString();
    EXPECT_TRUE(entry->text().endsWith(QStringLiteral("/Moon.orbalt"))) << entry->text().right(200).toStdString();
    EXPECT_LE(entry->text().size(), 2 * RecentFileHeader::MostCharacters);
    EXPECT_TRUE(entry->toolTip().startsWith(QStringLiteral("/data/ddd"))) << entry->toolTip().left(200).toStdString();
    EXPECT_LT(entry->toolTip().size(), RecentFileHeader::LongestPath);
    EXPECT_EQ(app_->MainViewModel()->RecentFilesManager().RecentFilePaths()[0].FilePath().size(), path.size());
}

// The screenshot size is no key of the user's: Shift+W from a tab bar took a maximised
// window to 1918 by 1041 on a smaller screen and put Run, Export and the status bar off it.
// Wherever the focus is, the window keeps its place, its size and its maximised state.
TEST_F(MainWindowTest, ShiftWNeverMovesOrResizesTheWindow)
{
    auto* tabs = new QTabBar(window_->ContentArea());
    tabs->addTab(QStringLiteral("Settings"));
    tabs->addTab(QStringLiteral("Events"));
    auto* readOnly = new QLineEdit(QStringLiteral("Read only"), window_->ContentArea());
    readOnly->setReadOnly(true);
    const struct {
        const char* Name;
        QWidget* Focused;
        bool Maximised;
    } cases[] = {
        {"TabBar", tabs, false},
        {"TabBarOfAMaximisedWindow", tabs, true},
        {"Button", new QPushButton(QStringLiteral("Button"), window_->ContentArea()), false},
        {"ReadOnlyField", readOnly, false},
        {"StudiesList", window_->StudiesList(), true},
    };
    for (const auto& entry : cases) {
        if (entry.Maximised) {
            window_->showMaximized();
        } else {
            window_->showNormal();
            window_->setGeometry(40, 30, 1300, 700);
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
        test::RunPosted();
        entry.Focused->show();
        entry.Focused->setFocus();
        ASSERT_TRUE(entry.Focused->hasFocus()) << entry.Name;
        const QRect before = window_->geometry();
        QTest::keyClick(entry.Focused, Qt::Key_W, Qt::ShiftModifier);
        test::RunPosted();
        const QRect after = window_->geometry();
        EXPECT_TRUE(after == before) << entry.Name << ": " << after.width() << "x" << after.height() << " at "
                                     << after.x() << "," << after.y() << ", was " << before.width() << "x"
                                     << before.height() << " at " << before.x() << "," << before.y();
        EXPECT_EQ(window_->isMaximized(), entry.Maximised) << entry.Name;
    }
}

// The size a screenshot is taken at stays one call away for the developer's own tools: a
// 1920 by 1080 target less the frame allowance, the maximised window restored first.
TEST_F(MainWindowTest, SetClientResolutionSizesTheWindowForAScreenshot)
{
    window_->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    window_->SetClientResolution(1920, 1080);
    test::RunPosted();
    const double scale = window_->windowHandle()->devicePixelRatio();
    EXPECT_FALSE(window_->isMaximized());
    EXPECT_EQ(window_->size(), QSize(static_cast<int>(std::lround(1918 / scale)), static_cast<int>(std::lround(1041 / scale))));
}

// For looking at, not for comparing: the window at its minimum size, just below the narrow
// width and at a common size, with a study form and with the timeline's form, in both themes,
// when ORBALT_SCREENSHOT_DIR names a folder.
TEST_F(MainWindowTest, ScreenshotsAtTheMinimumAndNarrowSizesInBothThemes)
{
    const QString folder = qEnvironmentVariable("ORBALT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ORBALT_SCREENSHOT_DIR is not set";
    auto selector = std::make_shared<StudyDataTemplateSelector>();
    StudyForms::Register(*selector);
    window_->ContentArea()->SetFormFactory(
        [selector](StudyViewModel& study, QWidget* parent) -> QWidget* { return selector->BuildFor(study, parent); });
    AddStudy(QStringLiteral("LunarPhases"), QStringLiteral("Lunar Phases 2024"));
    AddStudy(QStringLiteral("SignIngresses"), QStringLiteral("Ingresses"));
    Button("NewTimelineStudyButton")->click();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    const struct {
        QSize Size;
        const char* Name;
    } sizes[] = {{QSize(MainWindow::MinimumWidth, MainWindow::MinimumHeight), "minimum"},
                 {QSize(MainWindow::NarrowWidth - 1, 700), "narrow"},
                 {QSize(1400, 800), "wide"}};
    for (const auto& [variant, theme] : {std::pair{ThemeVariant::Light, "light"}, std::pair{ThemeVariant::Dark, "dark"}}) {
        ThemeManager::Instance().Apply(variant);
        for (const auto& size : sizes) {
            window_->resize(size.Size);
            // Past the lamps' fade.
            QTest::qWait(MainWindow::LampFadeInMs);
            for (const auto& [row, shown] : {std::pair{0, "lunar-phases"}, std::pair{2, "timeline"}}) {
                window_->StudiesList()->setCurrentIndex(window_->StudiesList()->model()->index(row, 0));
                QTest::qWait(200);
                EXPECT_EQ(window_->size(), size.Size);
                const QString file = QStringLiteral("%1/main-window-%2-%3-%4.png")
                                         .arg(folder, QString::fromLatin1(size.Name), QString::fromLatin1(shown),
                                              QString::fromLatin1(theme));
                EXPECT_TRUE(window_->grab().save(file)) << file.toStdString();
            }
        }
    }
    ThemeManager::Instance().Apply(ThemeVariant::Light);
}

// The exit flow through the real dialogs.
class MainWindowExitTest : public MainWindowTest {
protected:
    bool UsesScriptedDialogs() const override { return false; }

    // A refused close starts no exit flow, asks nothing and requests no close, neither at once
    // nor through anything it queued. A question it wrongly asked is answered Cancel, so that
    // it shows here instead of holding the test in its dialog.
    void CloseAndExpectTheRefusal()
    {
        AsyncRelayCommand* exit = app_->MainViewModel()->ExitApplicationCmd();
        int flows = 0, requests = 0;
        QObject listening;
        QObject::connect(exit, &AsyncRelayCommand::IsRunningChanged, &listening, [&flows] { ++flows; });
        QObject::connect(app_->MainViewModel(), &MainViewModel::CloseRequested, &listening, [&requests] { ++requests; });
        test::DialogAnswerer answers;
        answers.Click(QStringLiteral("Cancel"));
        window_->close();
        test::RunPostedEvents();
        EXPECT_EQ(flows, 0);
        EXPECT_EQ(requests, 0);
        EXPECT_TRUE(answers.Asked().empty());
        EXPECT_TRUE(window_->isVisible());
    }
};

TEST_F(MainWindowExitTest, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow)
{
    window_->show();
    AddStudy(QStringLiteral("LunarPhases"));
    test::DialogAnswerer answers;
    answers.Click(QStringLiteral("Cancel"));
    window_->close();
    ASSERT_TRUE(test::WaitUntil([&] { return answers.Asked().size() == 1u; }));
    // The exit flow ends with the answer; a close or a question it would still make comes
    // before that end or is queued behind it.
    ASSERT_TRUE(test::WaitUntil([this] { return !app_->MainViewModel()->ExitApplicationCmd()->IsRunning(); }));
    test::RunPostedEvents();
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(test::ShownMessageDialogs(), 0);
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

TEST_F(MainWindowExitTest, YesSavesTheWorkspaceThenTheWindowCloses)
{
    window_->show();
    AddStudy(QStringLiteral("LunarPhases"));
    const QString path = QDir(sandbox_.Root.path()).filePath(QStringLiteral("Kept.orbalt"));
    sandbox_.Dialogs->ChooseSaveFile(path);
    test::DialogAnswerer answers;
    answers.Click(QStringLiteral("Yes"));
    window_->close();
    ASSERT_TRUE(test::WaitUntil([&] { return answers.Asked().size() == 1u; }));
    EXPECT_TRUE(test::WaitUntil([&] { return !window_->isVisible(); }));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(Workspace().IsDirty());
}

TEST_F(MainWindowExitTest, ClosingWhileAStudyRunsIsRefusedSilently)
{
    window_->show();
    Run(AddHeldStudy());
    ASSERT_TRUE(Workspace().IsDirty()) << "a close let through would ask about the unsaved study";
    CloseAndExpectTheRefusal();
}

TEST_F(MainWindowExitTest, ClosingWhileLockedIsRefusedSilently)
{
    window_->show();
    AddStudy(QStringLiteral("LunarPhases"));
    Workspace().SetIsLocked(true);
    CloseAndExpectTheRefusal();
}

}  // namespace
}  // namespace orbalt
