#pragma once

// How to use
// ----------
// Completes the view model of every event-generating study: the event filter (its text, its
// compilation and the compiled state the run depends on), the run, the statistics of the
// events, and the copy of event descriptions.
//
// The run (GenerateEventsCmd): lock, mark running, raise EventGenerationStarted, "Generation
// Started"; empty the grid; search in a run slot (RunSlots::Studies(): IsRunWaiting while it
// waits for one, and a cancel then ends it at once) with progress posted to PercentComplete; copy
// the model's events into Events() in ranges of BatchSize(n) events, one insertion each;
// statistics; IsRunComplete, EventsGenerated. A cancel (CancelEventGenerationCmd) during the
// search leaves the study unlocked and empty ("Generation Canceled"); a failure shows
// "Error Message" and leaves it unlocked ("Generation Failed"); a cancel that comes after the
// search has delivered its events is ignored, so grid and model always agree. Every ending
// raises EventGenerationStopped, clears the running flag and the progress, and marks the
// study dirty.
//
// A form binds the filter box to FilterScript, its Compile button to CompileFilterScriptCmd,
// the statistics labels to EventCount and the three intervals, and the grid's "copy
// descriptions" action to CopyEventDescriptionsCmd with the selected events (an EventList),
// the filter's presets menu to FilterScriptPresets().

#include <cstddef>
#include <utility>
#include <vector>
#include <memory>

#include <QCoro/QCoroTask>
#include <QString>

#include "base/TaskFuture.h"
#include "models/EventGeneratorStudy.h"
#include "models/EventStats.h"
#include "services/CommandManagers/IFilterScriptPresetTarget.h"
#include "services/Mvvm/HandedFuture.h"
#include "services/Presets/FilterScriptPreset.h"
#include "viewmodels/GeneratorStudyViewModel.h"

namespace orbalt {

class EventGeneratorStudyViewModel : public GeneratorStudyViewModel {
    Q_OBJECT
    Q_PROPERTY(QString FilterScript READ FilterScript WRITE SetFilterScript NOTIFY FilterScriptChanged)
    Q_PROPERTY(bool IsEventFilterCompiling READ IsEventFilterCompiling NOTIFY IsEventFilterCompilingChanged)
    Q_PROPERTY(bool IsEventFilterCompiledOrEmpty READ IsEventFilterCompiledOrEmpty NOTIFY IsEventFilterCompiledOrEmptyChanged)
    Q_PROPERTY(bool IsEventFilterPopulated READ IsEventFilterPopulated NOTIFY IsEventFilterPopulatedChanged)
    Q_PROPERTY(QString EventCount READ EventCount NOTIFY EventCountChanged)
    Q_PROPERTY(QString AvgEventInterval READ AvgEventInterval NOTIFY AvgEventIntervalChanged)
    Q_PROPERTY(QString MinEventInterval READ MinEventInterval NOTIFY MinEventIntervalChanged)
    Q_PROPERTY(QString MaxEventInterval READ MaxEventInterval NOTIFY MaxEventIntervalChanged)

public:
    // The events of one range copied into the grid: max(100, n / 20).
    static std::size_t BatchSize(std::size_t eventCount) { return std::max<std::size_t>(100, eventCount / 20); }

    EventGeneratorStudy& EventModel() const { return *eventModel_; }

    QString FilterScript() const { return QString::fromStdString(eventModel_->FilterScript()); }
    void SetFilterScript(const QString& text);
    bool IsEventFilterCompiling() const { return isEventFilterCompiling_; }
    bool IsEventFilterCompiledOrEmpty() const { return isEventFilterCompiledOrEmpty_; }
    bool IsEventFilterPopulated() const { return isEventFilterPopulated_; }
    // What the filter needs before the study can run: to be compiled, once written or read
    // with the study; empty while it is empty, compiled or compiling.
    QString FilterNeed() const;

    const QString& EventCount() const { return eventCount_; }
    const QString& AvgEventInterval() const { return avgEventInterval_; }
    const QString& MinEventInterval() const { return minEventInterval_; }
    const QString& MaxEventInterval() const { return maxEventInterval_; }

    AsyncRelayCommand* CompileFilterScriptCmd() const { return compileFilterScriptCmd_; }
    // The filter presets menu: New stores the study's script, Apply sets it as if typed.
    PresetCommandSet<FilterScriptPreset>* FilterScriptPresets() const { return filterScriptPresets_.get(); }
    AsyncRelayCommand* CopyEventDescriptionsCmd() const { return copyEventDescriptionsCmd_; }

    // The number of insertions the last run made into the grid (one per range).
    int LastRunRangeCount() const { return lastRunRangeCount_; }

    // Whether the study's settings allow a run; kinds add their own conditions. Here: the
    // zodiac, origin and plane each name a member, both dates lie on days the ephemeris
    // covers, and the start lies before the end.
    virtual bool ParametersAreDefined() const;
    // Why the range keeps Run disabled, said where the end date is typed; empty when it
    // does not. Kinds that start at a time of day add it.
    virtual QString DateRangeProblem() const;

signals:
    void FilterScriptChanged();
    void IsEventFilterCompilingChanged();
    void IsEventFilterCompiledOrEmptyChanged();
    void IsEventFilterPopulatedChanged();
    void EventCountChanged();
    void AvgEventIntervalChanged();
    void MinEventIntervalChanged();
    void MaxEventIntervalChanged();
    void FilterCompilationStarted(const QUuid& studyId);
    void FilterCompilationStopped(const QUuid& studyId);

protected:
    EventGeneratorStudyViewModel(std::shared_ptr<EventGeneratorStudy> model, StudyServices services,
                                 QObject* parent = nullptr);

    QCoro::Task<> ExecuteGenerateEventsCmd() override;
    bool CanExecuteGenerateEventsCmd() const override;
    void ClearEventStats() override;
    QCoro::Task<> UpdateEventStats() override;
    void OnDispose() override;

    // The model the run reads its settings from, made on the UI thread when the run starts
    // (after the filter is compiled); its events become the study's. The study's own model
    // unless a kind gives the run a copy of its own.
    virtual std::shared_ptr<EventGeneratorStudy> PrepareRunModel() { return eventModel_; }

    // Re-evaluates IsParametersDefined; kinds call it when a setting of theirs changed.
    void RefreshParametersDefined() { SetIsParametersDefined(ParametersAreDefined()); }

private:
    // Where the run's progress reports land; dropped with the view model.
    struct ProgressSink {
        EventGeneratorStudyViewModel* Study;
        void Report(int serial, int percent) const;
        // The run's turn came: it no longer waits for a free core.
        void Start(int serial) const;
    };

    // Starts the search of the run's model in a run slot with the given stop token; the study
    // says that it waits while every slot is taken.
    HandedFuture<void> StartSearch(std::shared_ptr<EventGeneratorStudy> model, std::stop_token token);
    static HandedFuture<std::shared_ptr<IFilterScriptRunner>> WhenCompiled(
        std::shared_ptr<TaskFuture<std::shared_ptr<IFilterScriptRunner>>> compiled);
    // The statistics of the grid's events, on a worker.
    static HandedFuture<EventStats> ComputeStats(EventList events);
    // The run's guarded part: search, copy to the grid, statistics, EventsGenerated.
    QCoro::Task<> SearchAndShowEvents(std::shared_ptr<std::stop_source> stopSource);
    QCoro::Task<> ExecuteCompileFilterScriptCmd();
    QCoro::Task<> ExecuteCopyEventDescriptionsCmd(QVariant parameter);
    // Compiles the filter for the model's current origin; the compiler's failure goes to the
    // caller.
    QCoro::Task<> CompileForCurrentOrigin();
    // True when a populated filter was compiled for the other body vocabulary than the
    // current origin's (geocentric and topocentric share one).
    bool IsCompiledFilterStale() const;
    void CopyEventsToGrid();
    void SetStatistics(QString count, QString average, QString minimum, QString maximum);
    void OnOwnPropertyChanged(const QString& propertyName);
    void SetIsEventFilterCompiling(bool value);
    void SetIsEventFilterCompiledOrEmpty(bool value);
    void SetIsEventFilterPopulated(bool value);

    std::shared_ptr<EventGeneratorStudy> eventModel_;
    std::shared_ptr<ProgressSink> progressSink_;
    bool isEventFilterCompiling_ = false;
    bool isEventFilterCompiledOrEmpty_ = true;
    bool isEventFilterPopulated_ = false;
    // The origin family the compiled runner was made for.
    bool compiledForHeliocentric_ = false;
    QString eventCount_;
    QString avgEventInterval_;
    QString minEventInterval_;
    QString maxEventInterval_;
    int runSerial_ = 0;
    int statsSerial_ = 0;
    int lastRunRangeCount_ = 0;
    AsyncRelayCommand* compileFilterScriptCmd_ = nullptr;
    AsyncRelayCommand* copyEventDescriptionsCmd_ = nullptr;
    // The target outlives the commands that act on it.
    std::unique_ptr<IFilterScriptPresetTarget> filterScriptTarget_;
    std::unique_ptr<PresetCommandSet<FilterScriptPreset>> filterScriptPresets_;
};

}  // namespace orbalt

Q_DECLARE_METATYPE(orbalt::EventList)
