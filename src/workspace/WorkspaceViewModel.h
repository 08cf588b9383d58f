#pragma once

// How to use
// ----------
// The open workspace: its name, its default settings, its studies in display order, the
// selected study, and the flags the main window and the main view model act on: IsDirty
// (something unsaved), IsLocked (a save or load in progress), IsAnyStudyRunning and
// IsAnyStudyCompiling. The repository makes it (new or read from a document); the main view
// model holds it and disposes it when it is replaced.
//
// The main window binds:
//   - the studies list to StudyViewModels() (a Qt list model; the "item" role gives the study
//     object; a drag within the list calls StudyViewModels().Move(from, to), which marks the
//     workspace dirty) and its selection to SelectedStudyViewModel / SetSelectedStudyViewModel;
//   - the new-study menu items and toolbar buttons to NewStudyCmd(commandName) for the 42
//     names of NewStudyCommandManager::Kinds() and "NewTimelineStudyCmd";
//   - Copy and Delete to CopyStudyCmd and DeleteStudyCmd.
// CommandStatesChanged asks the main view model to re-evaluate its workspace commands.
//
// Every study's IsDirty turning true makes the workspace dirty, whether the study is selected
// or not (a run that finishes in the background, a timeline that loses a source). IsDirty tells
// only of what closing would lose: a study added and deleted again before a save, or a study
// moved back to its place, leaves the workspace as it was.

#include <memory>
#include <vector>

#include <QCoro/QCoroTask>
#include <QHash>
#include <QSet>
#include <QString>
#include <QUuid>

#include "services/Collections/ObservableCollection.h"
#include "workspace/StudyWorkspaceBase.h"
#include "workspace/WorkspaceServices.h"

namespace orbalt {

class AsyncRelayCommand;
class ICommand;
class NewStudyCommandManager;
class StudyViewModel;

class WorkspaceViewModel final : public StudyWorkspaceBase {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(bool IsDirty READ IsDirty WRITE SetIsDirty NOTIFY IsDirtyChanged)
    Q_PROPERTY(bool IsLocked READ IsLocked WRITE SetIsLocked NOTIFY IsLockedChanged)
    Q_PROPERTY(bool IsAnyStudyRunning READ IsAnyStudyRunning NOTIFY IsAnyStudyRunningChanged)
    Q_PROPERTY(bool IsAnyStudyCompiling READ IsAnyStudyCompiling NOTIFY IsAnyStudyCompilingChanged)
    Q_PROPERTY(bool IsSelectedStudyParametersDefined READ IsSelectedStudyParametersDefined NOTIFY
                   IsSelectedStudyParametersDefinedChanged)

public:
    using StudyList = ObservableCollection<std::shared_ptr<StudyViewModel>>;

    // The name of a workspace that was never saved.
    static QString NewWorkspaceName() { return QStringLiteral("New workspace"); }

    // A workspace holding the given studies (none for a new workspace): not dirty, not locked,
    // nothing selected.
    WorkspaceViewModel(QString name, orbalt::DefaultSettingsModel defaultSettingsModel,
                       std::vector<std::unique_ptr<StudyViewModel>> studies, WorkspaceServices services,
                       QObject* parent = nullptr);
    ~WorkspaceViewModel() override;

    const QString& Name() const { return name_; }
    // A new name is not an unsaved change: the name follows the file it is saved to.
    void SetName(const QString& name) { SetProperty(name_, name, &WorkspaceViewModel::NameChanged, "Name"); }

    orbalt::DefaultSettingsModel& DefaultSettingsModel() { return defaultSettingsModel_; }
    const orbalt::DefaultSettingsModel& DefaultSettingsModel() const { return defaultSettingsModel_; }

    StudyList& StudyViewModels() { return *studyViewModels_; }
    StudyViewModel* SelectedStudyViewModel() const { return selected_; }
    // A study of this workspace, or null for no selection.
    void SetSelectedStudyViewModel(StudyViewModel* study);

    bool IsDirty() const { return isDirty_; }
    // A change the studies do not show (the workspace's own defaults), unsaved until the next
    // save; false takes it back.
    void SetIsDirty(bool value);
    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool value);
    bool IsAnyStudyRunning() const { return !running_.isEmpty(); }
    bool IsAnyStudyCompiling() const { return !compiling_.isEmpty(); }
    bool IsSelectedStudyParametersDefined() const;

    // After a successful save: every study and the workspace are clean.
    void ResetIsDirty();

    // The new-study command of that name ("NewSignIngressesStudyCmd", ..., "NewTimelineStudyCmd"),
    // or null for a name that is none of the 43.
    ICommand* NewStudyCmd(const QString& commandName) const;
    AsyncRelayCommand* CopyStudyCmd() const { return copyStudyCmd_; }
    AsyncRelayCommand* DeleteStudyCmd() const { return deleteStudyCmd_; }

    // The bodies of the copy and delete commands.
    QCoro::Task<> ExecuteCopyStudyCmd();
    QCoro::Task<> ExecuteDeleteStudyCmd();

    // Unhooks and disposes every study and disables every command; safe to call twice.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

    // StudyWorkspaceBase: what the catalogue and the timeline use.
    const orbalt::DefaultSettingsModel& DefaultSettings() const override { return defaultSettingsModel_; }
    bool IsWorkspaceLocked() const override { return isLocked_; }
    std::vector<StudyViewModel*> Studies() const override;
    void AddStudy(std::unique_ptr<StudyViewModel> study) override;

    const WorkspaceServices& Services() const { return services_; }

signals:
    void NameChanged();
    void IsDirtyChanged();
    void IsLockedChanged();
    void IsAnyStudyRunningChanged();
    void IsAnyStudyCompilingChanged();
    void IsSelectedStudyParametersDefinedChanged();
    void SelectedStudyViewModelChanged();
    // The state the workspace commands depend on changed (lock, selection, a study starting or
    // stopping its run or its filter compilation).
    void CommandStatesChanged();

private:
    void CreateCommands();
    bool CanExecuteStudyCommand() const;
    // Hooks the studies new in the list and unhooks those gone from it.
    void OnStudyViewModelsChanged(ObservableListModel::Action action);
    void Hook(StudyViewModel* study);
    void Unhook(StudyViewModel* study);
    void OnSelectedStudyPropertyChanged(const QString& propertyName);
    void OnStudyBusyChanged(QObject* study, QSet<QObject*>& busy, bool isBusy, bool running);
    void RefreshCommands();
    std::shared_ptr<StudyViewModel> SharedOf(StudyViewModel* study) const;
    // IsDirty anew: a change of its own, a study with unsaved changes, or studies other than
    // (or in another order than) those the workspace held when it was read or last saved.
    void UpdateIsDirty();
    std::vector<QUuid> StudyIds() const;

    QString name_;
    orbalt::DefaultSettingsModel defaultSettingsModel_;
    WorkspaceServices services_;
    StudyList* studyViewModels_ = nullptr;
    StudyViewModel* selected_ = nullptr;
    bool isDirty_ = false;
    bool otherChanges_ = false;
    std::vector<QUuid> savedStudies_;
    bool isLocked_ = false;
    bool disposed_ = false;
    // The studies hooked, and those now running or compiling their filter.
    QSet<StudyViewModel*> hooked_;
    QSet<QObject*> running_;
    QSet<QObject*> compiling_;

    std::unique_ptr<NewStudyCommandManager> catalogue_;
    QHash<QString, ICommand*> newStudyCommands_;
    AsyncRelayCommand* copyStudyCmd_ = nullptr;
    AsyncRelayCommand* deleteStudyCmd_ = nullptr;
};

}  // namespace orbalt
