/*
 * Builds the main window from the command tables and keeps it in step with the main view model and
 * the workspace it has open. Every menu action, toolbar button and shortcut is registered through
 * Bind with a lookup, and OnWorkspaceChanged runs all the lookups again, so the controls survive a
 * change of workspace while their commands are replaced. The same method hands the workspace to
 * the studies list and the content area and moves the window's connections to it. Showing, moving
 * and resizing fit the window to its screen, and closing is passed to the view model, which
 * answers with CloseRequested when the window may go.
 */
#include "Views/MainWindow/MainWindow.h"

#include <cmath>

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "Views/Controls/BusyRing.h"
#include "Views/MainWindow/MainCommands.h"
#include "Views/MainWindow/RecentFileHeader.h"
#include "Views/MainWindow/StudiesListView.h"
#include "Views/MainWindow/StudyContentArea.h"
#include "Views/Styles/StudyFormStyles.h"
#include "Views/Styles/ThemedStyleSheet.h"
#include "controls/CommandBinding.h"
#include "controls/Dialogs/IconHelper.h"
#include "controls/StatusIndicator.h"
#include "controls/Styles/ButtonKeys.h"
#include "controls/Styles/OpacityFader.h"
#include "controls/Styles/IconLibrary.h"
#include "controls/Styles/StyleClass.h"
#include "controls/Styles/ThemeManager.h"
#include "controls/ThemeSwitch.h"
#include "controls/WindowPlacement.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "services/ShownText.h"
#include "workspace/MainViewModel.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt {
namespace {

// The table texts are string views, so the length is given instead of relying on a closing null
// character.
QString WindowText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Makes a button without a parent; the toolbar's layout gives it one when it is added. It takes no
// focus, so a click on it leaves the keyboard focus where it was.
QToolButton* ToolbarButton(const QString& name, const QIcon& icon, const QString& toolTip, bool dropDown)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setAccessibleName(name);
    button->setIcon(icon);
    button->setIconSize({20, 20});
    button->setToolTip(toolTip);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    StyleClass::Set(button, dropDown ? QStringLiteral("dropDownToolbarButton") : QStringLiteral("toolbarButton"));
    return button;
}

}  // namespace

// The order counts: the widgets are built first, then the signals are connected, and
// OnWorkspaceChanged and RebuildRecentFiles come last because they use the lists, lamps and menus
// made before. The view model is held by reference and must outlive the window.
MainWindow::MainWindow(MainViewModel& viewModel, QWidget* parent) : QMainWindow(parent), viewModel_(viewModel)
{
    setObjectName(QStringLiteral("MainWindow"));
    setAccessibleName(QStringLiteral("MainWindow"));
    setMinimumSize(MinimumWidth, MinimumHeight);
    // Enter presses the focused button in every window, whichever style is drawing.
    ButtonKeys::Install();
    ThemedStyleSheet::Append(this, StudyFormStyles::StudiesListBox());

    // Bind calls each lookup at once, so the commands are already read from the view model here;
    // OnWorkspaceChanged reads them again at the end.
    BuildMenus();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(15, 2, 15, 15);
    layout->setSpacing(0);

    auto* toolbarRow = new QHBoxLayout;
    toolbarRow->setContentsMargins(0, 0, 0, 0);
    toolbarRow->addWidget(BuildToolbar(), 0, Qt::AlignLeft | Qt::AlignTop);
    toolbarRow->addSpacing(15);
    toolbarRow->addStretch(1);
    toolbarRow->addWidget(BuildIndicators(), 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(toolbarRow);

    auto* work = new QSplitter(Qt::Horizontal, central);
    work->setObjectName(QStringLiteral("WorkArea"));
    // Dragging the handle cannot squeeze either side away entirely. The list column is also held
    // between 200 and 350 pixels wide.
    work->setChildrenCollapsible(false);
    work->setHandleWidth(15);
    QWidget* listColumn = BuildListColumn();
    listColumn->setMinimumWidth(200);
    listColumn->setMaximumWidth(350);
    work->addWidget(listColumn);
    contentArea_ = new StudyContentArea(work);
    work->addWidget(contentArea_);
    // With factors 0 and 1 the extra width of a growing window goes to the study area, and the
    // list keeps its width. The sizes 250 and 1000 below act as proportions when the splitter has
    // another width.
    work->setStretchFactor(0, 0);
    work->setStretchFactor(1, 1);
    work->setSizes({250, 1000});
    layout->addSpacing(10);
    layout->addWidget(work, 1);
    setCentralWidget(central);

    BindShortcut(QKeySequence(QStringLiteral("Ctrl+N")), [this] { return viewModel_.NewWorkspaceCmd(); });
    BindShortcut(QKeySequence(QStringLiteral("Ctrl+O")), [this] { return viewModel_.OpenWorkspaceCmd(); });
    BindShortcut(QKeySequence(QStringLiteral("Ctrl+S")), [this] { return viewModel_.SaveWorkspaceCmd(); });

    // Queued: the request may come while the close that asked is still being handled, and
    // a close inside a close does nothing.
    connect(&viewModel_, &MainViewModel::CloseRequested, this, [this] {
        // Set before the queued close, so that closeEvent accepts that close instead of asking the
        // view model again.
        closeAllowed_ = true;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    });
    connect(&viewModel_, &MainViewModel::WorkspaceViewModelChanged, this, &MainWindow::OnWorkspaceChanged);
    connect(&viewModel_, &MainViewModel::IsDarkThemeChanged, this, [this] {
        // setChecked would emit toggled, which writes the theme back to the view model. The
        // blocker keeps a change that came from the view model from returning to it.
        const QSignalBlocker blocker(themeSwitch_);
        themeSwitch_->setChecked(viewModel_.IsDarkTheme());
    });
    connect(&viewModel_.RecentFilesManager().RecentFilePaths(), &ObservableListModel::CollectionChanged, this,
            &MainWindow::RebuildRecentFiles);
    // The lambdas capture the service object itself, not the local name, so they stay valid after
    // the constructor returns.
    IActivityReportingService& activity = viewModel_.ActivityReportingService();
    connect(&activity, &IActivityReportingService::ActivityTextChanged, this,
            [this, &activity] { activityText_->SetText(activity.ActivityText()); });
    connect(&activity, &IActivityReportingService::IsIdleChanged, this,
            [this, &activity] { activityRing_->SetIsActive(!activity.IsIdle()); });
    // The signals report changes only, so the present text, idle state and theme are read once
    // here.
    activityText_->SetText(activity.ActivityText());
    activityRing_->SetIsActive(!activity.IsIdle());
    themeSwitch_->setChecked(viewModel_.IsDarkTheme());
    connect(&ThemeManager::Instance(), &ThemeManager::ThemeChanged, this, &MainWindow::UpdateWindowIcon);
    UpdateWindowIcon();

    // Called by hand for the first time, since the view model may have had its workspace before
    // the signal was connected.
    OnWorkspaceChanged();
    RebuildRecentFiles();
}

MainWindow::~MainWindow() = default;

// Stores the control with its lookup, then binds it to the command the lookup gives now. The
// lookup is kept, not the command, because the command may belong to a workspace that is replaced
// later. Only actions and buttons get a binding; another kind of object would be stored without
// effect.
void MainWindow::Bind(QObject* control, Lookup lookup)
{
    bindings_.emplace_back(control, std::move(lookup));
    ICommand* command = bindings_.back().second();
    if (auto* action = qobject_cast<QAction*>(control))
        CommandBinding::Bind(action, command);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        CommandBinding::Bind(button, command);
}

// Reached through queued connections, so it runs from the event loop, after the direct handlers of
// the click have returned. The menus that trigger it are built before the content area, hence the
// null test.
void MainWindow::FocusNewStudy()
{
    if (contentArea_ != nullptr)
        contentArea_->FocusFirstInput();
}

// The action stands in no menu, so it must be added to the window itself for its shortcut to work.
// That also makes the shortcut independent of whether the menu bar is visible.
void MainWindow::BindShortcut(const QKeySequence& keys, Lookup lookup)
{
    auto* action = new QAction(this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    Bind(action, std::move(lookup));
}

// Derives the object name from the header without its access key and spaces: "&Mundane Studies"
// gives "MundaneStudiesMenu" and "E&dit" gives "EditMenu". Changing a header therefore changes the
// name by which the menu can be found.
QMenu* MainWindow::AddMenu(const QString& header)
{
    QMenu* menu = menuBar()->addMenu(header);
    menu->setObjectName(MainCommands::PlainText(header.toStdString()).remove(QLatin1Char(' ')) + QStringLiteral("Menu"));
    return menu;
}

// Adds the menus in the order they stand in the bar: File, the three study menus, Edit, View and
// Help.
void MainWindow::BuildMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    menuBar()->setVisible(MainViewModel::ShowWindowMenu());
    const auto addEntries = [this](QMenu* menu, std::span<const MainMenuEntry> entries) {
        for (const MainMenuEntry& entry : entries) {
            // A separator has no command, so it must be dealt with before the entry's lookup is
            // bound and called.
            if (entry.IsSeparator()) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(IconLibrary::Icon(entry.IconKey, entry.Glyph), WindowText(entry.Header));
            if (entry.Small) {
                QFont font = action->font();
                font.setPixelSize(SmallMenuFontPixels);
                action->setFont(font);
            }
            // "S&ave As" becomes "SaveAsMenuItem", by the same rule as the menus' own names.
            action->setObjectName(MainCommands::PlainText(entry.Header).remove(QLatin1Char(' ')) + QStringLiteral("MenuItem"));
            // Without an explicit role Qt guesses one from the text on macOS and may move the
            // entry to the application menu.
            action->setMenuRole(entry.Role);
            const CommandLookup command = entry.Command;
            Bind(action, [this, command] { return command(viewModel_); });
        }
    };
    QMenu* file = AddMenu(QStringLiteral("&File"));
    // The first five of the seven File entries, New to Date Calculator, go above the recent files;
    // the separator and Exit follow below. An entry added before the separator in the table needs
    // this 5 and the one in the subspan raised together.
    addEntries(file, MainCommands::FileMenu().first(5));
    recentFilesMenu_ = file->addMenu(QStringLiteral("&Recent Files"));
    recentFilesMenu_->setObjectName(QStringLiteral("RecentFilesMenu"));
    // A long path shows cut; its entry's tooltip holds it whole.
    recentFilesMenu_->setToolTipsVisible(true);
    // The entries are cut to the screen the menu opens on.
    connect(recentFilesMenu_, &QMenu::aboutToShow, this, &MainWindow::RebuildRecentFiles);
    addEntries(file, MainCommands::FileMenu().subspan(5));

    for (const StudyMenu& studyMenu : MainCommands::StudyMenus()) {
        QMenu* menu = AddMenu(WindowText(studyMenu.Header));
        for (const StudyGroup& group : studyMenu.Groups) {
            QMenu* target = menu;
            // A flat menu takes its group's entries directly. Otherwise each group gets a submenu
            // with the icon of its first entry, which is why a group may not be empty.
            if (!studyMenu.Flat) {
                target = menu->addMenu(IconLibrary::Icon(group.Entries.front().IconKey().toStdString(), GlyphClass::Type3),
                                       WindowText(group.Header));
            }
            for (const StudyMenuEntry& entry : group.Entries) {
                QAction* action = target->addAction(IconLibrary::Icon(entry.IconKey().toStdString(), entry.Glyph),
                                                    WindowText(entry.Header));
                action->setObjectName(WindowText(entry.Stem) + QStringLiteral("MenuItem"));
                action->setMenuRole(QAction::NoRole);
                // The entry is captured by reference, which holds because it lives in a constant
                // table and not in this loop.
                Bind(action, [this, &entry] { return MainCommands::StudyCommand(viewModel_, entry); });
                connect(action, &QAction::triggered, this, &MainWindow::FocusNewStudy, Qt::QueuedConnection);
            }
        }
    }
    addEntries(AddMenu(QStringLiteral("E&dit")), MainCommands::EditMenu());
    addEntries(AddMenu(QStringLiteral("&View")), MainCommands::ViewMenu());
    addEntries(AddMenu(QStringLiteral("&Help")), MainCommands::HelpMenu());
}

// Lays out the leading buttons, the drop-downs and the trailing buttons in one row. The row's own
// spacing is zero, so each gap comes from an explicit addSpacing before the button.
QWidget* MainWindow::BuildToolbar()
{
    auto* toolbar = new QWidget;
    toolbar->setObjectName(QStringLiteral("Toolbar"));
    toolbar->setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(toolbar);
    row->setContentsMargins(0, 3, 0, 0);
    row->setSpacing(0);
    const auto addButtons = [this, row](std::span<const ToolbarButtonEntry> entries) {
        for (const ToolbarButtonEntry& entry : entries) {
            QToolButton* button =
                ToolbarButton(WindowText(entry.Name), IconLibrary::Icon(entry.IconKey, entry.Glyph), WindowText(entry.ToolTip), false);
            row->addSpacing(entry.LeftMargin);
            row->addWidget(button);
            const CommandLookup command = entry.Command;
            Bind(button, [this, command] { return command(viewModel_); });
            // Remembered because this button gets a second binding in OnWorkspaceChanged, with the
            // lock condition added.
            if (entry.Name == "NewWorkspaceButton")
                newWorkspaceButton_ = button;
            // Timeline is the only kind started from a plain button, so it alone needs the move of
            // the focus that the study menu entries have.
            if (entry.Name == "NewTimelineStudyButton")
                connect(button, &QToolButton::clicked, this, &MainWindow::FocusNewStudy, Qt::QueuedConnection);
        }
    };
    const ToolbarLayout layout = MainCommands::Toolbar();
    addButtons(layout.Leading);
    // The same index picks the drop-down and its tooltip, so the two tables must have the same
    // order and length.
    for (std::size_t index = 0; index < layout.DropDowns.size(); ++index) {
        const StudyGroup& group = layout.DropDowns[index];
        QToolButton* button =
            ToolbarButton(WindowText(group.Header), IconLibrary::Icon(group.Entries.front().IconKey().toStdString(), GlyphClass::Type3),
                          WindowText(MainCommands::DropDownToolTips()[index]), true);
        button->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(button);
        // The layout is a local copy, but its spans view tables kept by MainCommands for the whole
        // run, so the lambdas may hold on to the entries.
        for (const StudyMenuEntry& entry : group.Entries) {
            QAction* action = menu->addAction(IconLibrary::Icon(entry.IconKey().toStdString(), entry.Glyph),
                                              MainCommands::PlainText(entry.Header));
            // The ending differs from the menu bar's "MenuItem" because the same study kind stands
            // in both places: "LunarPhasesFlyoutMenuItem" here, "LunarPhasesMenuItem" there.
            action->setObjectName(WindowText(entry.Stem) + QStringLiteral("FlyoutMenuItem"));
            Bind(action, [this, &entry] { return MainCommands::StudyCommand(viewModel_, entry); });
            connect(action, &QAction::triggered, this, &MainWindow::FocusNewStudy, Qt::QueuedConnection);
        }
        button->setMenu(menu);
        row->addSpacing(index == 0 ? 9 : 3);
        row->addWidget(button);
    }
    addButtons(layout.Trailing);
    return toolbar;
}

// Builds the two lamps and the theme switch. The lamps get their state later from
// UpdateIndicators, and the switch gets its state at the end of the constructor.
QWidget* MainWindow::BuildIndicators()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("IndicatorPanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(15, 2, 0, 0);
    row->setSpacing(0);
    generatorIndicator_ = new StatusIndicator(panel);
    generatorIndicator_->setObjectName(QStringLiteral("GeneratorIsRunningIndicator"));
    generatorIndicator_->SetText(QStringLiteral("Generator is running"));
    generatorIndicator_->SetSize(15);
    savedIndicator_ = new StatusIndicator(panel);
    savedIndicator_->setObjectName(QStringLiteral("ChangesAreSavedIndicator"));
    savedIndicator_->SetText(QStringLiteral("Changes are saved"));
    savedIndicator_->SetSize(15);
    themeSwitch_ = new ThemeSwitch(panel);
    themeSwitch_->setObjectName(QStringLiteral("ThemeSwitch"));
    themeSwitch_->setToolTip(QStringLiteral("Toggle Theme"));
    // toggled fires for setChecked as well as for a click, so code that sets the switch from the
    // view model has to block the signal if it must not write back.
    connect(themeSwitch_, &QAbstractButton::toggled, this, [this](bool dark) { viewModel_.SetIsDarkTheme(dark); });
    row->addWidget(generatorIndicator_);
    row->addSpacing(15);
    row->addWidget(savedIndicator_);
    row->addSpacing(15);
    row->addWidget(themeSwitch_);
    return panel;
}

// Stacks the framed studies list, which takes all the spare height, on the activity bar of fixed
// height. The list gets its workspace only in OnWorkspaceChanged.
QWidget* MainWindow::BuildListColumn()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* border = new QFrame(column);
    border->setObjectName(QStringLiteral("StudiesListBorder"));
    StyleClass::Set(border, QStringLiteral("containerBorder"));
    auto* inside = new QVBoxLayout(border);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->setSpacing(0);
    auto* header = new QFrame(border);
    header->setObjectName(QStringLiteral("StudiesListHeaderBorder"));
    StyleClass::Set(header, QStringLiteral("headerBorder"));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(8, 4, 4, 4);
    auto* title = new QLabel(QStringLiteral("Studies"), header);
    StyleClass::Set(title, QStringLiteral("studiesListBoxHeader"));
    headerRow->addWidget(title);
    inside->addWidget(header);
    studiesList_ = new StudiesListView(border);
    inside->addWidget(studiesList_, 1);
    layout->addWidget(border, 1);

    // The activity bar: the current activity and a ring that turns while one is under way.
    auto* activity = new QFrame(column);
    activity->setObjectName(QStringLiteral("ActivityBar"));
    activity->setFixedHeight(26);
    activity->setFrameShape(QFrame::StyledPanel);
    // The bar only informs: mouse events pass through it and its children to what lies beneath.
    activity->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* activityRow = new QHBoxLayout(activity);
    activityRow->setContentsMargins(5, 1, 5, 1);
    activityText_ = new CrossFadeLabel(ActivityFadeMs, activity);
    activityText_->setObjectName(QStringLiteral("ActivityText"));
    activityText_->SetAlignment(Qt::AlignCenter);
    // The font is set on the cross-fading widget, and both of its labels inherit it, so the text
    // keeps its size whichever label shows.
    QFont font = activityText_->font();
    font.setPixelSize(12);
    activityText_->setFont(font);
    activityRing_ = new BusyRing(activity);
    activityRing_->setObjectName(QStringLiteral("ActivityRing"));
    activityRing_->setFixedSize(16, 16);
    activityRing_->SetColor(QColor(0x00, 0x80, 0x00));
    activityRow->addWidget(activityText_, 1);
    activityRow->addWidget(activityRing_);
    layout->addSpacing(7);
    layout->addWidget(activity);
    return column;
}

// Runs at every change of workspace and once from the constructor. The old workspace is let go
// first, then the controls are bound again, then the new workspace is connected and its present
// state shown. A null workspace is a valid state throughout.
void MainWindow::OnWorkspaceChanged()
{
    // Must happen before workspace_ is replaced, or the old workspace would go on updating the
    // title and lamps. It cuts only the connections to this window.
    if (workspace_ != nullptr)
        disconnect(workspace_, nullptr, this, nullptr);
    workspace_ = viewModel_.WorkspaceViewModel();
    // Runs every stored lookup again, and without a workspace the study lookups give null. The
    // new-workspace button is among these controls, so its binding with the lock condition has to
    // come after the loop, which would otherwise replace it.
    for (auto& [control, lookup] : bindings_) {
        // The control may have been destroyed since it was registered; its entry stays in the list
        // and is passed over.
        if (control == nullptr)
            continue;
        QObject* target = control.data();
        if (auto* action = qobject_cast<QAction*>(target))
            CommandBinding::Bind(action, lookup());
        else if (auto* button = qobject_cast<QAbstractButton*>(target))
            CommandBinding::Bind(button, lookup());
    }
    // The new-workspace button waits for the workspace to be unlocked as well as for its command.
    CommandBinding::Bind(newWorkspaceButton_, viewModel_.NewWorkspaceCmd(), {},
                         [this] { return workspace_ == nullptr || !workspace_->IsLocked(); });
    studiesList_->SetWorkspace(workspace_);
    contentArea_->SetWorkspace(workspace_);
    if (workspace_ != nullptr) {
        connect(workspace_, &WorkspaceViewModel::NameChanged, this, &MainWindow::UpdateTitle);
        connect(workspace_, &WorkspaceViewModel::IsDirtyChanged, this, &MainWindow::UpdateIndicators);
        connect(workspace_, &WorkspaceViewModel::IsAnyStudyRunningChanged, this, &MainWindow::UpdateIndicators);
        // The lock is not part of the command, so its change has to refresh the button by hand.
        // The recent files follow the same rule, as opening one would also replace the workspace.
        connect(workspace_, &WorkspaceViewModel::IsLockedChanged, this, [this] {
            CommandBinding::Refresh(newWorkspaceButton_);
            recentFilesMenu_->setEnabled(workspace_ == nullptr || !workspace_->IsLocked());
        });
    }
    // Sets the state the workspace already has, since IsLockedChanged reports later changes only.
    // Without a workspace the menu is enabled.
    recentFilesMenu_->setEnabled(workspace_ == nullptr || !workspace_->IsLocked());
    UpdateTitle();
    UpdateIndicators();
}

// Empties and refills the submenu when the list changes and each time the menu is about to open,
// because the width the paths are cut to depends on the screen. These actions are bound directly
// and not through Bind, so the stored bindings do not pile up with each rebuild.
void MainWindow::RebuildRecentFiles()
{
    recentFilesMenu_->clear();
    const QFontMetrics metrics = recentFilesMenu_->fontMetrics();
    const int width = RecentFileHeader::Width(metrics, screen());
    for (const FilePathItem& item : viewModel_.RecentFilesManager().RecentFilePaths()) {
        // The path is cut to the width first and its ampersands are doubled afterwards, so the
        // doubling neither counts as width nor gets cut in half: "R&D" becomes "R&&D", which the
        // menu draws as "R&D".
        QString header = RecentFileHeader::Text(item.FilePath(), metrics, width);
        header.replace(QLatin1Char('&'), QStringLiteral("&&"));  // a path shows as it is written
        QAction* action = recentFilesMenu_->addAction(header);
        // A path no file could have (a stored text of megabytes) is shown cut, and broken so
        // that the tooltip stays on the screen.
        action->setToolTip(ShownText::IsWhole(item.FilePath(), RecentFileHeader::LongestPath)
                               ? item.FilePath()
                               : ShownText::Breakable(ShownText::Bounded(item.FilePath())));
        // A file named "About …" or "Quit …" stays in the list.
        action->setMenuRole(QAction::NoRole);
        // The lambda keeps its own copy of the path, because the list item may be gone by the time
        // the entry is chosen. The full path is passed to the command, not the cut header.
        const QString path = item.FilePath();
        CommandBinding::Bind(action, viewModel_.OpenRecentFileCmd(), [path] { return QVariant(path); });
    }
}

void MainWindow::UpdateTitle()
{
    // A title of megabytes is more than the display server takes.
    setWindowTitle(
        QStringLiteral("Orbalt - %1").arg(workspace_ != nullptr ? ShownText::Bounded(workspace_->Name()) : QString()));
}

// Without a workspace nothing is running and nothing is unsaved, so the first lamp is off and the
// second is on.
void MainWindow::UpdateIndicators()
{
    generatorIndicator_->SetStatus(workspace_ != nullptr && workspace_->IsAnyStudyRunning());
    savedIndicator_->SetStatus(workspace_ == nullptr || !workspace_->IsDirty());
}

bool MainWindow::IsNarrow() const
{
    return width() < NarrowWidth;
}

// The "narrow" style class on the window doubles as the remembered state. Nothing happens until
// the width crosses the limit, so a drag of the window's edge does not start the fades again at
// every resize event.
void MainWindow::UpdateNarrow()
{
    const bool narrow = IsNarrow();
    if (StyleClass::Has(this, QStringLiteral("narrow")) == narrow)
        return;
    if (narrow)
        StyleClass::Add(this, QStringLiteral("narrow"));
    else
        StyleClass::Remove(this, QStringLiteral("narrow"));
    FadeLamp(generatorIndicator_, !narrow);
    FadeLamp(savedIndicator_, !narrow);
}

// Fades a lamp in or out, each with its own duration. Fading in, the lamp must be made visible
// first, as a hidden widget would show nothing of the fade; fading out, it is hidden only at the
// end, so the row does not jump at the start.
void MainWindow::FadeLamp(StatusIndicator* lamp, bool shown)
{
    OpacityFader* fader = OpacityFader::Of(lamp);
    if (shown) {
        lamp->SetVisible(true);
        fader->SetDuration(LampFadeInMs);
        fader->FadeTo(1.0);
        return;
    }
    fader->SetDuration(LampFadeOutMs);
    fader->FadeTo(0.0);
    // Faded out, the lamp gives up its place; a fade back in before then keeps it.
    connect(fader, &OpacityFader::FadeFinished, lamp, [lamp, fader] {
        if (fader->TargetOpacity() == 0.0)
            lamp->SetVisible(false);
    }, Qt::SingleShotConnection);
}

void MainWindow::UpdateWindowIcon()
{
    setWindowIcon(IconHelper::CreateWindowIconFromStreamGeometry(QStringLiteral("AppIconGeometry"), 0));
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    UpdateNarrow();
}

// Places the window at its first showing only; later showings keep the place and size it has by
// then. The minimum size is lowered first, because resize cannot go below it and a small screen
// would otherwise be overrun.
void MainWindow::showEvent(QShowEvent* event)
{
    YieldToScreen();
    if (!placed_) {
        placed_ = true;
        // A window nobody sized opens at its smallest size, which a small screen may not hold.
        if (!testAttribute(Qt::WA_Resized)) {
            resize(size().boundedTo(WindowPlacement::Room(*this)));
            fitWithFrame_ = true;
        }
        WindowPlacement::CenterOnScreen(*this);
    }
    QMainWindow::showEvent(event);
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Another screen, or the frame the window manager has put around the window by now.
    if (!isVisible())
        return;
    YieldToScreen();
    // The frame is known only once the window is shown: a window that opened as wide or as
    // high as the screen is fitted again with its frame, once.
    if (fitWithFrame_ && frameGeometry().size() != size()) {
        // Cleared before the resize and the centring, which can move the window and bring control
        // back into this handler. A maximized or full-screen window uses up the one attempt
        // without being resized.
        fitWithFrame_ = false;
        const QSize room = WindowPlacement::Room(*this);
        if (!isMaximized() && !isFullScreen() && (width() > room.width() || height() > room.height())) {
            resize(size().boundedTo(room));
            WindowPlacement::CenterOnScreen(*this);
        }
    }
}

// Takes the smaller of the usual minimum and the screen's room, separately for width and height.
// Since it starts from the constants and not from the present minimum, the full minimum returns
// when the window moves to a larger screen. The comparison avoids setting an unchanged minimum at
// every move.
void MainWindow::YieldToScreen()
{
    // On a screen whose free area is smaller than the window's smallest size the window
    // yields to the screen, so that every command stays in reach: the study area gives up
    // the width, the settings and the run bar's commands keep theirs.
    const QSize minimum = QSize(MinimumWidth, MinimumHeight).boundedTo(WindowPlacement::Room(*this));
    if (minimumSize() != minimum)
        setMinimumSize(minimum);
}

// The first close is ignored and turned into a request. When CloseRequested comes, closeAllowed_
// is set and a second close is queued, which is accepted here.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (closeAllowed_) {
        event->accept();
        return;
    }
    // Every close goes through the exit flow, which closes the window on CloseRequested (or,
    // while a save keeps it from running, through the offer to close without that save).
    event->ignore();
    viewModel_.RequestClose();
}

// Sizes the window for a target given in physical pixels, while resize takes logical ones. For
// 1920 by 1080 the allowance leaves 1918 by 1041; at a scale of 1.5 that gives 1279 by 694 after
// rounding.
void MainWindow::SetClientResolution(double width, double height)
{
    if (isMaximized())
        showNormal();
    // The native window exists only once it has been created, so before that the widget's own
    // ratio is used.
    const double scale = windowHandle() != nullptr ? windowHandle()->devicePixelRatio() : devicePixelRatioF();
    // The client area is what resize sets; the allowance keeps the frame of the target inside it.
    resize(static_cast<int>(std::lround((width - 2) / scale)), static_cast<int>(std::lround((height - 39) / scale)));
}

}  // namespace orbalt
