/*
 * Merges the events of the ticked studies into one list ordered by time, and offers commands to
 * load, unlock, copy and export it. The ids in the timeline's model decide which studies are
 * sources; the ticks mirror them, and a tick change is carried back to them. SetWorkspace must
 * link the timeline before it can merge. Merges run on a worker from lists collected beforehand,
 * and a generation counter lets a newer merge, a clear or Dispose make a running one drop its
 * result. Changes to IsLocked, IsLoaded and IsParametersDefined refresh the commands that depend
 * on them.
 */
#include "workspace/TimelineStudyViewModel.h"

#include <algorithm>
#include <stdexcept>

#include <QCoro/QCoroFuture>

#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"
#include "services/Mvvm/RelayCommand.h"
#include "workspace/StudyWorkspaceBase.h"
#include "viewmodels/EventGeneratorStudyViewModel.h"
#include "viewmodels/EventMemoryRelease.h"
#include "viewmodels/EventTexts.h"
#include "viewmodels/StudyExport.h"

namespace orbalt {

namespace {

// A parameter that is not a row list counts as no rows, which also keeps the select and deselect
// commands disabled.
QList<int> RowsOf(const QVariant& parameter)
{
    return parameter.canConvert<QList<int>>() ? parameter.value<QList<int>>() : QList<int>();
}

}  // namespace

// The base is built first and copies the pointer; only then does the member initialiser move it.
// The list, the table and the commands are children of this object, which deletes them.
TimelineStudyViewModel::TimelineStudyViewModel(std::shared_ptr<orbalt::TimelineStudy> timelineStudy,
                                               StudyServices services, QObject* parent)
    : StudyViewModel(timelineStudy, parent), timelineStudy_(std::move(timelineStudy)), services_(std::move(services))
{
    selectableStudies_ = new SelectableStudyList(this);
    events_ = new EventsTableModel(this);
    events_->SetColumns({{QStringLiteral("DateTime"), QStringLiteral("Date Time")},
                         {QStringLiteral("EventDescription"), QStringLiteral("Event")}});

    // Loading needs at least one source and an unlocked timeline. MergeAsync sets the lock, so the
    // command goes off as soon as a merge starts.
    loadEventsCmd_ = new AsyncRelayCommand([this] { return ExecuteLoadEventsCmd(); },
                                           [this] { return IsParametersDefined() && !IsLocked(); }, this);
    unlockStudyCmd_ = new RelayCommand(
        [this] {
            // The ticks and source ids stay, so the same sources can be loaded again once the lock
            // is off.
            events_->Clear();
            SetIsLoaded(false);
            SetIsLocked(false);
            services_.Idle(QStringLiteral("Study Unlocked"));
        },
        [this] { return IsLocked(); }, this);
    // The source list is locked with the timeline.
    selectStudiesCmd_ = new RelayCommand([this](const QVariant& rows) { SetSelected(rows, true); },
                                         [this](const QVariant& rows) { return !IsLocked() && !RowsOf(rows).isEmpty(); },
                                         this);
    deselectStudiesCmd_ = new RelayCommand(
        [this](const QVariant& rows) { SetSelected(rows, false); },
        [this](const QVariant& rows) { return !IsLocked() && !RowsOf(rows).isEmpty(); }, this);
    copyEventDateCmd_ = new AsyncRelayCommand(
        [this](const QVariant& event) { return CopyEventText(event, false); },
        [](const QVariant& event) { return event.value<std::shared_ptr<const Event>>() != nullptr; }, this);
    copyEventDateTimeCmd_ = new AsyncRelayCommand(
        [this](const QVariant& event) { return CopyEventText(event, true); },
        [](const QVariant& event) { return event.value<std::shared_ptr<const Event>>() != nullptr; }, this);
    copyEventDescriptionsCmd_ = new AsyncRelayCommand(
        [this](const QVariant& events) { return ExecuteCopyEventDescriptionsCmd(events); },
        [](const QVariant& events) { return events.canConvert<EventList>() && !events.value<EventList>().empty(); },
        this);
    exportEventsToCsvCmd_ = new AsyncRelayCommand([this] { return ExecuteExportEventsToCsvCmd(); },
                                                  [this] { return isLoaded_; }, this);

    // Connected last, because the handler uses the commands made above.
    connect(this, &ObservableObject::PropertyChanged, this, &TimelineStudyViewModel::OnOwnPropertyChanged);
    connect(selectableStudies_, &SelectableStudyList::SelectionChanged, this,
            &TimelineStudyViewModel::OnSelectionChanged);
}

// Connections go with the object; the workspace's other studies may already be gone, so
// the destructor touches none of them.
TimelineStudyViewModel::~TimelineStudyViewModel() = default;

// The commands' conditions are evaluated afresh only when they are told to, so a condition that
// starts to read another property needs its notification here as well.
void TimelineStudyViewModel::OnOwnPropertyChanged(const QString& propertyName)
{
    if (propertyName == QLatin1String("IsParametersDefined")) {
        loadEventsCmd_->NotifyCanExecuteChanged();
    } else if (propertyName == QLatin1String("IsLoaded")) {
        exportEventsToCsvCmd_->NotifyCanExecuteChanged();
    } else if (propertyName == QLatin1String("IsLocked")) {
        loadEventsCmd_->NotifyCanExecuteChanged();
        unlockStudyCmd_->NotifyCanExecuteChanged();
        selectStudiesCmd_->NotifyCanExecuteChanged();
        deselectStudiesCmd_->NotifyCanExecuteChanged();
        exportEventsToCsvCmd_->NotifyCanExecuteChanged();
    }
}

// Asks the workspace each time, so no study pointer is kept that a removal could leave dangling.
// The studies come in list order; other kinds, this timeline among them, are left out, and without
// a workspace the list is empty.
std::vector<GeneratorStudyViewModel*> TimelineStudyViewModel::GeneratorStudies() const
{
    std::vector<GeneratorStudyViewModel*> studies;
    if (!workspace_)
        return studies;
    for (StudyViewModel* study : workspace_->Studies())
        if (auto* generator = qobject_cast<GeneratorStudyViewModel*>(study))
            studies.push_back(generator);
    return studies;
}

GeneratorStudyViewModel* TimelineStudyViewModel::FindStudy(const QUuid& id) const
{
    for (GeneratorStudyViewModel* study : GeneratorStudies())
        if (study->Id() == id)
            return study;
    return nullptr;
}

bool TimelineStudyViewModel::IsSource(const QUuid& id) const
{
    const auto& ids = timelineStudy_->StudyIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The unique connections make a second hook of the same study harmless: one change of its events
// still calls the slot once.
void TimelineStudyViewModel::HookSource(GeneratorStudyViewModel* study)
{
    connect(study, &GeneratorStudyViewModel::EventsGenerated, this, &TimelineStudyViewModel::OnSourceEventsChanged,
            Qt::UniqueConnection);
    connect(study, &GeneratorStudyViewModel::EventsCleared, this, &TimelineStudyViewModel::OnSourceEventsChanged,
            Qt::UniqueConnection);
}

void TimelineStudyViewModel::UnhookSource(GeneratorStudyViewModel* study)
{
    disconnect(study, &GeneratorStudyViewModel::EventsGenerated, this, &TimelineStudyViewModel::OnSourceEventsChanged);
    disconnect(study, &GeneratorStudyViewModel::EventsCleared, this, &TimelineStudyViewModel::OnSourceEventsChanged);
}

// Links the timeline to a workspace, or unlinks it when given null. A timeline that already has
// sources is merged at once, without waiting for the load command.
void TimelineStudyViewModel::SetWorkspace(StudyWorkspaceBase* workspace)
{
    if (workspace == workspace_)
        return;
    if (workspace_) {
        // The old studies must be unhooked before workspace_ changes, because GeneratorStudies
        // reads them through it.
        disconnect(workspace_, nullptr, this, nullptr);
        for (GeneratorStudyViewModel* study : GeneratorStudies())
            UnhookSource(study);
    }
    workspace_ = workspace;
    if (workspace_) {
        connect(workspace_, &StudyWorkspaceBase::StudyDeleted, this, &TimelineStudyViewModel::OnStudyDeleted);
        connect(workspace_, &StudyWorkspaceBase::StudyViewModelsChanged, this,
                &TimelineStudyViewModel::RebuildSourceList);
        RebuildSourceList();
        for (GeneratorStudyViewModel* study : GeneratorStudies())
            if (IsSource(study->Id()))
                HookSource(study);
    }
    if (IsParametersDefined())
        StartMerge();
}

// Makes the rows anew from the workspace, with ticks taken from the source ids. Since Assign emits
// no SelectionChanged, OnSelectionChanged does not run and a loaded timeline stays loaded.
void TimelineStudyViewModel::RebuildSourceList()
{
    if (!workspace_)
        return;
    std::vector<SelectableStudyList::Item> items;
    for (GeneratorStudyViewModel* study : GeneratorStudies())
        items.push_back({study->Name(), study->Id(), IsSource(study->Id())});
    selectableStudies_->Assign(std::move(items));
    // Judged by the stored ids and not by the ticked rows, so an id whose study is not in the list
    // still counts.
    SetIsParametersDefined(!timelineStudy_->StudyIds.empty());
}

// Each row that really changes comes back through OnSelectionChanged, which updates the ids; rows
// out of range or already at that value are passed over.
void TimelineStudyViewModel::SetSelected(const QVariant& rows, bool selected)
{
    for (int row : RowsOf(rows))
        selectableStudies_->SetSelected(row, selected);
}

// Carries one tick into the stored ids and hooks or unhooks that study. The document becomes dirty
// only when the id list changes, so ticking a study that is already a source leaves it as it was.
void TimelineStudyViewModel::OnSelectionChanged(int row)
{
    const SelectableStudyList::Item& item = selectableStudies_->At(row);
    GeneratorStudyViewModel* study = FindStudy(item.Id);
    if (!study)
        return;
    auto& ids = timelineStudy_->StudyIds;
    if (item.IsSelected) {
        if (!IsSource(item.Id)) {
            ids.push_back(item.Id);
            HookSource(study);
            SetIsDirty(true);
        }
    } else if (std::erase(ids, item.Id) > 0) {
        UnhookSource(study);
        SetIsDirty(true);
    }
    SetIsParametersDefined(!ids.empty());
    // A merged list no longer fits the changed sources, so the timeline goes back to unloaded and
    // open for editing.
    SetIsLoaded(false);
    SetIsLocked(false);
}

// A source that found or cleared its events brings a fresh merge of all sources, but only for a
// loaded timeline; otherwise the next load picks the change up.
void TimelineStudyViewModel::OnSourceEventsChanged()
{
    if (isLoaded_)
        StartMerge();
}

void TimelineStudyViewModel::OnStudyDeleted(const QUuid& studyId)
{
    if (!IsSource(studyId))
        return;
    // The id must go before the rebuild, which reads the ids for both the ticks and
    // IsParametersDefined.
    std::erase(timelineStudy_->StudyIds, studyId);
    SetIsDirty(true);
    RebuildSourceList();
    if (!isLoaded_)
        return;
    if (!timelineStudy_->StudyIds.empty()) {
        StartMerge();
    } else {
        // With no source left there is nothing to merge; the new generation stops a merge still
        // running from filling the table again.
        ++mergeGeneration_;
        events_->Clear();
        SetIsLoaded(false);
    }
}

// Joins the lists and sorts them by UTC instant: an event at 12:00 in a UTC+2 zone happened at
// 10:00 UTC and so comes before one at 11:00 UTC. Nothing is filtered, so an event present in two
// sources appears twice.
EventList TimelineStudyViewModel::MergeLists(const std::vector<EventList>& sources)
{
    EventList merged;
    std::size_t total = 0;
    for (const EventList& source : sources)
        total += source.size();
    merged.reserve(total);
    for (const EventList& source : sources)
        merged.insert(merged.end(), source.begin(), source.end());
    // Events of sources in different zones follow one another as they happened; equal
    // instants keep their sources' order.
    std::stable_sort(merged.begin(), merged.end(), [](const auto& left, const auto& right) {
        return left->DateTimeUtc().JulianDayNbr() < right->DateTimeUtc().JulianDayNbr();
    });
    return merged;
}

// The job owns its lists and touches no member, so it can go on after the timeline is gone.
HandedFuture<EventList> TimelineStudyViewModel::MergeInBackground(std::vector<EventList> sources)
{
    return Background::Run([sources = std::move(sources)] { return MergeLists(sources); });
}

QCoro::Task<> TimelineStudyViewModel::MergeAsync()
{
    // Returning before the lock is set keeps an unlinked timeline editable.
    if (!workspace_)
        co_return;
    // The timeline may be deleted while the merge is awaited; the guarded pointer turns null then,
    // whereas `this` would dangle.
    QPointer<TimelineStudyViewModel> self(this);
    SetIsLocked(true);
    const int generation = ++mergeGeneration_;
    // The sources' lists are taken here, on the UI thread, so the worker sees them as they
    // are now whatever the studies do meanwhile; the events themselves are shared.
    std::vector<EventList> sources;
    // Sources are taken in workspace order, not in the order they were ticked, and that order
    // settles which of two simultaneous events comes first.
    for (GeneratorStudyViewModel* study : GeneratorStudies())
        if (IsSource(study->Id()))
            sources.push_back(study->Events()->Events());
    // The task has a variable of its own, as in the exporter, because temporaries of an awaited
    // expression may not survive the suspension.
    QCoro::Task<EventList> merging = HandedBack::Await(MergeInBackground(std::move(sources)));
    EventList merged = co_await std::move(merging);
    // Only the latest merge may fill the table: if this one started as generation 4 and a source
    // change has since begun 5, its result is dropped. `self` is tested first, since the counter
    // is a member.
    if (!self || generation != mergeGeneration_)
        co_return;
    events_->Assign(std::move(merged));
    SetIsLoaded(true);
}

// QCoro tasks start at once and run on when their handle is destroyed, so letting go of the task
// here does not cancel the merge.
void TimelineStudyViewModel::StartMerge()
{
    [[maybe_unused]] QCoro::Task<> merge = MergeReportingErrors();
}

QCoro::Task<> TimelineStudyViewModel::MergeReportingErrors()
{
    // Nobody awaits a merge started by a source or by linking; its failure still reaches the
    // user.
    try {
        // Awaiting the merge is what brings its exception into this try block.
        QCoro::Task<> merge = MergeAsync();
        co_await std::move(merge);
    } catch (...) {
        ApplicationErrorSink::ReportCurrentException(
            QStringLiteral("The following error occurred while loading the timeline:"));
    }
}

QCoro::Task<> TimelineStudyViewModel::ExecuteLoadEventsCmd()
{
    if (!workspace_)
        co_return;
    QPointer<TimelineStudyViewModel> self(this);
    QCoro::Task<> merge = MergeAsync();
    co_await std::move(merge);
    // services_ is a member, so it may be used only if the timeline outlived the wait.
    if (self)
        services_.Idle(QStringLiteral("Timeline Loaded"));
}

// Raises the generation first, so a merge still under way cannot bring the events back.
void TimelineStudyViewModel::ClearEvents()
{
    ++mergeGeneration_;
    events_->Clear();
    SetIsLoaded(false);
}

// An empty text means that nothing is missing.
QString TimelineStudyViewModel::SourcesNeed() const
{
    return IsParametersDefined() ? QString() : QStringLiteral("Tick at least one study to load the timeline.");
}

void TimelineStudyViewModel::SetSelectedEvent(std::shared_ptr<const Event> event)
{
    // A null selection is ignored while the table has rows, so the last event stays selected; it
    // is accepted once the table is empty.
    if (!event && !events_->IsEmpty())
        return;
    if (event == selectedEvent_)
        return;
    selectedEvent_ = std::move(event);
    RaisePropertyChanged(&TimelineStudyViewModel::SelectedEventChanged, "SelectedEvent");
}

QCoro::Task<> TimelineStudyViewModel::CopyEventText(QVariant parameter, bool withTime)
{
    // The parameter is taken by value, so the coroutine keeps its own copy across the wait. A
    // variant holding no event copies nothing.
    const auto event = parameter.value<std::shared_ptr<const Event>>();
    if (event) {
        const QString text = EventTexts::ShortDate(*event, withTime);
        QCoro::Task<> copied = services_.Clipboard->SetTextAsync(text);
        co_await std::move(copied);
    }
}

QCoro::Task<> TimelineStudyViewModel::ExecuteCopyEventDescriptionsCmd(QVariant parameter)
{
    const QString text = EventTexts::Descriptions(parameter.value<EventList>());
    QCoro::Task<> copied = services_.Clipboard->SetTextAsync(text);
    co_await std::move(copied);
}

// Hands StudyExport the titles, the study's name and the writer to call with a path; the events
// are read when that writer runs, not here.
QCoro::Task<> TimelineStudyViewModel::ExecuteExportEventsToCsvCmd()
{
    return StudyExport::Run(this, services_,
                            {QStringLiteral("Export Timeline Events"), QStringLiteral("Exporting Timeline")}, Name(),
                            [this](QString path) { return WriteTimeline(std::move(path)); });
}

QCoro::Task<> TimelineStudyViewModel::WriteTimeline(QString path)
{
    // Thrown inside a coroutine, so the error reaches whoever awaits the task and not the direct
    // caller.
    if (!services_.ExportTimeline)
        throw std::runtime_error("No events exporter is available.");
    QCoro::Task<> written = services_.ExportTimeline(std::move(path), events_->Events());
    co_await std::move(written);
}

// Lets go of the workspace, its studies and the events ahead of destruction; a second call does
// nothing. The source ids in the model are left alone, as clearing the rows does not go through
// OnSelectionChanged.
void TimelineStudyViewModel::Dispose()
{
    if (disposed_)
        return;
    disposed_ = true;
    // A merge still running finds another generation and leaves the emptied table alone.
    ++mergeGeneration_;
    disconnect(this, &ObservableObject::PropertyChanged, this, &TimelineStudyViewModel::OnOwnPropertyChanged);
    if (workspace_) {
        disconnect(workspace_, nullptr, this, nullptr);
        for (GeneratorStudyViewModel* study : GeneratorStudies())
            UnhookSource(study);
    }
    disconnect(selectableStudies_, nullptr, this, nullptr);
    selectableStudies_->Assign({});
    // The merged list shares the other studies' events: the last of them go with it.
    const int count = events_->Count();
    events_->Clear();
    // The selection is a shared owner too and would keep its event alive; it is dropped without a
    // change signal.
    selectedEvent_.reset();
    EventMemoryRelease::Dropped(static_cast<std::size_t>(count));
}

}  // namespace orbalt
