/*
 * Runs each of six event searches three times over the same dates and bodies, once for every
 * Choice, and compares the results as sorted row keys. A table entry turns the neutral Choice into
 * its own enum, builds the generator through its factory and waits for the events, so the test
 * itself needs no knowledge of the search. Differences are taken in both directions, which exposes
 * lost as well as surplus rows. A separate case pins one known pair of events to their times,
 * because the comparison alone would not notice an event missing from all three runs.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "ephemeris/NatalRecord.h"
#include "events/generators/BalancedParallelsGeneratorBase.h"
#include "events/generators/BalancedParallelsGeneratorFactory.h"
#include "events/generators/MidpointParallelsGeneratorBase.h"
#include "events/generators/MidpointParallelsGeneratorFactory.h"
#include "events/generators/MundaneParallelsGeneratorBase.h"
#include "events/generators/MundaneParallelsGeneratorFactory.h"
#include "events/generators/ParallelActivationsGeneratorBase.h"
#include "events/generators/ParallelActivationsGeneratorFactory.h"
#include "events/generators/TransitingMidpointParallelsGeneratorBase.h"
#include "events/generators/TransitingMidpointParallelsGeneratorFactory.h"
#include "events/generators/TransitingParallelsGeneratorBase.h"
#include "events/generators/TransitingParallelsGeneratorFactory.h"

// "All" of a parallel search reports every event that its parallel-only and its
// contraparallel-only choices report, also where a pair makes both in one step of the scan.
namespace orbalt {
namespace {

using namespace test;
using namespace EventTypeEnums;

// Stands in for the separate selection enums of the six families, so one test body can drive them
// all.
enum class Choice { All, ParallelsOnly, ContraparallelsOnly };

// All three values share one template type, so mixing the enums of two families in a call does not
// compile.
template <typename Type>
Type Pick(Choice choice, Type all, Type parallel, Type contraparallel)
{
    return choice == Choice::All ? all : choice == Choice::ParallelsOnly ? parallel : contraparallel;
}

// The cast reaches the family base that declares the GetAsync with the arguments used in the table
// below.
template <typename Base>
std::shared_ptr<Base> As(std::shared_ptr<EventGeneratorBase> generator)
{
    return std::dynamic_pointer_cast<Base>(generator);
}

// At the equinox of 2000 the natal Sun stands 0.01 degrees south of the equator: the Moon
// passes its parallel and its contraparallel within one step.
const NatalRecord EquinoxNatal{"Equinox", Local(2000, 3, 20, 7), "Etc/UTC", "Greenwich", 51.4769, 0.0, 0.0};

// Initialized by position in the order ephemeris, start, end, bodies. The same object serves all
// three choices, so their results differ only by the choice.
struct SearchArguments {
    std::shared_ptr<orbalt::Ephemeris> Ephemeris;
    LocalDateTime Start, End;
    std::vector<Body> Bodies;
};

// Search returns the finished events and not a future, so the runs of the three choices follow one
// another.
struct Family {
    const char* Name;
    std::function<std::vector<Event>(const SearchArguments&, Choice)> Search;
};

// GoogleTest finds this overload through the namespace of Family and uses it to print the
// parameter; otherwise it would fall back to dumping the bytes of the struct.
void PrintTo(const Family& family, std::ostream* os) { *os << family.Name; }

// Each family with the busiest lists it takes and orbs that hold back nothing but what
// the kind itself asks (a balanced pair within 2 degrees of balance).
const Family families[] = {
    {"MundaneParallels",
     [](const SearchArguments& a, Choice c) {
         // KeepsTheContraparallelInTheStepOfAParallel takes this entry as families[0], so it has
         // to stay first. The null pointer is the filter argument: rows must not depend on a
         // script here.
         return Await(As<MundaneParallelsGeneratorBase>(
                          MundaneParallelsGeneratorFactory::Create(
                              a.Ephemeris, Greenwich(), a.Start, a.End, nullptr,
                              Pick(c, MundaneParallelType::All, MundaneParallelType::Parallel,
                                   MundaneParallelType::Contraparallel)))
                          ->GetAsync(a.Bodies, a.Bodies, IgnoreProgress(), {}));
     }},
    {"BalancedParallels",
     [](const SearchArguments& a, Choice c) {
         // The orb of 2.0 applies equally to all three choices, so a pair outside it is absent
         // from both sides of the comparison.
         return Await(As<BalancedParallelsGeneratorBase>(
                          BalancedParallelsGeneratorFactory::Create(
                              a.Ephemeris, Greenwich(), a.Start, a.End, 2.0, nullptr,
                              Pick(c, BalancedParallelType::All, BalancedParallelType::BalancedParallel,
                                   BalancedParallelType::BalancedContraparallel)))
                          ->GetAsync(a.Bodies, a.Bodies, IgnoreProgress(), {}));
     }},
    {"MidpointParallels",
     [](const SearchArguments& a, Choice c) {
         // The same list fills all three roles, so each body also gets its turn as the third body.
         return Await(As<MidpointParallelsGeneratorBase>(
                          MidpointParallelsGeneratorFactory::Create(
                              a.Ephemeris, Greenwich(), a.Start, a.End, 180.0, nullptr,
                              Pick(c, MidpointParallelType::All, MidpointParallelType::MidpointParallel,
                                   MidpointParallelType::MidpointContraparallel)))
                          ->GetAsync(a.Bodies, a.Bodies, a.Bodies, IgnoreProgress(), {}));
     }},
    {"TransitingParallels",
     [](const SearchArguments& a, Choice c) {
         // Transiting and natal bodies come from the same list; the natal positions are those of
         // the equinox record above.
         return Await(As<TransitingParallelsGeneratorBase>(
                          TransitingParallelsGeneratorFactory::Create(
                              a.Ephemeris, Greenwich(), a.Start, a.End, nullptr,
                              Pick(c, TransitingParallelType::All, TransitingParallelType::TransitingParallel,
                                   TransitingParallelType::TransitingContraparallel)))
                          ->GetAsync(EquinoxNatal, EquinoxNatal.NatalDateTime(), a.Bodies, a.Bodies,
                                     IgnoreProgress(), {}));
     }},
    {"ParallelActivations",
     [](const SearchArguments& a, Choice c) {
         // The bodies searched here stay within about 29 degrees of the equator, so a transiting
         // and a natal declination differ by less than 60 and the transit orb of 90 excludes none.
         return Await(As<ParallelActivationsGeneratorBase>(
                          ParallelActivationsGeneratorFactory::Create(
                              a.Ephemeris, Greenwich(), a.Start, a.End, nullptr,
                              Pick(c, ParallelActivationType::All, ParallelActivationType::ParallelActivation,
                                   ParallelActivationType::ContraparallelActivation)))
                          ->GetAsync(EquinoxNatal, EquinoxNatal.NatalDateTime(), 90.0, a.Bodies, a.Bodies,
                                     a.Bodies, IgnoreProgress(), {}));
     }},
    {"TransitingMidpointParallels",
     [](const SearchArguments& a, Choice c) {
         // The first two lists give the transiting pair, the last one the natal bodies.
         return Await(As<TransitingMidpointParallelsGeneratorBase>(
                          TransitingMidpointParallelsGeneratorFactory::Create(
                              a.Ephemeris, Greenwich(), a.Start, a.End, 180.0, nullptr,
                              Pick(c, TransitingMidpointParallelType::All,
                                   TransitingMidpointParallelType::TransitingMidpointParallel,
                                   TransitingMidpointParallelType::TransitingMidpointContraparallel)))
                          ->GetAsync(EquinoxNatal, EquinoxNatal.NatalDateTime(), a.Bodies, a.Bodies, a.Bodies,
                                     IgnoreProgress(), {}));
     }},
};

// Name ends up in the test name and is therefore limited to letters, digits and underscores.
struct Plane {
    const char* Name;
    ReferencePlane Value;
};

// On the ecliptic plane the compared coordinate is latitude instead of declination. The Sun's
// stays close to zero, which puts its parallel and contraparallel with the Moon close together.
const Plane planes[] = {{"Equatorial", ReferencePlane::Equatorial}, {"Ecliptic", ReferencePlane::Ecliptic}};

// What identifies a row, whatever list it stands in (the interval column depends on the
// neighbours).
using RowKey = std::tuple<double, EventType, std::string>;

// The instants are compared as exact doubles, so an event must be timed identically whichever
// choice found it. Even a difference in the last digit would show up as one lost and one extra
// row.
std::vector<RowKey> Keys(const std::vector<Event>& events)
{
    std::vector<RowKey> keys;
    for (const Event& event : events)
        keys.emplace_back(Instant(event), event.EventType(), event.EventDescription());
    // std::set_difference requires sorted input, and the joined list of the two single choices is
    // not in order.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The parameter is a pair of family and plane, so each search is checked on both planes.
class ParallelSelectionAllTest : public PoolTest, public testing::WithParamInterface<std::tuple<Family, Plane>> {};

// Sun, Moon, Mercury and Neptune in early October 2025, late April 2026 and September
// 2026: near the equator Neptune is met and opposed by the Moon within an hour (Moon
// contraparallel Neptune 28 Apr 2026 02:01 UT, 23 minutes after their parallel; the
// balanced pair of 11 Sep 2026 14:55 UT), and on the ecliptic plane the Moon passing its
// node does the same with the Sun (5 Oct 2025 09:19 UT).
TEST_P(ParallelSelectionAllTest, AllIsTheUnionOfBothChoices)
{
    const auto& [family, plane] = GetParam();
    const std::pair<LocalDateTime, LocalDateTime> spans[] = {{Local(2025, 10, 1), Local(2025, 10, 8)},
                                                              {Local(2026, 4, 20), Local(2026, 5, 5)},
                                                              {Local(2026, 9, 5), Local(2026, 10, 8)}};
    // Counts over all spans together, since a family may find nothing in a single one.
    std::size_t found = 0;
    for (const auto& [start, end] : spans) {
        SearchArguments arguments{TropicalEphemeris(CoordinateOrigin::Geocentric, plane.Value), start, end, {}};
        // Filled in a second step because the bodies are looked up in the ephemeris that the
        // object has just received.
        arguments.Bodies = Bodies(*arguments.Ephemeris, {Sun, Moon, Mercury, Neptune});
        const std::vector<Event> all = family.Search(arguments, Choice::All);
        std::vector<Event> either = family.Search(arguments, Choice::ParallelsOnly);
        const std::vector<Event> contraparallels = family.Search(arguments, Choice::ContraparallelsOnly);
        found += all.size();
        // Joins the lists without removing repetitions: an event reported by both single choices
        // would stand here twice and show up as lost.
        either.insert(either.end(), contraparallels.begin(), contraparallels.end());
        const std::vector<RowKey> allKeys = Keys(all), eitherKeys = Keys(either);
        std::vector<RowKey> lost, extra;
        // Repeated keys are counted: one that stands twice in eitherKeys and once in allKeys
        // leaves one entry in lost.
        std::set_difference(eitherKeys.begin(), eitherKeys.end(), allKeys.begin(), allKeys.end(),
                            std::back_inserter(lost));
        std::set_difference(allKeys.begin(), allKeys.end(), eitherKeys.begin(), eitherKeys.end(),
                            std::back_inserter(extra));
        // Equal sizes alone prove little, since one lost and one extra row cancel out. The two
        // loops below name the rows that differ.
        EXPECT_EQ(allKeys.size(), eitherKeys.size());
        for (const RowKey& key : lost)
            ADD_FAILURE() << "lost " << std::get<2>(key) << " at " << std::get<0>(key);
        for (const RowKey& key : extra)
            ADD_FAILURE() << "extra " << std::get<2>(key) << " at " << std::get<0>(key);
    }
    // Two empty lists would also agree, so without this check a search that finds nothing would
    // pass.
    EXPECT_GT(found, 0u);
}

// PyEphem 4.1.4 (apparent declinations of date): on 28 Apr 2026 the Moon is parallel to
// Neptune at 01:37:52 UT and contraparallel at 02:01:29 UT, both inside one three-hour step.
class ParallelSelectionAllCaseTest : public PoolTest {};

TEST_F(ParallelSelectionAllCaseTest, KeepsTheContraparallelInTheStepOfAParallel)
{
    auto ephemeris = TropicalEphemeris(CoordinateOrigin::Geocentric, ReferencePlane::Equatorial);
    // Two days around the event, with only the Moon and Neptune, so that few other rows can come
    // near it.
    const SearchArguments arguments{ephemeris, Local(2026, 4, 27), Local(2026, 4, 29),
                                    Bodies(*ephemeris, {Moon, Neptune})};
    const std::vector<Event> all = families[0].Search(arguments, Choice::All);
    // Keeps the events from 00:49 to 02:49 UT, an hour either side of a moment between the two
    // expected ones. The pointers refer into all, which must stay alive and unchanged while they
    // are used.
    std::vector<const Event*> step;
    for (const Event& event : all)
        if (std::fabs(MinutesBetween(Instant(event), JulianDay(2026, 4, 28, 1, 49))) < 60.0)
            step.push_back(&event);
    // Stops here on any other count, because the lines below index both entries.
    ASSERT_EQ(step.size(), 2u);
    EXPECT_EQ(step[0]->EventType(), EventType::Parallel);
    // The two events are more than 23 minutes apart, so a tolerance of one minute cannot take one
    // for the other.
    EXPECT_NEAR(MinutesBetween(Instant(*step[0]), JulianDay(2026, 4, 28, 1, 37, 52)), 0.0, 1.0);
    EXPECT_EQ(step[1]->EventType(), EventType::Contraparallel);
    EXPECT_NEAR(MinutesBetween(Instant(*step[1]), JulianDay(2026, 4, 28, 2, 1, 29)), 0.0, 1.0);
}

// Six families on two planes give twelve tests, with names such as MundaneParallels_Equatorial.
INSTANTIATE_TEST_SUITE_P(Families, ParallelSelectionAllTest,
                         testing::Combine(testing::ValuesIn(families), testing::ValuesIn(planes)),
                         [](const testing::TestParamInfo<ParallelSelectionAllTest::ParamType>& info) {
                             // The first name is made a std::string because two character pointers
                             // cannot be joined with a plus sign.
                             return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
                         });

}  // namespace
}  // namespace orbalt
