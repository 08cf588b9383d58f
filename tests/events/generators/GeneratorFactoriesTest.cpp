/*
 * Checks the generator factories by building a generator for a given selection, testing its
 * dynamic class and running a real search with it. Cases() produces the table of FactoryCase rows;
 * the parameterized test takes one row at a time, and the refusal test looks factories up in the
 * same table by name to pass them bad values. The remaining tests inspect what a factory stored in
 * its generator: the orb, the selection, the body table and the time ranges. The rows share one
 * equatorial ephemeris and one natal chart, both created on first use. Searches run on the worker
 * pool, so a test that runs one needs the PoolTest fixture.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "ephemeris/NatalRecord.h"
#include "events/generators/AscendingNodeTransitsGenerator.h"
#include "events/generators/BalancedContraparallelGenerator.h"
#include "events/generators/BalancedParallelGenerator.h"
#include "events/generators/BalancedParallelsGenerator.h"
#include "events/generators/BalancedParallelsGeneratorFactory.h"
#include "events/generators/ContraparallelActivationGenerator.h"
#include "events/generators/DescendingNodeTransitsGenerator.h"
#include "events/generators/DirectStationActivationGenerator.h"
#include "events/generators/DirectStationHotspotGenerator.h"
#include "events/generators/DirectStationsGenerator.h"
#include "events/generators/HeliacalEventsGeneratorFactory.h"
#include "events/generators/HeliacalPhenomenonGenerator.h"
#include "events/generators/HeliacalRisingGenerator.h"
#include "events/generators/HeliacalSettingGenerator.h"
#include "events/generators/LatitudeExtremaGenerator.h"
#include "events/generators/LatitudeExtremaGeneratorFactory.h"
#include "events/generators/MaxEasternElongationGenerator.h"
#include "events/generators/MaxWesternElongationGenerator.h"
#include "events/generators/MaximumElongationsGenerator.h"
#include "events/generators/MaximumElongationsGeneratorFactory.h"
#include "events/generators/MidpointContraparallelGenerator.h"
#include "events/generators/MidpointParallelGenerator.h"
#include "events/generators/MidpointParallelsGenerator.h"
#include "events/generators/MidpointParallelsGeneratorFactory.h"
#include "events/generators/MundaneContraparallelGenerator.h"
#include "events/generators/MundaneParallelGenerator.h"
#include "events/generators/MundaneParallelsGenerator.h"
#include "events/generators/MundaneParallelsGeneratorFactory.h"
#include "events/generators/MundaneStationsGenerator.h"
#include "events/generators/MundaneStationsGeneratorFactory.h"
#include "events/generators/NodalTransitsGenerator.h"
#include "events/generators/NodalTransitsGeneratorFactory.h"
#include "events/generators/NorthernLimitTransitsGenerator.h"
#include "events/generators/ParallelActivationGenerator.h"
#include "events/generators/ParallelActivationsGenerator.h"
#include "events/generators/ParallelActivationsGeneratorFactory.h"
#include "events/generators/RetrogradeStationActivationGenerator.h"
#include "events/generators/RetrogradeStationHotspotGenerator.h"
#include "events/generators/RetrogradeStationsGenerator.h"
#include "events/generators/SolarLimitTransitsGenerator.h"
#include "events/generators/SolarLimitTransitsGeneratorFactory.h"
#include "events/generators/SouthernLimitTransitsGenerator.h"
#include "events/generators/SpeedExtremaGenerator.h"
#include "events/generators/SpeedExtremaGeneratorFactory.h"
#include "events/generators/StationActivationsGenerator.h"
#include "events/generators/StationActivationsGeneratorFactory.h"
#include "events/generators/StationHotspotsGenerator.h"
#include "events/generators/StationHotspotsGeneratorFactory.h"
#include "events/generators/TransitingContraparallelGenerator.h"
#include "events/generators/TransitingMidpointContraparallelGenerator.h"
#include "events/generators/TransitingMidpointParallelGenerator.h"
#include "events/generators/TransitingMidpointParallelsGenerator.h"
#include "events/generators/TransitingMidpointParallelsGeneratorFactory.h"
#include "events/generators/TransitingParallelGenerator.h"
#include "events/generators/TransitingParallelsGenerator.h"
#include "events/generators/TransitingParallelsGeneratorFactory.h"

namespace orbalt {
namespace {

using namespace test;
using namespace EventTypeEnums;

using Generator = std::shared_ptr<EventGeneratorBase>;

// The pointer form of dynamic_cast gives null on a mismatch, so a wrong class or a null generator
// returns false instead of throwing. A class derived from T passes as well.
template <typename T>
bool Is(const Generator& generator)
{
    return dynamic_cast<T*>(generator.get()) != nullptr;
}

// One selection value of one factory: the class it must build and, for the parallel
// families, a short search whose event types it must yield.
struct FactoryCase {
    // Serves as the first part of the test's name and as the key the refusal test searches for, so
    // it must be spelled as in that test's message table and hold only letters, digits and
    // underscores.
    std::string Name;
    // Takes a plain int so that factories with different selection enumerations fit in one table,
    // and so that the refusal test can pass values such as 3 or -1.
    std::function<Generator(int selection)> Create;
    // The value the parameterized test hands to Create; together with Name it must be unique in
    // the table, because the two form the test's name.
    int Selection;
    std::function<bool(const Generator&)> IsExpectedClass;
    // Receives the generator through its general base and casts it to the family's base itself. An
    // empty function makes the test check the class alone.
    std::function<std::vector<Event>(const Generator&)> Search;
    // Compared for equality as a set: a missing type fails and so does an extra one, while the
    // number of events of a type does not matter.
    std::set<EventType> Types;
};

// Equatorial, so the second coordinate of a body is its declination, which the parallel, tropical
// limit and declination extremum searches work on. The node, station, elongation, heliacal and
// speed rows use an ecliptic ephemeris instead.
std::shared_ptr<Ephemeris> SharedEphemeris()
{
    // A function-local static is built once, on the first call, so it does not depend on the order
    // in which namespace-scope objects are initialized.
    static const std::shared_ptr<Ephemeris> ephemeris = Equatorial();
    return ephemeris;
}

// A window in which every parallel family meets both of its kinds among the fast bodies.
const LocalDateTime WindowStart = Local(2008, 3, 1), WindowEnd = Local(2008, 4, 20);

const NatalRecord& Natal()
{
    // Static storage keeps the chart alive to the end of the program, so the reference stays valid
    // while a search on a worker thread is still using it.
    static const NatalRecord natal("Natal", Local(1990, 6, 15, 12), "Etc/UTC", "Greenwich", 51.4769, 0.0, 0.0);
    return natal;
}

// Sun, Moon, Mercury, Venus and Mars, looked up in the shared ephemeris's own body table. Keeping
// the list short keeps the pair searches short.
std::vector<Body> Fast()
{
    return FastBodies(*SharedEphemeris());
}
// Sun to Pluto, from the same table. It fills the last body list of the searches that take a
// further one besides the fast bodies.
std::vector<Body> Ten()
{
    return TenPlanets(*SharedEphemeris());
}

// The reference form of dynamic_cast throws std::bad_cast on a mismatch, which fails the running
// test. The generator must not be null, and the result is valid only as long as some shared_ptr
// still owns the object.
template <typename Base>
Base& As(const Generator& generator)
{
    return dynamic_cast<Base&>(*generator);
}

// The three classes of a three-way factory, for the selections 0, 1 and 2.
template <typename ForAll, typename ForFirst, typename ForSecond>
std::vector<FactoryCase> ThreeWay(const std::string& name, std::function<Generator(int)> create,
                                  std::function<std::vector<Event>(const Generator&)> search, EventType first,
                                  EventType second)
{
    // The order of the template arguments and of the two event types must agree: selection 1 pairs
    // ForFirst with first, selection 2 pairs ForSecond with second, and 0 expects both types. For
    // the nodal transits, 1 means AscendingNodeTransitsGenerator yielding just
    // AscendingNodeTransit.
    return {
        {name, create, 0, Is<ForAll>, search, {first, second}},
        {name, create, 1, Is<ForFirst>, search, {first}},
        {name, create, 2, Is<ForSecond>, search, {second}},
    };
}

// Builds the whole table without running a search: the factories and searches are wrapped in
// lambdas that run later, inside the tests. Those lambdas capture by value because the locals here
// are gone by then. The result has 47 rows, three for each of thirteen factories and four for each
// of the two extrema factories.
std::vector<FactoryCase> Cases()
{
    std::vector<FactoryCase> cases;
    auto add = [&](std::vector<FactoryCase> more) { cases.insert(cases.end(), more.begin(), more.end()); };
    auto location = Greenwich();

    // The mundane factory builds the contraparallel class for 1 and the parallel class for 2.
    add(ThreeWay<MundaneParallelsGenerator, MundaneContraparallelGenerator, MundaneParallelGenerator>(
        "MundaneParallelsGeneratorFactory",
        [=](int selection) {
            // The cast does not check the range, so a value such as 3 reaches the factory as it is
            // and the factory has to refuse it.
            return MundaneParallelsGeneratorFactory::Create(SharedEphemeris(), location, WindowStart, WindowEnd,
                                                            nullptr, static_cast<MundaneParallelType>(selection));
        },
        [](const Generator& g) {
            // Casting to the family's base lets one lambda serve the three classes. get() blocks
            // until the worker has finished and rethrows what the search threw; the empty callback
            // ignores progress, and the default token never requests a stop.
            return As<MundaneParallelsGeneratorBase>(g).GetAsync(Fast(), Fast(), [](int) {}, {}).get();
        },
        EventType::Contraparallel, EventType::Parallel));
    // The order is the reverse of the mundane factory's: here 1 is the parallel class and 2 the
    // contraparallel class. The other parallel families below follow this order too.
    add(ThreeWay<TransitingParallelsGenerator, TransitingParallelGenerator, TransitingContraparallelGenerator>(
        "TransitingParallelsGeneratorFactory",
        [=](int selection) {
            return TransitingParallelsGeneratorFactory::Create(SharedEphemeris(), location, WindowStart, WindowEnd,
                                                               nullptr, static_cast<TransitingParallelType>(selection));
        },
        [](const Generator& g) {
            return As<TransitingParallelsGeneratorBase>(g)
                .GetAsync(Natal(), Natal().NatalDateTime(), Fast(), Ten(), [](int) {}, {})
                .get();
        },
        EventType::TransitingParallel, EventType::TransitingContraparallel));
    add(ThreeWay<BalancedParallelsGenerator, BalancedParallelGenerator, BalancedContraparallelGenerator>(
        "BalancedParallelsGeneratorFactory",
        [=](int selection) {
            // 5.0 is the orb, an extra argument that this factory and the two midpoint factories
            // take before the pointer and the selection.
            return BalancedParallelsGeneratorFactory::Create(SharedEphemeris(), location, WindowStart, WindowEnd, 5.0,
                                                             nullptr, static_cast<BalancedParallelType>(selection));
        },
        [](const Generator& g) {
            return As<BalancedParallelsGeneratorBase>(g).GetAsync(Fast(), Fast(), [](int) {}, {}).get();
        },
        EventType::BalancedParallel, EventType::BalancedContraparallel));
    add(ThreeWay<MidpointParallelsGenerator, MidpointParallelGenerator, MidpointContraparallelGenerator>(
        "MidpointParallelsGeneratorFactory",
        [=](int selection) {
            return MidpointParallelsGeneratorFactory::Create(SharedEphemeris(), location, WindowStart, WindowEnd, 3.0,
                                                             nullptr, static_cast<MidpointParallelType>(selection));
        },
        [](const Generator& g) {
            return As<MidpointParallelsGeneratorBase>(g).GetAsync(Fast(), Fast(), Ten(), [](int) {}, {}).get();
        },
        EventType::MidpointParallel, EventType::MidpointContraparallel));
    add(ThreeWay<ParallelActivationsGenerator, ParallelActivationGenerator, ContraparallelActivationGenerator>(
        "ParallelActivationsGeneratorFactory",
        [=](int selection) {
            return ParallelActivationsGeneratorFactory::Create(SharedEphemeris(), location, WindowStart, WindowEnd,
                                                               nullptr, static_cast<ParallelActivationType>(selection));
        },
        [](const Generator& g) {
            return As<ParallelActivationsGeneratorBase>(g)
                .GetAsync(Natal(), Natal().NatalDateTime(), 1.0, Fast(), Fast(), Ten(), [](int) {}, {})
                .get();
        },
        EventType::ParallelActivation, EventType::ContraparallelActivation));
    add(ThreeWay<TransitingMidpointParallelsGenerator, TransitingMidpointParallelGenerator,
                 TransitingMidpointContraparallelGenerator>(
        "TransitingMidpointParallelsGeneratorFactory",
        [=](int selection) {
            // The orb comes before the pointer and the selection here too; the orb test further
            // down reads it back through Orb().
            return TransitingMidpointParallelsGeneratorFactory::Create(
                SharedEphemeris(), location, WindowStart, WindowEnd, 5.0, nullptr,
                static_cast<TransitingMidpointParallelType>(selection));
        },
        [](const Generator& g) {
            return As<TransitingMidpointParallelsGeneratorBase>(g)
                .GetAsync(Natal(), Natal().NatalDateTime(), Fast(), Fast(), Ten(), [](int) {}, {})
                .get();
        },
        EventType::TransitingMidpointParallel, EventType::TransitingMidpointContraparallel));

    // The single-body families, on the ecliptic.
    auto ecliptic = Geocentric();
    // Holds its own copy of the ephemeris pointer, and the search lambdas copy this lambda in
    // turn, so the ephemeris outlives Cases(). A number missing from the body table makes the
    // lookup throw.
    auto bodies = [=](std::initializer_list<int> numbers) { return Bodies(*ecliptic, numbers); };

    // Mercury's stations of 2024: retrograde on April 1, direct on April 25 (US Naval Observatory).
    const LocalDateTime stationsStart = Local(2024, 3, 15), stationsEnd = Local(2024, 5, 15);
    // The window from March 15 to May 15 contains both stations, so selection 0 can find the two
    // types and 1 and 2 one each. Selection 1 is the direct station here.
    add(ThreeWay<MundaneStationsGenerator, DirectStationsGenerator, RetrogradeStationsGenerator>(
        "MundaneStationsGeneratorFactory",
        [=](int selection) {
            return MundaneStationsGeneratorFactory::Create(ecliptic, location, stationsStart, stationsEnd, nullptr,
                                                           static_cast<StationType>(selection));
        },
        [=](const Generator& g) {
            return As<MundaneStationsGeneratorBase>(g).GetAsync(bodies({Mercury}), [](int) {}, {}).get();
        },
        EventType::DirectStation, EventType::RetrogradeStation));
    // The order is swapped against the stations factory: 1 is retrograde and 2 is direct. The
    // hotspot factory below numbers them the same way, so a row copied from one family to another
    // needs its classes and types checked.
    add(ThreeWay<StationActivationsGenerator, RetrogradeStationActivationGenerator, DirectStationActivationGenerator>(
        "StationActivationsGeneratorFactory",
        [=](int selection) {
            return StationActivationsGeneratorFactory::Create(ecliptic, location, stationsStart, stationsEnd, nullptr,
                                                              static_cast<StationActivationType>(selection));
        },
        [=](const Generator& g) {
            return As<StationActivationsGeneratorBase>(g)
                .GetAsync(Natal(), Natal().NatalDateTime(), 180.0, bodies({Mercury}), bodies({Sun}), [](int) {}, {})
                .get();
        },
        EventType::RetrogradeStationActivation, EventType::DirectStationActivation));
    add(ThreeWay<StationHotspotsGenerator, RetrogradeStationHotspotGenerator, DirectStationHotspotGenerator>(
        "StationHotspotsGeneratorFactory",
        [=](int selection) {
            return StationHotspotsGeneratorFactory::Create(ecliptic, location, stationsStart, stationsEnd, nullptr,
                                                           static_cast<StationHotspotType>(selection));
        },
        [=](const Generator& g) {
            return As<StationHotspotsGeneratorBase>(g).GetAsync(bodies({Mercury}), {15.0}, 180.0, [](int) {}, {}).get();
        },
        EventType::RetrogradeStationHotspot, EventType::DirectStationHotspot));

    // The Moon crosses the ecliptic twice a month.
    add(ThreeWay<NodalTransitsGenerator, AscendingNodeTransitsGenerator, DescendingNodeTransitsGenerator>(
        "NodalTransitsGeneratorFactory",
        [=](int selection) {
            // The Moon returns to the same node after about 27.2 days, so the 31 days from March 1
            // to April 1 are sure to hold one ascending and one descending crossing. A window
            // shorter than that could miss one of them and fail selection 0.
            return NodalTransitsGeneratorFactory::Create(ecliptic, location, Local(2024, 3, 1), Local(2024, 4, 1),
                                                         nullptr, static_cast<NodalTransitType>(selection));
        },
        [=](const Generator& g) {
            return As<NodalTransitsGeneratorBase>(g).GetAsync(bodies({Moon}), [](int) {}, {}).get();
        },
        EventType::AscendingNodeTransit, EventType::DescendingNodeTransit));

    // Near the major lunar standstill of 2024-2025 the Moon passes both tropical limits every month.
    const std::set<EventType> northern{EventType::NorthernTransit, EventType::NorthernReturn};
    // A side has two event types, the passage beyond the limit and the return. ThreeWay gives one
    // type to a side, so these rows are written out by hand further down.
    const std::set<EventType> southern{EventType::SouthernTransit, EventType::SouthernReturn};
    std::set<EventType> limits = northern;
    // Selection 0 expects the union of both sides, four types in all.
    limits.insert(southern.begin(), southern.end());
    // Needs the equatorial ephemeris, since the tropical limits are limits of declination. In 2024
    // the Moon reaches about 28 degrees north and south, well past the limit near 23.4 degrees,
    // and it needs about 27 days for a full swing, so a month shows both sides.
    auto limitCreate = [=](int selection) {
        return SolarLimitTransitsGeneratorFactory::Create(SharedEphemeris(), location, Local(2024, 3, 1),
                                                          Local(2024, 4, 1), nullptr,
                                                          static_cast<SolarLimitTransitType>(selection));
    };
    // Searches the five fast bodies, not the Moon alone. The expected sets still hold, because
    // they name event types and not bodies.
    auto limitSearch = [=](const Generator& g) {
        return As<SolarLimitTransitsGeneratorBase>(g).GetAsync(Fast(), [](int) {}, {}).get();
    };
    // Same layout as ThreeWay, 0 for both sides, 1 for the north and 2 for the south, with sets of
    // two types in place of single ones.
    add({{"SolarLimitTransitsGeneratorFactory", limitCreate, 0, Is<SolarLimitTransitsGenerator>, limitSearch, limits},
         {"SolarLimitTransitsGeneratorFactory", limitCreate, 1, Is<NorthernLimitTransitsGenerator>, limitSearch,
          northern},
         {"SolarLimitTransitsGeneratorFactory", limitCreate, 2, Is<SouthernLimitTransitsGenerator>, limitSearch,
          southern}});

    // Mercury's greatest elongations of 2024: west on January 12, east on March 24 (USNO).
    add(ThreeWay<MaximumElongationsGenerator, MaxWesternElongationGenerator, MaxEasternElongationGenerator>(
        "MaximumElongationsGeneratorFactory",
        [=](int selection) {
            // January 1 to April 1 encloses both dates. Selection 1 is the western elongation and
            // 2 the eastern, which here is also their order in time.
            return MaximumElongationsGeneratorFactory::Create(ecliptic, location, Local(2024, 1, 1), Local(2024, 4, 1),
                                                              nullptr, static_cast<MaximumElongationType>(selection));
        },
        [=](const Generator& g) {
            return As<MaximumElongationsGeneratorBase>(g).GetAsync(bodies({Mercury}), [](int) {}, {}).get();
        },
        EventType::MaxWesternElongation, EventType::MaxEasternElongation));

    // Venus set heliacally before its inferior conjunction of 2025 March 23 and rose after it.
    add(ThreeWay<HeliacalPhenomenonGenerator, HeliacalRisingGenerator, HeliacalSettingGenerator>(
        "HeliacalEventsGeneratorFactory",
        [=](int selection) {
            // March 1 to April 30 reaches far enough to both sides of the conjunction to hold the
            // setting and the rising. Selection 1 is the rising although it comes later in time.
            return HeliacalEventsGeneratorFactory::Create(ecliptic, location, Local(2025, 3, 1), Local(2025, 4, 30),
                                                          nullptr, static_cast<HeliacalPhenomenonType>(selection));
        },
        [=](const Generator& g) {
            return As<HeliacalPhenomenonGeneratorBase>(g).GetAsync(bodies({Venus}), [](int) {}, {}).get();
        },
        EventType::HeliacalRising, EventType::HeliacalSetting));

    // The extrema factories build one class for every selection, the generator applying it; the
    // Sun's declination peaks at the solstices.
    for (int selection : {0, 1, 2, 3}) {
        // Selections 0 and 3 both fall through to the last branch and expect the two kinds; 1
        // expects the minimum and 2 the maximum. The window from June 1 to January 1 takes in the
        // June solstice, with the Sun near +23.4 degrees, and the December one, near -23.4
        // degrees.
        const std::set<EventType> declination =
            selection == 1   ? std::set{EventType::DeclinationMinimum}
            : selection == 2 ? std::set{EventType::DeclinationMaximum}
                             : std::set{EventType::DeclinationMinimum, EventType::DeclinationMaximum};
        // The lambda uses its own parameter, not the loop's selection, so Create stays a function
        // of the value it is given, as in the other rows.
        cases.push_back({"LatitudeExtremaGeneratorFactory",
                         [=](int value) {
                             return LatitudeExtremaGeneratorFactory::Create(
                                 SharedEphemeris(), location, Local(2024, 6, 1), Local(2025, 1, 1), nullptr,
                                 static_cast<LatitudeExtremumType>(value));
                         },
                         selection, Is<LatitudeExtremaGenerator>,
                         [](const Generator& g) {
                             return As<LatitudeExtremaGeneratorBase>(g)
                                 .GetAsync(Bodies(*SharedEphemeris(), {Sun}), [](int) {}, {})
                                 .get();
                         },
                         declination});
        // The same mapping for the Moon's speed. The Moon goes from perigee to perigee in about
        // 27.6 days, moving fastest near perigee and slowest near apogee, so the 31 days from
        // March 1 hold at least one maximum and one minimum.
        const std::set<EventType> speed = selection == 1   ? std::set{EventType::SpeedMinimum}
                                          : selection == 2 ? std::set{EventType::SpeedMaximum}
                                                           : std::set{EventType::SpeedMinimum, EventType::SpeedMaximum};
        cases.push_back({"SpeedExtremaGeneratorFactory",
                         [=](int value) {
                             return SpeedExtremaGeneratorFactory::Create(ecliptic, location, Local(2024, 3, 1),
                                                                         Local(2024, 4, 1), nullptr,
                                                                         static_cast<SpeedExtremumType>(value));
                         },
                         selection, Is<SpeedExtremaGenerator>,
                         [=](const Generator& g) {
                             return As<SpeedExtremaGeneratorBase>(g).GetAsync(bodies({Moon}), [](int) {}, {}).get();
                         },
                         speed});
    }
    return cases;
}

// PoolTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base. PoolTest's SetUpTestSuite starts
// the pool before the first row runs.
class GeneratorFactoriesTest : public testing::WithParamInterface<FactoryCase>, public PoolTest {};

TEST_P(GeneratorFactoriesTest, BuildsTheClassOfTheSelectionWhichYieldsExactlyItsEventTypes)
{
    const FactoryCase& c = GetParam();
    Generator generator = c.Create(c.Selection);
    // Fatal on purpose: with a null or wrong generator the search below would dereference null or
    // throw from its cast.
    ASSERT_TRUE(c.IsExpectedClass(generator));
    if (c.Search) {
        // A search that finds nothing gives an empty set, which differs from the expected types,
        // so a window without events fails the test too.
        EXPECT_EQ(TypesOf(c.Search(generator)), c.Types);
    }
}

// GoogleTest evaluates Cases() while it registers the tests, before any fixture has started the
// pool. A search must therefore not run inside Cases() itself, only inside the lambdas it returns.
INSTANTIATE_TEST_SUITE_P(Selections, GeneratorFactoriesTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<FactoryCase>& info) {
                             // Gives names such as NodalTransitsGeneratorFactory_1. GoogleTest
                             // requires them to be unique and made of letters, digits and
                             // underscores.
                             return info.param.Name + "_" + std::to_string(info.param.Selection);
                         });

// Values outside the enumeration are refused before anything is built.
TEST(GeneratorFactoriesRangeTest, ValuesOutsideTheSelectionAreRefusedWithTheFactorysMessage)
{
    // Lists the thirteen factories that check their selection. The two extrema factories are left
    // out because they accept any value. The texts are compared in full, so the plural "parallels"
    // in the first one counts.
    const std::pair<std::string, std::string> messages[] = {
        {"MundaneParallelsGeneratorFactory", "Unsupported mundane parallels type."},
        {"TransitingParallelsGeneratorFactory", "Unsupported transiting parallel type."},
        {"BalancedParallelsGeneratorFactory", "Unsupported balanced parallel type."},
        {"MidpointParallelsGeneratorFactory", "Unsupported midpoint parallel type."},
        {"ParallelActivationsGeneratorFactory", "Unsupported parallel activation type."},
        {"TransitingMidpointParallelsGeneratorFactory", "Unsupported transiting midpoint parallel type."},
        {"MundaneStationsGeneratorFactory", "Unsupported station type."},
        {"StationActivationsGeneratorFactory", "Unsupported station activation type."},
        {"StationHotspotsGeneratorFactory", "Unsupported station hotspot type."},
        {"NodalTransitsGeneratorFactory", "Unsupported nodal transit type."},
        {"SolarLimitTransitsGeneratorFactory", "Unsupported solar limit transit type."},
        {"MaximumElongationsGeneratorFactory", "Unsupported maximum elongation type."},
        {"HeliacalEventsGeneratorFactory", "Unsupported heliacal event type."},
    };
    // A plain TEST without the pool is enough, since only Create is called and no search starts.
    const std::vector<FactoryCase> cases = Cases();
    for (const auto& [name, message] : messages) {
        // The rows of one factory share the same Create, so the first match will do whatever its
        // Selection.
        auto factory = std::find_if(cases.begin(), cases.end(), [&](const FactoryCase& c) { return c.Name == name; });
        // Stops before the iterator is dereferenced when a name in the message table has no row,
        // as after renaming a factory in one place only.
        ASSERT_NE(factory, cases.end()) << name;
        // The valid values are 0 to 2, so 3 is the first one above them and -1 the first one
        // below.
        for (int selection : {3, -1, 255}) {
            // A try block instead of EXPECT_THROW, because the fields of the error are checked as
            // well. An exception of another type leaves the test body and GoogleTest reports it as
            // a failure.
            try {
                factory->Create(selection);
                // Reached only when Create returned without throwing. The failure is not fatal, so
                // the remaining values and factories are still tried.
                ADD_FAILURE() << name << " accepted " << selection;
            } catch (const ArgumentOutOfRangeError& error) {
                // what() must be the bare message, with neither the parameter name nor the value
                // appended; those have accessors of their own.
                EXPECT_EQ(error.what(), message);
                EXPECT_EQ(error.ParamName(), "eventType");
                // The value must arrive unchanged: -1 has to read "-1", so a factory that narrowed
                // it to an unsigned byte first would report "255" and fail.
                EXPECT_EQ(error.ActualValue(), std::to_string(selection));
            }
        }
    }
}

TEST(GeneratorFactoriesRangeTest, TheOrbFactoriesGiveTheGeneratorTheirOrb)
{
    auto ephemeris = SharedEphemeris();
    for (int selection = 0; selection < 3; ++selection) {
        // Comparing doubles exactly is sound here, because the orb is handed over without
        // arithmetic. The temporary generator lives to the end of the full expression, so the
        // reference from As is still valid when Orb() is called.
        EXPECT_EQ(As<BalancedParallelsGeneratorBase>(
                      BalancedParallelsGeneratorFactory::Create(ephemeris, Greenwich(), WindowStart, WindowEnd, 2.5,
                                                                nullptr, static_cast<BalancedParallelType>(selection)))
                      .Orb(),
                  2.5);
        // The three factories get different orbs, 2.5, 1.25 and 0.75, none of them used in
        // Cases(), so a fixed value in a generator would show up.
        EXPECT_EQ(As<MidpointParallelsGeneratorBase>(
                      MidpointParallelsGeneratorFactory::Create(ephemeris, Greenwich(), WindowStart, WindowEnd, 1.25,
                                                                nullptr, static_cast<MidpointParallelType>(selection)))
                      .Orb(),
                  1.25);
        EXPECT_EQ(As<TransitingMidpointParallelsGeneratorBase>(
                      TransitingMidpointParallelsGeneratorFactory::Create(
                          ephemeris, Greenwich(), WindowStart, WindowEnd, 0.75, nullptr,
                          static_cast<TransitingMidpointParallelType>(selection)))
                      .Orb(),
                  0.75);
    }
}

// The extrema factories keep any selection, give the generator the body table of the
// ephemeris's origin and set both of its ranges to the study's.
TEST(GeneratorFactoriesRangeTest, TheExtremaFactoriesPrepareTheirGenerator)
{
    auto heliocentric = TropicalEphemeris(CoordinateOrigin::Heliocentric);
    // The cast shares ownership with the factory's result and gives null for another class, which
    // the next check turns into a fatal failure before the pointer is used.
    auto latitude = std::dynamic_pointer_cast<LatitudeExtremaGenerator>(
        LatitudeExtremaGeneratorFactory::Create(heliocentric, Greenwich(), Local(2024, 1, 1), Local(2024, 7, 1),
                                                nullptr, static_cast<LatitudeExtremumType>(7)));
    ASSERT_NE(latitude, nullptr);
    // 7 lies outside the selections 0 to 3 used in Cases(); it must neither throw nor be replaced
    // by a default.
    EXPECT_EQ(static_cast<int>(latitude->SelectedKind()), 7);
    // Only the heliocentric table lists the Earth.
    EXPECT_TRUE(latitude->BodyTable()->BodiesByNbr().contains(14));
    EXPECT_EQ(latitude->RangeStart(), DateTimeUTC(2024, 1, 1, 0, 0, 0.0));
    // Midnight on July 1 stays 0:00 UT, so Greenwich() has to be a place without summer time; with
    // an hour of it the end would be 23:00 on June 30.
    EXPECT_EQ(latitude->RangeEnd(), DateTimeUTC(2024, 7, 1, 0, 0, 0.0));
    // The range of the study and the range actually searched are stored separately, so both ends
    // are compared.
    EXPECT_EQ(latitude->SearchStart(), latitude->RangeStart());
    EXPECT_EQ(latitude->SearchEnd(), latitude->RangeEnd());

    auto speed = std::dynamic_pointer_cast<SpeedExtremaGenerator>(SpeedExtremaGeneratorFactory::Create(
        SharedEphemeris(), NewYork(), Local(2024, 1, 1), Local(2024, 7, 1), nullptr, SpeedExtremumType::SpeedMaximum));
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->SelectedKind(), SpeedExtremumType::SpeedMaximum);
    // The shared ephemeris is geocentric, so this is the counterpart of the check above: body 14
    // must be absent from the table.
    EXPECT_FALSE(speed->BodyTable()->BodiesByNbr().contains(14));
    // Local midnight in New York is five hours later in UT.
    EXPECT_EQ(speed->RangeStart(), DateTimeUTC(2024, 1, 1, 5, 0, 0.0));
    // July falls in daylight saving time, when New York is four hours behind UT, not five. The
    // offset must therefore be worked out for each end of the range by its own date.
    EXPECT_EQ(speed->SearchEnd(), DateTimeUTC(2024, 7, 1, 4, 0, 0.0));

    // The other arguments are valid, so the missing ephemeris is what must be refused, and already
    // in Create, before any search is asked for.
    EXPECT_THROW(SpeedExtremaGeneratorFactory::Create(nullptr, Greenwich(), Local(2024, 1, 1), Local(2024, 7, 1),
                                                      nullptr, SpeedExtremumType::All),
                 ArgumentNullError);
}

}  // namespace
}  // namespace orbalt
