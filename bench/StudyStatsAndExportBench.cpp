/*
 * Times three kinds of work on one shared list of synthetic events: computing the statistics,
 * building the CSV text in memory, and writing CSV files through the exporter service. The list is
 * built on first use and then only read, so the benchmarks all measure the same input. The entry
 * point creates the Qt application, lets the benchmark library take its flags, forces the list
 * into being and then runs the registered benchmarks. The two file exports wait for an
 * asynchronous task and write into a temporary folder that lasts as long as the benchmark
 * function.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "base/LocalDateTime.h"
#include "ephemeris/DateTimeUTC.h"
#include <QCoro/QCoroTask>
#include <QFileInfo>

#include "viewmodels/Services/EventsCsv.h"
#include "viewmodels/Services/EventsExporterService.h"
#include "models/EventStats.h"

// The statistics and the CSV export of 100,000 events, as a long study produces them: one
// event an hour or so, sixteen values each, as a mundane aspect study writes them.
namespace orbalt {
namespace {

constexpr int EventCount = 100'000;

}  // namespace

const EventList& Events()
{
    // A function-local static is built once, at the first call, and lives until the program ends,
    // so the returned reference stays valid for every caller.
    static const EventList events = [] {
        EventList list;
        list.reserve(EventCount);
        const date::local_time<Ticks> start = LocalDateTime::FromFields(1950, 1, 1).Time();
        for (int i = 0; i < EventCount; ++i) {
            // The times rise strictly but unevenly: the gap is 64 minutes within a run of seven
            // and 43 where the remainder falls back to 0, as from i = 6 (366 + 18 = 384) to i = 7
            // (427 + 0).
            const LocalDateTime local(start + std::chrono::minutes(61 * i + (i % 7) * 3));
            // The order must match the headers in Metrics(): value 13, "Opposition", stands under
            // "Aspect Name".
            std::vector<std::string> metrics = {"Mars",   "123.45678", "3°Leo27'D", "-1.23456", "1.52341", "0.52341",
                                                "Saturn", "303.45678", "3°Aqu27'R", "2.01234",  "9.87654", "-0.01234",
                                                "180",    "Opposition", "0.00012",  "0.042"};
            list.push_back(std::make_shared<const Event>(DateTimeUTC(local, "Etc/UTC"), local,
                                                         EventType::MundaneAspect, "Mundane Aspect",
                                                         "Mars 3°Leo27'D forms an aspect of 180° with Saturn.",
                                                         std::move(metrics)));
        }
        return list;
    }();
    return events;
}

namespace {

std::vector<EventMetric> Metrics()
{
    std::vector<EventMetric> metrics;
    const char* headers[] = {"Inner Body", "Inner Body Longitude", "Inner Body Sign", "Inner Body Latitude",
                             "Inner Body Distance", "Inner Body Speed", "Outer Body", "Outer Body Longitude",
                             "Outer Body Sign", "Outer Body Latitude", "Outer Body Distance", "Outer Body Speed",
                             "Aspect", "Aspect Name", "Orb", "Event Interval"};
    // Runs parallel to the headers by index. The first six kinds repeat for the outer body, so
    // entries 0 and 6 are both 4; the last four belong to the aspect.
    const int kinds[] = {4, 2, 15, 12, 5, 3, 4, 2, 15, 12, 5, 3, 0, 14, 1, 16};
    for (int i = 0; i < 16; ++i)
        metrics.push_back({headers[i], kinds[i]});
    return metrics;
}

void EventStatistics(benchmark::State& state)
{
    const EventList& events = Events();
    for (auto _ : state) {
        EventStats stats = EventStats::ComputeEventStats(events);
        benchmark::DoNotOptimize(stats);
    }
    state.counters["events"] = EventCount;
}
BENCHMARK(EventStatistics)->Unit(benchmark::kMillisecond);

// The text of the export by event type alone, without the file.
void CsvTextByMetrics(benchmark::State& state)
{
    const std::vector<EventMetric> metrics = Metrics();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = EventsCsv::ByMetrics(metrics, Events());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    // Each pass builds the same text, so the last size times the iterations is the total.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}
BENCHMARK(CsvTextByMetrics)->Unit(benchmark::kMillisecond);

// The export by event type: the text made on a worker and the file replaced in one step.
void CsvExportByMetrics(benchmark::State& state)
{
    const std::vector<EventMetric> metrics = Metrics();
    EventsExporterService exporter;
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("Events.csv");
    for (auto _ : state)
        QCoro::waitFor(exporter.ExportToCsv(path, metrics, Events()));
    // Read while the temporary folder still exists, since its destructor deletes the file; each
    // pass replaced the same path, so this is one export's size.
    const auto bytes = QFileInfo(path).size();
    state.SetBytesProcessed(bytes * state.iterations());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
// Wall time counts here, because the calling thread's CPU time would miss what the worker does.
BENCHMARK(CsvExportByMetrics)->Unit(benchmark::kMillisecond)->UseRealTime();

// The export by the grid's columns, every field quoted.
void CsvExportByColumns(benchmark::State& state)
{
    std::vector<ExportColumn> columns = {{"DateTime", "Date Time", 0}, {"EventTypeName", "Event Type", 1}};
    // Positions 0 and 1 are taken by the date and the type, so metric i goes to i + 2 and the
    // last, 15, to 17.
    for (int i = 0; i < 16; ++i)
        columns.push_back({"EventMetrics[" + std::to_string(i) + "]", "Column " + std::to_string(i), i + 2});
    EventsExporterService exporter;
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("Events.csv");
    for (auto _ : state)
        QCoro::waitFor(exporter.ExportToCsv(path, columns, Events()));
    const auto bytes = QFileInfo(path).size();
    state.SetBytesProcessed(bytes * state.iterations());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(CsvExportByColumns)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orbalt

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The events are made once, before any measure.
    benchmark::DoNotOptimize(orbalt::Events().size());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
