// Opening and saving a large workspace through the program's own commands: the repository
// reads the file, parses it on a worker and builds the workspace and its study view models
// with their events; a save writes the document from those view models and replaces the
// file. Ten studies hold 100,000 events in all (about 85 MB). Reports the rate each way
// ("MB/s", the file's size over the time) and, for the save, how long of it the calling thread
// (the window's) is held: "window_ms", the part before the save's task first waits, which takes
// the workspace's data for the worker that makes the text (aim: a small fraction of the save,
// well under a tenth of a second here). For the open, the memory it takes at its peak
// against the file's size ("peak_over_file", aim 2 or less): the growth of the process's
// resident memory (every page, however taken: the file's bytes, the events' blocks, the
// heap), and as "heap_over_file" what operator new alone handed out. The aim for both rates
// is 150 MB/s. The parts of each (reading the file, parsing it, writing the document, writing
// the file) are measured alone too, as rates over the same file size.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <malloc.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "AwaitTask.h"
#include "BenchSupport.h"
#include "documents/WorkspaceDocumentJson.h"
#include "documents/WorkspaceDocumentWriter.h"
#include "models/GrandTrinesStudy.h"
#include "models/LunarPhasesStudy.h"
#include "models/MundaneAspectsStudy.h"
#include "models/MundaneParallelsStudy.h"
#include "models/MundaneStationsStudy.h"
#include "models/ParallelActivationsStudy.h"
#include "models/RetrogradeCyclesStudy.h"
#include "models/SignIngressesStudy.h"
#include "models/SolarEclipsesStudy.h"
#include "models/TransitingAspectsStudy.h"
#include "services/Files/FileStore.h"
#include "services/Files/FileWriteStream.h"
#include "services/Mvvm/HandedBack.h"
#include "viewmodels/Services/IDefaultSettingsService.h"
#include "workspace/WorkspaceRepository.h"
#include "workspace/WorkspaceViewModel.h"

// Heap in use and its high-water mark, counted by the global allocation functions.
namespace {
std::atomic<long long> heapInUse{0};
std::atomic<long long> heapPeak{0};

void* Allocate(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    long long now = heapInUse += static_cast<long long>(malloc_usable_size(block));
    long long peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void Release(void* block) noexcept
{
    if (!block)
        return;
    heapInUse -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}
}  // namespace

// The process's resident memory ("VmRSS") or its peak since the last reset ("VmHWM"), in bytes.
long long ResidentBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ":"))
            return std::atoll(line.c_str() + field.size() + 1) * 1024;
    return 0;
}

// Starts the peak of resident memory afresh from what is resident now.
void ResetResidentPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

namespace {

using namespace orbalt;

constexpr int StudyCount = 10;
constexpr int EventsPerStudy = 10'000;

// A column value of the width and shape the event factories write.
std::string MetricText(int metricKind, int row, int column)
{
    static const char* const bodies[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus"};
    char text[48];
    double value = (row * 7919 + column * 104729) % 3600000 / 10000.0;
    switch (metricKind) {
    case EventMetric::BodyName: return bodies[(row + column) % 8];
    case EventMetric::SignPosition:
        std::snprintf(text, sizeof text, "%02d\xC2\xB0%s%02d'%s", row % 30, "Sco", column % 60, row % 2 ? "D" : "R");
        return text;
    case EventMetric::Days: std::snprintf(text, sizeof text, "%.3f", value / 17.0); return text;
    case EventMetric::WholeNumber: return std::to_string(row % 180);
    default: std::snprintf(text, sizeof text, "%.5f", value - 180.0); return text;
    }
}

template <class Kind>
std::unique_ptr<EventGeneratorStudy> MakeStudy(int number)
{
    auto study = std::make_unique<Kind>("Study " + std::to_string(number), bench::Greenwich(), ZodiacSystem::Tropical,
                                        CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                                        LocalDateTime::FromFields(1900, 1, 1), LocalDateTime::FromFields(2100, 1, 1));
    std::vector<EventMetric> metrics = study->ExportMetrics();
    double start = DateTimeUTC::UtcToJulianDayNbr(1900, 1, 1, 0, 0, 0.0);
    EventList events;
    events.reserve(EventsPerStudy);
    for (int row = 0; row < EventsPerStudy; ++row) {
        DateTimeUTC instant(start + row * 7.3049 + number * 0.1);
        std::vector<std::string> values;
        for (std::size_t column = 0; column < metrics.size(); ++column)
            values.push_back(MetricText(metrics[column].MetricKind, row, static_cast<int>(column)));
        std::string description = "Transiting " + values[0] + " " + values[std::min<std::size_t>(2, values.size() - 1)] +
                                  " forms a waxing aspect of 90\xC2\xB0 to transiting Saturn 12\xC2\xB0" "Cap04'D.";
        events.push_back(std::make_shared<const Event>(instant, instant.ToDateTime("Etc/UTC"), EventType::MundaneAspect,
                                                       "Mundane Aspect", std::move(description), std::move(values)));
    }
    study->SetEvents(std::move(events));
    return study;
}

// The document of the large workspace, written once from study models.
std::string LargeDocument(const DefaultSettingsModel& defaults)
{
    std::vector<std::unique_ptr<EventGeneratorStudy>> studies;
    studies.push_back(MakeStudy<MundaneAspectsStudy>(1));
    studies.push_back(MakeStudy<TransitingAspectsStudy>(2));
    studies.push_back(MakeStudy<GrandTrinesStudy>(3));
    studies.push_back(MakeStudy<MundaneStationsStudy>(4));
    studies.push_back(MakeStudy<SignIngressesStudy>(5));
    studies.push_back(MakeStudy<LunarPhasesStudy>(6));
    studies.push_back(MakeStudy<SolarEclipsesStudy>(7));
    studies.push_back(MakeStudy<ParallelActivationsStudy>(8));
    studies.push_back(MakeStudy<MundaneParallelsStudy>(9));
    studies.push_back(MakeStudy<RetrogradeCyclesStudy>(10));
    for (auto& study : studies)
        if (auto* natal = dynamic_cast<NatalStudy*>(study.get()))
            natal->AssignNatalRecord(defaults.NatalRecord);
    WorkspaceDocumentWriter writer("Large", defaults);
    GridLayoutRecord layout{{{"DateTime", 0, true}, {"EventMetrics[0]", 1, true}}};
    for (const auto& study : studies)
        writer.AddStudy(*study, &layout);
    return writer.Finish();
}

// The application's defaults, without a file.
class FixedDefaults final : public IDefaultSettingsService {
public:
    explicit FixedDefaults(DefaultSettingsModel settings) : settings_(std::move(settings)) {}
    DefaultSettingsModel& GetSettings() override { return settings_; }
    QCoro::Task<QString> SaveAsync() override { co_return QString(); }

private:
    DefaultSettingsModel settings_;
};

DefaultSettingsModel Defaults()
{
    DefaultSettingsModel defaults;
    defaults.Location = bench::Greenwich();
    defaults.HouseSystem = HouseSystem::Placidus;
    defaults.StartDateTime = LocalDateTime::FromFields(2000, 1, 1);
    defaults.EndDateTime = LocalDateTime::FromFields(2030, 1, 1);
    defaults.NatalRecord =
        NatalRecord("Natal", LocalDateTime::FromFields(1970, 1, 1, 12), "Etc/UTC", "Greenwich", 51.4769, 0.0, 0.0);
    return defaults;
}

using orbalt::bench::Wait;
using orbalt::bench::WaitVoid;

struct Sandbox {
    QTemporaryDir Root;
    std::shared_ptr<WorkspaceRepository> Repository;
    QString Large;
    std::size_t FileBytes = 0;

    Sandbox()
    {
        Repository = std::make_shared<WorkspaceRepository>(std::make_shared<FixedDefaults>(Defaults()),
                                                           WorkspaceServices());
        Large = Root.filePath("Large.orbalt");
        const std::string text = LargeDocument(Defaults());
        QFile file(Large);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.data(), static_cast<qint64>(text.size()));
        FileBytes = text.size();
    }
};

Sandbox& TheSandbox()
{
    static Sandbox sandbox;
    return sandbox;
}

void SetRate(benchmark::State& state, std::size_t bytes, double seconds)
{
    state.counters["MB/s"] = static_cast<double>(state.iterations() * bytes) / 1e6 / seconds;
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

// Open: read, parse and build the workspace with its study view models and events.
void BM_OpenWorkspace(benchmark::State& state)
{
    Sandbox& sandbox = TheSandbox();
    double seconds = 0.0;
    long long peak = 0;
    long long heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // What the last open left free goes back to the system, so that this one is measured
        // taking its memory afresh.
        malloc_trim(0);
        const long long resident = ResidentBytes("VmRSS");
        ResetResidentPeak();
        const long long before = heapInUse.load();
        heapPeak = before;
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        std::unique_ptr<WorkspaceViewModel> workspace = Wait(sandbox.Repository->OpenWorkspace(sandbox.Large));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.PauseTiming();
        peak = std::max(peak, ResidentBytes("VmHWM") - resident);
        heap = std::max(heap, heapPeak.load() - before);
        workspace.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    SetRate(state, sandbox.FileBytes, seconds);
    const auto fileBytes = static_cast<double>(sandbox.FileBytes);
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["peak_over_file"] = static_cast<double>(peak) / fileBytes;
    state.counters["heap_over_file"] = static_cast<double>(heap) / fileBytes;
}

// Save: write the document from the open workspace's view models and replace the file.
void BM_SaveWorkspace(benchmark::State& state)
{
    Sandbox& sandbox = TheSandbox();
    std::unique_ptr<WorkspaceViewModel> workspace = Wait(sandbox.Repository->OpenWorkspace(sandbox.Large));
    const QString path = sandbox.Root.filePath("Saved.orbalt");
    double seconds = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        WaitVoid(sandbox.Repository->SaveWorkspace(path, workspace.get()));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    const std::size_t bytes = static_cast<std::size_t>(QFileInfo(path).size());
    SetRate(state, bytes, seconds);
}

// Save, as the window's thread sees it: the call returns at the save's first wait, and the
// time until then is all the thread is held; the rest runs on other threads while it goes on.
void BM_SaveWorkspaceWindowThread(benchmark::State& state)
{
    Sandbox& sandbox = TheSandbox();
    std::unique_ptr<WorkspaceViewModel> workspace = Wait(sandbox.Repository->OpenWorkspace(sandbox.Large));
    const QString path = sandbox.Root.filePath("Saved.orbalt");
    double held = 0.0;
    double whole = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        QCoro::Task<> saving = sandbox.Repository->SaveWorkspace(path, workspace.get());
        const auto returned = std::chrono::steady_clock::now();
        WaitVoid(std::move(saving));
        held += std::chrono::duration<double>(returned - begin).count();
        whole += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["window_ms"] = held * 1000.0 / iterations;
    state.counters["save_ms"] = whole * 1000.0 / iterations;
    state.counters["events"] = static_cast<double>(StudyCount * EventsPerStudy);
}

// The parts of an open and a save, each alone: where their time goes.
template <typename Part>
void MeasurePart(benchmark::State& state, Part&& part)
{
    Sandbox& sandbox = TheSandbox();
    double seconds = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        part(sandbox);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    SetRate(state, sandbox.FileBytes, seconds);
}

void BM_OpenPartReadFile(benchmark::State& state)
{
    MeasurePart(state, [](Sandbox& sandbox) { benchmark::DoNotOptimize(FileStore::ReadAllInPages(sandbox.Large)); });
}

void BM_OpenPartParse(benchmark::State& state)
{
    const FileContent content = *FileStore::ReadAllInPages(TheSandbox().Large);
    MeasurePart(state, [&](Sandbox&) { benchmark::DoNotOptimize(WorkspaceDocumentJson::Read(content.Text())); });
}

void BM_SavePartWriteDocument(benchmark::State& state)
{
    std::unique_ptr<WorkspaceViewModel> workspace = Wait(TheSandbox().Repository->OpenWorkspace(TheSandbox().Large));
    // In pieces, as a save hands them to the file; here they are only counted.
    MeasurePart(state, [&](Sandbox&) {
        std::size_t written = 0;
        WorkspaceRepository::WriteDocument(*workspace, [&written](std::string_view piece) { written += piece.size(); });
        benchmark::DoNotOptimize(written);
    });
}

void BM_SavePartWriteFile(benchmark::State& state)
{
    // In pieces of a megabyte, as a save hands them over.
    const FileContent content = *FileStore::ReadAllInPages(TheSandbox().Large);
    const QString path = TheSandbox().Root.filePath("Copy.orbalt");
    MeasurePart(state, [&](Sandbox&) {
        FileWriteStream stream(path);
        const std::string_view text = content.Text();
        for (std::size_t at = 0; at < text.size(); at += std::size_t{1} << 20)
            stream.Write(text.substr(at, std::size_t{1} << 20));
        HandedBack::Wait(stream.Finish());
    });
}

}  // namespace

BENCHMARK(BM_OpenWorkspace)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveWorkspace)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveWorkspaceWindowThread)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenPartReadFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenPartParse)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SavePartWriteDocument)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SavePartWriteFile)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orbalt::bench::Initialize(argv[0]);
    return orbalt::bench::RunRegistered(argc, argv);
}
