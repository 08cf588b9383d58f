// The cost of one position query through the Ephemeris against the bare library call, on
// the same bodies and instants.
#include <vector>

#include <swephexp.h>

#include "BenchSupport.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/Location.h"

namespace {

using namespace orbalt;

// The numbers go unchanged to both swe_calc_ut and the Ephemeris, so the two sides ask for the
// same ten bodies.
constexpr int bodies[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Distinct instants, so that the library's own cache of the last position does not serve
// every call.
std::vector<double> Instants()
{
    std::vector<double> instants;
    double start = DateTimeUTC::UtcToJulianDayNbr(1950, 1, 1, 0, 0, 0.0);
    // Each instant is computed from the start rather than from the one before, so rounding does
    // not build up; the last lies 1999 * 3.7 = 7396.3 days on, in 1970.
    for (int i = 0; i < 2000; ++i)
        instants.push_back(start + i * 3.7);
    return instants;
}

// The baseline: one iteration sweeps 2000 instants by ten bodies, 20,000 library calls on the
// benchmark's thread, with none of the Ephemeris around them.
void BM_BareCalcUt(benchmark::State& state)
{
    std::vector<double> instants = Instants();
    char error[256];
    double results[6];
    for (auto _ : state)
        for (double jd : instants)
            for (int body : bodies) {
                // The speed flag makes the library compute the three speeds after the three
                // coordinates, which is why results has six places.
                swe_calc_ut(jd, body, SEFLG_SWIEPH | SEFLG_SPEED, results, error);
                benchmark::DoNotOptimize(results);
            }
    state.SetItemsProcessed(state.iterations() * instants.size() * std::size(bodies));
}

// Makes the same sweep through GetBodyPos. The ephemeris and the observer are obtained before the
// loop, so building them is not timed.
void BM_EphemerisGetBodyPos(benchmark::State& state)
{
    std::vector<double> instants = Instants();
    auto ephemeris = bench::Geocentric();
    const Location& greenwich = bench::Greenwich();
    for (auto _ : state)
        for (double jd : instants)
            for (int body : bodies) {
                BodyPosition position = ephemeris->GetBodyPos(body, jd, greenwich);
                benchmark::DoNotOptimize(position);
            }
    state.SetItemsProcessed(state.iterations() * instants.size() * std::size(bodies));
}

// Sweeps like BM_EphemerisGetBodyPos, but asks GetBodyMetric for metric 0 of each body and
// instant.
void BM_EphemerisGetBodyMetric(benchmark::State& state)
{
    std::vector<double> instants = Instants();
    auto ephemeris = bench::Geocentric();
    const Location& greenwich = bench::Greenwich();
    for (auto _ : state)
        for (double jd : instants)
            for (int body : bodies)
                benchmark::DoNotOptimize(ephemeris->GetBodyMetric(body, 0, jd, greenwich));
    state.SetItemsProcessed(state.iterations() * instants.size() * std::size(bodies));
}

// Both loops in one benchmark, alternating, so that the ratio is not skewed by the machine
// warming up between two separate benchmarks.
void BM_EphemerisOverBare(benchmark::State& state)
{
    std::vector<double> instants = Instants();
    auto ephemeris = bench::Geocentric();
    const Location& greenwich = bench::Greenwich();
    char error[256];
    double results[6];
    std::chrono::steady_clock::duration bare{}, wrapped{};
    for (auto _ : state) {
        // The clock is read three times an iteration, not around each call, so its own cost is
        // spread over 20,000 calls a side. t1 ends one side and starts the other.
        auto t0 = std::chrono::steady_clock::now();
        for (double jd : instants)
            for (int body : bodies) {
                swe_calc_ut(jd, body, SEFLG_SWIEPH | SEFLG_SPEED, results, error);
                benchmark::DoNotOptimize(results);
            }
        auto t1 = std::chrono::steady_clock::now();
        for (double jd : instants)
            for (int body : bodies) {
                BodyPosition position = ephemeris->GetBodyPos(body, jd, greenwich);
                benchmark::DoNotOptimize(position);
            }
        auto t2 = std::chrono::steady_clock::now();
        bare += t1 - t0;
        wrapped += t2 - t1;
    }
    // Calls of one side, not of both: 10 iterations make 200,000, so 40 ms bare is 200 ns a call,
    // 50 ms wrapped is 250 ns, and the ratio is 1.25.
    double calls = static_cast<double>(state.iterations() * instants.size() * std::size(bodies));
    double bareNs = std::chrono::duration<double, std::nano>(bare).count() / calls;
    double wrappedNs = std::chrono::duration<double, std::nano>(wrapped).count() / calls;
    state.counters["bare_ns_per_call"] = bareNs;
    state.counters["ephemeris_ns_per_call"] = wrappedNs;
    state.counters["ratio"] = wrappedNs / bareNs;
}

}  // namespace

BENCHMARK(BM_BareCalcUt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EphemerisGetBodyPos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EphemerisGetBodyMetric)->Unit(benchmark::kMillisecond);
// The time shown here covers both sweeps; the cost per call is in the counters.
BENCHMARK(BM_EphemerisOverBare)->Unit(benchmark::kMillisecond);

ORBALT_BENCHMARK_MAIN();
