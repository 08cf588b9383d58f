/*
 * Prepares the benchmark programs and weighs a search against the library calls it makes.
 * Initialize has to come first, since it sets the ephemeris folder and waits for the worker pool;
 * RunRegistered then runs the benchmarks. MeasureSearchAgainstBare counts events and hands the
 * timing to MeasureAgainstBare, which records one search's calls through RecordCalls, times the
 * search in the benchmark loop, then times ReplayBare making the same calls in a plain loop.
 */
#include "BenchSupport.h"

#include <chrono>
#include <cstring>
#include <filesystem>

#include <swephexp.h>

#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisFactory.h"
#include "ephemeris/SwissEphemerisThreadPool.h"

namespace orbalt::bench {

namespace {

using Clock = std::chrono::steady_clock;
using Entry = SwissEphemerisCall::Entry;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

}  // namespace

void Initialize(const char* programPath, int workers)
{
    std::filesystem::path folder = std::filesystem::absolute(programPath).parent_path() / "Ephemerides";
    Ephemeris::Initialize(folder.string());
    // Zero or a negative count leaves the size to the pool's own default. Both branches block on
    // get(), so the pool is up before a benchmark starts its clock.
    if (workers > 0)
        SwissEphemerisThreadPool::InitializeAsync(workers).get();
    else
        SwissEphemerisThreadPool::InitializeAsync().get();
}

int RunRegistered(int argc, char** argv)
{
    ::benchmark::Initialize(&argc, argv);
    // The library's Initialize has removed the options it knows, so anything left is unrecognised:
    // stop before a long run.
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

std::vector<SwissEphemerisCall> RecordCalls(const std::function<void()>& work)
{
    // Calls are collected while the log is in scope, so the work has to wait for its own search to
    // finish; the log is read as soon as it returns.
    SwissEphemerisCallLog log;
    work();
    return log.TakeCalls();
}

void ReplayBare(const std::vector<SwissEphemerisCall>& calls)
{
    char error[256];
    double results[50], cusps[14], angles[10], cuspSpeeds[14], angleSpeeds[10], attributes[20];
    // Order matters: swe_set_topo leaves an observer in the library that later topocentric calls
    // read. Outcomes are overwritten unread, since only the time counts.
    for (const SwissEphemerisCall& call : calls) {
        double geo[3] = {call.Geo[0], call.Geo[1], call.Geo[2]};
        switch (call.Kind) {
        case Entry::CalcUt:
            swe_calc_ut(call.JulianDay, call.Body, call.Flags, results, error);
            break;
        case Entry::HousesEx2:
            // Geo holds longitude before latitude, while this call wants latitude first; Body
            // carries the house system.
            swe_houses_ex2(call.JulianDay, call.Flags, call.Geo[1], call.Geo[0], call.Body, cusps, angles, cuspSpeeds,
                           angleSpeeds, error);
            break;
        case Entry::SetTopo:
            swe_set_topo(call.Geo[0], call.Geo[1], call.Geo[2]);
            break;
        case Entry::UtcTimeZone: {
            int y, mo, d, h, mi;
            double s;
            // Geo[0] carries the seconds here and JulianDay the zone offset in hours.
            swe_utc_time_zone(call.DateFields[0], call.DateFields[1], call.DateFields[2], call.DateFields[3],
                              call.DateFields[4], call.Geo[0], call.JulianDay, &y, &mo, &d, &h, &mi, &s);
            break;
        }
        case Entry::UtcToJd:
            swe_utc_to_jd(call.DateFields[0], call.DateFields[1], call.DateFields[2], call.DateFields[3],
                          call.DateFields[4], call.Geo[0], SE_GREG_CAL, results, error);
            break;
        case Entry::JdUt1ToUtc: {
            int y, mo, d, h, mi;
            double s;
            swe_jdut1_to_utc(call.JulianDay, SE_GREG_CAL, &y, &mo, &d, &h, &mi, &s);
            break;
        }
        case Entry::SolEclipseWhenGlob:
            // Body carries the eclipse type to look for; the 0 searches forward in time.
            swe_sol_eclipse_when_glob(call.JulianDay, call.Flags, call.Body, results, 0, error);
            break;
        case Entry::SolEclipseWhere:
            swe_sol_eclipse_where(call.JulianDay, call.Flags, results, attributes, error);
            break;
        case Entry::LunEclipseWhen:
            swe_lun_eclipse_when(call.JulianDay, call.Flags, call.Body, results, 0, error);
            break;
        case Entry::LunEclipseHow:
            swe_lun_eclipse_how(call.JulianDay, call.Flags, geo, attributes, error);
            break;
        case Entry::PhenoUt:
            swe_pheno_ut(call.JulianDay, call.Body, call.Flags, attributes, error);
            break;
        case Entry::HeliacalUt: {
            double atmosphere[4] = {0, 0, 0, 0};
            double observer[6] = {36, 1, 0, 0, 0, 0};
            char name[256] = {};
            // The library wants a writable name. Copying at most 255 characters into the zeroed
            // buffer keeps it terminated.
            std::strncpy(name, call.ObjectName.c_str(), sizeof name - 1);
            swe_heliacal_ut(call.JulianDay, geo, atmosphere, observer, name, call.Body, call.Flags, results, error);
            break;
        }
        case Entry::GetAyanamsaExUt:
            swe_get_ayanamsa_ex_ut(call.JulianDay, call.Flags, results, error);
            break;
        }
    }
}

void MeasureAgainstBare(benchmark::State& state, const std::function<void()>& search)
{
    // Recorded before the loop, so the log's cost stays out of the timed searches.
    std::vector<SwissEphemerisCall> calls = RecordCalls(search);
    Clock::duration searchTime{};
    std::int64_t searches = 0;
    for (auto _ : state) {
        Clock::time_point begin = Clock::now();
        search();
        searchTime += Clock::now() - begin;
        ++searches;
    }
    // The same library work, made bare, as many times as the search ran.
    swe_close();
    Clock::time_point begin = Clock::now();
    for (std::int64_t i = 0; i < searches; ++i)
        ReplayBare(calls);
    Clock::duration bareTime = Clock::now() - begin;

    // Three searches in 1.5 s give 500 ms each; three replays in 1.2 s give 400 ms, a ratio of
    // 1.25.
    double searchMs = Seconds(searchTime) * 1000.0 / static_cast<double>(searches);
    double bareMs = Seconds(bareTime) * 1000.0 / static_cast<double>(searches);
    state.counters["search_ms"] = searchMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["calls"] = static_cast<double>(calls.size());
    state.counters["ratio"] = bareMs > 0 ? searchMs / bareMs : 0.0;
}

void MeasureSearchAgainstBare(benchmark::State& state, const std::function<std::vector<Event>()>& search)
{
    std::size_t eventCount = 0;
    MeasureAgainstBare(state, [&] {
        std::vector<Event> events = search();
        eventCount = events.size();
        benchmark::DoNotOptimize(events);
    });
    state.counters["events"] = static_cast<double>(eventCount);
}

const Location& Greenwich()
{
    static const Location greenwich("Greenwich", "Etc/UTC", 51.4769, 0.0, 0.0);
    return greenwich;
}

std::shared_ptr<Ephemeris> Geocentric(ReferencePlane plane)
{
    return EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, plane);
}

std::vector<Body> GeocentricBodies(int first, int last)
{
    // Held until the return, because table is a reference obtained from it. Both ends are
    // included: 0 to 9 gives ten bodies, and first above last gives none.
    const std::shared_ptr<Ephemeris> ephemeris = Geocentric();
    const auto& table = ephemeris->EphemerisBodies().BodiesByNbr();
    std::vector<Body> bodies;
    for (int nbr = first; nbr <= last; ++nbr)
        bodies.push_back(table.at(nbr));
    return bodies;
}

}  // namespace orbalt::bench
