#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Errors.h"
#include "base/TaskFuture.h"
#include "base/TaskPromise.h"
#include "events/generators/StopCheck.h"
#include "models/EventGeneratorStudy.h"
#include "models/SearchInputs.h"

// The copy of a search's events into the study: a cancel that comes once the search has
// delivered ends the run with no events, as one during the search does.
namespace orbalt {
namespace {

// A study whose search has already found its events; `delivered` runs as it hands them
// over, once the search is over.
class DeliveredStudy final : public EventGeneratorStudy {
public:
    DeliveredStudy(std::size_t count, std::function<void()> delivered)
        : EventGeneratorStudy("Delivered", test::Greenwich(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                              ReferencePlane::Ecliptic, test::Local(2025, 1, 1), test::Local(2026, 1, 1)),
          count_(count), delivered_(std::move(delivered))
    {
    }

    std::string DefaultName() const override { return "Delivered"; }
    std::vector<EventMetric> ExportMetrics() const override { return {}; }

private:
    TaskFuture<std::vector<Event>> StartSearch(SearchInputs&) override
    {
        std::vector<Event> events;
        for (std::size_t i = 0; i < count_; ++i)
            events.push_back(Event(DateTimeUTC(2460676.5 + static_cast<double>(i) * 0.01), "Etc/UTC",
                                   EventType::SpeedMaximum, "", {"Moon"}));
        TaskPromise<std::vector<Event>> found;
        found.set_value(std::move(events));
        delivered_();
        return found.get_future();
    }

    std::size_t count_;
    std::function<void()> delivered_;
};

struct CopyCase {
    const char* Name;
    std::size_t Count;
};

class StudyRunCancelTest : public testing::TestWithParam<CopyCase> {};

TEST_P(StudyRunCancelTest, AStopAfterTheSearchDeliveredLeavesNoEvents)
{
    std::stop_source stop;
    DeliveredStudy study(GetParam().Count, [&] { stop.request_stop(); });
    EXPECT_THROW(study.GenerateEvents([](int) {}, stop.get_token()), OperationCanceledError);
    EXPECT_TRUE(study.Events().empty());
}

TEST_P(StudyRunCancelTest, WithoutAStopEveryEventIsCopied)
{
    DeliveredStudy study(GetParam().Count, [] {});
    study.GenerateEvents([](int) {}, {});
    EXPECT_EQ(study.Events().size(), GetParam().Count);
}

// Fewer events than the stop check's stride, and many strides of them.
INSTANTIATE_TEST_SUITE_P(Counts, StudyRunCancelTest,
                         testing::Values(CopyCase{"Few", 10}, CopyCase{"Many", 10 * StopCheck::Stride + 7}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
