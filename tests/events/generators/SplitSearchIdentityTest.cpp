/*
 * Runs each case's search twice with the same settings, once as a single piece and once cut into
 * many, and compares the two event lists. A case pairs a function that makes the Settings with a
 * RunSearch closure, which builds a fresh generator through Build, sets the split on it and starts
 * the search. The small factory functions only return such closures, so filling the Cases table
 * starts no search. The test body sets the culture first, then makes the settings, then runs the
 * closure twice, because the filter and both runs have to see the same culture.
 */
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "base/TaskFuture.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "events/generators/AspectActivationsGenerator.h"
#include "events/generators/AspectHotspotsGenerator.h"
#include "events/generators/BalancedParallelsGenerator.h"
#include "events/generators/ConjunctionActivationsGenerator.h"
#include "events/generators/HotspotTransitsGenerator.h"
#include "events/generators/HouseIngressesGenerator.h"
#include "events/generators/LunarPhasesGenerator.h"
#include "events/generators/MaximumElongationsGenerator.h"
#include "events/generators/MidpointParallelsGenerator.h"
#include "events/generators/MundaneAspectsGenerator.h"
#include "events/generators/MundaneParallelsGenerator.h"
#include "events/generators/MundaneStationsGenerator.h"
#include "events/generators/NodalTransitsGenerator.h"
#include "events/generators/ParallelActivationsGenerator.h"
#include "events/generators/SignIngressesGenerator.h"
#include "events/generators/SolarLimitTransitsGenerator.h"
#include "events/generators/StationActivationsGenerator.h"
#include "events/generators/StationHotspotsGenerator.h"
#include "events/generators/TransitingAspectsGenerator.h"
#include "events/generators/TransitingMidpointParallelsGenerator.h"
#include "events/generators/TransitingParallelsGenerator.h"
#include "filter_script/FilterScriptCompiler.h"
#include "filter_script/GeoFilterBodyPositions.h"

// Every search that splits its window over the pool gives, split into many pieces, the
// list it gives as one piece: the same instants to the bit, the same texts, the same
// intervals, also with a filter and in a culture that writes a decimal comma.
namespace orbalt::test {
namespace {

// Many small pieces: every boundary between them is a place where the split could go wrong.
const SearchSplit ManyPieces{.MinStepsPerPiece = 7, .PiecesPerWorker = 16};

std::shared_ptr<IFilterScriptRunner> Filter(const std::string& script)
{
    // Blocks until the script is compiled. The table calls this only from inside MakeSettings
    // lambdas, so the wait falls in the test body and not in the static initialization of Cases.
    return FilterScriptCompiler::CompileAsync<GeoFilterBodyPositions>(script).get();
}

// What a case is given to build its generator.
struct Settings {
    // The type is qualified because the member takes the same name; an unqualified Ephemeris would
    // change its meaning inside the struct, which compilers may reject.
    std::shared_ptr<orbalt::Ephemeris> Ephemeris;
    Location Place;
    LocalDateTime Start, End;
    // One runner serves both runs of a case, so a filter that kept state from one call to the next
    // could make the second list differ from the first.
    std::shared_ptr<IFilterScriptRunner> Filter;
};

// Passes the settings on in the constructor order that the generators here share, so a generator
// with another parameter order needs its own builder. Each call makes a new generator, so nothing
// stored in the generator object carries over from the single-piece run to the split run.
template <typename Generator>
std::shared_ptr<Generator> Build(const Settings& settings, const SearchSplit& split)
{
    auto generator = std::make_shared<Generator>(settings.Ephemeris, settings.Place, settings.Start, settings.End,
                                                 settings.Filter);
    // Has to come before GetAsync, which the callers invoke on the returned pointer. They drop
    // that pointer when their closure returns, possibly while the search still runs, so the test
    // relies on a running search not needing the caller's pointer.
    generator->SetSplit(split);
    return generator;
}

using RunSearch = std::function<TaskFuture<std::vector<Event>>(const Settings&, const SearchSplit&)>;

// One row of the table. Name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct IdentityCase {
    const char* Name;
    // A function and not a finished Settings, so that ephemerides are built and filters compiled
    // only when the case runs, after the pool and the culture are set up.
    std::function<Settings()> MakeSettings;
    RunSearch Run;
    bool DecimalComma = false;
};

// Both ends fall at 06:07 on 5 March: Geo(3) covers 2023-03-05 06:07 to 2026-03-05 06:07. Without
// a second argument the settings hold a null filter.
Settings Geo(int years, std::shared_ptr<IFilterScriptRunner> filter = nullptr)
{
    return {Geocentric(), Greenwich(), Local(2023, 3, 5, 6, 7), Local(2023 + years, 3, 5, 6, 7), std::move(filter)};
}

// With eight phases in a lunar month of about 29.5 days, the three years of Geo(3) hold about 37
// months and so close to 300 events before a filter.
const std::vector<MoonPhaseType> AllPhases = {
    MoonPhaseType::NewMoon,  MoonPhaseType::WaxingCrescent, MoonPhaseType::FirstQuarter, MoonPhaseType::WaxingGibbous,
    MoonPhaseType::FullMoon, MoonPhaseType::WaningGibbous,  MoonPhaseType::LastQuarter,  MoonPhaseType::WaningCrescent};

RunSearch LunarPhases()
{
    return [](const Settings& settings, const SearchSplit& split) {
        return Build<LunarPhasesGenerator>(settings, split)->GetAsync(AllPhases, IgnoreProgress(), {});
    };
}

RunSearch SignIngresses()
{
    return [](const Settings& settings, const SearchSplit& split) {
        return Build<SignIngressesGenerator>(settings, split)
            ->GetAsync(TenPlanets(*settings.Ephemeris), IgnoreProgress(), {});
    };
}

// A search over one list of bodies, GetAsync(bodies, progress, token).
template <typename Generator>
RunSearch BodiesSearch(std::vector<int> numbers)
{
    // The list is captured by value because the parameter is gone by the time the closure runs.
    // The numbers become bodies only then, looked up in the ephemeris of the case's own settings.
    return [numbers](const Settings& settings, const SearchSplit& split) {
        return Build<Generator>(settings, split)->GetAsync(Bodies(*settings.Ephemeris, numbers), IgnoreProgress(), {});
    };
}

RunSearch StationHotspots()
{
    return [](const Settings& settings, const SearchSplit& split) {
        return Build<StationHotspotsGenerator>(settings, split)
            ->GetAsync(Bodies(*settings.Ephemeris, {Mercury, Venus, Mars, Jupiter, Saturn}), {0.0, 90.0, 180.0, 270.0},
                       20.0, IgnoreProgress(), {});
    };
}

RunSearch HotspotTransits()
{
    return [](const Settings& settings, const SearchSplit& split) {
        // The last point lies 0.01 short of 360, so the bodies meet it just before their longitude
        // wraps round to 0.
        return Build<HotspotTransitsGenerator>(settings, split)
            ->GetAsync(FastBodies(*settings.Ephemeris), {12.5, 101.25, 359.99}, IgnoreProgress(), {});
    };
}

// Must stay defined above Cases: filling the table copies this list into a closure, and variables
// in one source file are initialized from top to bottom. Defined below, it would be copied before
// it was constructed.
const std::vector<double> Ptolemaic = {0.0, 60.0, 90.0, 120.0, 180.0};

// A chart born in New York: the natal searches take its positions from there.
NatalRecord Chart()
{
    // West longitude is negative. The chart's place is separate from Settings::Place, which is
    // Greenwich in the Geo cases and New York in the Topo ones.
    return NatalRecord("Native", Local(1991, 1, 21, 7, 0), "America/New_York", "New York", 40.7128, -74.006, 33.0);
}

RunSearch MundaneAspects()
{
    return [](const Settings& settings, const SearchSplit& split) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        return Build<MundaneAspectsGenerator>(settings, split)
            ->GetAsync(Bodies(e, {Sun, Moon, Mercury, Venus, Mars}), TenPlanets(e), Ptolemaic, IgnoreProgress(), {});
    };
}

RunSearch AspectHotspots()
{
    return [](const Settings& settings, const SearchSplit& split) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        return Build<AspectHotspotsGenerator>(settings, split)
            ->GetAsync(8.0, Bodies(e, {Sun, Moon, Mars}), Bodies(e, {Jupiter, Saturn}), Ptolemaic, {15.0, 200.0},
                       IgnoreProgress(), {});
    };
}

RunSearch TransitingAspects()
{
    return [](const Settings& settings, const SearchSplit& split) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        // The chart is a local that ends when the closure returns, while the search may still be
        // running. A generator that kept a reference to it beyond GetAsync would be left dangling.
        const NatalRecord chart = Chart();
        return Build<TransitingAspectsGenerator>(settings, split)
            ->GetAsync(chart, chart.NatalDateTime(), 1.0, Bodies(e, {Sun, Moon, Mars}), TenPlanets(e), Ptolemaic,
                       IgnoreProgress(), {});
    };
}

RunSearch HouseIngresses()
{
    return [](const Settings& settings, const SearchSplit& split) {
        const NatalRecord chart = Chart();
        return Build<HouseIngressesGenerator>(settings, split)
            ->GetAsync(chart, chart.NatalDateTime(), FastBodies(*settings.Ephemeris), IgnoreProgress(), {});
    };
}

RunSearch StationActivations()
{
    return [](const Settings& settings, const SearchSplit& split) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        const NatalRecord chart = Chart();
        return Build<StationActivationsGenerator>(settings, split)
            ->GetAsync(chart, chart.NatalDateTime(), 10.0, Bodies(e, {Mercury, Venus, Mars, Jupiter}), TenPlanets(e),
                       IgnoreProgress(), {});
    };
}

// Aspect or conjunction activations of the Sun and Moon by the other fast bodies.
template <typename Generator>
RunSearch PairActivationsOf(std::vector<double> angles)
{
    return [angles](const Settings& settings, const SearchSplit& split) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        const NatalRecord chart = Chart();
        return Build<Generator>(settings, split)
            ->GetAsync(chart, chart.NatalDateTime(), 5.0, Bodies(e, {Sun, Moon, Mercury}), Bodies(e, {Mars, Jupiter}),
                       angles, TenPlanets(e), IgnoreProgress(), {});
    };
}

// The parallels between an inner and an outer list; a balanced search is given an orb.
template <typename Generator>
RunSearch PairParallels()
{
    return [](const Settings& settings, const SearchSplit& split) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        auto generator = Build<Generator>(settings, split);
        // Decided at compile time: for a Generator without SetOrb the call below is dropped, where
        // a plain if would fail to compile. A generator that later gains SetOrb will get 5.0 here
        // with no change to the table.
        if constexpr (requires(Generator& g) { g.SetOrb(5.0); })
            generator->SetOrb(5.0);
        return generator->GetAsync(Bodies(e, {Sun, Moon, Mercury, Venus}), TenPlanets(e), IgnoreProgress(), {});
    };
}

RunSearch MidpointParallels()
{
    return [](const Settings& settings, const SearchSplit& split) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        // Kept in a variable because the orb has to be set between building and starting. Both
        // runs pass through this closure, so they cannot end up with different orbs.
        auto generator = Build<MidpointParallelsGenerator>(settings, split);
        generator->SetOrb(20.0);
        return generator->GetAsync(Bodies(e, {Sun, Venus}), Bodies(e, {Mars, Jupiter}), Bodies(e, {Moon, Mercury}),
                                   IgnoreProgress(), {});
    };
}

RunSearch TransitingParallels()
{
    return [](const Settings& settings, const SearchSplit& split) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        const NatalRecord chart = Chart();
        return Build<TransitingParallelsGenerator>(settings, split)
            ->GetAsync(chart, chart.NatalDateTime(), Bodies(e, {Sun, Moon, Mars}), TenPlanets(e), IgnoreProgress(),
                       {});
    };
}

RunSearch TransitingMidpointParallels()
{
    return [](const Settings& settings, const SearchSplit& split) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        const NatalRecord chart = Chart();
        auto generator = Build<TransitingMidpointParallelsGenerator>(settings, split);
        generator->SetOrb(10.0);
        return generator->GetAsync(chart, chart.NatalDateTime(), Bodies(e, {Sun, Moon}), Bodies(e, {Mars, Venus}),
                                   TenPlanets(e), IgnoreProgress(), {});
    };
}

RunSearch ParallelActivations()
{
    return [](const Settings& settings, const SearchSplit& split) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        const NatalRecord chart = Chart();
        return Build<ParallelActivationsGenerator>(settings, split)
            ->GetAsync(chart, chart.NatalDateTime(), 5.0, Bodies(e, {Sun, Moon, Mercury}), Bodies(e, {Mars, Venus}),
                       TenPlanets(e), IgnoreProgress(), {});
    };
}

// Takes New York as its place because topocentric positions depend on where the observer stands.
// The ephemeris and the place have to be chosen together.
Settings Topo(int years)
{
    return {Topocentric(), NewYork(), Local(2023, 3, 5), Local(2023 + years, 3, 5), nullptr};
}

// The Sun passes longitude 200 in mid-October and returns to 0 at the March equinox, so the first
// condition alone drops the events of about five months in each year. Enough must remain for the
// test's minimum of eleven rows.
const std::string SomeFilter = "Sun.Longitude < 200 && Mars.Longitude > 10";

// Each window must be long enough to give more than ten events after filtering, or the test fails
// before it compares anything. Rare events need long windows: Venus reaches a greatest elongation
// twice in about 584 days, so its eight years give only about ten, and Mercury supplies the rest.
const IdentityCase Cases[] = {
    {"LunarPhases", [] { return Geo(3); }, LunarPhases()},
    {"LunarPhasesTopocentricInNewYork",
     [] {
         return Settings{Topocentric(), NewYork(), Local(2023, 3, 5), Local(2025, 3, 5), nullptr};
     },
     LunarPhases()},
    {"LunarPhasesFilteredWithDecimalComma", [] { return Geo(3, Filter(SomeFilter)); }, LunarPhases(), true},
    {"SignIngressesSunToPluto", [] { return Geo(2); }, SignIngresses()},
    {"SignIngressesFilteredWithDecimalComma", [] { return Geo(2, Filter(SomeFilter)); }, SignIngresses(), true},
    {"HotspotTransits", [] { return Geo(2); }, HotspotTransits()},
    {"NodalTransits", [] { return Geo(2); }, BodiesSearch<NodalTransitsGenerator>({Sun, Moon, Mercury, Venus, Mars})},
    {"SolarLimitTransitsEquatorial",
     [] {
         return Settings{Equatorial(), Greenwich(), Local(2023, 3, 5), Local(2025, 3, 5), nullptr};
     },
     BodiesSearch<SolarLimitTransitsGenerator>({Moon, Mercury, Venus, Mars})},
    {"MaximumElongations", [] { return Geo(8); }, BodiesSearch<MaximumElongationsGenerator>({Mercury, Venus})},
    {"MundaneStations", [] { return Geo(6); },
     BodiesSearch<MundaneStationsGenerator>({Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto})},
    {"StationHotspots", [] { return Geo(8); }, StationHotspots()},
    {"MundaneAspects", [] { return Geo(1); }, MundaneAspects()},
    {"MundaneAspectsFilteredWithDecimalComma", [] { return Geo(1, Filter(SomeFilter)); }, MundaneAspects(), true},
    {"AspectHotspots", [] { return Geo(3); }, AspectHotspots()},
    {"TransitingAspectsTopocentric", [] { return Topo(1); }, TransitingAspects()},
    {"HouseIngressesTopocentric", [] { return Topo(1); }, HouseIngresses()},
    {"StationActivations", [] { return Geo(4); }, StationActivations()},
    {"AspectActivations", [] { return Geo(3); }, PairActivationsOf<AspectActivationsGenerator>(Ptolemaic)},
    {"ConjunctionActivations", [] { return Geo(3); }, PairActivationsOf<ConjunctionActivationsGenerator>({0.0})},
    {"MundaneParallelsEquatorial",
     [] {
         return Settings{Equatorial(), Greenwich(), Local(2023, 3, 5), Local(2024, 3, 5), nullptr};
     },
     PairParallels<MundaneParallelsGenerator>()},
    {"BalancedParallels", [] { return Geo(2); }, PairParallels<BalancedParallelsGenerator>()},
    {"MidpointParallels", [] { return Geo(4); }, MidpointParallels()},
    {"TransitingParallels", [] { return Geo(1); }, TransitingParallels()},
    {"TransitingMidpointParallels", [] { return Geo(2); }, TransitingMidpointParallels()},
    {"ParallelActivationsFilteredWithDecimalComma", [] { return Geo(2, Filter(SomeFilter)); }, ParallelActivations(),
     true},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// IdentityCase. Without it, a failure would print the case as raw bytes.
void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.Name; }

// PoolTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SplitSearchIdentityTest : public PoolTest, public testing::WithParamInterface<IdentityCase> {};

TEST_P(SplitSearchIdentityTest, SplitRunGivesTheSinglePieceRunsRowsBitForBit)
{
    const IdentityCase& c = GetParam();
    // Stays empty for most cases. When set, it lives to the end of the test, and its destructor
    // puts the invariant culture back even if an assertion returns early, so the next case is not
    // affected.
    std::optional<ProcessCultureScope> culture;
    if (c.DecimalComma)
        culture.emplace(DecimalCommaCulture());
    // Made once, after the culture is set, so that both runs share one ephemeris, one window and
    // one filter, and the split is the only setting that differs.
    const Settings settings = c.MakeSettings();
    const std::vector<Event> single = Await(c.Run(settings, SearchSplit::SinglePiece()));
    // Two empty lists would compare equal and prove nothing. Stopping here also guarantees that
    // the row with index 1, read further down, exists.
    ASSERT_GT(single.size(), 10u);
    const std::vector<Event> split = Await(c.Run(settings, ManyPieces));
    ExpectSameRows(split, single);
    if (c.DecimalComma) {
        // The interval keeps the stored form, whatever the culture.
        EXPECT_TRUE(MetricText::IsNumber(single[1].EventMetrics().back())) << single[1].EventMetrics().back();
    }
}

// The empty first argument leaves the test names without a prefix; the lambda ends each with the
// case's name instead of its index, so one case can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(, SplitSearchIdentityTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<IdentityCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt::test
