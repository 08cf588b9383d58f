/*
 * Keeps a study's model, its events grid and its commands in step while settings are edited and
 * events are selected, exported or deleted. A setter skips an equal value, otherwise writes the
 * model, announces the change and marks the study dirty. The commands read the lock, running and
 * complete flags when asked whether they can execute, and OnOwnPropertyChanged turns a change of
 * those flags into a refresh of the commands concerned. Events sit in two lists, the model's and
 * the grid's, which share the event objects and are emptied together by DropEvents. The run itself
 * and the statistics come from derived classes through virtual functions.
 */
#include "viewmodels/GeneratorStudyViewModel.h"

#include <algorithm>

#include "base/EnumExtensions.h"
#include "base/Errors.h"
#include "ephemeris/EphemerisBodies.h"
#include "ephemeris/PlaceRules.h"
#include "services/CommandManagers/EphemerisPresetCommandManager.h"
#include "services/CommandManagers/IEphemerisPresetTarget.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/Messenger.h"
#include "services/Mvvm/RelayCommand.h"
#include "viewmodels/DataGridLayoutManager.h"
#include "viewmodels/EventMemoryRelease.h"
#include "viewmodels/EventSelection.h"
#include "viewmodels/EventTexts.h"
#include "viewmodels/RunStep.h"
#include "viewmodels/StudyExport.h"

namespace orbalt {

namespace {

// Compares field by field with no tolerance of its own, so a place that differs only in name or
// height still counts as a new one in SetLocation.
bool SameLocation(const Location& a, const Location& b)
{
    return a.Name() == b.Name() && a.TimeZoneId() == b.TimeZoneId() && a.Latitude() == b.Latitude() &&
           a.Longitude() == b.Longitude() && a.Height() == b.Height();
}

// A form's property write can carry any int, so the cast value is checked against the
// enumeration's members before a setter takes it.
template <typename E>
bool IsMember(int value)
{
    return EnumExtensions::IsDefined(static_cast<E>(value));
}

// What the ephemeris preset commands read from and apply to the study.
class EphemerisPresetTarget final : public IEphemerisPresetTarget {
public:
    explicit EphemerisPresetTarget(GeneratorStudyViewModel& study) : study_(study) {}

    bool IsLocked() const override { return study_.IsLocked(); }
    // The orbalt:: prefix is needed on these return types: the member functions bear the names of
    // the types and hide them inside the class. The optional is filled on each call, even when the
    // study's place is an absent one.
    std::optional<orbalt::Location> Location() const override { return study_.Location(); }
    orbalt::ZodiacSystem ZodiacSystem() const override { return study_.ZodiacSystem(); }
    orbalt::CoordinateOrigin CoordinateOrigin() const override { return study_.CoordinateOrigin(); }
    orbalt::ReferencePlane ReferencePlane() const override { return study_.ReferencePlane(); }
    void ApplyEphemerisPreset(const EphemerisPreset& preset) override { study_.ApplyEphemerisPreset(preset); }

private:
    // A plain reference is enough because the study owns this target through ephemerisTarget_.
    GeneratorStudyViewModel& study_;
};

}  // namespace

// The base is built before the members, so it receives its copy of the pointer before model_ takes
// the parameter by move.
GeneratorStudyViewModel::GeneratorStudyViewModel(std::shared_ptr<GeneratorStudy> model, StudyServices services,
                                                 QObject* parent)
    : StudyViewModel(model, parent), model_(std::move(model)), services_(std::move(services))
{
    dataGridLayout_ = new orbalt::DataGridLayout(this);
    zodiacSystemItems_ = EnumOption::All<orbalt::ZodiacSystem>();
    coordinateOriginItems_ = EnumOption::All<orbalt::CoordinateOrigin>();
    referencePlaneItems_ = EnumOption::All<orbalt::ReferencePlane>();
    // A stored value outside its enumeration is kept: its drop-down shows no choice and the
    // study does not run until one is chosen (EventGeneratorStudyViewModel::ParametersAreDefined).

    events_ = new EventsTableModel(this);
    // The grid gets a list of its own that points to the model's events, which is why emptying the
    // study later has to touch both lists.
    events_->SetMetricColumns(model_->ExportMetrics());
    events_->Assign(model_->Events());
    // Events present from the start stand for a finished run, so the study opens locked and
    // complete. The flag is written directly, without a notification: the commands that depend on
    // it are only created below and read it when asked.
    if (!events_->IsEmpty()) {
        StoreIsLocked(true);
        isRunComplete_ = true;
    }

    // Both functions are pure virtual in this class. The lambdas put the calls off until the
    // command is used, which must not be before the derived constructor has begun.
    generateEventsCmd_ = new AsyncRelayCommand([this] { return ExecuteGenerateEventsCmd(); },
                                               [this] { return CanExecuteGenerateEventsCmd(); }, this);
    cancelEventGenerationCmd_ = new RelayCommand(
        [this] {
            // The pointer is set only while a run has a stop source, so a cancel that arrives
            // outside a run does nothing.
            if (runStopSource_)
                runStopSource_->request_stop();
        },
        [this] { return isRunning_; }, this);
    exportEventsToCsvCmd_ = new AsyncRelayCommand(
        [this](const QVariant& columns) { return ExecuteExportEventsToCsvCmd(columns); },
        [this] { return isRunComplete_; }, this);
    unlockStudyCmd_ = new AsyncRelayCommand([this] { return ExecuteUnlockStudyCmd(); },
                                            [this] { return IsLocked() && !isRunning_; }, this);
    // A parameter that holds no event gives a null pointer from value(), so a wrong type disables
    // the command just as a missing selection does.
    copyEventDateCmd_ = new AsyncRelayCommand(
        [this](const QVariant& event) { return CopyEventText(event, false); },
        [this](const QVariant& event) { return isRunComplete_ && event.value<std::shared_ptr<const Event>>() != nullptr; },
        this);
    copyEventDateTimeCmd_ = new AsyncRelayCommand(
        [this](const QVariant& event) { return CopyEventText(event, true); },
        [this](const QVariant& event) { return isRunComplete_ && event.value<std::shared_ptr<const Event>>() != nullptr; },
        this);
    applyEphemerisPresetCmd_ = new RelayCommand(
        [this](const QVariant& preset) {
            // A parameter of another type is ignored without an error. This command takes
            // EphemerisSettings, while the presets menu reaches the study with an EphemerisPreset
            // through ephemerisTarget_.
            if (preset.canConvert<EphemerisSettings>())
                ApplyEphemerisPreset(preset.value<EphemerisSettings>());
        },
        [this] { return !IsLocked(); }, this);
    ephemerisTarget_ = std::make_unique<EphemerisPresetTarget>(*this);
    // Without a Windows service the presets are withheld as well; the command set and its manager
    // must receive the same pointer, null or not.
    auto ephemerisPresets = services_.Windows ? services_.EphemerisPresets : nullptr;
    ephemerisPresets_ = std::make_unique<PresetCommandSet<EphemerisPreset>>(
        ephemerisPresets,
        std::make_unique<EphemerisPresetCommandManager>(*ephemerisTarget_, ephemerisPresets, services_.Windows), this);

    // Connected after the commands exist, because the handler dereferences them without a null
    // check.
    connect(this, &ObservableObject::PropertyChanged, this, &GeneratorStudyViewModel::OnOwnPropertyChanged);
    // A layout changed in the grid is now the study's own, so it is no longer saved as null.
    // Loading a layout blocks this signal and therefore does not mark the study dirty.
    connect(dataGridLayout_, &DataGridLayout::ColumnLayoutsChanged, this, [this] {
        dataGridLayoutIsNull_ = false;
        SetIsDirty(true);
    });
}

GeneratorStudyViewModel::~GeneratorStudyViewModel()
{
    // Only asks the run to stop; the destructor does not wait for it to end.
    if (runStopSource_)
        runStopSource_->request_stop();
}

// Each branch refreshes the commands whose condition reads the named property. Unlocking needs a
// locked study that is not running, so it appears under both names. A new condition in a command's
// lambda needs a matching refresh here, or its button keeps a stale state.
void GeneratorStudyViewModel::OnOwnPropertyChanged(const QString& propertyName)
{
    if (propertyName == QLatin1String("IsLocked")) {
        unlockStudyCmd_->NotifyCanExecuteChanged();
        applyEphemerisPresetCmd_->NotifyCanExecuteChanged();
        ephemerisPresets_->RefreshCommands();
    } else if (propertyName == QLatin1String("IsParametersDefined")) {
        generateEventsCmd_->NotifyCanExecuteChanged();
    } else if (propertyName == QLatin1String("IsRunComplete")) {
        exportEventsToCsvCmd_->NotifyCanExecuteChanged();
        copyEventDateCmd_->NotifyCanExecuteChanged();
        copyEventDateTimeCmd_->NotifyCanExecuteChanged();
    } else if (propertyName == QLatin1String("IsRunning")) {
        generateEventsCmd_->NotifyCanExecuteChanged();
        cancelEventGenerationCmd_->NotifyCanExecuteChanged();
        unlockStudyCmd_->NotifyCanExecuteChanged();
    }
}

void GeneratorStudyViewModel::SetLocation(const orbalt::Location& location)
{
    if (SameLocation(location, model_->Location()))
        return;
    // The model is written before the change is raised, so a listener that reads Location() in its
    // handler gets the new place.
    model_->SetLocation(location);
    RaisePropertyChanged(&GeneratorStudyViewModel::LocationChanged, "Location");
    SetIsDirty(true);
}

QString GeneratorStudyViewModel::LocationProblem() const
{
    // An absent place is reported before the stored values are judged, as there is nothing to
    // judge yet. Only a list that exists and is empty sends the reader to the Locations Editor;
    // with no list at all the text merely says to choose a place.
    if (Location().IsAbsent()) {
        // With no place entered yet, the list offers none: the reason says where places come from.
        const ObservableCollection<orbalt::Location>* places = Locations();
        const QString step = places != nullptr && places->size() == 0
                                 ? QStringLiteral("enter one in the Locations Editor (\"Edit\" > \"Locations\"), then "
                                                  "choose it to run the study.")
                                 : QStringLiteral("choose one to run it.");
        return QStringLiteral("The study holds no place: %1").arg(RunStep::Worded(step, IsLocked()));
    }
    const std::string refused = PlaceRules::StoredRefusal(Location());
    if (refused.empty())
        return {};
    return QString::fromStdString(refused) + QLatin1Char(' ') +
           RunStep::Worded(QStringLiteral("Choose another place to run the study."), IsLocked());
}

bool GeneratorStudyViewModel::SelectLocationRow(int row)
{
    ObservableCollection<orbalt::Location>* locations = Locations();
    if (IsLocked() || locations == nullptr || row < 0 || row >= locations->size())
        return false;
    // Choosing the row of the place already held still returns true: SetLocation finds it equal
    // and announces nothing.
    SetLocation(locations->at(row));
    return true;
}

void GeneratorStudyViewModel::SetZodiacSystem(orbalt::ZodiacSystem value)
{
    if (value == model_->ZodiacSystem())
        return;
    model_->SetZodiacSystem(value);
    RaisePropertyChanged(&GeneratorStudyViewModel::ZodiacSystemChanged, "ZodiacSystem");
    SetIsDirty(true);
}

void GeneratorStudyViewModel::SetCoordinateOrigin(orbalt::CoordinateOrigin value)
{
    if (value == model_->CoordinateOrigin())
        return;
    // Taken as a copy, since the model's table may differ after the write. The hook below is then
    // called only when the bodies really changed, not on each change of origin.
    const auto tableBefore = model_->EphemerisBodies();
    model_->SetCoordinateOrigin(value);
    RaisePropertyChanged(&GeneratorStudyViewModel::CoordinateOriginChanged, "CoordinateOrigin");
    if (model_->EphemerisBodies() != tableBefore)
        OnEphemerisModelChanged();
    SetIsDirty(true);
}

void GeneratorStudyViewModel::SetReferencePlane(orbalt::ReferencePlane value)
{
    // Read through the virtual getter, so what a derived kind reports decides whether anything
    // changed, not the value stored in the model.
    const orbalt::ReferencePlane before = ReferencePlane();
    if (value == before)
        return;
    model_->SetReferencePlane(value);
    // A kind whose plane is fixed ignores the write: nothing changed, nothing to announce.
    if (ReferencePlane() == before)
        return;
    SetIsDirty(true);
    RaisePropertyChanged(&GeneratorStudyViewModel::ReferencePlaneChanged, "ReferencePlane");
}

void GeneratorStudyViewModel::SetZodiacSystemValue(int value)
{
    if (!IsMember<orbalt::ZodiacSystem>(value))
        throw ArgumentOutOfRangeError("The zodiac system is not one of the choices.", "value", std::to_string(value));
    SetZodiacSystem(static_cast<orbalt::ZodiacSystem>(value));
}

void GeneratorStudyViewModel::SetCoordinateOriginValue(int value)
{
    // Checked against the offered list rather than the enumeration, since a kind may offer fewer
    // origins. With Geocentric and Topocentric offered, the value of Heliocentric throws although
    // it is a defined member.
    const bool offered = std::any_of(coordinateOriginItems_.begin(), coordinateOriginItems_.end(),
                                     [value](const EnumOption& option) { return option.Value == value; });
    if (!offered)
        throw ArgumentOutOfRangeError("The coordinate origin is not one of the choices.", "value",
                                      std::to_string(value));
    SetCoordinateOrigin(static_cast<orbalt::CoordinateOrigin>(value));
}

void GeneratorStudyViewModel::SetReferencePlaneValue(int value)
{
    if (!IsMember<orbalt::ReferencePlane>(value))
        throw ArgumentOutOfRangeError("The reference plane is not one of the choices.", "value", std::to_string(value));
    SetReferencePlane(static_cast<orbalt::ReferencePlane>(value));
}

void GeneratorStudyViewModel::SetStartDateTime(const LocalDateTime& value)
{
    // Returning on an equal value lets a form write back the date it was just told about without a
    // loop of notifications or a dirty mark.
    if (value == model_->StartDateTime())
        return;
    model_->SetStartDateTime(value);
    RaisePropertyChanged(&GeneratorStudyViewModel::StartDateTimeChanged, "StartDateTime");
    SetIsDirty(true);
}

void GeneratorStudyViewModel::SetEndDateTime(const LocalDateTime& value)
{
    if (value == model_->EndDateTime())
        return;
    model_->SetEndDateTime(value);
    RaisePropertyChanged(&GeneratorStudyViewModel::EndDateTimeChanged, "EndDateTime");
    SetIsDirty(true);
}

void GeneratorStudyViewModel::ApplyEphemerisPreset(const EphemerisSettings& preset)
{
    SetLocation(preset.Location);
    SetZodiacSystemValue(static_cast<int>(preset.ZodiacSystem));
    // An origin not offered is replaced here instead of going to SetCoordinateOriginValue, which
    // would throw. A Heliocentric preset applied to a kind that offers only Geocentric and
    // Topocentric therefore sets Geocentric.
    const int origin = static_cast<int>(preset.CoordinateOrigin);
    const bool offered = std::any_of(coordinateOriginItems_.begin(), coordinateOriginItems_.end(),
                                     [origin](const EnumOption& option) { return option.Value == origin; });
    SetCoordinateOrigin(offered ? preset.CoordinateOrigin : orbalt::CoordinateOrigin::Geocentric);
    SetReferencePlaneValue(static_cast<int>(preset.ReferencePlane));
}

void GeneratorStudyViewModel::ApplyEphemerisPreset(const EphemerisPreset& preset)
{
    // For a preset without a place the study's own is passed on; SetLocation then finds it equal
    // and leaves it alone.
    ApplyEphemerisPreset(EphemerisSettings{preset.Location().value_or(Location()), preset.ZodiacSystem(),
                                           preset.CoordinateOrigin(), preset.ReferencePlane()});
}

std::vector<orbalt::CoordinateOrigin> GeneratorStudyViewModel::GetCoordinateOrigins() const
{
    // The order matters: the first entry is the one TakeOfferedCoordinateOrigin falls back to.
    return {orbalt::CoordinateOrigin::Geocentric, orbalt::CoordinateOrigin::Topocentric,
            orbalt::CoordinateOrigin::Heliocentric};
}

// Until this runs, the list holds every member of the enumeration, set by the constructor. It
// calls a virtual function, which during the base constructor would still reach the base's list,
// so a kind's narrower choice needs a call from the derived constructor or later.
void GeneratorStudyViewModel::InitializeCoordinateOrigins()
{
    std::vector<EnumOption> items;
    for (orbalt::CoordinateOrigin origin : GetCoordinateOrigins())
        items.push_back({static_cast<int>(origin), EnumOption::NameOf(origin)});
    if (items.empty())
        throw InvalidOperationError("Sequence contains no elements");
    coordinateOriginItems_ = std::move(items);
    // A study that holds events keeps the origin they were found from (it is locked, and its
    // events would no longer match its settings); it takes an offered one when unlocked.
    if (model_->Events().empty())
        TakeOfferedCoordinateOrigin();
}

void GeneratorStudyViewModel::TakeOfferedCoordinateOrigin()
{
    const int current = CoordinateOriginValue();
    const bool offered = std::any_of(coordinateOriginItems_.begin(), coordinateOriginItems_.end(),
                                     [current](const EnumOption& option) { return option.Value == current; });
    // A value that names no origin stays as read (the study shows no choice and does not run).
    if (!offered && !coordinateOriginItems_.empty() && EnumExtensions::IsDefined(CoordinateOrigin()))
        SetCoordinateOrigin(static_cast<orbalt::CoordinateOrigin>(coordinateOriginItems_.front().Value));
}

void GeneratorStudyViewModel::SetIsRunning(bool value)
{
    // The name passed here is the text OnOwnPropertyChanged compares; changing one without the
    // other leaves the run, cancel and unlock commands unrefreshed.
    SetProperty(isRunning_, value, &GeneratorStudyViewModel::IsRunningChanged, "IsRunning");
}

void GeneratorStudyViewModel::SetIsRunComplete(bool value)
{
    SetProperty(isRunComplete_, value, &GeneratorStudyViewModel::IsRunCompleteChanged, "IsRunComplete");
}

void GeneratorStudyViewModel::ClearEvents()
{
    if (events_->IsEmpty())
        return;
    // Both lists are emptied before the signal, so a listener of EventsCleared already finds the
    // grid empty. The selected event is not reset here, but SetSelectedEvent accepts none from now
    // on.
    const int count = DropEvents();
    emit EventsCleared(Id());
    ClearEventStats();
    EventMemoryRelease::Dropped(static_cast<std::size_t>(count));
}

int GeneratorStudyViewModel::DropEvents()
{
    // Counted first, because the grid's list is gone after the next two steps.
    const int count = events_->Count();
    // Swapping with a temporary gives up the list's storage at the end of the statement, which a
    // clear() need not do. An event itself lives on while another pointer holds it, such as
    // selectedEvent_.
    EventList().swap(model_->Events());
    events_->Clear();
    return count;
}

void GeneratorStudyViewModel::SetSelectedEvent(std::shared_ptr<const Event> event)
{
    if (!event && !events_->IsEmpty())
        return;
    // Compares pointers, not contents: an equal event in another object counts as a new selection.
    if (event == selectedEvent_)
        return;
    selectedEvent_ = std::move(event);
    RaisePropertyChanged(&GeneratorStudyViewModel::SelectedEventChanged, "SelectedEvent");
    // The message carries the place and settings beside the moment, so its receiver does not have
    // to ask the study. Clearing the selection sends none.
    if (selectedEvent_)
        Messenger::Default().Send(EventSelectedMessage(EventSelection{selectedEvent_->DateTime(), model_->Location(),
                                                                      model_->ZodiacSystem(),
                                                                      model_->CoordinateOrigin(), ReferencePlane()}));
}

void GeneratorStudyViewModel::LoadDataGridLayout(std::vector<ColumnLayout> layouts)
{
    dataGridLayoutIsNull_ = false;
    columnLayoutsNull_ = false;
    // Keeps the constructor's handler from marking the study dirty for a layout that was merely
    // read. That handler also resets the null flag, so this is done by hand above.
    const QSignalBlocker blocker(dataGridLayout_);
    dataGridLayout_->Assign(std::move(layouts));
}

void GeneratorStudyViewModel::LoadDataGridLayout(const GridLayoutRecord& record)
{
    LoadDataGridLayout(DataGridLayoutManager::FromRecord(record));
    // Set after the call, because the other overload resets this flag to false.
    columnLayoutsNull_ = record.NullColumnLayouts;
}

GridLayoutRecord GeneratorStudyViewModel::DataGridLayoutRecord() const
{
    GridLayoutRecord record = DataGridLayoutManager::ToRecord(dataGridLayout_->ColumnLayouts());
    record.NullColumnLayouts = columnLayoutsNull_;
    return record;
}

void GeneratorStudyViewModel::ResetForCopy()
{
    // A copy is a study of its own: the timeline and the workspace tell studies apart by it.
    Study().SetId(QUuid::createUuid());
    // The new identifier must be in place first: EventsCleared carries it, and with the old one
    // listeners would take the signal for the study that was copied.
    ClearEvents();
    SetIsRunComplete(false);
    SetIsLocked(false);
}

QCoro::Task<> GeneratorStudyViewModel::ExecuteUnlockStudyCmd()
{
    const QString title = QStringLiteral("Confirmation Request");
    const QString question =
        QStringLiteral("Unlock the study? The events for the study will be deleted when the study is unlocked.");
    // Any answer but Yes, including a dialog closed with another response, leaves the study as it
    // was.
    QCoro::Task<MessageDialogResponse> asked = services_.Dialogs->ShowYesNoDialogAsync(title, question);
    const MessageDialogResponse answer = co_await std::move(asked);
    if (answer != MessageDialogResponse::Yes)
        co_return;
    // The events go before the lock is lifted, so the settings never become editable beside events
    // found from them. The origin is adjusted last, which catches up on the move
    // InitializeCoordinateOrigins skips for a study that holds events.
    ClearEvents();
    SetIsDirty(true);
    SetIsRunComplete(false);
    SetIsLocked(false);
    TakeOfferedCoordinateOrigin();
    services_.Idle(QStringLiteral("Study Unlocked"));
}

// The parameters are taken by value because the coroutine must own them across its suspensions. A
// missing exporter is reported through the returned task, so the error appears where that task is
// awaited.
QCoro::Task<> GeneratorStudyViewModel::ExportEventsToCsv(QString filePath, std::vector<ExportColumnSpec> columns)
{
    if (!columns.empty()) {
        if (!services_.ExportColumns)
            throw InvalidOperationError("No events exporter is available.");
        QCoro::Task<> written = services_.ExportColumns(filePath, std::move(columns), events_->Events());
        co_await std::move(written);
    } else {
        if (!services_.ExportByMetrics)
            throw InvalidOperationError("No events exporter is available.");
        QCoro::Task<> written = services_.ExportByMetrics(filePath, model_->ExportMetrics(), model_->Events());
        co_await std::move(written);
    }
}

QCoro::Task<> GeneratorStudyViewModel::ExecuteExportEventsToCsvCmd(QVariant parameter)
{
    std::vector<ExportColumnSpec> columns;
    if (parameter.canConvert<std::vector<ExportColumnSpec>>())
        columns = parameter.value<std::vector<ExportColumnSpec>>();
    // The columns are read from the parameter before the export starts and kept in the lambda,
    // which passes on a copy of them. The call is virtual, so a kind's own ExportEventsToCsv is
    // used.
    return StudyExport::Run(this, services_, {QStringLiteral("Export Events"), QStringLiteral("Exporting Events")},
                            Name(), [this, columns = std::move(columns)](QString path) {
                                return ExportEventsToCsv(std::move(path), columns);
                            });
}

QCoro::Task<> GeneratorStudyViewModel::CopyEventText(QVariant parameter, bool withTime)
{
    if (!parameter.canConvert<std::shared_ptr<const Event>>())
        co_return;
    // The pointer is checked again after the conversion, since a variant of the right type can
    // still hold null. The local copy keeps the event alive while its text is made.
    const auto event = parameter.value<std::shared_ptr<const Event>>();
    if (!event)
        co_return;
    const QString text = EventTexts::ShortDate(*event, withTime);
    QCoro::Task<> copied = services_.Clipboard->SetTextAsync(text);
    co_await std::move(copied);
}

// The order matters. The property handler goes first, so later changes refresh no commands; the
// run is stopped next; OnDispose then still finds the events and the listeners in place. The flag
// set at the end makes a second call return at once.
void GeneratorStudyViewModel::Dispose()
{
    if (disposed_)
        return;
    disconnect(this, &ObservableObject::PropertyChanged, this, &GeneratorStudyViewModel::OnOwnPropertyChanged);
    if (runStopSource_) {
        runStopSource_->request_stop();
        // Drops only this object's hold on the stop source. Tokens taken from it share its state,
        // so a run that holds one still sees the request.
        runStopSource_.reset();
    }
    // The handler is a lambda and cannot be named, so all connections from the layout to this
    // object are removed.
    disconnect(dataGridLayout_, nullptr, this, nullptr);
    OnDispose();
    // Listeners are dropped before the grid is emptied, so they hear of nothing.
    disconnect(this, &GeneratorStudyViewModel::EventsCleared, nullptr, nullptr);
    disconnect(this, &GeneratorStudyViewModel::EventsGenerated, nullptr, nullptr);
    disconnect(this, &GeneratorStudyViewModel::EventGenerationStarted, nullptr, nullptr);
    disconnect(this, &GeneratorStudyViewModel::EventGenerationStopped, nullptr, nullptr);
    disconnect(this, &GeneratorStudyViewModel::ReferencePlaneChanged, nullptr, nullptr);
    // Calls DropEvents rather than ClearEvents, which would also emit EventsCleared and call the
    // derived class's ClearEventStats after its OnDispose.
    if (!events_->IsEmpty())
        EventMemoryRelease::Dropped(static_cast<std::size_t>(DropEvents()));
    disposed_ = true;
}

}  // namespace orbalt
