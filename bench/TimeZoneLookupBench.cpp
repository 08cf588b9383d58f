// The time zone of a place: a look-up in a tile already read, the first look-up in a tile
// not yet read, 100,000 look-ups at random land points, and the memory and reading time of
// the index.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "time_zone_lookup/TimeZoneIndex.h"
#include "time_zone_lookup/TimeZoneLookup.h"
#include "BenchSupport.h"

namespace {

using namespace orbalt;

std::filesystem::path dataFolder;

struct Point {
    double latitude;
    double longitude;
};

// Uniform over the sphere, so that the mix of tiles is the mix of the Earth's surface.
std::vector<Point> RandomPoints(std::size_t count, unsigned seed)
{
    std::mt19937_64 generator(seed);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);
    std::vector<Point> points;
    points.reserve(count);
    for (std::size_t at = 0; at < count; ++at)
        points.push_back({std::asin(unit(generator)) * 180.0 / M_PI, longitude(generator)});
    return points;
}

// The look-up figures leave out the files' sha256 check, which BM_CheckFiles measures.
constexpr auto structureOnly = TimeZoneLookup::FileCheck::StructureOnly;

bool AtSea(const std::string& zoneId) { return zoneId.rfind("Etc/", 0) == 0; }

// Random points that a lookup places on land (or in coastal waters): not a nautical band.
const std::vector<Point>& LandPoints()
{
    static const std::vector<Point> points = [] {
        const TimeZoneLookup lookup(dataFolder, structureOnly);
        std::vector<Point> land;
        for (unsigned seed = 1; land.size() < 100000; ++seed)
            for (const auto& point : RandomPoints(10000, seed))
                if (land.size() < 100000 && !AtSea(lookup.ZoneIdOf(point.latitude, point.longitude)))
                    land.push_back(point);
        return land;
    }();
    return points;
}

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void BM_ReadIndex(benchmark::State& state)
{
    std::size_t indexBytes = 0;
    long residentGrowth = 0;
    for (auto _ : state) {
        const long before = ResidentKilobytes();
        auto lookup = std::make_unique<TimeZoneLookup>(dataFolder, structureOnly);
        residentGrowth = ResidentKilobytes() - before;
        indexBytes = lookup->IndexMemoryBytes();
        benchmark::DoNotOptimize(lookup);
    }
    state.counters["index_MB"] = static_cast<double>(indexBytes) / (1 << 20);
    state.counters["rss_growth_MB"] = static_cast<double>(residentGrowth) / 1024;
}
BENCHMARK(BM_ReadIndex)->Unit(benchmark::kMillisecond)->Iterations(5);

// A new lookup as the program makes it, until its first answer: the sha256 of both files
// (on the lookup's own thread) before the first look-up can answer.
void BM_CheckFiles(benchmark::State& state)
{
    for (auto _ : state) {
        auto lookup = std::make_unique<TimeZoneLookup>(dataFolder);
        benchmark::DoNotOptimize(lookup->ZoneIdOf(40.4168, -3.7038));
    }
}
BENCHMARK(BM_CheckFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

// A border town, whose tile holds the boundaries of two countries.
void BM_CachedLookUp(benchmark::State& state)
{
    const TimeZoneLookup lookup(dataFolder, structureOnly);
    lookup.ZoneIdOf(38.8794, -6.9707);
    for (auto _ : state)
        benchmark::DoNotOptimize(lookup.ZoneIdOf(38.8794, -6.9707));
}
BENCHMARK(BM_CachedLookUp);

// Land points each in a tile of its own, found through the index itself.
const std::vector<Point>& PointsInDistinctTiles()
{
    static const std::vector<Point> points = [] {
        std::ifstream file(dataFolder / TimeZoneLookup::IndexFileName, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto index = TimeZoneIndex::Parse(text);
        std::vector<bool> seen(index.TileCount(), false);
        std::vector<Point> distinct;
        for (const auto& point : LandPoints()) {
            const auto found = index.Locate(point.latitude, point.longitude);
            if (found.ref.GetKind() == TimeZoneIndex::Kind::Tile && !seen[found.ref.Index()]) {
                seen[found.ref.Index()] = true;
                distinct.push_back(point);
            }
        }
        return distinct;
    }();
    return points;
}

// Each iteration looks up a land point in a tile that no earlier iteration read.
void BM_FirstLookUpInNewTile(benchmark::State& state)
{
    const TimeZoneLookup lookup(dataFolder, structureOnly);
    const auto& points = PointsInDistinctTiles();
    std::size_t next = 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto& point = points[next++ % points.size()];
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(lookup.ZoneIdOf(point.latitude, point.longitude));
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["tiles_read"] = static_cast<double>(lookup.LoadedTileCount());
}
BENCHMARK(BM_FirstLookUpInNewTile)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The first look-up in the largest tile of the data, on a new lookup each time.
void BM_FirstLookUpInLargestTile(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto lookup = std::make_unique<TimeZoneLookup>(dataFolder, structureOnly);
        state.ResumeTiming();
        // The Bohemian Forest, where Germany, Austria and Czechia meet: the tile with the most
        // bytes of boundary.
        benchmark::DoNotOptimize(lookup->ZoneIdOf(48.6914, 13.7109));
        state.PauseTiming();
        lookup.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstLookUpInLargestTile)->Unit(benchmark::kMillisecond)->Iterations(10);

// 100,000 random land points on a new lookup (every first look-up in a tile included),
// then the same points again with their tiles read.
void BM_RandomLandPoints(benchmark::State& state)
{
    const auto& points = LandPoints();
    const bool warm = state.range(0) != 0;
    std::unique_ptr<TimeZoneLookup> lookup;
    if (warm) {
        lookup = std::make_unique<TimeZoneLookup>(dataFolder, structureOnly);
        for (const auto& point : points)
            lookup->ZoneIdOf(point.latitude, point.longitude);
    }
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            lookup = std::make_unique<TimeZoneLookup>(dataFolder, structureOnly);
            state.ResumeTiming();
        }
        for (const auto& point : points)
            benchmark::DoNotOptimize(lookup->ZoneIdOf(point.latitude, point.longitude));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * points.size()));
    state.counters["ns_per_lookup"] = benchmark::Counter(
        static_cast<double>(state.iterations() * points.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["tiles_read"] = static_cast<double>(lookup->LoadedTileCount());
    state.counters["tiles_MB"] = static_cast<double>(lookup->TileMemoryBytes()) / (1 << 20);
}
BENCHMARK(BM_RandomLandPoints)->Arg(0)->Arg(1)->ArgNames({"warm"})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    dataFolder = TimeZoneLookup::DataFolderBeside(std::filesystem::absolute(argv[0]));
    return orbalt::bench::RunRegistered(argc, argv);
}
