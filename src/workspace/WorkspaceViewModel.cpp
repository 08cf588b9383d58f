/*
 * Holds the studies of one workspace, the selected one among them, whether anything is unsaved,
 * and the commands that create, copy and delete studies. Changes go through the study list, whose
 * change signal hooks studies that came, unhooks those that left, clears a selection that is gone
 * and works out the dirty state again. Hooked studies report when they start and stop running or
 * compiling; this fills two sets of busy studies and makes the commands ask again whether they may
 * run. Dispose takes all this apart once, and the commands refuse from then on.
 */
#include "workspace/WorkspaceViewModel.h"

#include <algorithm>
#include <utility>

#include <QSignalBlocker>

#include "base/Errors.h"
#include "documents/StudyEntryJson.h"
#include "models/StudyKind.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "viewmodels/KindStudyViewModel.h"
#include "viewmodels/StudyKindTable.h"
#include "workspace/EventsHeldBack.h"
#include "workspace/NewStudyCommandManager.h"
#include "workspace/NoDefaultPresets.h"
#include "workspace/StudyEntryMapper.h"
#include "workspace/StudyWorkspaceBase.h"
#include "workspace/TimelineStudyViewModel.h"
#include "viewmodels/EventGeneratorStudyViewModel.h"
#include "viewmodels/EventMemoryRelease.h"

namespace orbalt {

namespace {

const QString CopyErrorTitle = QStringLiteral("Error Message");

}  // namespace

WorkspaceViewModel::WorkspaceViewModel(QString name, orbalt::DefaultSettingsModel defaultSettingsModel,
                                       std::vector<std::unique_ptr<StudyViewModel>> studies,
                                       WorkspaceServices services, QObject* parent)
    : StudyWorkspaceBase(parent), name_(std::move(name)), defaultSettingsModel_(std::move(defaultSettingsModel)),
      services_(std::move(services))
{
    // Filled in before CreateCommands, which hands the presets to the catalogue: the catalogue
    // gets an object even when the caller gave none.
    if (!services_.DefaultPresets)
        services_.DefaultPresets = std::make_shared<NoDefaultPresets>();
    studyViewModels_ = new StudyList(this);
    std::vector<std::shared_ptr<StudyViewModel>> shared;
    shared.reserve(studies.size());
    for (auto& study : studies) {
        // A null study is refused before the list is filled, so the code below may use the entries
        // without testing them.
        if (!study)
            throw ArgumentNullError("Value cannot be null. (Parameter 'studyViewModels')", "studyViewModels");
        shared.emplace_back(std::move(study));
    }
    studyViewModels_->ResetTo(std::move(shared));
    // The first studies are hooked by hand, because the list's change signal is connected only
    // further down.
    for (const auto& study : *studyViewModels_)
        Hook(study.get());
    // The identifiers, in list order, are what UpdateIsDirty later compares with to see whether
    // studies came, went or moved.
    savedStudies_ = StudyIds();
    connect(studyViewModels_, &ObservableListModel::CollectionChanged, this,
            &WorkspaceViewModel::OnStudyViewModelsChanged);
    CreateCommands();
}

WorkspaceViewModel::~WorkspaceViewModel()
{
    // Nobody hears of a workspace taken apart: its listeners may be going too.
    const QSignalBlocker blocker(this);
    Dispose();
}

void WorkspaceViewModel::CreateCommands()
{
    catalogue_ = std::make_unique<NewStudyCommandManager>(*this, services_.DefaultPresets, services_.Study);
    NewStudyCommandManager* catalogue = catalogue_.get();
    // disposed_ is tested first, so the catalogue is no longer asked once the workspace is
    // disposed.
    auto canCreate = [this, catalogue] { return !disposed_ && catalogue->CanExecuteNewStudyCmd(); };
    for (const StudyKindEntry& kind : NewStudyCommandManager::Kinds()) {
        // The lambda takes a copy of the type name and needs nothing of the loop's entry when the
        // command runs later.
        const QString typeName = kind.TypeName;
        newStudyCommands_.insert(kind.CommandName,
                                 new RelayCommand([catalogue, typeName] { catalogue->CreateStudy(typeName); },
                                                  canCreate, this));
    }
    newStudyCommands_.insert(QString::fromStdString(StudyKind::Timeline().CommandName()),
                             new RelayCommand([catalogue] { catalogue->CreateTimelineStudy(); }, canCreate, this));
    copyStudyCmd_ = new AsyncRelayCommand([this] { return ExecuteCopyStudyCmd(); },
                                          [this] { return CanExecuteStudyCommand(); }, this);
    deleteStudyCmd_ = new AsyncRelayCommand([this] { return ExecuteDeleteStudyCmd(); },
                                            [this] { return CanExecuteStudyCommand(); }, this);
}

// Gives null for a name that no command was made for.
ICommand* WorkspaceViewModel::NewStudyCmd(const QString& commandName) const
{
    return newStudyCommands_.value(commandName, nullptr);
}

// Copy and delete share this test. Only the selected study counts: another study that runs in the
// background does not hold them back.
bool WorkspaceViewModel::CanExecuteStudyCommand() const
{
    if (disposed_ || isLocked_ || selected_ == nullptr)
        return false;
    if (auto* generator = qobject_cast<GeneratorStudyViewModel*>(selected_); generator && generator->IsRunning())
        return false;
    if (auto* filtered = qobject_cast<EventGeneratorStudyViewModel*>(selected_);
        filtered && filtered->IsEventFilterCompiling())
        return false;
    return true;
}

// The pointers are borrowed: each is good only while the list, or someone else, still holds the
// study.
std::vector<StudyViewModel*> WorkspaceViewModel::Studies() const
{
    std::vector<StudyViewModel*> studies;
    studies.reserve(static_cast<std::size_t>(studyViewModels_->size()));
    for (const auto& study : *studyViewModels_)
        studies.push_back(study.get());
    return studies;
}

void WorkspaceViewModel::AddStudy(std::unique_ptr<StudyViewModel> study)
{
    if (!study)
        throw ArgumentNullError("Value cannot be null. (Parameter 'study')", "study");
    // The plain pointer is taken before ownership moves to the list. The study has to be in the
    // list before it is selected, since the setter throws for a study it does not find there.
    StudyViewModel* added = study.get();
    studyViewModels_->Append(std::shared_ptr<StudyViewModel>(std::move(study)));
    SetSelectedStudyViewModel(added);
    UpdateIsDirty();
}

// Finds the owning pointer by address, entry by entry; null when the study is not in the list, and
// for a null argument too.
std::shared_ptr<StudyViewModel> WorkspaceViewModel::SharedOf(StudyViewModel* study) const
{
    for (const auto& entry : *studyViewModels_)
        if (entry.get() == study)
            return entry;
    return nullptr;
}

void WorkspaceViewModel::SetSelectedStudyViewModel(StudyViewModel* study)
{
    if (study == selected_)
        return;
    // Tested before anything changes, so a refused study leaves the old selection and its
    // connection as they were. Null is allowed and means no selection.
    if (study != nullptr && !SharedOf(study))
        throw ArgumentError("The study is not one of the workspace's studies.", "study");
    // The old study has to be alive still, as it is disconnected here; whoever takes a study out
    // of the list keeps a reference until the selection has moved on.
    if (selected_ != nullptr)
        disconnect(selected_, &ObservableObject::PropertyChanged, this,
                   &WorkspaceViewModel::OnSelectedStudyPropertyChanged);
    selected_ = study;
    if (selected_ != nullptr)
        connect(selected_, &ObservableObject::PropertyChanged, this,
                &WorkspaceViewModel::OnSelectedStudyPropertyChanged);
    RaisePropertyChanged(&WorkspaceViewModel::SelectedStudyViewModelChanged, "SelectedStudyViewModel");
    RaisePropertyChanged(&WorkspaceViewModel::IsAnyStudyRunningChanged, "IsAnyStudyRunning");
    RaisePropertyChanged(&WorkspaceViewModel::IsSelectedStudyParametersDefinedChanged,
                         "IsSelectedStudyParametersDefined");
    RefreshCommands();
}

bool WorkspaceViewModel::IsSelectedStudyParametersDefined() const
{
    return selected_ != nullptr && selected_->IsParametersDefined();
}

// The lock is one of the states CanExecuteStudyCommand looks at, so the commands are asked again,
// but only when the value really changed.
void WorkspaceViewModel::SetIsLocked(bool value)
{
    if (SetProperty(isLocked_, value, &WorkspaceViewModel::IsLockedChanged, "IsLocked"))
        RefreshCommands();
}

void WorkspaceViewModel::ResetIsDirty()
{
    // Each flag cleared here may run UpdateIsDirty through the hook while the saved list is still
    // the old one; the call at the end settles the result, also when no study was dirty and only
    // the order had changed.
    for (const auto& study : *studyViewModels_)
        if (study->IsDirty())
            study->SetIsDirty(false);
    savedStudies_ = StudyIds();
    otherChanges_ = false;
    UpdateIsDirty();
}

// Sets only the changes that belong to no study. Passing false leaves the workspace dirty while a
// study is dirty or the list differs from the saved one; ResetIsDirty clears all three.
void WorkspaceViewModel::SetIsDirty(bool value)
{
    otherChanges_ = value;
    UpdateIsDirty();
}

void WorkspaceViewModel::UpdateIsDirty()
{
    const bool studyChanged = std::any_of(studyViewModels_->begin(), studyViewModels_->end(),
                                          [](const std::shared_ptr<StudyViewModel>& study) { return study->IsDirty(); });
    // The identifiers are compared in order. With A, B, C saved, dragging C to the front gives C,
    // A, B and a dirty workspace; dragging it back makes it clean again, if nothing else changed.
    SetProperty(isDirty_, otherChanges_ || studyChanged || StudyIds() != savedStudies_,
                &WorkspaceViewModel::IsDirtyChanged, "IsDirty");
}

std::vector<QUuid> WorkspaceViewModel::StudyIds() const
{
    std::vector<QUuid> ids;
    ids.reserve(static_cast<std::size_t>(studyViewModels_->size()));
    for (const auto& study : *studyViewModels_)
        ids.push_back(study->Id());
    return ids;
}

// Compares the list with hooked_ instead of using the action, so one path serves additions,
// removals, moves and resets. A study that only moved is in both and is not connected a second
// time.
void WorkspaceViewModel::OnStudyViewModelsChanged(ObservableListModel::Action)
{
    QSet<StudyViewModel*> present;
    for (const auto& study : *studyViewModels_) {
        present.insert(study.get());
        if (!hooked_.contains(study.get()))
            Hook(study.get());
    }
    // The loop goes over a copy of the set, because Unhook removes from hooked_ on the way.
    for (StudyViewModel* study : QSet<StudyViewModel*>(hooked_))
        if (!present.contains(study))
            Unhook(study);
    // Unhook leaves selected_ alone, so it is cleared here; otherwise it would go on pointing at a
    // study the list no longer holds.
    if (selected_ != nullptr && !present.contains(selected_))
        SetSelectedStudyViewModel(nullptr);
    // A study added, removed or dragged to another place changes the workspace, unless the
    // list is back to what was saved.
    UpdateIsDirty();
    emit StudyViewModelsChanged();
}

void WorkspaceViewModel::Hook(StudyViewModel* study)
{
    hooked_.insert(study);
    // Any study that becomes dirty makes the workspace dirty, selected or not: a run that ends
    // in the background and a timeline that loses a source are unsaved changes too.
    connect(study, &StudyViewModel::IsDirtyChanged, this, [this] { UpdateIsDirty(); });
    // The casts sort the studies by what they can do: one that does not generate events, such as a
    // timeline, is followed for its dirty state only, and one may pass both casts and report runs
    // and compilations.
    if (auto* generator = qobject_cast<GeneratorStudyViewModel*>(study)) {
        connect(generator, &GeneratorStudyViewModel::EventGenerationStarted, this,
                [this, study] { OnStudyBusyChanged(study, running_, true, true); });
        connect(generator, &GeneratorStudyViewModel::EventGenerationStopped, this,
                [this, study] { OnStudyBusyChanged(study, running_, false, true); });
    }
    if (auto* filtered = qobject_cast<EventGeneratorStudyViewModel*>(study)) {
        connect(filtered, &EventGeneratorStudyViewModel::FilterCompilationStarted, this,
                [this, study] { OnStudyBusyChanged(study, compiling_, true, false); });
        connect(filtered, &EventGeneratorStudyViewModel::FilterCompilationStopped, this,
                [this, study] { OnStudyBusyChanged(study, compiling_, false, false); });
    }
}

void WorkspaceViewModel::Unhook(StudyViewModel* study)
{
    hooked_.remove(study);
    // Drops every connection from the study to this workspace, the one made for the selection
    // included.
    disconnect(study, nullptr, this, nullptr);
    // A study that leaves while busy no longer counts.
    if (running_.remove(study))
        RaisePropertyChanged(&WorkspaceViewModel::IsAnyStudyRunningChanged, "IsAnyStudyRunning");
    if (compiling_.remove(study))
        RaisePropertyChanged(&WorkspaceViewModel::IsAnyStudyCompilingChanged, "IsAnyStudyCompiling");
}

// busy is running_ or compiling_, and running says which of the two it is; callers must pass a
// matching pair, or the wrong property is announced. As these are sets, a start reported twice
// counts once and a stop without a start changes nothing. The set is changed before the signal, so
// listeners find the new state.
void WorkspaceViewModel::OnStudyBusyChanged(QObject* study, QSet<QObject*>& busy, bool isBusy, bool running)
{
    if (isBusy)
        busy.insert(study);
    else
        busy.remove(study);
    if (running)
        RaisePropertyChanged(&WorkspaceViewModel::IsAnyStudyRunningChanged, "IsAnyStudyRunning");
    else
        RaisePropertyChanged(&WorkspaceViewModel::IsAnyStudyCompilingChanged, "IsAnyStudyCompiling");
    RefreshCommands();
}

void WorkspaceViewModel::OnSelectedStudyPropertyChanged(const QString& propertyName)
{
    // The properties are matched by the names the study raises them with; a name changed there has
    // to be changed here, or the commands keep their old state.
    if (propertyName == QLatin1String("IsParametersDefined"))
        RaisePropertyChanged(&WorkspaceViewModel::IsSelectedStudyParametersDefinedChanged,
                             "IsSelectedStudyParametersDefined");
    else if (propertyName == QLatin1String("IsRunning") || propertyName == QLatin1String("IsEventFilterCompiling"))
        RefreshCommands();
}

void WorkspaceViewModel::RefreshCommands()
{
    for (ICommand* command : std::as_const(newStudyCommands_))
        command->NotifyCanExecuteChanged();
    // The two commands are made together in CreateCommands, so one test serves for both.
    if (copyStudyCmd_ != nullptr) {
        copyStudyCmd_->NotifyCanExecuteChanged();
        deleteStudyCmd_->NotifyCanExecuteChanged();
    }
    emit CommandStatesChanged();
}

QCoro::Task<> WorkspaceViewModel::ExecuteCopyStudyCmd()
{
    auto* source = qobject_cast<KindStudyViewModel*>(selected_);
    // The timeline has nothing to run and is not copied.
    if (source == nullptr)
        co_return;
    // The copy is finished apart from the workspace: until the block below has succeeded, neither
    // the list nor the selection is touched, and a failure leaves nothing to undo.
    std::unique_ptr<KindStudyViewModel> copy;
    QString error;
    try {
        // The copy is the study's stored entry read back: exactly what a saved workspace keeps.
        std::string text;
        {
            // heldBack lives for this inner block only: it ends when the text is made, or when
            // making it throws, and before the text is read back.
            const EventsHeldBack heldBack(source->EventModel());
            const GridLayoutRecord layout = source->DataGridLayoutRecord();
            text = StudyEntryJson::WriteDocument(source->EventModel(), &layout);
        }
        StudyEntry entry = StudyEntryJson::ReadDocument(text);
        if (!entry.Study)
            throw InvalidOperationError("The copied study could not be read back.");
        copy = StudyKindTable::CreateViewModel(std::shared_ptr<EventGeneratorStudy>(std::move(entry.Study)),
                                               services_.Study);
        // Without a stored layout the copy keeps the one its view model was made with.
        if (entry.LayoutState == StoredLayout::Present)
            copy->LoadDataGridLayout(entry.DataGridLayout);
        // A copy is a study of its own: its own identifier, unlocked, without events.
        copy->ResetForCopy();
    } catch (...) {
        // Only the text is kept here, since a coroutine may not await inside a catch handler; the
        // dialog is shown after it.
        error = ApplicationErrorSink::Describe(std::current_exception());
    }
    if (!error.isNull()) {
        QCoro::Task<> shown = services_.Study.Dialogs->ShowErrorDialogAsync(
            CopyErrorTitle, QStringLiteral("The following error occurred while copying the study:\r\n") + error);
        co_await std::move(shown);
        co_return;
    }
    const QString name = copy->Name();
    // "Moon" becomes "Moon (copy)". Copying that one adds nothing more, so two studies may bear
    // the same name.
    if (!name.contains(QLatin1String("(copy)")))
        copy->SetName(name + QStringLiteral(" (copy)"));
    KindStudyViewModel* added = copy.get();
    studyViewModels_->Append(std::shared_ptr<StudyViewModel>(std::move(copy)));
    SetSelectedStudyViewModel(added);
    UpdateIsDirty();
    services_.Study.Transient(QStringLiteral("Study Copied"));
}

QCoro::Task<> WorkspaceViewModel::ExecuteDeleteStudyCmd()
{
    // This reference keeps the study alive after it leaves the list: it is still disconnected,
    // disposed and asked for its type below.
    std::shared_ptr<StudyViewModel> study = SharedOf(selected_);
    if (!study)
        co_return;
    QCoro::Task<MessageDialogResponse> asked = services_.Study.Dialogs->ShowYesNoDialogAsync(
        QStringLiteral("Confirmation Request"), QStringLiteral("Delete the selected study?"));
    const MessageDialogResponse answer = co_await std::move(asked);
    // The workspace may have been disposed while the question was open, so the flag is read again
    // after the wait.
    if (answer != MessageDialogResponse::Yes || disposed_)
        co_return;
    // The study may have gone while the question was open.
    const int index = studyViewModels_->IndexOf(study);
    if (index < 0)
        co_return;
    if (auto* events = dynamic_cast<IEventStudyViewModel*>(study.get()))
        events->ClearEvents();
    // Taken before the removal, for the StudyDeleted signal at the end.
    const QUuid id = study->Id();
    studyViewModels_->RemoveAt(index);
    if (auto* generator = qobject_cast<GeneratorStudyViewModel*>(study.get()))
        generator->Dispose();
    else if (auto* timeline = qobject_cast<TimelineStudyViewModel*>(study.get()))
        timeline->Dispose();
    // The study before the deleted one is selected. Deleting index 2 of 4 selects index 1;
    // deleting index 0 selects index 0 again, now the study that moved up. The last study leaves
    // no selection.
    SetSelectedStudyViewModel(studyViewModels_->empty()
                                  ? nullptr
                                  : studyViewModels_->at(std::max(index - 1, 0)).get());
    // Sent once the study is out of the list and the selection has moved, so a listener that looks
    // through Studies() no longer finds it.
    emit StudyDeleted(id);
    UpdateIsDirty();
    services_.Study.Transient(QStringLiteral("Study Deleted"));
}

void WorkspaceViewModel::Dispose()
{
    // The destructor calls this too, so after an explicit call the second one ends here.
    if (disposed_)
        return;
    SetSelectedStudyViewModel(nullptr);
    disposed_ = true;
    // The list is cut off before it is cleared, so its change handler does not run for the
    // clearing; the loop below unhooks the studies in its place.
    disconnect(studyViewModels_, nullptr, this, nullptr);
    // The studies' memory goes back once, after the last of their shared events is gone.
    const EventMemoryRelease::Batch release;
    // A copy of the list's pointers, which holds the studies beyond Clear(). Locals go in reverse
    // order, so these references are dropped before release ends; declared the other way round,
    // the batch would end while the studies still held their events.
    const std::vector<std::shared_ptr<StudyViewModel>> studies = studyViewModels_->Items();
    for (const auto& study : studies) {
        Unhook(study.get());
        if (auto* generator = qobject_cast<GeneratorStudyViewModel*>(study.get()))
            generator->Dispose();
        else if (auto* timeline = qobject_cast<TimelineStudyViewModel*>(study.get()))
            timeline->Dispose();
    }
    studyViewModels_->Clear();
    // With disposed_ set, the commands now answer that they cannot run, and whatever is bound to
    // them is told so.
    RefreshCommands();
}

}  // namespace orbalt
