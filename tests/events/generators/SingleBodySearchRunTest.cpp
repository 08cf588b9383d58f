/*
 * Runs complete searches through GetAsync and Await, and judges them by the events, progress calls
 * or errors that come back, not by astronomical times. A Search is a closure that asks for an
 * ephemeris and builds a generator each time it is called, so one list can be run one by one, all
 * at once, or after a failure. The comparison test needs that order: the results of the lone runs
 * are the reference for the concurrent ones.
 */
#include <functional>
#include <future>
#include <memory>
#include <ostream>
#include <stop_token>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "base/TaskFuture.h"
#include "ephemeris/NatalRecord.h"
#include "events/generators/HotspotTransitsGenerator.h"
#include "events/generators/HouseIngressesGenerator.h"
#include "events/generators/LunarPhasesGenerator.h"
#include "events/generators/MundaneStationsGenerator.h"
#include "events/generators/SignIngressesGenerator.h"
#include "events/generators/StationActivationsGenerator.h"
#include "events/generators/StationHotspotsGenerator.h"

// How a whole search run behaves, whatever it searches: side by side with others on the
// pool, over empty windows, when cancelled and when it fails.

namespace orbalt {
namespace {

using test::Await;
using test::Bodies;
using test::Local;

class SingleBodySearchRunTest : public test::PoolTest {};

using Search = std::function<TaskFuture<std::vector<Event>>()>;

// At namespace scope, so the search lambdas can use it without capturing it and it outlives the
// runs they start.
const std::vector<MoonPhaseType> AllPhases = {
    MoonPhaseType::NewMoon,    MoonPhaseType::WaxingCrescent, MoonPhaseType::FirstQuarter,
    MoonPhaseType::WaxingGibbous, MoonPhaseType::FullMoon,    MoonPhaseType::WaningGibbous,
    MoonPhaseType::LastQuarter, MoonPhaseType::WaningCrescent};

// Returned by value with fixed data, so a search that needs a birth record gets equal input on
// every call.
NatalRecord Natal()
{
    return NatalRecord("Natal", Local(1990, 6, 15, 8, 30), "Europe/Paris", "Paris", 48.8566, 2.3522, 115.0);
}

// Eight different searches of a few months each.
std::vector<Search> EightSearches()
{
    // The position in this list is the number that ExpectSameEvents prints when a comparison of
    // list lengths fails.
    std::vector<Search> searches;
    searches.push_back([] {
        // The handles to the ephemeris and the generator held here end when the lambda returns,
        // possibly while the run is still going. The search therefore has to keep alive whatever
        // it needs after GetAsync has returned.
        auto ephemeris = test::Geocentric();
        return std::make_shared<LunarPhasesGenerator>(ephemeris, test::Greenwich(), Local(2024, 1, 1),
                                                      Local(2024, 5, 1), nullptr)
            ->GetAsync(AllPhases, test::IgnoreProgress(), {});
    });
    searches.push_back([] {
        // Topocentric: each worker keeps its own observer.
        auto ephemeris = test::Topocentric();
        return std::make_shared<LunarPhasesGenerator>(ephemeris, test::NewYork(), Local(2024, 1, 1), Local(2024, 3, 1),
                                                      nullptr)
            ->GetAsync(AllPhases, test::IgnoreProgress(), {});
    });
    searches.push_back([] {
        auto ephemeris = test::Geocentric();
        return std::make_shared<SignIngressesGenerator>(ephemeris, test::NewYork(), Local(2024, 1, 1),
                                                        Local(2024, 4, 1), nullptr)
            ->GetAsync(Bodies(*ephemeris, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), test::IgnoreProgress(), {});
    });
    // The one search of the list on the equatorial plane; the others use the default plane of
    // their ephemeris helper.
    searches.push_back([] {
        auto ephemeris = test::Geocentric(ReferencePlane::Equatorial);
        return std::make_shared<HotspotTransitsGenerator>(ephemeris, test::Greenwich(), Local(2024, 1, 1),
                                                          Local(2024, 3, 1), nullptr)
            ->GetAsync(Bodies(*ephemeris, {1, 2}), {15.0, 100.0, 200.0, 300.0}, test::IgnoreProgress(), {});
    });
    searches.push_back([] {
        auto ephemeris = test::Topocentric();
        auto generator = std::make_shared<HouseIngressesGenerator>(ephemeris, test::NewYork(), Local(2024, 1, 1),
                                                                   Local(2024, 2, 1), nullptr);
        // Has to come before GetAsync, because the run may begin as soon as that is called. This
        // is why the generator has a name here instead of being a temporary.
        generator->SetHouseSystem(HouseSystem::Placidus);
        // This record is gone once the lambda returns, while the future lives on, so the run
        // cannot depend on a reference to it.
        NatalRecord natal = Natal();
        return generator->GetAsync(natal, natal.NatalDateTime(), Bodies(*ephemeris, {0, 1}), test::IgnoreProgress(),
                                   {});
    });
    // Bodies 0 and 1, the Sun and the Moon, are left out because they never turn retrograde as
    // seen from the Earth and so have no stations.
    searches.push_back([] {
        auto ephemeris = test::Geocentric();
        return std::make_shared<MundaneStationsGenerator>(ephemeris, test::Greenwich(), Local(2024, 1, 1),
                                                          Local(2024, 12, 31), nullptr)
            ->GetAsync(Bodies(*ephemeris, {2, 3, 4, 5, 6, 7, 8, 9}), test::IgnoreProgress(), {});
    });
    searches.push_back([] {
        auto ephemeris = test::Geocentric();
        return std::make_shared<StationHotspotsGenerator>(ephemeris, test::Greenwich(), Local(2024, 1, 1),
                                                          Local(2024, 12, 31), nullptr)
            ->GetAsync(Bodies(*ephemeris, {2, 3, 4, 5, 6}), {0.0, 90.0, 180.0, 270.0}, 30.0, test::IgnoreProgress(),
                       {});
    });
    searches.push_back([] {
        auto ephemeris = test::Geocentric();
        NatalRecord natal = Natal();
        // The two body lists have the same type, so swapping them would still compile. The first
        // holds only bodies that can have a station, while the second also includes the Sun and
        // the Moon.
        return std::make_shared<StationActivationsGenerator>(ephemeris, test::Greenwich(), Local(2024, 1, 1),
                                                             Local(2024, 12, 31), nullptr)
            ->GetAsync(natal, natal.NatalDateTime(), 20.0, Bodies(*ephemeris, {2, 3, 4, 5}),
                       Bodies(*ephemeris, {0, 1, 2, 3, 4, 5, 6}), test::IgnoreProgress(), {});
    });
    return searches;
}

// Compares by position and without tolerance, so a changed order or a time that differs in its
// last digit counts as a difference. Results that depended on how the work was shared among
// workers would fail here.
void ExpectSameEvents(const std::vector<Event>& expected, const std::vector<Event>& actual, std::size_t search)
{
    // Must be an ASSERT: the loop indexes both lists by the length of the expected one and would
    // read past the end of a shorter result. It leaves only this helper, so the caller still goes
    // on to the next search.
    ASSERT_EQ(actual.size(), expected.size()) << "search " << search;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].DateTimeUtc().JulianDayNbr(), expected[i].DateTimeUtc().JulianDayNbr());
        EXPECT_EQ(actual[i].EventType(), expected[i].EventType());
        EXPECT_EQ(actual[i].EventDescription(), expected[i].EventDescription());
        EXPECT_EQ(actual[i].EventMetrics(), expected[i].EventMetrics());
    }
}

TEST_F(SingleBodySearchRunTest, SearchGivesTheSameEventsAloneOrBesideSevenOthers)
{
    std::vector<Search> searches = EightSearches();
    std::vector<std::vector<Event>> alone;
    for (const Search& search : searches) {
        // Waiting inside the loop ends each search before the next one starts, which is what makes
        // these runs lone ones.
        alone.push_back(Await(search()));
        // Two empty lists would compare as equal and prove nothing, so each search has to find
        // something.
        EXPECT_FALSE(alone.back().empty());
    }

    // All eight are started before the first wait. Awaiting them in this loop would run them one
    // after another again.
    std::vector<TaskFuture<std::vector<Event>>> together;
    for (const Search& search : searches)
        together.push_back(search());
    // Results are taken in starting order, whichever search finishes first, so index i still pairs
    // each future with its own reference. The future is moved because Await takes it over.
    for (std::size_t i = 0; i < searches.size(); ++i)
        ExpectSameEvents(alone[i], Await(std::move(together[i])), i);
}

// --- Windows without a sample ----------------------------------------------------------

struct EmptyWindow {
    const char* Name;
    LocalDateTime Start, End;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const EmptyWindow& window, std::ostream* os) { *os << window.Name; }

// PoolTest already brings the GoogleTest base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class SingleBodySearchEmptyWindowTest : public testing::WithParamInterface<EmptyWindow>, public test::PoolTest {};

TEST_P(SingleBodySearchEmptyWindowTest, GivesNoEventsAndReportsNoProgress)
{
    const EmptyWindow& window = GetParam();
    auto ephemeris = test::Geocentric();
    // One log for each run, so that a stray report can be traced to its search. Both are declared
    // ahead of the runs and outlive them, since each run is awaited within this test.
    test::ProgressLog phasesProgress, ingressesProgress;
    auto phases = std::make_shared<LunarPhasesGenerator>(ephemeris, test::Greenwich(), window.Start, window.End, nullptr);
    auto ingresses =
        std::make_shared<SignIngressesGenerator>(ephemeris, test::Greenwich(), window.Start, window.End, nullptr);

    EXPECT_TRUE(Await(phases->GetAsync(AllPhases, phasesProgress.Callback(), {})).empty());
    // Body 1 is the Moon, whose step is 0.125 day. The two-hour window is about 0.083 day, so it
    // ends before the first step does.
    EXPECT_TRUE(Await(ingresses->GetAsync(Bodies(*ephemeris, {1}), ingressesProgress.Callback(), {})).empty());
    EXPECT_TRUE(phasesProgress.Percents().empty());
    EXPECT_TRUE(ingressesProgress.Percents().empty());
}

// The full moon of 25 January 2024 (17:54 UT) lies inside the shorter-than-a-step window,
// which nonetheless has no sample.
INSTANTIATE_TEST_SUITE_P(, SingleBodySearchEmptyWindowTest,
                         testing::Values(EmptyWindow{"StartEqualsEnd", Local(2024, 1, 25), Local(2024, 1, 25)},
                                         EmptyWindow{"StartAfterEnd", Local(2024, 3, 1), Local(2024, 1, 1)},
                                         EmptyWindow{"ShorterThanOneStep", Local(2024, 1, 25, 16, 0),
                                                     Local(2024, 1, 25, 18, 0)}),
                         [](const testing::TestParamInfo<EmptyWindow>& info) { return info.param.Name; });

// --- Failures --------------------------------------------------------------------------

TEST_F(SingleBodySearchRunTest, UnknownZoneOfTheStudyPlaceIsRejectedWhenTheGeneratorIsBuilt)
{
    // The coordinates are valid and only the zone name is unknown, so nothing else can cause the
    // error. No search is started: the constructor alone has to throw.
    Location nowhere("Nowhere", "Atlantis/Poseidonia", 0.0, 0.0, 0.0);
    EXPECT_THROW(std::make_shared<LunarPhasesGenerator>(test::Geocentric(), nowhere, Local(2024, 1, 1),
                                                        Local(2024, 2, 1), nullptr),
                 TimeZoneNotFoundError);
}

TEST_F(SingleBodySearchRunTest, CancellingMidRunReturnsNoEvents)
{
    std::stop_source source;
    std::promise<void> cancelled;
    // Changed by the progress callback through a reference, so it has to live until the run has
    // ended; the Await below sees to that.
    bool requested = false;
    // Two hundred years of phases; cancelled once a few percent are done.
    auto generator = std::make_shared<LunarPhasesGenerator>(test::Geocentric(), test::Greenwich(), Local(1900, 1, 1),
                                                            Local(2100, 1, 1), nullptr);
    TaskFuture<std::vector<Event>> future = generator->GetAsync(
        AllPhases,
        [&](int percent) {
            // Waiting for 3 percent makes sure that the run is under way when the stop comes, and
            // the flag limits it to one request. Most of the two centuries is still ahead, so the
            // run cannot simply finish first.
            if (percent >= 3 && !requested) {
                requested = true;
                source.request_stop();
            }
        },
        source.get_token());

    // Cancelling surfaces as an exception from Await, so a caller never receives a partial list
    // that looks complete.
    EXPECT_THROW(Await(std::move(future)), OperationCanceledError);
    // Ties the exception to the request made in the callback and rules out a run that was
    // cancelled before it reported progress.
    EXPECT_TRUE(requested);
}

TEST_F(SingleBodySearchRunTest, SearchCancelledBeforeItStartsNeverRuns)
{
    std::stop_source source;
    source.request_stop();
    // Accepts everything, as it serves only as a counter. The Sun enters a new sign about once a
    // month, so a run over these three months would have had events to filter.
    auto filter = test::Filter([](const FilterBodyPositions&) { return true; });
    auto generator = std::make_shared<SignIngressesGenerator>(test::Geocentric(), test::Greenwich(),
                                                              Local(2024, 1, 1), Local(2024, 4, 1), filter);
    EXPECT_THROW(Await(generator->GetAsync(Bodies(*test::Geocentric(), {0}), test::IgnoreProgress(),
                                           source.get_token())),
                 OperationCanceledError);
    // The exception alone would also fit a run that was stopped halfway; a count of zero shows
    // that no event got as far as the filter.
    EXPECT_EQ(filter->Runs(), 0);
}

TEST_F(SingleBodySearchRunTest, ErrorInsideASearchFaultsItAndThePoolServesTheNextSearches)
{
    auto ephemeris = test::Geocentric();
    auto failingFilter =
        test::Filter([](const FilterBodyPositions&) -> bool { throw std::runtime_error("The filter failed."); });
    auto failing = std::make_shared<SignIngressesGenerator>(ephemeris, test::Greenwich(), Local(2024, 1, 1),
                                                            Local(2024, 4, 1), failingFilter);
    // Caught by hand instead of with EXPECT_THROW so that the text can be checked too: the
    // filter's own error has to reach the caller, not a general one put in its place.
    try {
        Await(failing->GetAsync(Bodies(*ephemeris, {0}), test::IgnoreProgress(), {}));
        FAIL() << "expected the filter's error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "The filter failed.");
    }

    // A phase outside the enumeration fails the run on the worker, before any position.
    auto badPhase = std::make_shared<LunarPhasesGenerator>(ephemeris, test::Greenwich(), Local(2024, 1, 1),
                                                           Local(2024, 2, 1), nullptr);
    // A valid phase comes first, so the run has to check the whole list and not just its first
    // entry.
    EXPECT_THROW(Await(badPhase->GetAsync({MoonPhaseType::NewMoon, static_cast<MoonPhaseType>(9)},
                                          test::IgnoreProgress(), {})),
                 ArgumentError);

    // Every worker still serves.
    std::vector<Search> searches = EightSearches();
    // Starting all eight before waiting loads the pool with concurrent work right after the two
    // failures, where a single search might reach only some of its workers.
    std::vector<TaskFuture<std::vector<Event>>> futures;
    for (const Search& search : searches)
        futures.push_back(search());
    for (auto& future : futures)
        EXPECT_FALSE(Await(std::move(future)).empty());
}

}  // namespace
}  // namespace orbalt
