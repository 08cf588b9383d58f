/*
 * Checks what the event searches share: stepping through a time window, progress percents,
 * cancellation, conversion of the window to UT, the observer's place, intervals between events and
 * the filter script. Small subclasses of the base open it to the tests. SamplingGenerator runs a
 * search whose callback records each sampled instant and adds an event there, and the tests read
 * those records once the future has finished. The searches and the observer test use a fixture
 * that sets up the worker pool first; the progress, post-processing and filter tests do without
 * it.
 */
#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Culture.h"
#include "base/TaskFuture.h"
#include "ephemeris/DateBounds.h"
#include "ephemeris/EphemerisBodiesFactory.h"
#include "ephemeris/EphemerisFactory.h"
#include "ephemeris/NatalRecord.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "events/generators/EventGeneratorBase.h"
#include "filter_script/IFilterScriptRunner.h"

namespace orbalt {
namespace {

using test::Local;

std::shared_ptr<Ephemeris> Geocentric()
{
    return EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
}

Event EventAt(double julianDay)
{
    // A single metric "a" makes an appended interval easy to tell: it becomes the second and last
    // metric.
    return Event(DateTimeUTC(julianDay), "Etc/UTC", EventType::SignIngress, "", {"a"});
}

// Records the samples of the scan the searches share, over the window as one piece; one
// event at every sample.
class SamplingGenerator : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    std::vector<double> Samples;
    std::vector<int> Percents;

    // With the default cancelAfter of -1 no sample count matches, so source may stay null; a
    // positive cancelAfter needs a real source. The callbacks hold bare pointers to this generator
    // and to source, so both must live until the future has finished.
    TaskFuture<std::vector<Event>> GetAsync(double step, std::stop_token token, int cancelAfter = -1,
                                            std::stop_source* source = nullptr)
    {
        // One piece keeps the samples in time order and lets the callback append to the vectors
        // without a lock. The tests depend on both when they read the first and last sample.
        SetSplit(SearchSplit::SinglePiece());
        return RunSplitSearch(step, [this](int percent) { Percents.push_back(percent); }, std::move(token),
                              [this, cancelAfter, source](const ScanPiece& piece, std::vector<Event>& events) {
                                  piece.Scan([&](double, double t) {
                                      Samples.push_back(t);
                                      events.push_back(EventAt(t));
                                      // The cast keeps the comparison signed, as -1 is a legal
                                      // value of cancelAfter. The stop is requested from inside
                                      // the scan, so it falls at a known sample and not at a
                                      // moment that depends on timing.
                                      if (static_cast<int>(Samples.size()) == cancelAfter)
                                          source->request_stop();
                                  });
                              });
    }
};

// Gives the tests the progress reporter of the base.
class ProgressProbe : public EventGeneratorBase {
public:
    static std::vector<int> Report(double start, double end, std::initializer_list<double> samples)
    {
        std::vector<int> percents;
        ProgressCallback progress = [&](int percent) { percents.push_back(percent); };
        ProgressReporter reporter(start, end, progress);
        for (double t : samples)
            reporter.Report(t);
        return percents;
    }
};

TEST(ProgressReporterTest, TheWindowsEndIsAlwaysOneHundredPercent)
{
    // For this span (a window of about 36.7 years) d * 100 / d is 99.99999999999999.
    const double span = 13387.664401253274;
    const double start = 2451545.0;
    // Guards the premise: if the product did not round below 100 on this platform, the checks
    // below would pass without testing the rounding.
    ASSERT_LT(span * 100.0 / span, 100.0);
    EXPECT_EQ(ProgressProbe::Report(start, start + span, {start + span / 2, start + span}),
              (std::vector<int>{50, 100}));
    // Starting from 0 keeps the span exact. Added to a Julian day of about 2.45 million and
    // subtracted again, it can lose its lowest bits and with them the rounding case.
    EXPECT_EQ(ProgressProbe::Report(0.0, span, {span}), (std::vector<int>{100}));
}

std::shared_ptr<SamplingGenerator> Sampler(LocalDateTime start, LocalDateTime end)
{
    return std::make_shared<SamplingGenerator>(Geocentric(), test::Greenwich(), start, end, nullptr);
}

class EventGeneratorBaseTest : public testing::Test {
protected:
    void SetUp() override { test::EnsurePool(); }
};

TEST_F(EventGeneratorBaseTest, ScanEndsExactlyOnTheWindowsEnd)
{
    // The window is 10.5 days long and the step one day: samples fall at start + 1 to start + 10,
    // then the last, shorter step lands on the end itself, which makes 11. The start is not a
    // sample.
    auto generator = Sampler(Local(2024, 1, 1), Local(2024, 1, 11, 12));
    std::vector<Event> events = generator->GetAsync(1.0, {}).get();
    const double start = generator->Start().JulianDayNbr();
    ASSERT_EQ(generator->Samples.size(), 11u);
    EXPECT_EQ(generator->Samples.front(), start + 1.0);
    EXPECT_EQ(generator->Samples.back(), generator->End().JulianDayNbr());
    // Whole percents, strictly growing, never 0, ending at 100.
    ASSERT_FALSE(generator->Percents.empty());
    EXPECT_GT(generator->Percents.front(), 0);
    EXPECT_EQ(generator->Percents.back(), 100);
    for (std::size_t i = 1; i < generator->Percents.size(); ++i)
        EXPECT_GT(generator->Percents[i], generator->Percents[i - 1]);
    EXPECT_EQ(events.size(), 11u);
}

TEST_F(EventGeneratorBaseTest, EmptyAndBackwardWindowsScanNothing)
{
    // An empty window, a backward one, and one of half a day, shorter than the step of one day.
    // The last gets no sample even at its end, unlike the half day left over at the end of a
    // longer window.
    for (auto [start, end] : {std::pair{Local(2024, 1, 1), Local(2024, 1, 1)},
                              std::pair{Local(2024, 2, 1), Local(2024, 1, 1)},
                              std::pair{Local(2024, 1, 1), Local(2024, 1, 1, 12)}}) {
        auto generator = Sampler(start, end);
        EXPECT_TRUE(generator->GetAsync(1.0, {}).get().empty());
        EXPECT_TRUE(generator->Samples.empty());
        EXPECT_TRUE(generator->Percents.empty());
    }
}

TEST_F(EventGeneratorBaseTest, AZeroStepIsRefusedRatherThanScannedForever)
{
    auto generator = Sampler(Local(2024, 1, 1), Local(2024, 1, 5));
    EXPECT_THROW(generator->GetAsync(0.0, {}).get(), ArgumentOutOfRangeError);
    // NaN compares false with every number, so a plain test for step <= 0 would let it through.
    EXPECT_THROW(generator->GetAsync(std::nan(""), {}).get(), ArgumentOutOfRangeError);
}

TEST_F(EventGeneratorBaseTest, CancellationMidRunReturnsNoEvents)
{
    // The window holds 60 daily steps, and the stop comes during the fifth. Exactly five samples
    // show that the scan looks at the token before it takes the next one, and the exception takes
    // the place of a partial list.
    auto generator = Sampler(Local(2024, 1, 1), Local(2024, 3, 1));
    std::stop_source source;
    auto future = generator->GetAsync(1.0, source.get_token(), 5, &source);
    EXPECT_THROW(future.get(), OperationCanceledError);
    EXPECT_EQ(generator->Samples.size(), 5u);
}

TEST_F(EventGeneratorBaseTest, WindowIsConvertedInTheLocationsZoneAndClamped)
{
    auto newYork = std::make_shared<SamplingGenerator>(Geocentric(), test::NewYork(), Local(2024, 7, 1, 20),
                                                       Local(2024, 7, 2), nullptr);
    // New York is four hours behind UT in July, so 20:00 on 1 July is 00:00 UT on 2 July.
    EXPECT_EQ(newYork->Start(), DateTimeUTC(2024, 7, 2, 0, 0, 0.0));
    auto wide = Sampler(Local(-5, 1, 1), Local(4000, 1, 1));
    EXPECT_EQ(wide->Start(), DateBounds::Min());
    EXPECT_EQ(wide->End(), DateBounds::Max());
    // The zone is looked up while the generator is built, so an unknown one fails here, before any
    // search starts.
    EXPECT_THROW(std::make_shared<SamplingGenerator>(Geocentric(), Location("X", "No/Zone", 0, 0, 0), Local(2024, 1, 1),
                                                     Local(2024, 2, 1), nullptr),
                 TimeZoneNotFoundError);
}

// Gives the tests the move of the observer to the natal place.
class NatalPlaceProbe : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    // On a worker: the Moon's longitude seen from wherever the observer stands after a
    // computation at the natal place that failed.
    double MoonAfterAFailureAtTheNatalPlace(const NatalRecord& natalRecord, double julianDay)
    {
        // All steps run in one task, hence on one worker, so the final position is computed with
        // the observer that the failed call left behind. Waiting on get() keeps the captured
        // references valid.
        return SwissEphemerisThreadPool::RunAsync([&] {
                   SetObserverIfTopocentric();
                   try {
                       // The return type is spelled out because a lambda that does nothing but
                       // throw would deduce void.
                       SeenFromNatalPlace(natalRecord, []() -> int { throw std::runtime_error("natal chart"); });
                   } catch (const std::runtime_error&) {
                   }
                   return ephemeris_->GetBodyPos(1, julianDay, location_).Longitude;
               }).get();
    }
};

TEST_F(EventGeneratorBaseTest, AnErrorAtTheNatalPlaceLeavesTheObserverAtTheStudysPlace)
{
    auto topocentric =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic);
    // Sydney and New York are far enough apart for the Moon's parallax to differ by a
    // sizeable part of a degree.
    const NatalRecord sydney("Natal", Local(1990, 1, 1), "Australia/Sydney", "Sydney", -33.87, 151.21, 0.0);
    auto probe = std::make_shared<NatalPlaceProbe>(topocentric, test::NewYork(), Local(2024, 1, 1), Local(2024, 1, 2),
                                                   nullptr);
    const double jd = test::JulianDay(2024, 1, 1);
    // Each reference value sets its own observer first, so it does not depend on what an earlier
    // task left on the worker.
    const double fromNewYork = SwissEphemerisThreadPool::RunAsync([&] {
                                   topocentric->SetTopocentricLocation(test::NewYork());
                                   return topocentric->GetBodyPos(1, jd, test::NewYork()).Longitude;
                               }).get();
    const double fromSydney = SwissEphemerisThreadPool::RunAsync([&] {
                                  topocentric->SetTopocentricLocation(sydney);
                                  return topocentric->GetBodyPos(1, jd, sydney).Longitude;
                              }).get();
    // Without a clear difference between the two places, the last check would pass even with the
    // observer still in Sydney.
    ASSERT_GT(std::abs(fromNewYork - fromSydney), 0.1);
    // Exact equality is meant: the same computation for the same place and instant gives the same
    // bits.
    EXPECT_EQ(probe->MoonAfterAFailureAtTheNatalPlace(sydney, jd), fromNewYork);
}

TEST(PostProcessEventsTest, SortsAndAppendsTheIntervals)
{
    std::vector<Event> events;
    EventGeneratorBase::PostProcessEvents(events);
    EXPECT_TRUE(events.empty());

    // Given out of order and with a duplicate instant. Sorted, the first event has no predecessor
    // and gets an empty interval, the next gets 2460003.25 - 2460001.0 = 2.250, and the duplicate
    // stays in the list with 0.000.
    events.push_back(EventAt(2460003.25));
    events.push_back(EventAt(2460001.0));
    events.push_back(EventAt(2460003.25));
    EventGeneratorBase::PostProcessEvents(events);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].DateTimeUtc().JulianDayNbr(), 2460001.0);
    EXPECT_EQ(events[0].EventMetrics().back(), "");
    EXPECT_EQ(events[1].EventMetrics().back(), "2.250");
    EXPECT_EQ(events[2].EventMetrics().back(), "0.000");
    EXPECT_EQ(events[2].EventMetrics().size(), 2u);
}

// The interval is a value of the row: kept in the form every culture reads alike, whatever
// culture ran the search (the grid shows it with the reader's decimal separator).
TEST(PostProcessEventsTest, IntervalsAreKeptTheSameInEveryCulture)
{
    Culture comma;
    comma.DecimalSeparator = ",";
    // The scope has to be alive while the intervals are formatted, or the comma would not be put
    // to the test.
    CultureScope scope(comma);
    std::vector<Event> events{EventAt(2460001.0), EventAt(2460002.5)};
    EventGeneratorBase::PostProcessEvents(events);
    EXPECT_EQ(events[1].EventMetrics().back(), "1.500");
}

class RejectAll : public IFilterScriptRunner {
public:
    // Returns true for null globals, so a rejection proves two things at once: the script was run,
    // and it was handed globals.
    bool Run(IFilterBodyPositions* globals) override { return globals == nullptr; }
};

TEST(ApplyFilterTest, RunsTheFilterOnTheGlobals)
{
    auto filtered =
        std::make_shared<SamplingGenerator>(Geocentric(), test::Greenwich(), Local(2024, 1, 1), Local(2024, 1, 2),
                                            std::make_shared<RejectAll>());
    BodyPosition position{1, 10, 0, 1, 13, 0, 0};
    EXPECT_FALSE(filtered->ApplyFilter(2460310.5, test::Greenwich(), std::span(&position, 1)));

    auto plain = Sampler(Local(2024, 1, 1), Local(2024, 1, 2));
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared; FAIL
    // covers the case where nothing is thrown.
    try {
        plain->ApplyFilter(2460310.5, test::Greenwich(), {});
        FAIL();
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Event filter was applied, but the filter script was not initialized.");
    }
}

TEST(ApplyFilterTest, AnOriginWithoutGlobalsCannotBeFiltered)
{
    // The factory refuses such an origin; an ephemeris built past it must still not be filtered.
    auto odd = std::make_shared<Ephemeris>(EphemerisBodiesFactory::Build(CoordinateOrigin::Geocentric),
                                           ZodiacSystem::Tropical, static_cast<CoordinateOrigin>(5),
                                           ReferencePlane::Ecliptic,
                                           EphemerisFactory::BuildFlags(ZodiacSystem::Tropical,
                                                                        CoordinateOrigin::Geocentric,
                                                                        ReferencePlane::Ecliptic));
    try {
        // The constructor itself must throw once it is given a script, so no search or filter call
        // follows. Bodies and flags are ordinary geocentric ones, which leaves the origin as the
        // sole cause.
        std::make_shared<SamplingGenerator>(odd, test::Greenwich(), Local(2024, 1, 1), Local(2024, 1, 2),
                                            std::make_shared<RejectAll>());
        FAIL();
    } catch (const NotSupportedError& error) {
        EXPECT_STREQ(error.what(), "Coordinate origin '5' does not support filtering.");
    }
}

}  // namespace
}  // namespace orbalt
