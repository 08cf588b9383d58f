#pragma once

// How to use
// ----------
// The base of the 42 event-generating study view models, over a GeneratorStudy model: the
// ephemeris settings and date range a form edits, the events its grid shows (Events(), a Qt
// table model), the selected event, the study's own grid layout, and the commands every
// study form shows (run, cancel, unlock, export, copy date or date-time).
//
// A form binds:
//   - the ephemeris drop-downs to ZodiacSystemItems()/ZodiacSystem, CoordinateOriginItems()/
//     CoordinateOrigin, ReferencePlaneItems()/ReferencePlane (ints of the enumerations);
//   - the dates to StartDateTime/EndDateTime; the place to Location, its drop-down's list to
//     Locations() and a chosen row to SelectLocationRow;
//   - the grid to Events(), its selection to SetSelectedEvent, its layout through
//     DataGridLayoutManager (this is its IDataGridLayoutHolder);
//   - buttons to the commands; a progress bar to PercentComplete while IsRunning, saying that
//     the run waits while IsRunWaiting;
//   - the ephemeris presets menu to EphemerisPresets() (its presets and seven commands).
// Listeners follow the study through EventGenerationStarted/Stopped, EventsGenerated and
// EventsCleared, each carrying the model's identifier.

#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include <QCoro/QCoroTask>
#include <QVariant>

#include "documents/GridLayoutRecord.h"
#include "services/CommandManagers/IEphemerisPresetTarget.h"
#include "services/Presets/EphemerisPreset.h"
#include "models/GeneratorStudy.h"
#include "viewmodels/DataGridLayout.h"
#include "viewmodels/EnumOption.h"
#include "viewmodels/EphemerisSettings.h"
#include "viewmodels/EventsTableModel.h"
#include "viewmodels/IDataGridLayoutHolder.h"
#include "viewmodels/IEventStudyViewModel.h"
#include "viewmodels/PresetCommandSet.h"
#include "viewmodels/StudyServices.h"
#include "viewmodels/StudyViewModel.h"

namespace orbalt {

class AsyncRelayCommand;
class RelayCommand;

class GeneratorStudyViewModel : public StudyViewModel, public IDataGridLayoutHolder, public IEventStudyViewModel {
    Q_OBJECT
    Q_PROPERTY(int ZodiacSystem READ ZodiacSystemValue WRITE SetZodiacSystemValue NOTIFY ZodiacSystemChanged)
    Q_PROPERTY(QString ZodiacSystemName READ ZodiacSystemName NOTIFY ZodiacSystemChanged)
    Q_PROPERTY(int CoordinateOrigin READ CoordinateOriginValue WRITE SetCoordinateOriginValue NOTIFY CoordinateOriginChanged)
    Q_PROPERTY(QString CoordinateOriginName READ CoordinateOriginName NOTIFY CoordinateOriginChanged)
    Q_PROPERTY(int ReferencePlane READ ReferencePlaneValue WRITE SetReferencePlaneValue NOTIFY ReferencePlaneChanged)
    Q_PROPERTY(QString ReferencePlaneName READ ReferencePlaneName NOTIFY ReferencePlaneChanged)
    Q_PROPERTY(bool IsRunning READ IsRunning NOTIFY IsRunningChanged)
    Q_PROPERTY(bool IsRunComplete READ IsRunComplete NOTIFY IsRunCompleteChanged)
    Q_PROPERTY(int PercentComplete READ PercentComplete NOTIFY PercentCompleteChanged)
    Q_PROPERTY(bool IsRunWaiting READ IsRunWaiting NOTIFY IsRunWaitingChanged)

public:
    ~GeneratorStudyViewModel() override;

    GeneratorStudy& Model() const { return *model_; }
    const StudyServices& Services() const { return services_; }

    // Ephemeris settings.
    const orbalt::Location& Location() const { return model_->Location(); }
    void SetLocation(const orbalt::Location& location);
    // Why no search can run at the study's place: the document held none, or a value of it
    // lies outside its rule (a latitude of 400, read from a file or taken from a list); empty
    // when it can. Such a place is kept, and written back, as stored.
    QString LocationProblem() const;
    // The shared list of places the Location drop-down offers; null when the program gave none.
    ObservableCollection<orbalt::Location>* Locations() const { return services_.Locations.get(); }
    // The study takes a copy of the place in that row of Locations(); false (nothing changes)
    // while the study is locked or when there is no such row.
    bool SelectLocationRow(int row);
    const std::vector<EnumOption>& ZodiacSystemItems() const { return zodiacSystemItems_; }
    const std::vector<EnumOption>& CoordinateOriginItems() const { return coordinateOriginItems_; }
    const std::vector<EnumOption>& ReferencePlaneItems() const { return referencePlaneItems_; }
    orbalt::ZodiacSystem ZodiacSystem() const { return model_->ZodiacSystem(); }
    void SetZodiacSystem(orbalt::ZodiacSystem value);
    orbalt::CoordinateOrigin CoordinateOrigin() const { return model_->CoordinateOrigin(); }
    void SetCoordinateOrigin(orbalt::CoordinateOrigin value);
    virtual orbalt::ReferencePlane ReferencePlane() const { return model_->ReferencePlane(); }
    virtual void SetReferencePlane(orbalt::ReferencePlane value);
    QString ZodiacSystemName() const { return EnumOption::NameOf(ZodiacSystem()); }
    QString CoordinateOriginName() const { return EnumOption::NameOf(CoordinateOrigin()); }
    QString ReferencePlaneName() const { return EnumOption::NameOf(ReferencePlane()); }
    int ZodiacSystemValue() const { return static_cast<int>(ZodiacSystem()); }
    void SetZodiacSystemValue(int value);
    int CoordinateOriginValue() const { return static_cast<int>(CoordinateOrigin()); }
    // An origin this kind does not offer is refused (an argument-out-of-range error).
    void SetCoordinateOriginValue(int value);
    int ReferencePlaneValue() const { return static_cast<int>(ReferencePlane()); }
    void SetReferencePlaneValue(int value);

    // Local date-times of the study's place.
    const LocalDateTime& StartDateTime() const { return model_->StartDateTime(); }
    virtual void SetStartDateTime(const LocalDateTime& value);
    const LocalDateTime& EndDateTime() const { return model_->EndDateTime(); }
    void SetEndDateTime(const LocalDateTime& value);

    // Location, zodiac, origin (Geocentric when this kind does not offer the preset's) and
    // plane, each through its setter.
    void ApplyEphemerisPreset(const EphemerisSettings& preset);
    // The same from a stored preset; one stored without a place keeps the study's.
    void ApplyEphemerisPreset(const EphemerisPreset& preset);
    // The ephemeris presets menu: New stores the study's place and settings, Apply applies one.
    PresetCommandSet<EphemerisPreset>* EphemerisPresets() const { return ephemerisPresets_.get(); }

    bool IsRunning() const { return isRunning_; }
    bool IsRunComplete() const { return isRunComplete_; }
    int PercentComplete() const { return percentComplete_; }
    // The run waits for a free core (every run slot is taken); a cancel ends it at once.
    bool IsRunWaiting() const { return isRunWaiting_; }

    EventsTableModel* Events() const override { return events_; }
    // Empties the model's list and the grid, raises EventsCleared, clears the statistics;
    // nothing at all when the grid is empty.
    void ClearEvents() override;
    const std::shared_ptr<const Event>& SelectedEvent() const { return selectedEvent_; }
    // None is ignored while the grid holds events; a new event is announced to the date
    // calculator.
    void SetSelectedEvent(std::shared_ptr<const Event> event);

    orbalt::DataGridLayout& DataGridLayout() override { return *dataGridLayout_; }
    // The layout a document holds, taken without marking the study dirty.
    void LoadDataGridLayout(std::vector<ColumnLayout> layouts);
    void LoadDataGridLayout(const GridLayoutRecord& record);
    // The layout as the document stores it.
    GridLayoutRecord DataGridLayoutRecord() const;
    // A document held null for the layout: the study has none of its own, and is saved with
    // null again until its layout is set.
    void KeepNullDataGridLayout() { dataGridLayoutIsNull_ = true; }
    bool IsDataGridLayoutNull() const { return dataGridLayoutIsNull_; }

    // Commands. Parameters: ExportEventsToCsvCmd a std::vector<ExportColumnSpec> (or none);
    // the copy commands an event (std::shared_ptr<const Event>).
    AsyncRelayCommand* GenerateEventsCmd() const { return generateEventsCmd_; }
    RelayCommand* CancelEventGenerationCmd() const { return cancelEventGenerationCmd_; }
    AsyncRelayCommand* ExportEventsToCsvCmd() const { return exportEventsToCsvCmd_; }
    AsyncRelayCommand* UnlockStudyCmd() const { return unlockStudyCmd_; }
    AsyncRelayCommand* CopyEventDateCmd() const { return copyEventDateCmd_; }
    AsyncRelayCommand* CopyEventDateTimeCmd() const { return copyEventDateTimeCmd_; }
    // Edits the ephemeris settings from a preset; refused while the study is locked.
    RelayCommand* ApplyEphemerisPresetCmd() const { return applyEphemerisPresetCmd_; }

    // The workspace's copy of a study: a new identifier, unlocked, without events or a
    // finished run.
    void ResetForCopy();

    // Cancels a run in progress, unhooks and empties the grid; a disposed study raises no
    // event. Called by the workspace before it deletes the study; safe to call twice.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

    // The export behind ExportEventsToCsvCmd: by the given columns over the grid, or by the
    // kind's metric list over the model's events when no column is given.
    virtual QCoro::Task<> ExportEventsToCsv(QString filePath, std::vector<ExportColumnSpec> columns);

signals:
    void ZodiacSystemChanged();
    void CoordinateOriginChanged();
    void ReferencePlaneChanged();
    void LocationChanged();
    void StartDateTimeChanged();
    void EndDateTimeChanged();
    void IsRunningChanged();
    void IsRunCompleteChanged();
    void PercentCompleteChanged();
    void IsRunWaitingChanged();
    void SelectedEventChanged();
    void EventsCleared(const QUuid& studyId);
    void EventsGenerated(const QUuid& studyId);
    void EventGenerationStarted(const QUuid& studyId);
    void EventGenerationStopped(const QUuid& studyId);

protected:
    GeneratorStudyViewModel(std::shared_ptr<GeneratorStudy> model, StudyServices services, QObject* parent = nullptr);

    // The run; the base's command awaits it.
    virtual QCoro::Task<> ExecuteGenerateEventsCmd() = 0;
    virtual bool CanExecuteGenerateEventsCmd() const = 0;
    // After the origin crossed between heliocentric and the others (the body table changed).
    virtual void OnEphemerisModelChanged() {}
    virtual void ClearEventStats() = 0;
    virtual QCoro::Task<> UpdateEventStats() = 0;
    // The origins this kind offers; all three unless a kind says otherwise.
    virtual std::vector<orbalt::CoordinateOrigin> GetCoordinateOrigins() const;
    // Restricts the origins to GetCoordinateOrigins(); a model on an origin not offered moves
    // to the first offered one, unless it holds events (then it moves when it is unlocked).
    void InitializeCoordinateOrigins();
    // Switches to the first offered origin when the study's is not offered.
    void TakeOfferedCoordinateOrigin();
    virtual void OnDispose() {}

    void SetIsRunning(bool value);
    void SetIsRunComplete(bool value);
    void SetPercentComplete(int value) { SetProperty(percentComplete_, value, &GeneratorStudyViewModel::PercentCompleteChanged, "PercentComplete"); }
    void SetIsRunWaiting(bool value) { SetProperty(isRunWaiting_, value, &GeneratorStudyViewModel::IsRunWaitingChanged, "IsRunWaiting"); }

    // The stop source of the run in progress, made and dropped by the run.
    std::shared_ptr<std::stop_source> runStopSource_;

private:
    QCoro::Task<> ExecuteUnlockStudyCmd();
    QCoro::Task<> ExecuteExportEventsToCsvCmd(QVariant parameter);
    QCoro::Task<> CopyEventText(QVariant parameter, bool withTime);
    void OnOwnPropertyChanged(const QString& propertyName);
    // Empties the model's list and the grid's; the number of events they held.
    int DropEvents();

    std::shared_ptr<GeneratorStudy> model_;
    StudyServices services_;
    orbalt::DataGridLayout* dataGridLayout_ = nullptr;
    bool dataGridLayoutIsNull_ = false;
    // The layout's column list was stored as null (written so again while it is empty).
    bool columnLayoutsNull_ = false;
    EventsTableModel* events_ = nullptr;
    std::vector<EnumOption> zodiacSystemItems_;
    std::vector<EnumOption> coordinateOriginItems_;
    std::vector<EnumOption> referencePlaneItems_;
    std::shared_ptr<const Event> selectedEvent_;
    bool isRunning_ = false;
    bool isRunComplete_ = false;
    int percentComplete_ = 0;
    bool isRunWaiting_ = false;
    bool disposed_ = false;

    AsyncRelayCommand* generateEventsCmd_ = nullptr;
    RelayCommand* cancelEventGenerationCmd_ = nullptr;
    AsyncRelayCommand* exportEventsToCsvCmd_ = nullptr;
    AsyncRelayCommand* unlockStudyCmd_ = nullptr;
    AsyncRelayCommand* copyEventDateCmd_ = nullptr;
    AsyncRelayCommand* copyEventDateTimeCmd_ = nullptr;
    RelayCommand* applyEphemerisPresetCmd_ = nullptr;
    // The target outlives the commands that act on it.
    std::unique_ptr<IEphemerisPresetTarget> ephemerisTarget_;
    std::unique_ptr<PresetCommandSet<EphemerisPreset>> ephemerisPresets_;
};

}  // namespace orbalt

Q_DECLARE_METATYPE(orbalt::EphemerisSettings)
Q_DECLARE_METATYPE(std::vector<orbalt::ExportColumnSpec>)
