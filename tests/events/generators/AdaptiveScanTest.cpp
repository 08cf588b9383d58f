/*
 * Runs each crossing search twice on the same settings, once on the fixed grid and once with the
 * adaptive walk, and requires the same events from both. A case holds a function that makes the
 * settings and a function that starts the search in a given mode; the helpers below build the
 * latter, one for each shape of GetAsync. The fixture awaits the grid's rows first, as the
 * reference, then compares the adaptive rows one by one. Short cases vary the zodiac, origin and
 * plane over a few years, and long ones cover decades to two centuries.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "base/TaskFuture.h"
#include "ephemeris/SwissEphemerisCallLog.h"
#include "events/generators/AscendingNodeTransitsGenerator.h"
#include "events/generators/AspectActivationsGenerator.h"
#include "events/generators/AspectHotspotsGenerator.h"
#include "events/generators/BalancedParallelsGenerator.h"
#include "events/generators/ConjunctionActivationsGenerator.h"
#include "events/generators/CrossingHorizon.h"
#include "events/generators/HotspotTransitsGenerator.h"
#include "events/generators/HouseIngressesGenerator.h"
#include "events/generators/LunarPhasesGenerator.h"
#include "events/generators/LunationModel.h"
#include "events/generators/MidpointParallelsGenerator.h"
#include "events/generators/MundaneAspectsGenerator.h"
#include "events/generators/MundaneContraparallelGenerator.h"
#include "events/generators/MundaneParallelGenerator.h"
#include "events/generators/MundaneParallelsGenerator.h"
#include "events/generators/NodalTransitsGenerator.h"
#include "events/generators/NorthernLimitTransitsGenerator.h"
#include "events/generators/ParallelActivationsGenerator.h"
#include "events/generators/SignIngressesGenerator.h"
#include "events/generators/SolarLimitTransitsGenerator.h"
#include "events/generators/TransitingAspectsGenerator.h"
#include "events/generators/TransitingContraparallelGenerator.h"
#include "events/generators/TransitingMidpointParallelsGenerator.h"
#include "events/generators/TransitingParallelsGenerator.h"

// The adaptive walk of the crossing searches finds the events of the fixed grid: the same
// events in the same order, each at the grid's instant within the refinement's tolerance,
// with the same texts wherever both instants fall in the same millisecond. The searches that
// skip samples refine on the grid's own brackets and so give the grid's rows bit for bit;
// the lunar phases are refined from a prediction and may differ in the last digits.
namespace orbalt::test {
namespace {

// Two refinements that each stop within half a bracket tolerance of the root.
constexpr double InstantTolerance = 1e-9;  // days

// What both runs of a case have in common: one ephemeris, one place and one span. The type of the
// first member is written with its namespace because the member bears the same name.
struct Settings {
    std::shared_ptr<orbalt::Ephemeris> Ephemeris;
    Location Place;
    LocalDateTime Start, End;
};

using RunSearch = std::function<TaskFuture<std::vector<Event>>(const Settings&, ScanMode)>;

// Settings are made by a function, so the ephemeris is built when the test runs and not while the
// tables are set up at program start. Run takes the mode as an argument, so the two runs of a case
// cannot differ in anything else.
struct EquivalenceCase {
    const char* Name;
    std::function<Settings()> MakeSettings;
    RunSearch Run;
    bool BitForBit;  // refined on the grid's brackets
};

// Lets gtest print the case by its name; it is found through the namespace of the type.
void PrintTo(const EquivalenceCase& c, std::ostream* os) { *os << c.Name; }

// The mode is set before the generator is handed out, so it is in place when a search starts. Most
// callers drop this pointer as they return the future, so a search still running cannot count on
// it to keep the generator alive.
template <typename Generator>
std::shared_ptr<Generator> Build(const Settings& settings, ScanMode mode)
{
    auto generator = std::make_shared<Generator>(settings.Ephemeris, settings.Place, settings.Start, settings.End,
                                                 nullptr);
    generator->SetScanMode(mode);
    return generator;
}

// Spans from 1 January of the first year to 1 January of the last, so 2023 to 2024 is a single
// year. The place is Greenwich unless a case names another, as the topocentric ones do with New
// York.
Settings Years(std::shared_ptr<orbalt::Ephemeris> ephemeris, int from, int to, Location place = Greenwich())
{
    return {std::move(ephemeris), std::move(place), Local(from, 1, 1), Local(to, 1, 1)};
}

// Differs from the plain geocentric settings in the zodiac alone, which shifts the boundaries that
// the searches look for.
std::shared_ptr<orbalt::Ephemeris> Sidereal()
{
    return EphemerisFactory::Build(ZodiacSystem::Sidereal, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
}

// Seen from the Sun; the lunar phase case on these settings is expected to match the grid bit for
// bit, unlike the other lunar phase cases.
std::shared_ptr<orbalt::Ephemeris> Heliocentric()
{
    return TropicalEphemeris(CoordinateOrigin::Heliocentric);
}

// The default argument of LunarPhases, copied while the case tables are being initialized. Within
// one source file that happens in order of definition, so this must stay above the tables.
const std::vector<MoonPhaseType> AllPhases = {
    MoonPhaseType::NewMoon,  MoonPhaseType::WaxingCrescent, MoonPhaseType::FirstQuarter, MoonPhaseType::WaxingGibbous,
    MoonPhaseType::FullMoon, MoonPhaseType::WaningGibbous,  MoonPhaseType::LastQuarter,  MoonPhaseType::WaningCrescent};

// Captures the list by value, as the returned function is stored in a table and outlives this
// call. The same holds for the other helpers that take lists.
RunSearch LunarPhases(std::vector<MoonPhaseType> phases = AllPhases)
{
    return [phases](const Settings& settings, ScanMode mode) {
        return Build<LunarPhasesGenerator>(settings, mode)->GetAsync(phases, IgnoreProgress(), {});
    };
}

// For generators whose search needs only a list of bodies, such as the sign ingresses and the
// nodal and solar limit transits.
template <typename Generator>
RunSearch BodiesSearch(std::vector<int> numbers)
{
    return [numbers](const Settings& settings, ScanMode mode) {
        // The numbers become bodies at this point, through the ephemeris of the current settings,
        // so one table entry works with whatever origin or plane its settings have.
        return Build<Generator>(settings, mode)->GetAsync(Bodies(*settings.Ephemeris, numbers), IgnoreProgress(), {});
    };
}

// The degrees are fixed. The last two, 359.99 and 360, are only 0.01 apart at the point where the
// circle wraps, so crossings there follow closely on each other and the end of the circle must be
// handled alike in both modes.
RunSearch HotspotTransits(std::vector<int> numbers)
{
    return [numbers](const Settings& settings, ScanMode mode) {
        return Build<HotspotTransitsGenerator>(settings, mode)
            ->GetAsync(Bodies(*settings.Ephemeris, numbers), {12.5, 101.25, 359.99, 360.0}, IgnoreProgress(), {});
    };
}

// Copied into PairActivationsOf cases while the tables are initialized, so like AllPhases it must
// be defined above them; the other helpers read it when the search runs.
const std::vector<double> Ptolemaic = {0.0, 60.0, 90.0, 120.0, 180.0};

// Made anew in each run, so the two modes share no chart object. Its fixed values keep the natal
// side the same for all searches that take a chart.
NatalRecord Chart()
{
    return NatalRecord("Native", Local(1991, 1, 21, 7, 0), "America/New_York", "New York", 40.7128, -74.006, 33.0);
}

// The generator is kept in a variable here because the house system has to be set between building
// it and starting the search.
RunSearch HouseIngresses(std::vector<int> numbers)
{
    return [numbers](const Settings& settings, ScanMode mode) {
        const NatalRecord chart = Chart();
        auto generator = Build<HouseIngressesGenerator>(settings, mode);
        generator->SetHouseSystem(HouseSystem::Placidus);
        return generator->GetAsync(chart, chart.NatalDateTime(), Bodies(*settings.Ephemeris, numbers),
                                   IgnoreProgress(), {});
    };
}

// The two lists may overlap: the short case puts Sun, Moon and Mars in both, so a body meets
// itself and some pairs come up from either side. Both modes must treat these alike.
RunSearch MundaneAspects(std::vector<int> inner, std::vector<int> outer)
{
    return [inner, outer](const Settings& settings, ScanMode mode) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        return Build<MundaneAspectsGenerator>(settings, mode)
            ->GetAsync(Bodies(e, inner), Bodies(e, outer), Ptolemaic, IgnoreProgress(), {});
    };
}

// Takes no arguments, so the short and the long case differ in their years alone, 2023 to 2025
// against 1980 to 2020.
RunSearch AspectHotspots()
{
    return [](const Settings& settings, ScanMode mode) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        return Build<AspectHotspotsGenerator>(settings, mode)
            ->GetAsync(8.0, Bodies(e, {Sun, Moon, Mars}), Bodies(e, {Jupiter, Saturn}), Ptolemaic, {15.0, 200.0},
                       IgnoreProgress(), {});
    };
}

// Only the transiting bodies vary between cases; the natal side is the full set of ten planets,
// which with five angles gives up to 50 targets for each transiting body.
RunSearch TransitingAspects(std::vector<int> transiting)
{
    return [transiting](const Settings& settings, ScanMode mode) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        const NatalRecord chart = Chart();
        return Build<TransitingAspectsGenerator>(settings, mode)
            ->GetAsync(chart, chart.NatalDateTime(), 1.0, Bodies(e, transiting), TenPlanets(e), Ptolemaic,
                       IgnoreProgress(), {});
    };
}

// Serves both activation searches, whose GetAsync takes the same arguments. The aspect search is
// given all five angles and the conjunction search just 0.
template <typename Generator>
RunSearch PairActivationsOf(std::vector<double> angles)
{
    return [angles](const Settings& settings, ScanMode mode) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        const NatalRecord chart = Chart();
        return Build<Generator>(settings, mode)
            ->GetAsync(chart, chart.NatalDateTime(), 5.0, Bodies(e, {Sun, Moon, Mercury}), Bodies(e, {Mars, Jupiter}),
                       angles, TenPlanets(e), IgnoreProgress(), {});
    };
}

// The parallels between an inner and an outer list; a balanced search is given an orb.
template <typename Generator>
RunSearch PairParallels(std::vector<int> inner, std::vector<int> outer)
{
    return [inner, outer](const Settings& settings, ScanMode mode) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        auto generator = Build<Generator>(settings, mode);
        // The call is compiled only for generators that have SetOrb, and this works because
        // Generator is a template parameter. If SetOrb were renamed or took another type, the
        // branch would drop out silently and the search would run without this orb.
        if constexpr (requires(Generator& g) { g.SetOrb(5.0); })
            generator->SetOrb(5.0);
        return generator->GetAsync(Bodies(e, inner), Bodies(e, outer), IgnoreProgress(), {});
    };
}

// A midpoint needs two bodies, so this search takes three lists where PairParallels takes two. The
// orb must be set before GetAsync starts the work.
RunSearch MidpointParallels()
{
    return [](const Settings& settings, ScanMode mode) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        auto generator = Build<MidpointParallelsGenerator>(settings, mode);
        generator->SetOrb(20.0);
        return generator->GetAsync(Bodies(e, {Sun, Venus}), Bodies(e, {Mars, Jupiter, Pluto}),
                                   Bodies(e, {Moon, Mercury}), IgnoreProgress(), {});
    };
}

// Shared by the search for both kinds of parallel and the one for contraparallels only; neither is
// given an orb, so GetAsync can be called straight on the new generator.
template <typename Generator>
RunSearch TransitingParallels(std::vector<int> transiting)
{
    return [transiting](const Settings& settings, ScanMode mode) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        const NatalRecord chart = Chart();
        return Build<Generator>(settings, mode)
            ->GetAsync(chart, chart.NatalDateTime(), Bodies(e, transiting), TenPlanets(e), IgnoreProgress(), {});
    };
}

// Two transiting lists are set against the ten planets of the chart. The orb of 10 is set first,
// as the search starts with GetAsync.
RunSearch TransitingMidpointParallels()
{
    return [](const Settings& settings, ScanMode mode) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        const NatalRecord chart = Chart();
        auto generator = Build<TransitingMidpointParallelsGenerator>(settings, mode);
        generator->SetOrb(10.0);
        return generator->GetAsync(chart, chart.NatalDateTime(), Bodies(e, {Sun, Moon}), Bodies(e, {Mars, Venus}),
                                   TenPlanets(e), IgnoreProgress(), {});
    };
}

// The lists are close to those of PairActivationsOf, but this search takes no angles, which is why
// it does not share that template.
RunSearch ParallelActivations()
{
    return [](const Settings& settings, ScanMode mode) {
        const orbalt::Ephemeris& e = *settings.Ephemeris;
        const NatalRecord chart = Chart();
        return Build<ParallelActivationsGenerator>(settings, mode)
            ->GetAsync(chart, chart.NatalDateTime(), 5.0, Bodies(e, {Sun, Moon, Mercury}), Bodies(e, {Mars, Venus}),
                       TenPlanets(e), IgnoreProgress(), {});
    };
}

// Compares row by row, so order counts as well as content. A failed ASSERT leaves this function
// only; that is enough, since the caller does nothing after it.
void ExpectSameEvents(const std::vector<Event>& adaptive, const std::vector<Event>& grid, bool bitForBit)
{
    // Must end the comparison when it fails, because the loop uses the grid's length to index both
    // lists.
    ASSERT_EQ(adaptive.size(), grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // Adds the row number and the grid's instant to any failure below, as the checks
        // themselves would not tell which row they were on.
        SCOPED_TRACE("row " + std::to_string(i) + " at " + grid[i].DateTimeUtc().ToString());
        // Fatal, since a different type means the rows are out of step and all later ones would
        // fail too.
        ASSERT_EQ(adaptive[i].EventType(), grid[i].EventType());
        // A bit for bit case compares the doubles exactly; a difference in the last digit is a
        // failure. The other branch allows 1e-9 days, about 0.09 milliseconds.
        if (bitForBit)
            EXPECT_EQ(Instant(adaptive[i]), Instant(grid[i]));
        else
            ASSERT_NEAR(Instant(adaptive[i]), Instant(grid[i]), InstantTolerance);
        // Even so small a gap can lie across a millisecond boundary, and then the times differ and
        // the texts may too. Such a row has passed its check of type and instant, so only the
        // texts are skipped.
        if (adaptive[i].DateTime() != grid[i].DateTime())
            continue;
        EXPECT_EQ(adaptive[i].EventDescription(), grid[i].EventDescription());
        EXPECT_EQ(adaptive[i].EventMetrics(), grid[i].EventMetrics());
    }
}

// PoolTest is the test fixture, so the parameter comes from WithParamInterface; TestWithParam
// would bring in testing::Test a second time.
class AdaptiveScanTest : public PoolTest, public testing::WithParamInterface<EquivalenceCase> {
protected:
    // Kept in the fixture so that the short and the long suite run the same check on their own
    // tables.
    void ExpectGridsEvents()
    {
        const EquivalenceCase& c = GetParam();
        const Settings settings = c.MakeSettings();
        // Awaited before the adaptive run starts, so the two searches do not overlap on the shared
        // ephemeris.
        const std::vector<Event> grid = Await(c.Run(settings, ScanMode::FixedGrid));
        // Two empty lists would be equal, so a case must yield at least four events to prove
        // anything. This matters when choosing a span: slow bodies need more years.
        ASSERT_GT(grid.size(), 3u);
        ExpectSameEvents(Await(c.Run(settings, ScanMode::Adaptive)), grid, c.BitForBit);
    }
};

// A few years of each search, on the settings that change its bounds.
const EquivalenceCase ShortCases[] = {
    {"LunarPhases", [] { return Years(Geocentric(), 2023, 2024); }, LunarPhases(), false},
    {"LunarPhasesTopocentric", [] { return Years(Topocentric(), 2023, 2024, NewYork()); }, LunarPhases(), false},
    {"LunarPhasesEquatorial", [] { return Years(Equatorial(), 2023, 2024); }, LunarPhases(), false},
    {"LunarPhasesSidereal", [] { return Years(Sidereal(), 1603, 1604); }, LunarPhases(), false},
    {"FullAndNewMoonsTwiceOver",
     [] { return Years(Geocentric(), 2023, 2025); },
     LunarPhases({MoonPhaseType::FullMoon, MoonPhaseType::NewMoon, MoonPhaseType::FullMoon}), false},
    {"LunarPhasesHeliocentricKeepTheGrid", [] { return Years(Heliocentric(), 2023, 2026); }, LunarPhases(), true},
    {"SignIngresses", [] { return Years(Geocentric(), 2023, 2025); },
     BodiesSearch<SignIngressesGenerator>({Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto}),
     true},
    {"SignIngressesTopocentric", [] { return Years(Topocentric(), 2023, 2024, NewYork()); },
     BodiesSearch<SignIngressesGenerator>({Moon, Mercury, Venus}), true},
    {"SignIngressesSidereal", [] { return Years(Sidereal(), 2023, 2025); },
     BodiesSearch<SignIngressesGenerator>({Sun, Moon, Mars, Jupiter}), true},
    {"SignIngressesHeliocentric", [] { return Years(Heliocentric(), 2023, 2030); },
     BodiesSearch<SignIngressesGenerator>({Mercury, Venus, 14, Mars, Jupiter}), true},
    {"SignIngressesEquatorialKeepTheGrid", [] { return Years(Equatorial(), 2023, 2024); },
     BodiesSearch<SignIngressesGenerator>({Sun, Moon, Mercury}), true},
    {"HotspotTransits", [] { return Years(Geocentric(), 2023, 2025); },
     HotspotTransits({Sun, Moon, Mars, 10, 11, 12, 13, 55, 15}), true},
    {"HouseIngresses", [] { return Years(Geocentric(), 2023, 2025); },
     HouseIngresses({Sun, Moon, Mercury, Mars, Saturn}), true},
    {"MundaneAspects", [] { return Years(Geocentric(), 2023, 2024); },
     MundaneAspects({Sun, Moon, Mercury, Mars}, {Sun, Moon, Mars, Jupiter, Saturn, Pluto}), true},
    {"AspectHotspots", [] { return Years(Geocentric(), 2023, 2025); }, AspectHotspots(), true},
    {"TransitingAspects", [] { return Years(Geocentric(), 2023, 2024); }, TransitingAspects({Sun, Moon, Mars}), true},
    {"AspectActivations", [] { return Years(Geocentric(), 2023, 2025); },
     PairActivationsOf<AspectActivationsGenerator>(Ptolemaic), true},
    {"ConjunctionActivations", [] { return Years(Geocentric(), 2023, 2025); },
     PairActivationsOf<ConjunctionActivationsGenerator>({0.0}), true},
    // Chiron has no sky speed bound and is sampled at every step.
    {"NodalTransits", [] { return Years(Geocentric(), 2023, 2025); },
     BodiesSearch<NodalTransitsGenerator>({Sun, Moon, Mercury, Venus, Mars, Jupiter, Pluto, 15}), true},
    {"NodalTransitsTopocentric", [] { return Years(Topocentric(), 2023, 2024, NewYork()); },
     BodiesSearch<NodalTransitsGenerator>({Moon, Venus}), true},
    {"NodalTransitsEquatorial", [] { return Years(Equatorial(), 2023, 2025); },
     BodiesSearch<NodalTransitsGenerator>({Sun, Moon, Mercury, Mars}), true},
    {"AscendingNodeTransits", [] { return Years(Geocentric(), 2023, 2025); },
     BodiesSearch<AscendingNodeTransitsGenerator>({Moon, Mercury, Venus}), true},
    {"SolarLimitTransitsEquatorial", [] { return Years(Equatorial(), 2023, 2026); },
     BodiesSearch<SolarLimitTransitsGenerator>({Sun, Moon, Mercury, Venus, Mars, 15}), true},
    {"SolarLimitTransitsTopocentric", [] { return Years(Equatorial(CoordinateOrigin::Topocentric), 2023, 2024, NewYork()); },
     BodiesSearch<SolarLimitTransitsGenerator>({Moon, Venus}), true},
    {"NorthernLimitTransitsEquatorial", [] { return Years(Equatorial(), 2023, 2026); },
     BodiesSearch<NorthernLimitTransitsGenerator>({Sun, Moon, Venus, Mars}), true},
    {"MundaneParallels", [] { return Years(Geocentric(), 2023, 2024); },
     PairParallels<MundaneParallelsGenerator>({Sun, Moon, Mercury, Venus}, {Mars, Jupiter, Saturn, Pluto, 15}), true},
    {"MundaneParallelsEquatorial", [] { return Years(Equatorial(), 2023, 2024); },
     PairParallels<MundaneParallelsGenerator>({Sun, Moon, Mercury, Venus}, {Mars, Jupiter, Saturn, Pluto}), true},
    {"MundaneParallelsTopocentric",
     [] { return Years(Equatorial(CoordinateOrigin::Topocentric), 2023, 2024, NewYork()); },
     PairParallels<MundaneParallelsGenerator>({Moon, Venus}, {Sun, Mars}), true},
    {"MundaneParallelOnly", [] { return Years(Equatorial(), 2023, 2024); },
     PairParallels<MundaneParallelGenerator>({Sun, Moon, Mercury}, {Mars, Jupiter}), true},
    {"MundaneContraparallelOnly", [] { return Years(Equatorial(), 2023, 2024); },
     PairParallels<MundaneContraparallelGenerator>({Sun, Moon, Mercury}, {Mars, Jupiter}), true},
    {"BalancedParallels", [] { return Years(Equatorial(), 2023, 2025); },
     PairParallels<BalancedParallelsGenerator>({Sun, Moon, Mercury, Venus}, {Mars, Jupiter, Saturn}), true},
    {"MidpointParallels", [] { return Years(Equatorial(), 2023, 2025); }, MidpointParallels(), true},
    {"TransitingParallels", [] { return Years(Equatorial(), 2023, 2024); },
     TransitingParallels<TransitingParallelsGenerator>({Sun, Moon, Mars, 15}), true},
    {"TransitingContraparallelOnly", [] { return Years(Equatorial(), 2023, 2024); },
     TransitingParallels<TransitingContraparallelGenerator>({Sun, Moon, Venus}), true},
    {"TransitingMidpointParallels", [] { return Years(Equatorial(), 2023, 2025); }, TransitingMidpointParallels(),
     true},
    {"ParallelActivations", [] { return Years(Equatorial(), 2023, 2025); }, ParallelActivations(), true},
};

// In the table above, only lunar phase cases are compared within the tolerance, and of those the
// heliocentric one is exact. One case asks for the full moon twice, so both modes must handle a
// repeated phase alike.
TEST_P(AdaptiveScanTest, FindsTheFixedGridsEvents) { ExpectGridsEvents(); }

// The prefix is left empty, so a test is named by suite, test and case alone. The case names must
// therefore be unique within the table and hold no spaces or signs.
INSTANTIATE_TEST_SUITE_P(, AdaptiveScanTest, testing::ValuesIn(ShortCases),
                         [](const testing::TestParamInfo<EquivalenceCase>& info) { return std::string(info.param.Name); });

// The long spans: a century or two of each search, as long as the grid's reference run
// allows.
class AdaptiveScanLongSpanTest : public AdaptiveScanTest {};

// Slow bodies get the longest spans, 1900 to 2100, while Sun and Moon ingresses cover 50 years.
// The suite has its own name, so a filter such as -AdaptiveScanLongSpanTest.* leaves these cases
// out of a quick run. As in the short table, the lunar phases alone are not bit for bit.
const EquivalenceCase LongCases[] = {
    {"LunarPhases1950To2050", [] { return Years(Geocentric(), 1950, 2050); }, LunarPhases(), false},
    {"SignIngressesJupiterToPluto1900To2100", [] { return Years(Geocentric(), 1900, 2100); },
     BodiesSearch<SignIngressesGenerator>({Jupiter, Saturn, Uranus, Neptune, Pluto}), true},
    {"HotspotTransitsSunToMars1990To2010", [] { return Years(Geocentric(), 1990, 2010); },
     HotspotTransits({Sun, Mercury, Venus, Mars}), true},
    {"HouseIngressesJupiterToPluto1900To2100", [] { return Years(Geocentric(), 1900, 2100); },
     HouseIngresses({Jupiter, Saturn, Uranus, Neptune, Pluto}), true},
    {"MundaneAspectsMarsToPluto1950To2050", [] { return Years(Geocentric(), 1950, 2050); },
     MundaneAspects({Mars, Jupiter, Saturn}, {Jupiter, Saturn, Uranus, Neptune, Pluto}), true},
    {"TransitingAspectsOuterPlanets1950To2050", [] { return Years(Geocentric(), 1950, 2050); },
     TransitingAspects({Jupiter, Saturn, Uranus}), true},
    {"SignIngressesSunAndMoon1975To2025", [] { return Years(Geocentric(), 1975, 2025); },
     BodiesSearch<SignIngressesGenerator>({Sun, Moon}), true},
    {"AspectHotspots1980To2020", [] { return Years(Geocentric(), 1980, 2020); }, AspectHotspots(), true},
    {"AspectActivations1980To2020", [] { return Years(Geocentric(), 1980, 2020); },
     PairActivationsOf<AspectActivationsGenerator>(Ptolemaic), true},
    {"ConjunctionActivations1980To2020", [] { return Years(Geocentric(), 1980, 2020); },
     PairActivationsOf<ConjunctionActivationsGenerator>({0.0}), true},
    {"NodalTransitsMarsToPluto1900To2100", [] { return Years(Geocentric(), 1900, 2100); },
     BodiesSearch<NodalTransitsGenerator>({Mars, Jupiter, Saturn, Uranus, Neptune, Pluto}), true},
    {"SolarLimitTransitsMarsToPluto1900To2100", [] { return Years(Equatorial(), 1900, 2100); },
     BodiesSearch<SolarLimitTransitsGenerator>({Mars, Jupiter, Saturn, Uranus, Neptune, Pluto}), true},
    {"MundaneParallelsMarsToPluto1950To2050", [] { return Years(Equatorial(), 1950, 2050); },
     PairParallels<MundaneParallelsGenerator>({Mars, Jupiter, Saturn}, {Jupiter, Saturn, Uranus, Neptune, Pluto}),
     true},
    {"TransitingParallelsOuterPlanets1950To2050", [] { return Years(Equatorial(), 1950, 2050); },
     TransitingParallels<TransitingParallelsGenerator>({Jupiter, Saturn, Uranus}), true},
};

// Needs its own TEST_P although the check is inherited, because gtest ties parameters to a suite
// by name.
TEST_P(AdaptiveScanLongSpanTest, FindsTheFixedGridsEvents) { ExpectGridsEvents(); }

// Draws on LongCases only; the short cases are not repeated under the derived fixture.
INSTANTIATE_TEST_SUITE_P(, AdaptiveScanLongSpanTest, testing::ValuesIn(LongCases),
                         [](const testing::TestParamInfo<EquivalenceCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt::test
