#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "base/TaskFuture.h"
#include "events/generators/GrandTrineActivationsGenerator.h"
#include "events/generators/GrandTrinesGenerator.h"
#include "events/generators/HeliacalPhenomenonGenerator.h"
#include "events/generators/HeliacalRisingGenerator.h"
#include "events/generators/HeliacalSettingGenerator.h"
#include "events/generators/InferiorPlanetaryCyclesGenerator.h"
#include "events/generators/LatitudeExtremaGenerator.h"
#include "events/generators/LunarEclipseActivationsGenerator.h"
#include "events/generators/LunarEclipseGenerator.h"
#include "events/generators/LunarEclipseHotspotsGenerator.h"
#include "events/generators/RetrogradeCyclesGenerator.h"
#include "events/generators/SolarEclipseActivationsGenerator.h"
#include "events/generators/SolarEclipseGenerator.h"
#include "events/generators/SolarEclipseHotspotsGenerator.h"
#include "events/generators/SpeedExtremaGenerator.h"
#include "events/generators/StelliumActivationsGenerator.h"
#include "events/generators/StelliumsGenerator.h"
#include "events/generators/SuperiorPlanetaryCyclesGenerator.h"
#include "events/generators/TSquareActivationsGenerator.h"
#include "events/generators/TSquaresGenerator.h"
#include "events/generators/YodActivationsGenerator.h"
#include "events/generators/YodsGenerator.h"
#include "filter_script/FilterScriptCompiler.h"
#include "filter_script/GeoFilterBodyPositions.h"

// The searches whose walk or scan carries a state from one step to the next (phenomena and
// eclipses found one after another, configurations coming into orb, cycles in their stages,
// extremes cleaned up against their neighbours) give, split into many pieces, the list they
// give as one piece: the same instants to the bit, the same texts, the same intervals.
namespace orbalt::test {
namespace {

// Many small pieces: every boundary between them is a place where the split could go wrong,
// and with these the boundaries fall inside stays in orb and inside cycles under way.
const SearchSplit ManyPieces{.MinStepsPerPiece = 7, .PiecesPerWorker = 16};

// Pieces of exactly ten steps, so that a window starting 30 days before an instant has a
// boundary on it (see AroundInstant).
const SearchSplit TenStepPieces{.MinStepsPerPiece = 10, .PiecesPerWorker = 100000};

// Pieces of 150 steps whatever the number of workers: the cycle searches warm up over a
// synodic period before each piece, which many tiny pieces would make slow to test.
const SearchSplit CyclePieces{.MinStepsPerPiece = 150, .PiecesPerWorker = 100000};

// Pieces of a month: the heliacal walks warm up over 400 days before each piece, so that
// pieces of a week would walk fifty times the window; a month still puts a boundary in
// every stage of the bodies' cycles.
const SearchSplit HeliacalPieces{.MinStepsPerPiece = 30, .PiecesPerWorker = 100000};

// A generator whose window is given in Julian days to the bit, so that a piece boundary can
// be put on an event's own instant.
template <typename Generator>
class ExactWindow : public Generator {
public:
    using Generator::Generator;
    void SetWindow(double first, double last)
    {
        this->start_ = DateTimeUTC(first);
        this->end_ = DateTimeUTC(last);
    }
};

struct Settings {
    std::shared_ptr<orbalt::Ephemeris> Ephemeris;
    Location Place;
    LocalDateTime Start, End;
    std::shared_ptr<IFilterScriptRunner> Filter;
    // When set, the window in Julian days instead of Start and End.
    std::optional<std::pair<double, double>> Window = std::nullopt;
};

template <typename Generator>
std::shared_ptr<Generator> Build(const Settings& settings, const SearchSplit& split)
{
    auto generator = std::make_shared<ExactWindow<Generator>>(settings.Ephemeris, settings.Place, settings.Start,
                                                              settings.End, settings.Filter);
    if (settings.Window)
        generator->SetWindow(settings.Window->first, settings.Window->second);
    generator->SetSplit(split);
    return generator;
}

using RunSearch = std::function<TaskFuture<std::vector<Event>>(const Settings&, const SearchSplit&)>;

struct IdentityCase {
    const char* Name;
    std::function<Settings()> MakeSettings;
    RunSearch Run;
    SearchSplit Split = ManyPieces;
    // The instant a piece boundary must fall on, when the case puts one on an event.
    std::function<double(const Settings&)> BoundaryOn = nullptr;
    // The instant a piece boundary must fall on, when the case puts one inside a stay in orb
    // or a cycle's stage: an event of the whole run is then found by neither half alone.
    std::function<double(const Settings&)> BoundaryInside = nullptr;
};

Location Cairo() { return Location("Cairo", "Africa/Cairo", 30.04, 31.24, 75.0); }

Settings Geo(int fromYear, int years, std::shared_ptr<IFilterScriptRunner> filter = nullptr)
{
    return {Geocentric(), Greenwich(), Local(fromYear, 3, 5, 6, 7), Local(fromYear + years, 3, 5, 6, 7),
            std::move(filter)};
}

std::shared_ptr<IFilterScriptRunner> Filter(const std::string& script)
{
    return FilterScriptCompiler::CompileAsync<GeoFilterBodyPositions>(script).get();
}

// A chart born in New York.
NatalRecord Chart()
{
    return NatalRecord("Native", Local(1991, 1, 21, 7, 0), "America/New_York", "New York", 40.7128, -74.006, 33.0);
}

template <typename Generator>
RunSearch BodiesSearch(std::vector<int> numbers)
{
    return [numbers](const Settings& settings, const SearchSplit& split) {
        return Build<Generator>(settings, split)->GetAsync(Bodies(*settings.Ephemeris, numbers), IgnoreProgress(), {});
    };
}

const std::vector<SolarEclipseType> SolarTypes = {SolarEclipseType::Total, SolarEclipseType::Annular,
                                                  SolarEclipseType::Hybrid, SolarEclipseType::Partial};
const std::vector<LunarEclipseType> LunarTypes = {LunarEclipseType::Total, LunarEclipseType::Partial,
                                                  LunarEclipseType::Penumbral};

template <typename Generator, typename Types>
RunSearch Eclipses(Types types)
{
    return [types](const Settings& settings, const SearchSplit& split) {
        return Build<Generator>(settings, split)->GetAsync(types, IgnoreProgress(), {});
    };
}

RunSearch SolarEclipseHotspots()
{
    return [](const Settings& settings, const SearchSplit& split) {
        return Build<SolarEclipseHotspotsGenerator>(settings, split)
            ->GetAsync(40.0, SolarTypes, {0.0, 90.0, 180.0, 270.0}, IgnoreProgress(), {});
    };
}

RunSearch LunarEclipseHotspots()
{
    return [](const Settings& settings, const SearchSplit& split) {
        return Build<LunarEclipseHotspotsGenerator>(settings, split)
            ->GetAsync(40.0, {}, {45.0, 135.0, 225.0, 315.0}, IgnoreProgress(), {});
    };
}

template <typename Generator, typename Types>
RunSearch EclipseActivations(Types types)
{
    return [types](const Settings& settings, const SearchSplit& split) {
        const NatalRecord chart = Chart();
        return Build<Generator>(settings, split)
            ->GetAsync(chart, chart.NatalDateTime(), 10.0, types, {0.0, 90.0, 180.0},
                       TenPlanets(*settings.Ephemeris), IgnoreProgress(), {});
    };
}

// A configuration over the ten planets, each list the same.
template <typename Generator>
RunSearch Figures(double orb)
{
    return [orb](const Settings& settings, const SearchSplit& split) {
        const std::vector<Body> planets = TenPlanets(*settings.Ephemeris);
        return Build<Generator>(settings, split)->GetAsync(planets, planets, planets, orb, IgnoreProgress(), {});
    };
}

template <typename Generator>
RunSearch FigureActivations(double orb)
{
    return [orb](const Settings& settings, const SearchSplit& split) {
        const std::vector<Body> planets = TenPlanets(*settings.Ephemeris);
        const NatalRecord chart = Chart();
        return Build<Generator>(settings, split)
            ->GetAsync(orb, chart, chart.NatalDateTime(), 3.0, planets, planets, planets, planets, IgnoreProgress(),
                       {});
    };
}

// The instant of the `index`-th event of the single-piece run over the settings' dates.
std::function<double(const Settings&)> EventInstant(RunSearch run, std::size_t index)
{
    return [run, index](const Settings& settings) {
        const std::vector<Event> events = Await(run(settings, SearchSplit::SinglePiece()));
        return Instant(events.at(index));
    };
}

// The instant of the first event of the single-piece run over the settings' dates whose
// sentence does not name `absent` (to pick a figure of slow bodies, whose stay lasts days).
std::function<double(const Settings&)> FirstEventWithout(RunSearch run, std::string absent)
{
    return [run, absent](const Settings& settings) {
        const std::vector<Event> events = Await(run(settings, SearchSplit::SinglePiece()));
        const auto found = std::find_if(events.begin(), events.end(), [&](const Event& event) {
            return event.EventDescription().find(absent) == std::string::npos;
        });
        if (found == events.end())
            throw std::runtime_error("no event without " + absent);
        return Instant(*found);
    };
}

// The settings with their window in Julian days.
Settings Between(Settings settings, double first, double last)
{
    settings.Window = std::make_pair(first, last);
    return settings;
}

// Whether the list holds the event: the same instant to the bit and the same sentence.
bool Holds(const std::vector<Event>& events, const Event& event)
{
    return std::any_of(events.begin(), events.end(), [&](const Event& other) {
        return Instant(other) == Instant(event) && other.EventDescription() == event.EventDescription();
    });
}

// A window of 300 days that starts 30 days before the instant, to the bit: with
// TenStepPieces a piece starts on it whenever 30 days are a whole number of ten-step pieces
// (the fourth piece with one-day steps, the seventh with half-day steps, the thirteenth with
// quarter-day steps).
Settings AroundInstant(Settings settings, double instant)
{
    settings.Window = std::make_pair(instant - 30.0, instant - 30.0 + 300.0);
    return settings;
}

// The boundary 30 days into the window, where AroundInstant and TenStepPieces put one.
double ThirtyDaysIn(const Settings& s) { return s.Window->first + 30.0; }

// A day before the closest approach of the first figure without the Moon found in the year
// from March of `year`: the boundary falls between the figure's entry into the orb and its
// exact moment.
template <typename Generator>
IdentityCase FigureCutInsideItsStay(const char* name, double orb, int year)
{
    return {name,
            [orb, year] {
                const Settings settings = Geo(year, 1);
                return AroundInstant(settings,
                                     FirstEventWithout(Figures<Generator>(orb), "Moon")(settings) - 1.0);
            },
            Figures<Generator>(orb), TenStepPieces, nullptr, ThirtyDaysIn};
}

const std::string SomeFilter = "Sun.Longitude < 200 && Mars.Longitude > 10";

const IdentityCase Cases[] = {
    {"HeliacalPhenomenaFromCairo",
     [] {
         return Settings{Geocentric(), Cairo(), Local(2020, 1, 1), Local(2021, 7, 1), nullptr};
     },
     BodiesSearch<HeliacalPhenomenonGenerator>({Venus, Jupiter}), HeliacalPieces},
    {"HeliacalRisingsTopocentric",
     [] {
         return Settings{Topocentric(), Cairo(), Local(2020, 1, 1), Local(2021, 1, 1), nullptr};
     },
     BodiesSearch<HeliacalRisingGenerator>({Mercury}), HeliacalPieces},
    {"HeliacalPhenomenonOnABoundary",
     [] {
         const Settings settings{Geocentric(), Cairo(), Local(2025, 1, 1), Local(2025, 12, 31), nullptr};
         return AroundInstant(settings, EventInstant(BodiesSearch<HeliacalPhenomenonGenerator>({Venus}), 0)(settings));
     },
     BodiesSearch<HeliacalPhenomenonGenerator>({Venus}), TenStepPieces, [](const Settings& s) {
         return s.Window->first + 30.0;
     }},
    {"HeliacalPhenomenaMercurySaturnFromCairo",
     [] {
         return Settings{Geocentric(), Cairo(), Local(2020, 1, 1), Local(2021, 4, 1), nullptr};
     },
     BodiesSearch<HeliacalPhenomenonGenerator>({Mercury, Saturn}), HeliacalPieces},
    {"SolarEclipses", [] { return Geo(2000, 12); }, Eclipses<SolarEclipseGenerator>(SolarTypes)},
    {"LunarEclipsesFilteredTopocentric",
     [] {
         return Settings{Topocentric(), NewYork(), Local(2000, 1, 1), Local(2012, 1, 1), Filter(SomeFilter)};
     },
     Eclipses<LunarEclipseGenerator>(LunarTypes)},
    {"SolarEclipseOnABoundary",
     [] {
         const Settings settings = Geo(2024, 1);
         return AroundInstant(settings, EventInstant(Eclipses<SolarEclipseGenerator>(SolarTypes), 0)(settings));
     },
     Eclipses<SolarEclipseGenerator>(SolarTypes), TenStepPieces,
     [](const Settings& s) { return s.Window->first + 30.0; }},
    {"LunarEclipseOnABoundary",
     [] {
         const Settings settings = Geo(2024, 1);
         return AroundInstant(settings, EventInstant(Eclipses<LunarEclipseGenerator>(LunarTypes), 0)(settings));
     },
     Eclipses<LunarEclipseGenerator>(LunarTypes), TenStepPieces,
     [](const Settings& s) { return s.Window->first + 30.0; }},
    {"SolarEclipseHotspots", [] { return Geo(2000, 12); }, SolarEclipseHotspots()},
    {"LunarEclipseHotspotsOfEveryType", [] { return Geo(2000, 12); }, LunarEclipseHotspots()},
    {"SolarEclipseActivations", [] { return Geo(2000, 12); },
     EclipseActivations<SolarEclipseActivationsGenerator>(SolarTypes)},
    {"LunarEclipseActivations", [] { return Geo(2000, 12); },
     EclipseActivations<LunarEclipseActivationsGenerator>(LunarTypes)},
    {"GrandTrines", [] { return Geo(2020, 2); }, Figures<GrandTrinesGenerator>(6.0)},
    {"GrandTrinesFilteredWithDecimalComma", [] { return Geo(2020, 2, Filter(SomeFilter)); },
     Figures<GrandTrinesGenerator>(6.0)},
    {"TSquares", [] { return Geo(2020, 1); }, Figures<TSquaresGenerator>(5.0)},
    {"Yods", [] { return Geo(2020, 2); }, Figures<YodsGenerator>(3.0)},
    {"Stelliums", [] { return Geo(2020, 2); }, Figures<StelliumsGenerator>(8.0)},
    {"GrandTrineActivations", [] { return Geo(2020, 2); }, FigureActivations<GrandTrineActivationsGenerator>(6.0)},
    {"StelliumActivations", [] { return Geo(2020, 2); }, FigureActivations<StelliumActivationsGenerator>(8.0)},
    {"TSquareActivations", [] { return Geo(2020, 1); }, FigureActivations<TSquareActivationsGenerator>(5.0)},
    {"YodActivations", [] { return Geo(2020, 2); }, FigureActivations<YodActivationsGenerator>(3.0)},
    FigureCutInsideItsStay<GrandTrinesGenerator>("GrandTrineCutInsideItsStay", 6.0, 2022),
    FigureCutInsideItsStay<TSquaresGenerator>("TSquareCutInsideItsStay", 5.0, 2020),
    {"RetrogradeCycles", [] { return Geo(2000, 6); },
     BodiesSearch<RetrogradeCyclesGenerator>({Mercury, Venus, Mars, Jupiter, Saturn, Pluto}), CyclePieces},
    {"RetrogradeCyclesFilteredEquatorial",
     [] {
         return Settings{Equatorial(), Greenwich(), Local(2000, 1, 1), Local(2006, 1, 1), Filter(SomeFilter)};
     },
     BodiesSearch<RetrogradeCyclesGenerator>({Mercury, Venus, Mars, Saturn}), CyclePieces},
    {"InferiorPlanetaryCycles", [] { return Geo(2000, 6); },
     BodiesSearch<InferiorPlanetaryCyclesGenerator>({Mercury, Venus}), CyclePieces},
    {"SuperiorPlanetaryCyclesFiltered", [] { return Geo(2000, 8, Filter(SomeFilter)); },
     BodiesSearch<SuperiorPlanetaryCyclesGenerator>({Mars, Jupiter, Saturn}), CyclePieces},
    // 25 days after Mercury's pre-shadow entry: past the retrograde station, before the direct
    // one, so the piece starting there begins in the middle of the cycle.
    {"RetrogradeCycleCutInItsRetrogradeStage",
     [] {
         const Settings settings = Geo(2024, 1);
         return AroundInstant(settings,
                              EventInstant(BodiesSearch<RetrogradeCyclesGenerator>({Mercury}), 0)(settings) + 25.0);
     },
     BodiesSearch<RetrogradeCyclesGenerator>({Mercury}), TenStepPieces, nullptr, ThirtyDaysIn},
    {"LatitudeExtrema", [] { return Geo(2020, 2); },
     BodiesSearch<LatitudeExtremaGenerator>({Moon, Mercury, Venus, Mars})},
    {"SpeedExtremaFiltered", [] { return Geo(2020, 2, Filter(SomeFilter)); },
     BodiesSearch<SpeedExtremaGenerator>({Mercury, Venus, Mars})},
};

void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.Name; }

class StatefulSplitIdentityTest : public PoolTest, public testing::WithParamInterface<IdentityCase> {};

TEST_P(StatefulSplitIdentityTest, SplitRunGivesTheSinglePieceRunsRowsBitForBit)
{
    const IdentityCase& c = GetParam();
    std::optional<ProcessCultureScope> culture;
    if (std::string(c.Name).find("DecimalComma") != std::string::npos)
        culture.emplace(DecimalCommaCulture());
    const Settings settings = c.MakeSettings();
    const std::vector<Event> single = Await(c.Run(settings, SearchSplit::SinglePiece()));
    ASSERT_GE(single.size(), 2u);
    if (c.BoundaryOn) {
        // The boundary is on an event's instant: that event is in the list once.
        const double boundary = c.BoundaryOn(settings);
        EXPECT_EQ(std::count_if(single.begin(), single.end(),
                                [&](const Event& event) { return Instant(event) == boundary; }),
                  1);
    }
    if (c.BoundaryInside) {
        // The boundary cuts a stay or a stage: some event of the whole run is found neither by
        // the run that ends on the boundary nor by the one that starts on it, so the pieces
        // on either side must hand their state across it.
        const double boundary = c.BoundaryInside(settings);
        const std::vector<Event> before =
            Await(c.Run(Between(settings, settings.Window->first, boundary), SearchSplit::SinglePiece()));
        const std::vector<Event> after =
            Await(c.Run(Between(settings, boundary, settings.Window->second), SearchSplit::SinglePiece()));
        EXPECT_TRUE(std::any_of(single.begin(), single.end(),
                                [&](const Event& event) { return !Holds(before, event) && !Holds(after, event); }));
    }
    const std::vector<Event> split = Await(c.Run(settings, c.Split));
    ExpectSameRows(split, single);
}

INSTANTIATE_TEST_SUITE_P(, StatefulSplitIdentityTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<IdentityCase>& info) { return std::string(info.param.Name); });

// The kinds whose pieces are scanned again once the scan is done, wherever a piece's own
// warm-up found another state than the piece before it ended in: each from several range
// starts, so that the boundaries fall elsewhere in the bodies' cycles (a piece started a
// few weeks before Saturn's heliacal rising misses it), in many pieces (of under three months for
// the walks, whose pieces warm up over a year).
struct RescannedKind {
    const char* Name;
    RunSearch Run;
    int Years;
    SearchSplit Split;
};

const SearchSplit WalkPieces{.MinStepsPerPiece = 80, .PiecesPerWorker = 100000};

const RescannedKind RescannedKinds[] = {
    {"HeliacalPhenomena", BodiesSearch<HeliacalPhenomenonGenerator>({Mercury, Mars, Saturn}), 2, WalkPieces},
    {"HeliacalRisings", BodiesSearch<HeliacalRisingGenerator>({Venus, Jupiter, Saturn}), 2, WalkPieces},
    {"HeliacalSettings", BodiesSearch<HeliacalSettingGenerator>({Mercury, Saturn}), 2, WalkPieces},
    // Each body a walk of its own: Uranus's walk can end (no phenomenon found within the
    // library's reach) where a piece's warm-up finds one, so its pieces are scanned again one
    // after another, beside the other bodies' pieces.
    {"HeliacalPhenomenaWithUranusAndNeptune", BodiesSearch<HeliacalPhenomenonGenerator>({Venus, Uranus, Neptune}), 2,
     WalkPieces},
    {"SolarEclipses", Eclipses<SolarEclipseGenerator>(SolarTypes), 10, ManyPieces},
    {"LunarEclipses", Eclipses<LunarEclipseGenerator>(LunarTypes), 10, ManyPieces},
    {"RetrogradeCycles", BodiesSearch<RetrogradeCyclesGenerator>({Mercury, Mars, Jupiter}), 4, CyclePieces},
    {"InferiorPlanetaryCycles", BodiesSearch<InferiorPlanetaryCyclesGenerator>({Mercury, Venus}), 4, CyclePieces},
    {"SuperiorPlanetaryCycles", BodiesSearch<SuperiorPlanetaryCyclesGenerator>({Mars, Saturn}), 4, CyclePieces},
};

struct RangeStart {
    const char* Name;
    int Year, Month, Day;
};

const RangeStart RangeStarts[] = {{"From1950", 1950, 1, 1}, {"From1987Jun", 1987, 6, 15}, {"From2024Nov", 2024, 11, 3}};

void PrintTo(const RescannedKind& kind, std::ostream* os) { *os << kind.Name; }
void PrintTo(const RangeStart& from, std::ostream* os) { *os << from.Name; }

class RescannedSplitIdentityTest : public PoolTest,
                                   public testing::WithParamInterface<std::tuple<RescannedKind, RangeStart>> {};

TEST_P(RescannedSplitIdentityTest, SplitRunGivesTheSinglePieceRunsRows)
{
    const auto& [kind, from] = GetParam();
    const Settings settings{Geocentric(), Greenwich(), Local(from.Year, from.Month, from.Day),
                            Local(from.Year + kind.Years, from.Month, from.Day), nullptr};
    const std::vector<Event> single = Await(kind.Run(settings, SearchSplit::SinglePiece()));
    ASSERT_GE(single.size(), 2u);
    ExpectSameRows(Await(kind.Run(settings, kind.Split)), single);
}

INSTANTIATE_TEST_SUITE_P(, RescannedSplitIdentityTest,
                         testing::Combine(testing::ValuesIn(RescannedKinds), testing::ValuesIn(RangeStarts)),
                         [](const testing::TestParamInfo<std::tuple<RescannedKind, RangeStart>>& info) {
                             return std::string(std::get<0>(info.param).Name) + std::get<1>(info.param).Name;
                         });

}  // namespace
}  // namespace orbalt::test
