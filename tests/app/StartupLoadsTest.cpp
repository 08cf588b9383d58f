#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoro/QCoroSignal>
#include <QTimer>

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "natal_locations/ILocationsDataService.h"
#include "natal_locations/INatalRecordsDataService.h"
#include "services/Presets/ArcsPreset.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/DateAddPreset.h"
#include "services/Presets/EphemerisPreset.h"
#include "services/Presets/FilterScriptPreset.h"
#include "services/Presets/HotspotsPreset.h"
#include "services/Presets/PresetManager.h"
#include "services/Presets/SelectableBodiesPreset.h"
#include "services/Presets/TimeFactorsPreset.h"
#include "support/Await.h"
#include "support/HangGuard.h"
#include "support/ErrorSinkRecorder.h"

namespace orbalt {
namespace {

// What the loads wait at: opened, it lets them all go on from the event loop. (A signal of our
// own: awaiting QTimer::timeout binds a null reference to the timer's private signal tag.)
class LoadGate : public QObject {
    Q_OBJECT

public:
    // The zero timer puts the signal off until the event loop runs, so a test can call this first
    // and await the run afterwards. The signal is not remembered: a load that reaches the gate
    // after the emission waits for another one.
    void Open() { QTimer::singleShot(0, this, &LoadGate::Opened); }

signals:
    void Opened();
};

// Every load notes that it began, then waits until the test opens the gate.
struct LoadLog {
    std::vector<std::string> Entries;
    LoadGate Gate;
    std::string Failing;

    // The name is taken by value because the coroutine outlives the call: its own copy is still
    // there after the wait, when it is compared with Failing and put into the error text.
    QCoro::Task<> Load(std::string name)
    {
        // A QCoro task runs at once up to its first wait, so the entry is made during the call and
        // Entries shows the order in which loads begin, not end.
        Entries.push_back(name);
        co_await qCoro(&Gate, &LoadGate::Opened);
        if (name == Failing)
            throw std::runtime_error(name + " could not be read.");
    }
};

class LoggedLocations final : public ILocationsDataService {
public:
    explicit LoggedLocations(LoadLog& log) : log_(log) {}
    ObservableCollection<Location>& Locations() override { return locations_; }
    QCoro::Task<> LoadAsync() override { return log_.Load("Locations"); }
    QCoro::Task<QString> SaveAsync() override { co_return QString(); }
    void Assign(std::vector<Location>) override {}

private:
    LoadLog& log_;
    ObservableCollection<Location> locations_;
};

class LoggedNatalRecords final : public INatalRecordsDataService {
public:
    explicit LoggedNatalRecords(LoadLog& log) : log_(log) {}
    ObservableCollection<NatalRecord>& NatalRecords() override { return records_; }
    QCoro::Task<> LoadAsync() override { return log_.Load("NatalRecords"); }
    QCoro::Task<QString> SaveAsync() override { co_return QString(); }
    void Assign(std::vector<NatalRecord>) override {}

private:
    LoadLog& log_;
    ObservableCollection<NatalRecord> records_;
};

// Sits below a real PresetManager, so a preset load is logged only when the manager asks its
// storage for it. Once the gate opens it yields an empty list.
template <typename T>
class LoggedStorage final : public IPresetStorage<T> {
public:
    LoggedStorage(LoadLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    QCoro::Task<std::vector<std::shared_ptr<T>>> LoadAsync() override
    {
        QCoro::Task<> load = log_.Load(name_);
        co_await std::move(load);
        co_return std::vector<std::shared_ptr<T>>{};
    }
    QCoro::Task<typename IPresetStorage<T>::Saved> SaveAsync(std::vector<std::shared_ptr<T>> presets) override
    {
        co_return typename IPresetStorage<T>::Saved{std::move(presets), {}};
    }

private:
    LoadLog& log_;
    std::string name_;
};

template <typename T>
void AddLoggedPresets(ServiceRegistry& services, LoadLog& log, std::string name)
{
    services.AddSingleton<IPresetManager<T>>(std::shared_ptr<IPresetManager<T>>(
        std::make_shared<PresetManager<T>>(std::make_shared<LoggedStorage<T>>(log, std::move(name)))));
}

// The services the start-up loads, registered in an order of their own: the loads keep theirs.
void AddLoggedServices(ServiceRegistry& services, LoadLog& log)
{
    // The exact reverse of the order the first test expects: TimeFactorsPresets is registered
    // first and must begin last, so loads that followed the registration order would fail there.
    AddLoggedPresets<TimeFactorsPreset>(services, log, "TimeFactorsPresets");
    AddLoggedPresets<SelectableBodiesPreset>(services, log, "SelectableBodiesPresets");
    AddLoggedPresets<HotspotsPreset>(services, log, "HotspotPresets");
    AddLoggedPresets<FilterScriptPreset>(services, log, "FilterScriptPresets");
    AddLoggedPresets<EphemerisPreset>(services, log, "EphemerisPresets");
    AddLoggedPresets<DateAddPreset>(services, log, "DateAddPresets");
    AddLoggedPresets<AspectsPreset>(services, log, "AspectPresets");
    AddLoggedPresets<ArcsPreset>(services, log, "ArcPresets");
    services.AddSingleton<INatalRecordsDataService>(
        std::shared_ptr<INatalRecordsDataService>(std::make_shared<LoggedNatalRecords>(log)));
    services.AddSingleton<ILocationsDataService>(
        std::shared_ptr<ILocationsDataService>(std::make_shared<LoggedLocations>(log)));
}

// The flag is set only after the loads end normally; an error leaves through the co_await and
// skips it. The registry and the flag come as pointers and must live until the task has ended.
QCoro::Task<> RunAndMark(ServiceRegistry* services, App::WorkerPoolStarter startPool, bool* done)
{
    QCoro::Task<> loads = App::RunStartupLoadsAsync(services, std::move(startPool), 12);
    co_await std::move(loads);
    *done = true;
}

TEST(StartupLoadsTest, TheTenLoadsAllBeginThenThePoolStartsThenTheLoadsAreAwaited)
{
    LoadLog log;
    ServiceRegistry services;
    AddLoggedServices(services, log);
    bool done = false;
    // Writes into the same list as the loads, which records the pool's place among them. The
    // future is ready at once, so the pool holds nothing up.
    App::WorkerPoolStarter startPool = [&log](int workers) {
        log.Entries.push_back("Pool " + std::to_string(workers));
        return test::ReadyFuture();
    };

    QCoro::Task<> run = RunAndMark(&services, startPool, &done);
    test::WaitOrAbort([&log] { return log.Entries.size() >= 11; }, "the ten loads and the pool to begin");
    // The pool entry stands last: the pool started after the tenth load had begun and, with the
    // gate still closed, before any had ended. The 12 that RunAndMark passes arrives as 8 workers.
    const std::vector<std::string> expected{"Locations",       "NatalRecords",        "ArcPresets",
                                            "AspectPresets",   "DateAddPresets",      "EphemerisPresets",
                                            "FilterScriptPresets", "HotspotPresets", "SelectableBodiesPresets",
                                            "TimeFactorsPresets", "Pool 8"};
    EXPECT_EQ(log.Entries, expected);
    // Gives a run that does not wait for its loads the chance to finish, which the check on the
    // flag would then show.
    test::ProcessEvents();
    EXPECT_FALSE(done) << "the loads are still waiting";

    log.Gate.Open();
    test::Await(std::move(run));
    EXPECT_TRUE(done);
}

TEST(StartupLoadsTest, AFailedLoadEndsTheStartUpWithItsErrorOnceAllLoadsHaveEnded)
{
    LoadLog log;
    log.Failing = "NatalRecords";
    ServiceRegistry services;
    AddLoggedServices(services, log);
    bool done = false;
    QCoro::Task<> run = RunAndMark(&services, [](int) { return test::ReadyFuture(); }, &done);
    log.Gate.Open();
    try {
        test::Await(std::move(run));
        FAIL() << "the failed load was not reported";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "NatalRecords could not be read.");
    }
    EXPECT_FALSE(done);
}

TEST(StartupLoadsTest, MissingPresetManagersAreNotLoaded)
{
    LoadLog log;
    ServiceRegistry services;
    services.AddSingleton<ILocationsDataService>(
        std::shared_ptr<ILocationsDataService>(std::make_shared<LoggedLocations>(log)));
    services.AddSingleton<INatalRecordsDataService>(
        std::shared_ptr<INatalRecordsDataService>(std::make_shared<LoggedNatalRecords>(log)));
    bool done = false;
    QCoro::Task<> run = RunAndMark(&services, [](int) { return test::ReadyFuture(); }, &done);
    log.Gate.Open();
    test::Await(std::move(run));
    // The starter in this test logs nothing, so two entries mean exactly two loads, and the run
    // still ends normally.
    EXPECT_EQ(log.Entries, (std::vector<std::string>{"Locations", "NatalRecords"}));
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace orbalt

#include "StartupLoadsTest.moc"
