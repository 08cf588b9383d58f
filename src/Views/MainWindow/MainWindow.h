#pragma once

// How to use
// ----------
// The application's one main window over the main view model; the composition root makes it
// once and shows it:
//
//     windows.CreateMainWindow = [](MainViewModel& viewModel) { return std::make_unique<MainWindow>(viewModel); };
//     mainWindow->SetFormFactory(forms);   // the study forms of the event-generating kinds
//
// Every menu entry and toolbar button runs a command of the main view model or of its open
// workspace and is enabled exactly while that command can execute; a new or opened workspace
// rebinds them all. Closing the window by any road runs the exit flow of the main view model
// (refused silently while the workspace is locked or a study is busy; it asks about unsaved
// changes); the window closes for real only on CloseRequested.

#include <functional>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "Views/MainWindow/CrossFadeLabel.h"
#include "workspace/WorkspaceViewModel.h"

class QAbstractButton;
class QLabel;
class QMenu;
class QToolButton;

namespace orbalt {

class BusyRing;
class ICommand;
class MainViewModel;
class StatusIndicator;
class StudiesListView;
class StudyContentArea;
class ThemeSwitch;

class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    // The smallest size on a screen that holds it; a smaller screen's free area is the
    // smallest size there.
    static constexpr int MinimumWidth = 1200;
    static constexpr int MinimumHeight = 600;
    // Narrower than this, the window hides its two lamps: they fade out in 0.1 s, and back
    // in over 0.4 s once the window is wide enough again.
    static constexpr int NarrowWidth = 1247;
    static constexpr int LampFadeOutMs = 100;
    static constexpr int LampFadeInMs = 400;
    // Each new activity text cross-fades over the one before.
    static constexpr int ActivityFadeMs = 100;
    // "Open", "Save", "Save As" and "Exit" are set at this size.
    static constexpr int SmallMenuFontPixels = 12;

    explicit MainWindow(MainViewModel& viewModel, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainViewModel& ViewModel() const { return viewModel_; }
    StudiesListView* StudiesList() const { return studiesList_; }
    StudyContentArea* ContentArea() const { return contentArea_; }
    StatusIndicator* GeneratorIndicator() const { return generatorIndicator_; }
    StatusIndicator* SavedIndicator() const { return savedIndicator_; }
    ThemeSwitch* ThemeToggle() const { return themeSwitch_; }
    CrossFadeLabel* ActivityText() const { return activityText_; }
    BusyRing* ActivityRing() const { return activityRing_; }
    QMenu* RecentFilesMenu() const { return recentFilesMenu_; }
    bool IsNarrow() const;

    // Sets the window's client area to a size in device pixels, less the frame allowance of 2
    // by 39 (1920 by 1080 for a screenshot). For the developer's tools only: no key of the
    // window calls it, since a key that moves or resizes a window is one a user hits by chance
    // (Shift+W is a capital W typed with the focus off a text box).
    void SetClientResolution(double width, double height);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The first showing centres the window on the screen.
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    using Lookup = std::function<ICommand*()>;

    void BuildMenus();
    QMenu* AddMenu(const QString& header);
    QWidget* BuildToolbar();
    QWidget* BuildIndicators();
    QWidget* BuildListColumn();
    void Bind(QObject* control, Lookup lookup);
    void BindShortcut(const QKeySequence& keys, Lookup lookup);
    void OnWorkspaceChanged();
    void RebuildRecentFiles();
    void UpdateTitle();
    void UpdateIndicators();
    void UpdateNarrow();
    void FadeLamp(StatusIndicator* lamp, bool shown);
    void UpdateWindowIcon();
    // The smallest size, no larger than the free area of the window's screen.
    void YieldToScreen();
    // A study just made from a menu or the toolbar: the keyboard goes to its form's first
    // input. Queued: the command that makes the study may be bound after this slot.
    void FocusNewStudy();

    MainViewModel& viewModel_;
    QPointer<WorkspaceViewModel> workspace_;
    // Every control bound to a command, with where to find its command now.
    std::vector<std::pair<QPointer<QObject>, Lookup>> bindings_;
    StudiesListView* studiesList_ = nullptr;
    StudyContentArea* contentArea_ = nullptr;
    StatusIndicator* generatorIndicator_ = nullptr;
    StatusIndicator* savedIndicator_ = nullptr;
    ThemeSwitch* themeSwitch_ = nullptr;
    CrossFadeLabel* activityText_ = nullptr;
    BusyRing* activityRing_ = nullptr;
    QMenu* recentFilesMenu_ = nullptr;
    QAbstractButton* newWorkspaceButton_ = nullptr;
    bool closeAllowed_ = false;
    bool placed_ = false;
    bool fitWithFrame_ = false;
};

}  // namespace orbalt
