// Whether the memory of events that went comes back to the system: the process's resident
// size after one run of a Mundane Aspects study and after twenty runs of it, each run's
// events dropped (as Unlock drops them) before the next; and after opening a large workspace
// of such studies, replacing it by a new one, opening it again and replacing it again, as
// File > Open and File > New do. The events of a run are made on the search's workers and a
// workspace's on the reader's thread: their memory lies in those threads' heaps. Counters in
// MB: "after_first_run" and "after_last_run" (the aim: the second near the first), the
// file's size and the resident size after each step of open/new/open/new (the aim: each New
// near the size before the first open, each Open near the first).
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include "AwaitTask.h"
#include "base/SystemMemory.h"
#include "BenchSupport.h"
#include "documents/WorkspaceDocumentWriter.h"
#include "models/MundaneAspectsStudy.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/Background.h"
#include "viewmodels/KindStudyViewModel.h"
#include "viewmodels/Services/IDefaultSettingsService.h"
#include "viewmodels/StudyKindTable.h"
#include "workspace/WorkspaceRepository.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt {
namespace {

constexpr int Runs = 20;
constexpr int WorkspaceStudies = 4;

// The process's resident memory, in MB, once the work handed to the background pool (the
// release of freed memory among it) has run.
double ResidentMB()
{
    QCoreApplication::processEvents();
    Background::WaitForDone();
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

// Sun to Pluto against each other at every multiple of 5 degrees, over twenty years: about
// 100,000 events, found in pieces on the pool's workers.
std::shared_ptr<MundaneAspectsStudy> AspectsStudy()
{
    auto study = std::make_shared<MundaneAspectsStudy>("Aspects", bench::Greenwich(), ZodiacSystem::Tropical,
                                                       CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                                                       LocalDateTime::FromFields(2000, 1, 1),
                                                       LocalDateTime::FromFields(2020, 1, 1));
    study->InnerBodies = bench::GeocentricBodies(0, 9);
    study->OuterBodies = study->InnerBodies;
    for (int degrees = 0; degrees <= 180; degrees += 5)
        study->Aspects.push_back(degrees);
    return study;
}

void BM_RunsWithUnlock(benchmark::State& state)
{
    auto model = AspectsStudy();
    std::unique_ptr<KindStudyViewModel> study = StudyKindTable::CreateViewModel(model, StudyServices());
    double first = 0.0;
    double last = 0.0;
    for (auto _ : state) {
        const double before = ResidentMB();
        for (int run = 1; run <= Runs; ++run) {
            study->ClearEvents();
            bench::WaitVoid(study->GenerateEventsCmd()->ExecuteAsync(QVariant()));
            if (run == 1)
                first = ResidentMB();
        }
        last = ResidentMB();
        state.counters["before_runs"] = before;
    }
    state.counters["events"] = study->Events()->Count();
    state.counters["after_first_run"] = first;
    state.counters["after_last_run"] = last;
}
BENCHMARK(BM_RunsWithUnlock)->Unit(benchmark::kMillisecond)->Iterations(1);

// The application's defaults, without a file.
class FixedDefaults final : public IDefaultSettingsService {
public:
    FixedDefaults() { settings_.Location = bench::Greenwich(); }
    DefaultSettingsModel& GetSettings() override { return settings_; }
    QCoro::Task<QString> SaveAsync() override { co_return QString(); }

private:
    DefaultSettingsModel settings_;
};

void BM_OpenNewOpenNew(benchmark::State& state)
{
    QTemporaryDir root;
    const QString path = root.filePath("Large.orbalt");
    auto defaults = std::make_shared<FixedDefaults>();
    {
        auto model = AspectsStudy();
        model->GenerateEvents([](int) {}, {});
        WorkspaceDocumentWriter writer("Large", defaults->GetSettings());
        for (int copy = 0; copy < WorkspaceStudies; ++copy)
            writer.AddStudy(*model, nullptr);
        const std::string text = writer.Finish();
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.data(), static_cast<qint64>(text.size()));
        state.counters["file"] = static_cast<double>(text.size()) / 1e6;
    }
    auto repository = std::make_shared<WorkspaceRepository>(defaults, WorkspaceServices());
    // As the main window replaces its workspace: the old one is disposed, then deleted.
    auto replace = [](std::unique_ptr<WorkspaceViewModel>& current, std::unique_ptr<WorkspaceViewModel> next) {
        current->Dispose();
        current = std::move(next);
    };
    std::unique_ptr<WorkspaceViewModel> workspace = repository->NewWorkspace();
    for (auto _ : state) {
        state.counters["before_open"] = ResidentMB();
        replace(workspace, bench::Wait(repository->OpenWorkspace(path)));
        state.counters["after_open"] = ResidentMB();
        replace(workspace, repository->NewWorkspace());
        state.counters["after_new"] = ResidentMB();
        replace(workspace, bench::Wait(repository->OpenWorkspace(path)));
        state.counters["after_second_open"] = ResidentMB();
        replace(workspace, repository->NewWorkspace());
        state.counters["after_second_new"] = ResidentMB();
    }
}
BENCHMARK(BM_OpenNewOpenNew)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace orbalt

int main(int argc, char** argv)
{
    // As the program does, before its threads start.
    orbalt::SystemMemory::KeepHeapsLean();
    QCoreApplication application(argc, argv);
    orbalt::bench::Initialize(argv[0]);
    return orbalt::bench::RunRegistered(argc, argv);
}
