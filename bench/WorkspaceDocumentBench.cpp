// Saving and opening a large workspace: ten studies holding 100,000 events in all (about
// 90 MB of text), written from the models and read back into plain data, both in memory.
// Reports the rate each way and the heap a read takes at its peak.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <malloc.h>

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

struct Workspace {
    DefaultSettingsModel Defaults;
    std::vector<std::unique_ptr<EventGeneratorStudy>> Studies;
    std::string Text;
};

const Workspace& LargeWorkspace()
{
    static const Workspace workspace = [] {
        Workspace made;
        made.Defaults.Location = bench::Greenwich();
        made.Defaults.HouseSystem = HouseSystem::Placidus;
        made.Defaults.StartDateTime = LocalDateTime::FromFields(2000, 1, 1);
        made.Defaults.EndDateTime = LocalDateTime::FromFields(2030, 1, 1);
        made.Defaults.NatalRecord = NatalRecord("Natal", LocalDateTime::FromFields(1970, 1, 1, 12), "Etc/UTC",
                                                "Greenwich", 51.4769, 0.0, 0.0);
        made.Studies.push_back(MakeStudy<MundaneAspectsStudy>(1));
        made.Studies.push_back(MakeStudy<TransitingAspectsStudy>(2));
        made.Studies.push_back(MakeStudy<GrandTrinesStudy>(3));
        made.Studies.push_back(MakeStudy<MundaneStationsStudy>(4));
        made.Studies.push_back(MakeStudy<SignIngressesStudy>(5));
        made.Studies.push_back(MakeStudy<LunarPhasesStudy>(6));
        made.Studies.push_back(MakeStudy<SolarEclipsesStudy>(7));
        made.Studies.push_back(MakeStudy<ParallelActivationsStudy>(8));
        made.Studies.push_back(MakeStudy<MundaneParallelsStudy>(9));
        made.Studies.push_back(MakeStudy<RetrogradeCyclesStudy>(10));
        for (auto& study : made.Studies)
            if (auto* natal = dynamic_cast<NatalStudy*>(study.get()))
                natal->AssignNatalRecord(made.Defaults.NatalRecord);
        return made;
    }();
    return workspace;
}

void AddStudies(WorkspaceDocumentWriter& writer, const Workspace& workspace)
{
    GridLayoutRecord layout{{{"DateTime", 0, true}, {"EventMetrics[0]", 1, true}}};
    for (const auto& study : workspace.Studies)
        writer.AddStudy(*study, &layout);
}

std::string Write(const Workspace& workspace)
{
    WorkspaceDocumentWriter writer("Large", workspace.Defaults);
    std::size_t bytes = 64 * 1024;
    for (const auto& study : workspace.Studies)
        bytes += WorkspaceDocumentWriter::EstimateBytes(*study);
    writer.Reserve(bytes);
    AddStudies(writer, workspace);
    return writer.Finish();
}

void SetRate(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(state.iterations() * bytes) / 1e6,
                                                benchmark::Counter::kIsRate);
    state.counters["document_MB"] = static_cast<double>(bytes) / 1e6;
}

// The save as a file takes it: the text handed on in pieces of a megabyte (here counted and
// dropped; the file's own writing is not measured).
void BM_WriteWorkspace(benchmark::State& state)
{
    const Workspace& workspace = LargeWorkspace();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        WorkspaceDocumentWriter writer("Large", workspace.Defaults, [&](std::string_view piece) {
            bytes += piece.size();
            benchmark::DoNotOptimize(piece.data());
        });
        AddStudies(writer, workspace);
        writer.Finish();
    }
    SetRate(state, bytes);
}

// The whole text into one string: every save takes a fresh block of the document's size,
// whose first touch costs what the machine charges for new memory.
void BM_WriteWorkspaceToString(benchmark::State& state)
{
    const Workspace& workspace = LargeWorkspace();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Write(workspace);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    SetRate(state, bytes);
}

// What the machine charges for touching a fresh block of the document's size once: the floor
// of any save that builds the whole text in new memory.
void BM_FirstTouchOfDocumentSize(benchmark::State& state)
{
    const std::size_t bytes = Write(LargeWorkspace()).size();
    for (auto _ : state) {
        std::unique_ptr<char[]> block(new char[bytes]);
        std::memset(block.get(), ' ', bytes);
        benchmark::DoNotOptimize(block.get());
        benchmark::ClobberMemory();
    }
    SetRate(state, bytes);
}

void BM_ReadWorkspace(benchmark::State& state)
{
    const std::string text = Write(LargeWorkspace());
    long long peakAbove = 0;
    long long kept = 0;
    // The first read of the process takes its memory fresh from the system; later reads
    // reuse what the one before gave back.
    auto start = std::chrono::steady_clock::now();
    WorkspaceDocumentJson::Read(text);
    state.counters["first_read_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (auto _ : state) {
        long long before = heapInUse.load();
        heapPeak = before;
        WorkspaceDocument document = WorkspaceDocumentJson::Read(text);
        peakAbove = heapPeak.load() - before;
        kept = heapInUse.load() - before;
        benchmark::DoNotOptimize(document.Studies.data());
    }
    SetRate(state, text.size());
    // The heap a read takes at its peak beyond the text it reads, and what the plain data
    // it returns keeps of that.
    state.counters["read_peak_MB"] = static_cast<double>(peakAbove) / 1e6;
    state.counters["read_result_MB"] = static_cast<double>(kept) / 1e6;
}

BENCHMARK(BM_WriteWorkspace)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_WriteWorkspaceToString)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FirstTouchOfDocumentSize)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadWorkspace)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

ORBALT_BENCHMARK_MAIN();
