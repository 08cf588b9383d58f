/*
 * Runs one study that searches for events: it compiles the filter script, starts the search on a
 * worker, copies the found events to the grid and computes their interval statistics. A run goes
 * from ExecuteGenerateEventsCmd, which owns the lock, the status and the error dialog, into
 * SearchAndShowEvents, which does the steps in order. These steps are coroutines, and code that
 * goes on to use the view model after an await first checks a QPointer, since it may be gone by
 * then. The counters runSerial_ and statsSerial_ mark progress reports and statistics that come
 * too late, so that they are dropped. Property changes return through OnOwnPropertyChanged, which
 * refreshes the commands that depend on them.
 */
#include "viewmodels/EventGeneratorStudyViewModel.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <QCoro/QCoroFuture>
#include <QPointer>

#include "base/EnumExtensions.h"
#include "base/Errors.h"
#include "base/NumberFormat.h"
#include "base/TaskFuture.h"
#include "ephemeris/DateBounds.h"
#include "filter_script/FilterScriptCompilationException.h"
#include "filter_script/FilterScriptCompiler.h"
#include "filter_script/GeoFilterBodyPositions.h"
#include "filter_script/HelioFilterBodyPositions.h"
#include "models/DateRangeRules.h"
#include "services/CommandManagers/FilterScriptPresetCommandManager.h"
#include "services/CommandManagers/IFilterScriptPresetTarget.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"
#include "services/Mvvm/RelayCommand.h"
#include "services/Mvvm/RunSlots.h"
#include "services/Mvvm/UiThread.h"
#include "viewmodels/EventTexts.h"
#include "viewmodels/RunStep.h"

namespace orbalt {

namespace {

bool IsHeliocentric(CoordinateOrigin origin)
{
    // Any other stored value, even one that names no member, picks the geocentric bodies.
    return origin == CoordinateOrigin::Heliocentric;
}

QString FormatInterval(double days)
{
    return QString::fromStdString(NumberFormat::Format(days, "0.000"));
}

// What the filter preset commands read from and set on the study.
class FilterScriptPresetTarget final : public IFilterScriptPresetTarget {
public:
    explicit FilterScriptPresetTarget(EventGeneratorStudyViewModel& study) : study_(study) {}

    bool IsLocked() const override { return study_.IsLocked(); }
    QString FilterScript() const override { return study_.FilterScript(); }
    // Going through the view model makes a preset act as typed text does: the filter needs
    // compiling again and the study becomes dirty.
    void SetFilterScript(const QString& filterScript) override { study_.SetFilterScript(filterScript); }

private:
    // Not owned. The study owns this object through filterScriptTarget_, so the reference is not
    // left without its study.
    EventGeneratorStudyViewModel& study_;
};

}  // namespace

EventGeneratorStudyViewModel::EventGeneratorStudyViewModel(std::shared_ptr<EventGeneratorStudy> model,
                                                           StudyServices services, QObject* parent)
    : GeneratorStudyViewModel(model, std::move(services), parent), eventModel_(std::move(model))
{
    // The view model holds the lasting reference to the sink; posted reports hold weak ones, which
    // fail to lock once it is gone.
    progressSink_ = std::make_shared<ProgressSink>(ProgressSink{this});
    if (!eventModel_->FilterScript().empty()) {
        // Compiled filters are not stored: a study read with a filter compiles it again.
        isEventFilterCompiledOrEmpty_ = false;
        isEventFilterPopulated_ = true;
    }
    // Compiling is offered only for a filter that still needs it, and not during a run, which may
    // compile the filter itself when the origin has changed.
    compileFilterScriptCmd_ = new AsyncRelayCommand(
        [this] { return ExecuteCompileFilterScriptCmd(); },
        [this] { return !isEventFilterCompiledOrEmpty_ && !isEventFilterCompiling_ && !IsRunning(); }, this);
    copyEventDescriptionsCmd_ = new AsyncRelayCommand(
        [this](const QVariant& events) { return ExecuteCopyEventDescriptionsCmd(events); },
        [this](const QVariant& events) {
            return IsRunComplete() && events.canConvert<EventList>() && !events.value<EventList>().empty();
        },
        this);
    filterScriptTarget_ = std::make_unique<FilterScriptPresetTarget>(*this);
    // Without a window service the filter presets are left out as well, so the command set gets a
    // null manager.
    auto filterPresets = Services().Windows ? Services().FilterScriptPresets : nullptr;
    filterScriptPresets_ = std::make_unique<PresetCommandSet<FilterScriptPreset>>(
        filterPresets,
        std::make_unique<FilterScriptPresetCommandManager>(*filterScriptTarget_, filterPresets, Services().Windows), this);
    // Connected only after the commands and the preset set exist, because the handler uses them
    // without a null check.
    connect(this, &ObservableObject::PropertyChanged, this, &EventGeneratorStudyViewModel::OnOwnPropertyChanged);

    if (!Events()->IsEmpty()) {
        // A study read with events shows its statistics once they are computed.
        [[maybe_unused]] QCoro::Task<> statistics = UpdateEventStats();
    }
}

void EventGeneratorStudyViewModel::OnOwnPropertyChanged(const QString& propertyName)
{
    if (propertyName == QLatin1String("IsEventFilterCompiledOrEmpty") ||
        propertyName == QLatin1String("IsEventFilterCompiling") || propertyName == QLatin1String("FilterScript")) {
        GenerateEventsCmd()->NotifyCanExecuteChanged();
        compileFilterScriptCmd_->NotifyCanExecuteChanged();
    } else if (propertyName == QLatin1String("IsRunComplete")) {
        copyEventDescriptionsCmd_->NotifyCanExecuteChanged();
    } else if (propertyName == QLatin1String("IsLocked")) {
        filterScriptPresets_->RefreshCommands();
    } else if (propertyName == QLatin1String("IsRunning")) {
        compileFilterScriptCmd_->NotifyCanExecuteChanged();
    }
    // Any change may change whether the study can run.
    if (propertyName != QLatin1String("IsParametersDefined"))
        RefreshParametersDefined();
}

bool EventGeneratorStudyViewModel::ParametersAreDefined() const
{
    // A document may hold an ephemeris setting that names no member: kept as read, the study
    // shows no choice for it and does not run until one is chosen.
    // A stored date outside the ephemeris's days is kept as read, and its box says so.
    return EnumExtensions::IsDefined(ZodiacSystem()) && EnumExtensions::IsDefined(CoordinateOrigin()) &&
           EnumExtensions::IsDefined(ReferencePlane()) && DateBounds::HoldsDay(Model().StartDateTime()) &&
           DateBounds::HoldsDay(Model().EndDateTime()) && DateRangeProblem().isEmpty();
}

QString EventGeneratorStudyViewModel::DateRangeProblem() const
{
    // An empty text means that the range is in order, and ParametersAreDefined relies on that.
    if (DateRangeRules::IsOrdered(Model().StartDateTime(), Model().EndDateTime()))
        return {};
    return QString::fromLatin1(DateRangeRules::EndReason);
}

void EventGeneratorStudyViewModel::SetIsEventFilterCompiling(bool value)
{
    SetProperty(isEventFilterCompiling_, value, &EventGeneratorStudyViewModel::IsEventFilterCompilingChanged,
                "IsEventFilterCompiling");
}

void EventGeneratorStudyViewModel::SetIsEventFilterCompiledOrEmpty(bool value)
{
    SetProperty(isEventFilterCompiledOrEmpty_, value,
                &EventGeneratorStudyViewModel::IsEventFilterCompiledOrEmptyChanged, "IsEventFilterCompiledOrEmpty");
}

void EventGeneratorStudyViewModel::SetIsEventFilterPopulated(bool value)
{
    SetProperty(isEventFilterPopulated_, value, &EventGeneratorStudyViewModel::IsEventFilterPopulatedChanged,
                "IsEventFilterPopulated");
}

void EventGeneratorStudyViewModel::SetFilterScript(const QString& text)
{
    std::string script = text.toStdString();
    // Setting the same text again must not throw away a finished compile or make the study dirty.
    if (script == eventModel_->FilterScript())
        return;
    // The model gets the text before any signal goes out, so that handlers reading FilterScript
    // see the new one.
    eventModel_->SetFilterScript(std::move(script));
    RaisePropertyChanged(&EventGeneratorStudyViewModel::FilterScriptChanged, "FilterScript");
    // Only an empty script is ready without compiling. Any other new text turns the flag off,
    // which blocks generation until the compile command succeeds.
    SetIsEventFilterCompiledOrEmpty(text.isEmpty());
    SetIsEventFilterPopulated(!text.isEmpty());
    SetIsDirty(true);
}

QString EventGeneratorStudyViewModel::FilterNeed() const
{
    // Nothing is asked of the user while a compile is under way, although generation stays blocked
    // until it ends.
    if (isEventFilterCompiledOrEmpty_ || isEventFilterCompiling_)
        return {};
    return RunStep::Worded(QStringLiteral("Compile the filter."), IsLocked());
}

bool EventGeneratorStudyViewModel::CanExecuteGenerateEventsCmd() const
{
    if (!IsParametersDefined() || IsRunning() || isEventFilterCompiling_)
        return false;
    return isEventFilterCompiledOrEmpty_;
}

bool EventGeneratorStudyViewModel::IsCompiledFilterStale() const
{
    // For example, a filter compiled under a geocentric origin stores false; after a switch to
    // heliocentric the comparison is false against true, and the filter is stale. Without a runner
    // there is nothing to be stale.
    return isEventFilterPopulated_ && eventModel_->FilterScriptRunner() &&
           compiledForHeliocentric_ != IsHeliocentric(eventModel_->CoordinateOrigin());
}

HandedFuture<std::shared_ptr<IFilterScriptRunner>> EventGeneratorStudyViewModel::WhenCompiled(
    std::shared_ptr<TaskFuture<std::shared_ptr<IFilterScriptRunner>>> compiled)
{
    // The wait in get() takes place on a background thread, so the UI thread stays free while the
    // script compiles.
    return Background::Run([compiled] { return compiled->get(); });
}

HandedFuture<EventStats> EventGeneratorStudyViewModel::ComputeStats(EventList events)
{
    return Background::Run([events = std::move(events)] { return EventStats::ComputeEventStats(events); });
}

QCoro::Task<> EventGeneratorStudyViewModel::CompileForCurrentOrigin()
{
    QPointer<EventGeneratorStudyViewModel> self(this);
    // The origin is noted before the await, since the setting could differ by the time the compile
    // ends. What is stored beside the runner below is the origin it was really built for, which
    // IsCompiledFilterStale needs.
    const bool heliocentric = IsHeliocentric(eventModel_->CoordinateOrigin());
    auto compiled = std::make_shared<TaskFuture<std::shared_ptr<IFilterScriptRunner>>>(
        heliocentric ? FilterScriptCompiler::CompileAsync<HelioFilterBodyPositions>(eventModel_->FilterScript())
                     : FilterScriptCompiler::CompileAsync<GeoFilterBodyPositions>(eventModel_->FilterScript()));
    // GCC 12 mishandles temporaries inside a co_await expression: every awaited task is made
    // in a statement of its own first.
    QCoro::Task<std::shared_ptr<IFilterScriptRunner>> compiling = HandedBack::Await(WhenCompiled(compiled));
    std::shared_ptr<IFilterScriptRunner> runner = co_await std::move(compiling);
    if (!self)
        co_return;
    eventModel_->SetFilterScriptRunner(std::move(runner));
    compiledForHeliocentric_ = heliocentric;
}

QCoro::Task<> EventGeneratorStudyViewModel::ExecuteCompileFilterScriptCmd()
{
    QPointer<EventGeneratorStudyViewModel> self(this);
    SetIsEventFilterCompiling(true);
    emit FilterCompilationStarted(Id());
    // The old runner goes first, so a failed compile leaves no filter from an earlier text behind.
    eventModel_->SetFilterScriptRunner(nullptr);
    // The message is carried out of the handler because C++ does not allow co_await inside a catch
    // block, and the dialog has to be awaited.
    std::optional<QString> failure;
    try {
        QCoro::Task<> compiling = CompileForCurrentOrigin();
        co_await std::move(compiling);
    } catch (const FilterScriptCompilationException& error) {
        failure = QString::fromStdString(error.what());
    }
    if (!self)
        co_return;
    emit FilterCompilationStopped(Id());
    SetIsEventFilterCompiling(false);
    // After a failure the compiled flag stays false: generation remains blocked and the compile
    // command can be used again.
    if (!failure) {
        SetIsEventFilterCompiledOrEmpty(true);
        co_return;
    }
    const QString title = QStringLiteral("Error Message");
    const QString message = QStringLiteral("The following error occurred while compiling the event filter:\r\n") + *failure;
    QCoro::Task<> shown = Services().Dialogs->ShowErrorDialogAsync(title, message);
    co_await std::move(shown);
}

void EventGeneratorStudyViewModel::CopyEventsToGrid()
{
    // The search has delivered its events: they all reach the grid, whatever cancel may have
    // been asked since, so the grid, the model and the statistics agree.
    const EventList& found = eventModel_->Events();
    const std::size_t count = found.size();
    const std::size_t batch = BatchSize(count);
    lastRunRangeCount_ = 0;
    // If the batch were 1,000, then 2,500 events would go in as ranges starting at 0, 1,000 and
    // 2,000, and lastRunRangeCount_ would end at 3. The last call still passes the full batch size
    // though only 500 remain, so AddRange has to stop at the end of the list.
    for (std::size_t first = 0; first < count; first += batch) {
        Events()->AddRange(found, first, batch);
        ++lastRunRangeCount_;
    }
}

HandedFuture<void> EventGeneratorStudyViewModel::StartSearch(std::shared_ptr<EventGeneratorStudy> model,
                                                        std::stop_token token)
{
    // Reports come from a worker thread; each is posted to the UI thread through the sink,
    // which the view model drops when it goes, and one that arrives after its run has ended
    // is dropped too.
    const int serial = ++runSerial_;
    std::weak_ptr<ProgressSink> sink = progressSink_;
    std::function<void(int)> progress = [sink, serial](int percent) {
        UiThread::Post([sink, serial, percent] {
            if (auto alive = sink.lock())
                alive->Report(serial, percent);
        });
    };
    std::function<void()> started = [sink, serial] {
        UiThread::Post([sink, serial] {
            if (auto alive = sink.lock())
                alive->Start(serial);
        });
    };
    // The search holds its slot for the whole run: never a thread of the background pool,
    // which short work (file reads, compiles) must find free.
    auto search = [model, progress = std::move(progress), token] {
        // The search may have waited for a slot, and cancel may have been asked meanwhile. It then
        // ends here before any work, with the same exception that ExecuteGenerateEventsCmd treats
        // as a cancel.
        if (token.stop_requested())
            throw OperationCanceledError();
        model->GenerateEvents(progress, token);
    };
    RunSlots::Ticket run = RunSlots::Studies().Run(std::move(search), token, std::move(started));
    // Shows the study as waiting when no slot was free; ProgressSink::Start clears the flag once
    // the search begins.
    SetIsRunWaiting(run.Waiting);
    return run.Ended;
}

QCoro::Task<> EventGeneratorStudyViewModel::SearchAndShowEvents(std::shared_ptr<std::stop_source> stopSource)
{
    QPointer<EventGeneratorStudyViewModel> self(this);
    // A filter compiled for the other origin's bodies is compiled again for this one.
    if (IsCompiledFilterStale()) {
        // This compile runs inside the generation, so an error in it is reported as a failed run,
        // not by the compile command's dialog.
        QCoro::Task<> compiling = CompileForCurrentOrigin();
        co_await std::move(compiling);
    }
    if (!self)
        co_return;
    // The run may work on a model other than the study's own; the comparison after the search
    // tells which it was.
    std::shared_ptr<EventGeneratorStudy> runModel = PrepareRunModel();
    QCoro::Task<> search = HandedBack::Await(StartSearch(runModel, stopSource->get_token()));
    co_await std::move(search);
    if (!self)
        co_return;
    // Events found on a separate run model are moved into the study's model first, because
    // CopyEventsToGrid reads them from there. When both are the same object they are already in
    // place.
    if (runModel != eventModel_)
        eventModel_->SetEvents(std::move(runModel->Events()));
    CopyEventsToGrid();
    QCoro::Task<> statistics = UpdateEventStats();
    co_await std::move(statistics);
    if (!self)
        co_return;
    // Set only after the statistics have been awaited. It also enables copying event descriptions,
    // through OnOwnPropertyChanged.
    SetIsRunComplete(true);
    emit EventsGenerated(Id());
}

QCoro::Task<> EventGeneratorStudyViewModel::ExecuteGenerateEventsCmd()
{
    QPointer<EventGeneratorStudyViewModel> self(this);
    // The lock is set before the first await, so the parameters cannot be edited under a running
    // search. It stays on after a successful run; only a cancel or a failure takes it off.
    SetIsLocked(true);
    SetIsRunning(true);
    emit EventGenerationStarted(Id());
    Services().Transient(QStringLiteral("Generation Started"));

    ClearEvents();
    // The local copy keeps the source alive for this run and lets the end of the method tell
    // whether the member still belongs to it.
    auto stopSource = std::make_shared<std::stop_source>();
    runStopSource_ = stopSource;
    QString status = QStringLiteral("Generation Complete");
    std::optional<QString> failure;

    bool canceled = false;
    try {
        QCoro::Task<> guarded = SearchAndShowEvents(stopSource);
        co_await std::move(guarded);
    } catch (const OperationCanceledError&) {
        // A cancel is an expected end: it has its own handler ahead of the general one and shows
        // no error dialog.
        canceled = true;
    } catch (...) {
        // The exception is turned into text here because std::current_exception gives it only
        // while it is being handled.
        failure = ApplicationErrorSink::Describe(std::current_exception());
    }
    if (!self)
        co_return;
    if (canceled) {
        SetIsLocked(false);
        status = QStringLiteral("Generation Canceled");
    } else if (failure) {
        SetIsLocked(false);
        status = QStringLiteral("Generation Failed");
    }
    if (failure) {
        const QString title = QStringLiteral("Error Message");
        const QString message = QStringLiteral("The following error occurred while generating the events:\r\n") + *failure;
        QCoro::Task<> shown = Services().Dialogs->ShowErrorDialogAsync(title, message);
        // The study still counts as running while the dialog is awaited, so no new run can start
        // behind the message.
        co_await std::move(shown);
        if (!self)
            co_return;
    }

    emit EventGenerationStopped(Id());
    // Running is cleared before the percentage is reset, because Report drops whatever comes while
    // the study is not running. In the other order, a late report could fill the progress again
    // after the reset.
    SetIsRunning(false);
    SetPercentComplete(0);
    SetIsRunWaiting(false);
    // Listeners have already heard that the run is over, and one of them could have started
    // another; a newer run's stop source must stay.
    if (runStopSource_ == stopSource)
        runStopSource_.reset();
    // Every outcome marks the study as changed, since even a canceled run has cleared the earlier
    // events.
    SetIsDirty(true);
    Services().Transient(status);
}

void EventGeneratorStudyViewModel::ProgressSink::Report(int serial, int percent) const
{
    // Both checks are needed: the serial changes only when the next search starts, so a late
    // report of a finished run still matches it and is stopped by IsRunning alone.
    if (Study->runSerial_ == serial && Study->IsRunning())
        Study->SetPercentComplete(percent);
}

void EventGeneratorStudyViewModel::ProgressSink::Start(int serial) const
{
    // The serial is enough here, as clearing the waiting flag after the run has ended changes
    // nothing.
    if (Study->runSerial_ == serial)
        Study->SetIsRunWaiting(false);
}

void EventGeneratorStudyViewModel::SetStatistics(QString count, QString average, QString minimum, QString maximum)
{
    SetProperty(eventCount_, std::move(count), &EventGeneratorStudyViewModel::EventCountChanged, "EventCount");
    SetProperty(avgEventInterval_, std::move(average), &EventGeneratorStudyViewModel::AvgEventIntervalChanged,
                "AvgEventInterval");
    SetProperty(minEventInterval_, std::move(minimum), &EventGeneratorStudyViewModel::MinEventIntervalChanged,
                "MinEventInterval");
    SetProperty(maxEventInterval_, std::move(maximum), &EventGeneratorStudyViewModel::MaxEventIntervalChanged,
                "MaxEventInterval");
}

void EventGeneratorStudyViewModel::ClearEventStats()
{
    // Raising the serial makes a computation still under way see that it is out of date, so it
    // cannot fill the cleared texts again.
    ++statsSerial_;
    SetStatistics(QString(), QString(), QString(), QString());
}

QCoro::Task<> EventGeneratorStudyViewModel::UpdateEventStats()
{
    QPointer<EventGeneratorStudyViewModel> self(this);
    // With two updates close together, the first holds 7 and the second 8; when the first finishes
    // it finds 8 in statsSerial_ and leaves the texts to the second, whichever ends first.
    const int serial = ++statsSerial_;
    // Over the grid's events, on a worker; the grid's list is taken here, the events shared.
    QCoro::Task<EventStats> computing = HandedBack::Await(ComputeStats(Events()->Events()));
    const EventStats stats = co_await std::move(computing);
    if (!self || serial != statsSerial_)
        co_return;
    SetStatistics(QString::fromStdString(NumberFormat::Format(static_cast<double>(stats.Count), "#,##0")),
                  FormatInterval(stats.AverageInterval), FormatInterval(stats.MinimumInterval),
                  FormatInterval(stats.MaximumInterval));
}

// The parameter is taken by value because a coroutine can outlive its caller's argument, and a
// reference would then dangle.
QCoro::Task<> EventGeneratorStudyViewModel::ExecuteCopyEventDescriptionsCmd(QVariant parameter)
{
    if (!parameter.canConvert<EventList>())
        co_return;
    const QString text = EventTexts::Descriptions(parameter.value<EventList>());
    QCoro::Task<> copied = Services().Clipboard->SetTextAsync(text);
    co_await std::move(copied);
}

void EventGeneratorStudyViewModel::OnDispose()
{
    // Cut off first, so that a property change during the rest of the teardown no longer refreshes
    // commands.
    disconnect(this, &ObservableObject::PropertyChanged, this, &EventGeneratorStudyViewModel::OnOwnPropertyChanged);
    // The model is shared and may outlive this view model, so the compiled filter is released
    // explicitly.
    eventModel_->SetFilterScriptRunner(nullptr);
    // A null receiver and slot disconnect every listener of the signal, whoever connected it.
    disconnect(this, &EventGeneratorStudyViewModel::FilterCompilationStarted, nullptr, nullptr);
    disconnect(this, &EventGeneratorStudyViewModel::FilterCompilationStopped, nullptr, nullptr);
}

}  // namespace orbalt
