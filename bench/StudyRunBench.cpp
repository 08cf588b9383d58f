#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>

#include "BenchSupport.h"
#include "base/TaskFuture.h"
#include "base/TaskPromise.h"
#include "ephemeris/DateTimeUTC.h"
#include "models/LunarPhasesStudy.h"
#include "models/SearchInputs.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "viewmodels/EventGeneratorStudyViewModel.h"
#include "viewmodels/StudyKindTable.h"
#include "workspace/StudyWorkspaceBase.h"
#include "workspace/TimelineStudyViewModel.h"

// A study run delivered to the grid's item model (100,000 lunar phases, 1000 to 2010), set
// against the bare search of the same model: the longest single range inserted on the UI
// thread, and the study's own work around the search (a prepared run through the view model
// less the same model's run alone) against the real search; and a timeline merge of ten
// studies of 20,000 events each.
namespace orbalt {
namespace {

// Runs the event loop until the task has ended.
void Wait(QCoro::Task<> task)
{
    QEventLoop loop;
    bool done = false;
    auto driver = [](QCoro::Task<> awaited, QEventLoop* waiting, bool* finished) -> QCoro::Task<> {
        co_await std::move(awaited);
        *finished = true;
        waiting->quit();
    }(std::move(task), &loop, &done);
    if (!done)
        loop.exec();
}

std::shared_ptr<LunarPhasesStudy> LongLunarStudy()
{
    return std::make_shared<LunarPhasesStudy>("Phases", bench::Greenwich(), ZodiacSystem::Tropical,
                                              CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                                              LocalDateTime::FromFields(1000, 1, 1), LocalDateTime::FromFields(2010, 1, 1));
}

// A study whose search hands back events made beforehand: a run of it costs the search
// nothing, so what it takes is the study's own work around a search.
class PreparedStudy final : public EventGeneratorStudy {
public:
    explicit PreparedStudy(std::vector<Event> events)
        : EventGeneratorStudy("Prepared", bench::Greenwich(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                              ReferencePlane::Ecliptic, LocalDateTime::FromFields(1000, 1, 1),
                              LocalDateTime::FromFields(2010, 1, 1)),
          events_(std::move(events))
    {
    }
    std::string DefaultName() const override { return "Prepared"; }
    std::vector<EventMetric> ExportMetrics() const override { return {}; }

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs&) override
    {
        TaskPromise<std::vector<Event>> promise;
        promise.set_value(events_);
        return promise.get_future();
    }
    std::vector<Event> events_;
};

class PreparedStudyViewModel final : public EventGeneratorStudyViewModel {
public:
    explicit PreparedStudyViewModel(std::shared_ptr<PreparedStudy> model)
        : EventGeneratorStudyViewModel(std::move(model), StudyServices())
    {
        StoreIsParametersDefined(true);
    }
};

std::vector<Event> LunarEvents()
{
    static const std::vector<Event> events = [] {
        auto model = LongLunarStudy();
        model->GenerateEvents([](int) {}, std::stop_token());
        std::vector<Event> copies;
        for (const auto& event : model->Events())
            copies.push_back(*event);
        return copies;
    }();
    return events;
}

// The model's run alone, with the search already done: the cost of making the shared events.
void BM_PreparedModelRun(benchmark::State& state)
{
    auto model = std::make_shared<PreparedStudy>(LunarEvents());
    for (auto _ : state)
        model->GenerateEvents([](int) {}, std::stop_token());
    state.counters["events"] = static_cast<double>(model->Events().size());
}
BENCHMARK(BM_PreparedModelRun)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same through the view model: set-up, the worker, the ranges into the grid's item
// model, the statistics and the closing steps. Its time less the model's run is the study's
// overhead over the bare search.
void BM_PreparedStudyRunToGrid(benchmark::State& state)
{
    auto model = std::make_shared<PreparedStudy>(LunarEvents());
    PreparedStudyViewModel study(model);
    QElapsedTimer batchTimer;
    double longestRangeMs = 0.0;
    QObject::connect(study.Events(), &QAbstractItemModel::rowsAboutToBeInserted, [&] { batchTimer.start(); });
    QObject::connect(study.Events(), &QAbstractItemModel::rowsInserted, [&] {
        longestRangeMs = std::max(longestRangeMs, static_cast<double>(batchTimer.nsecsElapsed()) / 1e6);
    });
    for (auto _ : state)
        Wait(study.GenerateEventsCmd()->ExecuteAsync(QVariant()));
    state.counters["events"] = study.Events()->Count();
    state.counters["ranges"] = study.LastRunRangeCount();
    state.counters["longest_range_ms"] = longestRangeMs;
}
BENCHMARK(BM_PreparedStudyRunToGrid)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BareLunarSearch(benchmark::State& state)
{
    auto model = LongLunarStudy();
    for (auto _ : state) {
        model->GenerateEvents([](int) {}, std::stop_token());
        state.counters["events"] = static_cast<double>(model->Events().size());
    }
}
BENCHMARK(BM_BareLunarSearch)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StudyRunToGrid(benchmark::State& state)
{
    auto model = LongLunarStudy();
    auto study = StudyKindTable::CreateViewModel(model, StudyServices());
    // The UI-thread work of each range: from the model's announcement to its end.
    // The whole copy, from the first range's announcement to the last range's end, is one
    // stretch of the UI thread too (the ranges follow one another without yielding).
    QElapsedTimer batchTimer;
    QElapsedTimer copyTimer;
    double longestBatchMs = 0.0;
    double copyMs = 0.0;
    QObject::connect(study->Events(), &QAbstractItemModel::rowsAboutToBeInserted, [&] {
        if (!copyTimer.isValid())
            copyTimer.start();
        batchTimer.start();
    });
    QObject::connect(study->Events(), &QAbstractItemModel::rowsInserted, [&] {
        longestBatchMs = std::max(longestBatchMs, static_cast<double>(batchTimer.nsecsElapsed()) / 1e6);
        copyMs = static_cast<double>(copyTimer.nsecsElapsed()) / 1e6;
    });
    for (auto _ : state) {
        longestBatchMs = 0.0;
        copyTimer.invalidate();
        Wait(study->GenerateEventsCmd()->ExecuteAsync(QVariant()));
        state.counters["events"] = study->Events()->Count();
        state.counters["ranges"] = study->LastRunRangeCount();
        state.counters["longest_range_ms"] = longestBatchMs;
        state.counters["whole_copy_ms"] = copyMs;
    }
}
BENCHMARK(BM_StudyRunToGrid)->Unit(benchmark::kMillisecond)->Iterations(1);

class BenchWorkspace final : public StudyWorkspaceBase {
public:
    const DefaultSettingsModel& DefaultSettings() const override { return defaults_; }
    bool IsWorkspaceLocked() const override { return false; }
    std::vector<StudyViewModel*> Studies() const override
    {
        std::vector<StudyViewModel*> studies;
        for (const auto& study : studies_)
            studies.push_back(study.get());
        return studies;
    }
    void AddStudy(std::unique_ptr<StudyViewModel> study) override
    {
        studies_.push_back(std::move(study));
        emit StudyViewModelsChanged();
    }

private:
    DefaultSettingsModel defaults_;
    std::vector<std::unique_ptr<StudyViewModel>> studies_;
};

void BM_TimelineMerge(benchmark::State& state)
{
    constexpr int Studies = 10;
    constexpr int EventsPerStudy = 20'000;
    BenchWorkspace workspace;
    std::vector<QUuid> ids;
    for (int s = 0; s < Studies; ++s) {
        auto model = LongLunarStudy();
        // Each study's events in time order, interleaved with the others'.
        const double start = DateTimeUTC(2000, 1, 1, 0, 0, 0).JulianDayNbr() + s * 0.37;
        for (int i = 0; i < EventsPerStudy; ++i)
            model->Events().push_back(std::make_shared<const Event>(DateTimeUTC(start + i * 1.3), "Etc/UTC",
                                                                     EventType{}, "Phase",
                                                                     std::vector<std::string>{"a", "b"}));
        ids.push_back(model->Id());
        workspace.AddStudy(StudyKindTable::CreateViewModel(model, StudyServices()));
    }
    TimelineStudyViewModel timeline(std::make_shared<TimelineStudy>(QUuid::createUuid(), "Timeline", ids),
                                    StudyServices());
    timeline.SetWorkspace(&workspace);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        Wait(timeline.MergeAsync());
        state.counters["events"] = timeline.Events()->Count();
    }
}
BENCHMARK(BM_TimelineMerge)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace orbalt

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orbalt::bench::Initialize(argv[0]);
    return orbalt::bench::RunRegistered(argc, argv);
}
