/*
 * Runs real searches through GenerateEvents and checks what the study holds after success,
 * cancellation and failure. Most tests use a one-body sign ingress study from the fixture, whose
 * number of events per year is known, and vary its range, stop token or reported memory. The last
 * three set up stations and natal studies with one bad or missing input and check the exception.
 * The pool has to be in place before the first run, which the fixture sees to.
 */
#include <atomic>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Errors.h"
#include "base/NumberFormat.h"
#include "base/SystemMemory.h"
#include "base/TaskThread.h"
#include "events/generators/RunOutgrewMemoryError.h"
#include "models/StudyKinds.h"

// The run every kind shares: a fresh list each time, nothing kept after a failure or a
// cancellation, the errors of the search passed on unchanged.
namespace orbalt {
namespace {

using test::Local;

// Holds the suite's shared setup and a maker of short or very long searches that differ only in
// their dates.
class StudyRunTest : public testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, not before each one.
    static void SetUpTestSuite() { test::EnsurePool(); }

    // The body is taken from the study's own table after construction, because a new study starts
    // with an empty list and the table depends on its origin.
    static std::unique_ptr<SignIngressesStudy> SunIngresses(const LocalDateTime& start, const LocalDateTime& end)
    {
        auto study = std::make_unique<SignIngressesStudy>("Sun", test::Greenwich(), ZodiacSystem::Tropical,
                                                          CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                                                          start, end);
        study->Bodies = {study->EphemerisBodies()->BodiesByNbr().at(0)};
        return study;
    }
};

TEST_F(StudyRunTest, ASecondRunKeepsOnlyItsOwnEventsInTheSameList)
{
    auto study = SunIngresses(Local(2024, 1, 1), Local(2025, 1, 1));
    // The address is kept to show that a later run refills the same list object, so a reference
    // taken before the run still leads to the new events.
    const EventList* list = &study->Events();
    study->GenerateEvents([](int) {}, {});
    // One body moving once round the twelve signs in 2024 gives 12 events.
    ASSERT_EQ(study->Events().size(), 12u);
    study->SetStartDateTime(Local(2024, 6, 1));
    study->GenerateEvents([](int) {}, {});
    EXPECT_EQ(&study->Events(), list);
    // From 1 June to the end of 2024 there are 7 ingresses, June to December. A run that added to
    // the old list would give 12 + 7 = 19.
    EXPECT_EQ(study->Events().size(), 7u);
}

TEST_F(StudyRunTest, ProgressArrivesInWholePercentsUpToTheEnd)
{
    auto study = SunIngresses(Local(2024, 1, 1), Local(2025, 1, 1));
    std::vector<int> percents;
    study->GenerateEvents([&](int percent) { percents.push_back(percent); }, {});
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100);
    // Each value must be larger than the one before, so no percent is reported twice and progress
    // does not go back.
    for (std::size_t i = 1; i < percents.size(); ++i)
        EXPECT_GT(percents[i], percents[i - 1]);
}

TEST_F(StudyRunTest, ACancelledRunLeavesNoEventsWhateverTheStudyHeld)
{
    auto study = SunIngresses(Local(2024, 1, 1), Local(2025, 1, 1));
    // Fills the study first; otherwise the empty list at the end would prove nothing.
    study->GenerateEvents([](int) {}, {});
    ASSERT_FALSE(study->Events().empty());

    std::stop_source stop;
    // The stop is requested before the run begins, so even a run that never gets going must clear
    // the earlier events.
    stop.request_stop();
    EXPECT_THROW(study->GenerateEvents([](int) {}, stop.get_token()), OperationCanceledError);
    EXPECT_TRUE(study->Events().empty());
}

TEST_F(StudyRunTest, AStopRequestedWhileTheSearchRunsEndsIt)
{
    // Two thousand years give about 24,000 ingresses, long enough for the first percent to arrive
    // while much of the search is still ahead.
    auto study = SunIngresses(Local(1000, 1, 1), Local(3000, 1, 1));
    std::stop_source stop;
    // Atomic because the progress callback may run on a different thread from the one that reads
    // the flag at the end.
    std::atomic<bool> stopped = false;
    auto run = TaskThread::Run([&] {
        study->GenerateEvents(
            [&](int percent) {
                // exchange returns the former value, so only the first report of 1 percent or more
                // requests the stop.
                if (percent >= 1 && !stopped.exchange(true))
                    stop.request_stop();
            },
            stop.get_token());
    });
    // Waits for the run and rethrows its exception here. The flag and the events are read only
    // after that, when the run is over.
    EXPECT_THROW(run.get(), OperationCanceledError);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(study->Events().empty());
}

// On a machine with little memory left, a long run stops before its events take it all,
// with the count it had reached, and the study keeps nothing of it; with room it runs whole.
TEST_F(StudyRunTest, ARunThatWouldFillTheMemoryFailsWithItsCountAndLeavesNoEvents)
{
    auto study = SunIngresses(Local(1000, 1, 1), Local(3000, 1, 1));
    // Reports 1,048,576 bytes as available, far too little for the events of two thousand years.
    SystemMemory::SetAvailableBytesSource([] { return std::uint64_t{1} << 20; });
    std::size_t found = 0;
    try {
        study->GenerateEvents([](int) {}, {});
    } catch (const RunOutgrewMemoryError& error) {
        // Stays 0 if the run does not throw, which the check below then reports.
        found = error.EventCount();
        EXPECT_NE(std::string(error.what()).find("It had found " +
                                                 NumberFormat::Format(static_cast<double>(found), "#,##0") +
                                                 " events by then."),
                  std::string::npos)
            << error.what();
    }
    // The source is set by a static call and outlasts the run, so it is taken back before the
    // second run and before other tests.
    SystemMemory::SetAvailableBytesSource({});
    EXPECT_GT(found, 0u);
    EXPECT_TRUE(study->Events().empty());

    study->GenerateEvents([](int) {}, {});
    // The whole run must find more than the first had reached, which shows that the first really
    // stopped early.
    EXPECT_GT(study->Events().size(), found);
}

TEST_F(StudyRunTest, AnUnsupportedSelectionFailsTheRunWithTheFactorysMessage)
{
    MundaneStationsStudy study("Stations", test::Greenwich(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                               ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
    study.Bodies = {study.EphemerisBodies()->BodiesByNbr().at(2)};
    // Puts an entry into the list without a search, so that the empty list at the end shows the
    // failed run cleared it.
    study.SetEvents({nullptr});
    // A number outside the supported selections, which the type system lets through and the run
    // must refuse.
    study.EventType = static_cast<EventTypeEnums::StationType>(3);
    try {
        study.GenerateEvents([](int) {}, {});
        FAIL() << "no error";
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_STREQ(error.what(), "Unsupported station type.");
        EXPECT_EQ(error.ParamName(), "eventType");
    }
    EXPECT_TRUE(study.Events().empty());
}

TEST_F(StudyRunTest, ANatalStudyWithoutItsRecordFailsBeforeSearching)
{
    TransitingAspectsStudy study("Transits", test::Greenwich(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                 ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
    // Bodies, aspects and orb are all filled in, so the missing record is the one thing left to
    // fail on.
    study.TransitingBodies = {study.EphemerisBodies()->BodiesByNbr().at(0)};
    study.NatalBodies = study.TransitingBodies;
    study.TransitingAspects = {0.0};
    study.TransitOrb = 1.0;
    try {
        study.GenerateEvents([](int) {}, {});
        FAIL() << "no error";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "NatalRecord has not been set");
    }
    EXPECT_TRUE(study.Events().empty());
}

// The natal moment is read in the record's zone, the date range in the location's.
TEST_F(StudyRunTest, ANatalMomentOutsideTheSupportedRangeIsRefused)
{
    TransitingAspectsStudy study("Transits", test::Greenwich(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                 ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
    // AssignNatalRecord also sets the date and the time that make up the natal moment. The study's
    // own range in 2024 is valid, so the parameter name checked below shows that the year 3600 was
    // refused and not the range.
    study.AssignNatalRecord(NatalRecord("Far", Local(3600, 1, 1), "Etc/UTC", "", 0, 0, 0));
    study.TransitingBodies = {study.EphemerisBodies()->BodiesByNbr().at(0)};
    study.NatalBodies = study.TransitingBodies;
    study.TransitingAspects = {0.0};
    try {
        study.GenerateEvents([](int) {}, {});
        FAIL() << "no error";
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "Natal Date");
    }
}

}  // namespace
}  // namespace orbalt
