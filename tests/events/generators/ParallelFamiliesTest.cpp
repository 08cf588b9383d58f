/*
 * Puts six event searches through the same tests by hiding their different factories and argument
 * lists behind a table of Family entries. A test fills a SearchRun with bodies, window, filter and
 * token, hands it to an entry's Search function and waits on the returned future. Progress is
 * written back into that same SearchRun, so the object has to stay in place until get() returns.
 * The flags of an entry tell the tests which body lists its search reads and which of them
 * influence the sampling step. Searches with a natal moment also go through a second, smaller
 * instantiation.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "base/TaskFuture.h"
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
#include "filter_script/IFilterScriptRunner.h"

// What every parallel family shares: the scan over the window, its progress and
// cancellation, the filter, and the checks of the natal moment.
namespace orbalt {
namespace {

using namespace test;
using namespace EventTypeEnums;

// The arguments of one search; each family takes the ones it needs. `Others` are the third
// bodies of the midpoint search and the natal bodies of the natal searches.
struct SearchRun {
    // The type carries its namespace because the member has the same name and hides it inside the
    // struct.
    std::shared_ptr<orbalt::Ephemeris> Ephemeris = Equatorial();
    LocalDateTime Start = Local(2024, 3, 1), End = Local(2024, 4, 1);
    std::vector<Body> Inner, Outer, Others;
    NatalRecord Natal{"Natal", Local(1990, 6, 15, 12), "Etc/UTC", "Greenwich", 51.4769, 0.0, 0.0};
    std::shared_ptr<IFilterScriptRunner> Filter;
    // Filled by the progress callback while the search runs, so the tests read it after get() has
    // returned or thrown.
    std::vector<int> Percents;
    // Called after the percent has been stored, so a test that cancels from here still finds that
    // percent in Percents.
    std::function<void(int)> OnProgress;
    std::stop_token Token;

    // Passes this object by reference, so the percents land in the SearchRun the test holds and
    // not in a copy.
    TaskFuture<std::vector<Event>> Get(const std::function<TaskFuture<std::vector<Event>>(SearchRun&)>& family)
    {
        return family(*this);
    }
    ProgressCallback Progress()
    {
        // The lambda keeps a plain pointer to this SearchRun. Moving or destroying the object
        // during a search would leave the reports without a target.
        return [this](int percent) {
            Percents.push_back(percent);
            if (OnProgress)
                OnProgress(percent);
        };
    }
};

// GetAsync has a different parameter list from family to family, so the common base pointer is
// cast to the family base that declares the right one.
template <typename Base>
std::shared_ptr<Base> As(std::shared_ptr<EventGeneratorBase> generator)
{
    return std::dynamic_pointer_cast<Base>(generator);
}

// Natal selects the entry for the natal suite. UsesOuter and UsesOthers say whether emptying that
// list must leave the search without events. The two step flags say whether a Moon in that list
// alone is enough to shorten the sampling step to three hours.
struct Family {
    std::string Name;
    bool Natal;
    bool UsesOuter, UsesOthers;
    bool OuterSetsStep, OthersSetStep;
    std::function<TaskFuture<std::vector<Event>>(SearchRun&)> Search;
};

// The order counts: TransitingParallelsInputTest takes entry 1 by index. The five booleans are
// positional and follow the field order of Family, so a new flag has to be added to every row.
std::vector<Family> Families()
{
    return {
        {"MundaneParallels", false, true, false, false, false,
         [](SearchRun& r) {
             return As<MundaneParallelsGeneratorBase>(
                        MundaneParallelsGeneratorFactory::Create(r.Ephemeris, Greenwich(), r.Start, r.End, r.Filter,
                                                                 MundaneParallelType::All))
                 ->GetAsync(r.Inner, r.Outer, r.Progress(), r.Token);
         }},
        {"TransitingParallels", true, false, true, false, false,
         [](SearchRun& r) {
             // This search has no second transiting list, so Outer is left out and Others supplies
             // the natal bodies.
             return As<TransitingParallelsGeneratorBase>(
                        TransitingParallelsGeneratorFactory::Create(r.Ephemeris, Greenwich(), r.Start, r.End, r.Filter,
                                                                    TransitingParallelType::All))
                 ->GetAsync(r.Natal, r.Natal.NatalDateTime(), r.Inner, r.Others, r.Progress(), r.Token);
         }},
        {"BalancedParallels", false, true, false, false, false,
         [](SearchRun& r) {
             return As<BalancedParallelsGeneratorBase>(
                        BalancedParallelsGeneratorFactory::Create(r.Ephemeris, Greenwich(), r.Start, r.End, 180.0,
                                                                  r.Filter, BalancedParallelType::All))
                 ->GetAsync(r.Inner, r.Outer, r.Progress(), r.Token);
         }},
        {"MidpointParallels", false, true, true, true, true,
         [](SearchRun& r) {
             return As<MidpointParallelsGeneratorBase>(
                        MidpointParallelsGeneratorFactory::Create(r.Ephemeris, Greenwich(), r.Start, r.End, 180.0,
                                                                  r.Filter, MidpointParallelType::All))
                 ->GetAsync(r.Inner, r.Outer, r.Others, r.Progress(), r.Token);
         }},
        {"ParallelActivations", true, true, true, false, false,
         [](SearchRun& r) {
             // The declinations of Sun, Moon and Mercury stay within about 29 degrees of the
             // equator, so two of them differ by less than 60 and the transit orb of 90 holds
             // nothing back.
             return As<ParallelActivationsGeneratorBase>(
                        ParallelActivationsGeneratorFactory::Create(r.Ephemeris, Greenwich(), r.Start, r.End, r.Filter,
                                                                    ParallelActivationType::All))
                 ->GetAsync(r.Natal, r.Natal.NatalDateTime(), 90.0, r.Inner, r.Outer, r.Others, r.Progress(), r.Token);
         }},
        {"TransitingMidpointParallels", true, true, true, true, false,
         [](SearchRun& r) {
             return As<TransitingMidpointParallelsGeneratorBase>(TransitingMidpointParallelsGeneratorFactory::Create(
                                                                     r.Ephemeris, Greenwich(), r.Start, r.End, 180.0,
                                                                     r.Filter, TransitingMidpointParallelType::All))
                 ->GetAsync(r.Natal, r.Natal.NatalDateTime(), r.Inner, r.Outer, r.Others, r.Progress(), r.Token);
         }},
    };
}

// Sun, Moon and Mercury in every list, with orbs that let every crossing through.
SearchRun Busy()
{
    SearchRun run;
    // Bodies come from the run's own ephemeris, which the struct's default initializer has already
    // built.
    run.Inner = run.Outer = run.Others = Bodies(*run.Ephemeris, {Sun, Moon, Mercury});
    return run;
}

class ParallelFamiliesTest : public testing::WithParamInterface<Family>, public PoolTest {};

TEST_P(ParallelFamiliesTest, FindsEventsAndReportsStrictlyGrowingPercentsTo100)
{
    SearchRun run = Busy();
    std::vector<Event> events = run.Get(GetParam().Search).get();
    EXPECT_FALSE(events.empty());
    // Equal instants are allowed, since one crossing can give several events, for example one for
    // each natal body it activates. Only a step back in time fails.
    for (std::size_t i = 1; i < events.size(); ++i)
        EXPECT_LE(Instant(events[i - 1]), Instant(events[i]));
    ASSERT_FALSE(run.Percents.empty());
    // Zero is not reported, and a repeated percent fails the strict comparison below.
    EXPECT_GT(run.Percents.front(), 0);
    EXPECT_EQ(run.Percents.back(), 100);
    for (std::size_t i = 1; i < run.Percents.size(); ++i)
        EXPECT_GT(run.Percents[i], run.Percents[i - 1]);
}

TEST_P(ParallelFamiliesTest, EmptyBodyListsGiveNoEventsButTheWindowIsStillWalked)
{
    const Family& family = GetParam();
    for (int empty = 0; empty < 3; ++empty) {
        // Clearing a list that the family does not read would change nothing and events would
        // still be found. MundaneParallels therefore runs only case 0, TransitingParallels cases 0
        // and 2.
        if ((empty == 1 && !family.UsesOuter) || (empty == 2 && !family.UsesOthers))
            continue;
        // A fresh run for each case restores the list cleared before and starts with no percents.
        SearchRun run = Busy();
        (empty == 0 ? run.Inner : empty == 1 ? run.Outer : run.Others).clear();
        EXPECT_TRUE(run.Get(family.Search).get().empty()) << "list " << empty;
        ASSERT_FALSE(run.Percents.empty());
        EXPECT_EQ(run.Percents.back(), 100);
    }
}

TEST_P(ParallelFamiliesTest, BackwardOrTooShortWindowsGiveNoEvents)
{
    const std::pair<LocalDateTime, LocalDateTime> windows[] = {
        {Local(2024, 4, 1), Local(2024, 3, 1)},
        {Local(2024, 3, 1), Local(2024, 3, 1)},
        // Shorter than the Moon's step of three hours.
        {Local(2024, 3, 1, 0), Local(2024, 3, 1, 2)},
    };
    for (const auto& [start, end] : windows) {
        SearchRun run = Busy();
        run.Start = start;
        run.End = end;
        EXPECT_TRUE(run.Get(GetParam().Search).get().empty());
        // A window without one full step ends with no report at all, unlike the empty body lists,
        // where the scan still reports 100.
        EXPECT_TRUE(run.Percents.empty());
    }
}

TEST_P(ParallelFamiliesTest, CancellingReturnsNoEvents)
{
    std::stop_source source;
    SearchRun run = Busy();
    run.Token = source.get_token();
    // Cancelled from the first progress report, on the worker, mid-search.
    run.OnProgress = [&](int) { source.request_stop(); };
    EXPECT_THROW(run.Get(GetParam().Search).get(), OperationCanceledError);
    // Exactly one report shows that the scan looks at the token again before it reports a second
    // time.
    EXPECT_EQ(run.Percents.size(), 1u);

    std::stop_source fired;
    // The stop is requested before the search starts, so not even the first percent may be
    // reported.
    fired.request_stop();
    SearchRun early = Busy();
    early.Token = fired.get_token();
    EXPECT_THROW(early.Get(GetParam().Search).get(), OperationCanceledError);
    EXPECT_TRUE(early.Percents.empty());
}

TEST_P(ParallelFamiliesTest, AFilterThatRejectsEverythingLeavesNoEvents)
{
    SearchRun run = Busy();
    run.Filter = FixedAnswer(false);
    EXPECT_TRUE(run.Get(GetParam().Search).get().empty());
    ASSERT_FALSE(run.Percents.empty());
    // Rejected events do not shorten the scan: progress still runs to the end.
    EXPECT_EQ(run.Percents.back(), 100);
}

// The filter is asked once per event, after the family's own test at the exact instant, and
// sees the event's bodies in the order of its columns: the pair, then the third or natal body.
TEST_P(ParallelFamiliesTest, TheFilterSeesEachEventsBodiesInColumnOrder)
{
    SearchRun run = Busy();
    // Answers true throughout, so no event is dropped and each recorded call should have its
    // event.
    auto filter = std::make_shared<RecordingFilter>(true);
    run.Filter = filter;
    std::vector<Event> events = run.Get(GetParam().Search).get();
    ASSERT_FALSE(events.empty());

    const auto& byName = run.Ephemeris->EphemerisBodies().BodiesByName();
    std::vector<std::vector<int>> eventBodies;
    for (const Event& event : events) {
        // Only metrics that are body names are kept, in column order; other values are skipped. A
        // pair of Sun and Moon becomes {0, 1, -1}, and with Mercury as the third body {0, 1, 2}.
        // The padding gives both kinds three entries, as the comparison with the recorded calls
        // requires.
        std::vector<int> numbers;
        for (const std::string& value : event.EventMetrics())
            if (auto body = byName.find(value); body != byName.end())
                numbers.push_back(body->second.Nbr());
        numbers.resize(3, -1);
        eventBodies.push_back(numbers);
    }
    std::vector<std::vector<int>> filtered = filter->Calls();
    // The events are sorted by time, the filter was asked in scan order.
    std::sort(eventBodies.begin(), eventBodies.end());
    // With both lists sorted, the comparison ignores the order of the calls but still notices a
    // missing call or one made twice.
    std::sort(filtered.begin(), filtered.end());
    EXPECT_EQ(filtered, eventBodies);
}

// Whether a search over ten days sampled at the Moon's step of three hours (80 samples or
// so) rather than at the Sun's daily one; a whole percent is reported at every sample.
bool SampledAtTheMoonsStep(const Family& family, std::initializer_list<int> inner, std::initializer_list<int> outer,
                           std::initializer_list<int> others)
{
    // Ten days keep the two steps apart: 80 samples advance 1.25 percent each, so no two share a
    // whole percent, while daily samples give about ten reports. A much longer window would run
    // into the ceiling of 100 reports.
    SearchRun run;
    run.Start = Local(2024, 3, 1);
    run.End = Local(2024, 3, 11);
    run.Inner = Bodies(*run.Ephemeris, inner);
    run.Outer = Bodies(*run.Ephemeris, outer);
    run.Others = Bodies(*run.Ephemeris, others);
    run.Get(family.Search).get();
    // A count between the two ranges fits neither step and would otherwise pass as the daily one.
    // EXPECT is used because the ASSERT macros cannot return from a function with a result.
    EXPECT_TRUE(run.Percents.size() >= 80 || run.Percents.size() <= 11) << run.Percents.size();
    return run.Percents.size() >= 80;
}

TEST_P(ParallelFamiliesTest, TheStepFollowsTheListsOfItsFamily)
{
    const Family& family = GetParam();
    // A Moon in the first list shortens the step in every family.
    EXPECT_TRUE(SampledAtTheMoonsStep(family, {Moon}, {Sun}, {Sun}));
    // The Moon now stands only in one of the later lists. ParallelActivations reads both and still
    // keeps the daily step, while MidpointParallels shortens it for either.
    EXPECT_EQ(SampledAtTheMoonsStep(family, {Sun}, {Moon}, {Venus}), family.OuterSetsStep);
    EXPECT_EQ(SampledAtTheMoonsStep(family, {Sun}, {Mars}, {Moon}), family.OthersSetStep);
}

// The family name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores, and it must be unique.
INSTANTIATE_TEST_SUITE_P(Families, ParallelFamiliesTest, testing::ValuesIn(Families()),
                         [](const testing::TestParamInfo<Family>& info) { return info.param.Name; });

// The natal moment is checked before anything is queued.
class NatalParallelFamiliesTest : public ParallelFamiliesTest {};

TEST_P(NatalParallelFamiliesTest, ANatalMomentOutsideTheSupportedRangeIsRefused)
{
    SearchRun run = Busy();
    // One second past the upper limit, the smallest excess that this test tries.
    run.Natal.SetNatalDateTime(Local(3500, 1, 1, 0, 0, 1));
    // A plain EXPECT_THROW would not give access to the message and the parameter name. An
    // exception of another type leaves the try block and fails the test.
    try {
        run.Get(GetParam().Search).get();
        FAIL() << "a natal moment after 3500 was accepted";
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_STREQ(error.what(), "Natal Date must be between 0001-01-01T00:00:00.000 and 3500-01-01T00:00:00.000.");
        EXPECT_EQ(error.ParamName(), "Natal Date");
    }
    EXPECT_TRUE(run.Percents.empty());

    // The limit itself is still accepted. One day of search is enough, since only the absence of
    // an exception matters.
    SearchRun last = Busy();
    last.Natal.SetNatalDateTime(Local(3500, 1, 1));
    last.End = Local(2024, 3, 2);
    EXPECT_NO_THROW(last.Get(GetParam().Search).get());
}

TEST_P(NatalParallelFamiliesTest, ANatalZoneThatDoesNotExistIsRefused)
{
    SearchRun run = Busy();
    run.Natal.SetTimeZoneId("Mars/Olympus_Mons");
    EXPECT_THROW(run.Get(GetParam().Search).get(), TimeZoneNotFoundError);
    // No percent means that the zone was refused before the scan made its first report.
    EXPECT_TRUE(run.Percents.empty());
}

// Parameterized tests belong to the fixture they name, so these entries run only the natal tests
// and do not repeat those of the base fixture. The flag leaves TransitingParallels,
// ParallelActivations and TransitingMidpointParallels.
INSTANTIATE_TEST_SUITE_P(Families, NatalParallelFamiliesTest, testing::ValuesIn([] {
                             std::vector<Family> natal;
                             for (const Family& family : Families())
                                 if (family.Natal)
                                     natal.push_back(family);
                             return natal;
                         }()),
                         [](const testing::TestParamInfo<Family>& info) { return info.param.Name; });

class TransitingParallelsInputTest : public PoolTest {};

TEST_F(TransitingParallelsInputTest, ANatalBodyListedTwiceIsRefused)
{
    SearchRun run = Busy();
    // The two Suns are not neighbours, so a check of adjacent entries alone would miss the
    // repetition.
    run.Others = Bodies(*run.Ephemeris, {Sun, Venus, Sun});
    // Entry 1 is TransitingParallels, which passes Others as its natal bodies.
    EXPECT_THROW(run.Get(Families()[1].Search).get(), ArgumentError);
}

}  // namespace
}  // namespace orbalt
