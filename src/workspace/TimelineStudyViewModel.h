#pragma once

// How to use
// ----------
// The timeline study: merges the events of chosen event-generating studies of the workspace
// into one list ordered by the events' instants, and keeps it in step with them (a source
// that runs again or clears its events reloads a loaded timeline; a deleted source is
// dropped). It shows the sources' own event objects, never copies.
//
// A form binds the "Generator Studies" list to SelectableStudies() (ticks, or the
// select/deselect commands with the selected rows as a QList<int>), the two-column grid to
// Events() ("DateTime", "EventDescription"), and the Load, Export and Unlock buttons to their
// commands. The workspace links it with SetWorkspace (the catalogue and the document reader
// do), after which a timeline with sources merges at once.
//
// Merges: the sources' lists are taken on the UI thread, merged and sorted (stably, by UTC
// instant) on a worker; a merge started later always wins over one still running.

#include <memory>
#include <vector>

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QPointer>

#include "models/TimelineStudy.h"
#include "services/Mvvm/HandedFuture.h"
#include "workspace/SelectableStudyList.h"
#include "workspace/StudyWorkspaceBase.h"
#include "viewmodels/EventsTableModel.h"
#include "viewmodels/IEventStudyViewModel.h"
#include "viewmodels/StudyServices.h"
#include "viewmodels/StudyViewModel.h"

namespace orbalt {

class AsyncRelayCommand;
class GeneratorStudyViewModel;
class RelayCommand;

class TimelineStudyViewModel final : public StudyViewModel, public IEventStudyViewModel {
    Q_OBJECT
    Q_PROPERTY(bool IsLoaded READ IsLoaded NOTIFY IsLoadedChanged)

public:
    explicit TimelineStudyViewModel(std::shared_ptr<orbalt::TimelineStudy> timelineStudy,
                                    StudyServices services = StudyServices::Current(), QObject* parent = nullptr);
    ~TimelineStudyViewModel() override;

    orbalt::TimelineStudy& TimelineStudy() const { return *timelineStudy_; }
    StudyWorkspaceBase* Workspace() const { return workspace_; }
    void SetWorkspace(StudyWorkspaceBase* workspace);

    SelectableStudyList* SelectableStudies() const { return selectableStudies_; }
    // What the timeline needs before it can load: a source study; empty once it has one.
    QString SourcesNeed() const;
    EventsTableModel* Events() const override { return events_; }
    void ClearEvents() override;
    bool IsLoaded() const { return isLoaded_; }
    const std::shared_ptr<const Event>& SelectedEvent() const { return selectedEvent_; }
    void SetSelectedEvent(std::shared_ptr<const Event> event);

    // Merges the selected sources' events into Events() and locks the timeline.
    QCoro::Task<> MergeAsync();
    // The merge of these lists as the timeline orders it: by UTC instant, equal instants in
    // the order of the lists.
    static EventList MergeLists(const std::vector<EventList>& sources);
    static HandedFuture<EventList> MergeInBackground(std::vector<EventList> sources);

    AsyncRelayCommand* LoadEventsCmd() const { return loadEventsCmd_; }
    RelayCommand* UnlockStudyCmd() const { return unlockStudyCmd_; }
    RelayCommand* SelectStudiesCmd() const { return selectStudiesCmd_; }
    RelayCommand* DeselectStudiesCmd() const { return deselectStudiesCmd_; }
    AsyncRelayCommand* CopyEventDateCmd() const { return copyEventDateCmd_; }
    AsyncRelayCommand* CopyEventDateTimeCmd() const { return copyEventDateTimeCmd_; }
    AsyncRelayCommand* CopyEventDescriptionsCmd() const { return copyEventDescriptionsCmd_; }
    AsyncRelayCommand* ExportEventsToCsvCmd() const { return exportEventsToCsvCmd_; }

    void Dispose();

signals:
    void IsLoadedChanged();
    void SelectedEventChanged();

private:
    void SetIsLoaded(bool value) { SetProperty(isLoaded_, value, &TimelineStudyViewModel::IsLoadedChanged, "IsLoaded"); }
    std::vector<GeneratorStudyViewModel*> GeneratorStudies() const;
    GeneratorStudyViewModel* FindStudy(const QUuid& id) const;
    bool IsSource(const QUuid& id) const;
    void RebuildSourceList();
    void HookSource(GeneratorStudyViewModel* study);
    void UnhookSource(GeneratorStudyViewModel* study);
    void OnSelectionChanged(int row);
    void OnSourceEventsChanged();
    void OnStudyDeleted(const QUuid& studyId);
    void StartMerge();
    QCoro::Task<> MergeReportingErrors();
    void OnOwnPropertyChanged(const QString& propertyName);
    QCoro::Task<> ExecuteLoadEventsCmd();
    QCoro::Task<> ExecuteExportEventsToCsvCmd();
    // The list as it is now, to the file; the study is not touched once the write is under way.
    QCoro::Task<> WriteTimeline(QString path);
    QCoro::Task<> CopyEventText(QVariant parameter, bool withTime);
    QCoro::Task<> ExecuteCopyEventDescriptionsCmd(QVariant parameter);
    void SetSelected(const QVariant& rows, bool selected);

    std::shared_ptr<orbalt::TimelineStudy> timelineStudy_;
    StudyServices services_;
    QPointer<StudyWorkspaceBase> workspace_;
    SelectableStudyList* selectableStudies_ = nullptr;
    EventsTableModel* events_ = nullptr;
    std::shared_ptr<const Event> selectedEvent_;
    bool isLoaded_ = false;
    int mergeGeneration_ = 0;
    bool disposed_ = false;

    AsyncRelayCommand* loadEventsCmd_ = nullptr;
    RelayCommand* unlockStudyCmd_ = nullptr;
    RelayCommand* selectStudiesCmd_ = nullptr;
    RelayCommand* deselectStudiesCmd_ = nullptr;
    AsyncRelayCommand* copyEventDateCmd_ = nullptr;
    AsyncRelayCommand* copyEventDateTimeCmd_ = nullptr;
    AsyncRelayCommand* copyEventDescriptionsCmd_ = nullptr;
    AsyncRelayCommand* exportEventsToCsvCmd_ = nullptr;
};

}  // namespace orbalt
