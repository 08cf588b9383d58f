/*
 * Runs the same natal date checks against three searches whose GetAsync signatures differ. Each is
 * wrapped in a function taking only the chart and the natal date-time, so the parameterized tests
 * can treat them alike. The other arguments are fixed and valid, which leaves the natal date as
 * the one thing that varies between a refused run and an accepted one.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "TestSupport.h"
#include "base/Errors.h"
#include "base/TaskFuture.h"
#include "events/generators/AspectActivationsGenerator.h"
#include "events/generators/ConjunctionActivationsGenerator.h"
#include "events/generators/TransitingAspectsGenerator.h"

namespace orbalt {
namespace {

using namespace orbalt::test;

using NatalSearch = std::function<TaskFuture<std::vector<Event>>(const NatalRecord&, LocalDateTime)>;

struct NatalSearchCase {
    const char* Name;
    NatalSearch Run;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const NatalSearchCase& c, std::ostream* os) { *os << c.Name; }

// Created on the first call, which comes when a search runs and not while the table below is being
// initialized. The static pointer keeps it alive, so the references taken in the lambdas stay
// valid.
std::shared_ptr<Ephemeris> SharedEphemeris()
{
    static std::shared_ptr<Ephemeris> ephemeris = Geocentric();
    return ephemeris;
}

template <typename Generator>
std::shared_ptr<Generator> Make()
{
    return std::make_shared<Generator>(SharedEphemeris(), Greenwich(), Local(2024, 1, 1), Local(2024, 1, 10), nullptr);
}

const NatalSearchCase natalSearches[] = {
    {"AspectActivations",
     [](const NatalRecord& chart, LocalDateTime natal) {
         auto& e = *SharedEphemeris();
         return Make<AspectActivationsGenerator>()->GetAsync(chart, natal, 1.0, Bodies(e, {Moon}), Bodies(e, {Sun}),
                                                             {0}, Bodies(e, {Sun}), {}, {});
     }},
    {"ConjunctionActivations",
     [](const NatalRecord& chart, LocalDateTime natal) {
         auto& e = *SharedEphemeris();
         return Make<ConjunctionActivationsGenerator>()->GetAsync(chart, natal, 1.0, Bodies(e, {Moon}),
                                                                  Bodies(e, {Sun}), {0}, Bodies(e, {Sun}), {}, {});
     }},
    {"TransitingAspects",
     [](const NatalRecord& chart, LocalDateTime natal) {
         // This search takes no third list of bodies, unlike the two above; the wrapper hides the
         // difference.
         auto& e = *SharedEphemeris();
         return Make<TransitingAspectsGenerator>()->GetAsync(chart, natal, 1.0, Bodies(e, {Moon}), Bodies(e, {Sun}),
                                                             {0}, {}, {});
     }},
};

// WithParamInterface adds GetParam without a second testing::Test base, which TestWithParam would
// bring in beside PoolTest.
class NatalSearchBounds : public testing::WithParamInterface<NatalSearchCase>, public PoolTest {};

TEST_P(NatalSearchBounds, NatalDateOutsideTheSupportedRangeIsRefused)
{
    NatalRecord chart("Far future", Local(3500, 1, 2), "Etc/UTC", "Greenwich", 51.4769, 0.0, 0.0);
    // Both the call and get() stand inside the try, so the test accepts the error whether it is
    // raised at once or through the future.
    try {
        GetParam().Run(chart, chart.NatalDateTime()).get();
        FAIL() << "no error";
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_STREQ(error.what(), "Natal Date must be between 0001-01-01T00:00:00.000 and 3500-01-01T00:00:00.000.");
        EXPECT_EQ(error.ParamName(), "Natal Date");
    }
}

// 3500-01-01 00:30 in New York is 05:30 UT, past the last supported instant: the natal
// date-time is read in the chart's zone, not taken as UT.
TEST_P(NatalSearchBounds, NatalDateIsReadInTheChartsZone)
{
    NatalRecord chart("Edge", Local(3500, 1, 1, 0, 30), "America/New_York", "New York", 40.7128, -74.006, 33.0);
    EXPECT_THROW(GetParam().Run(chart, chart.NatalDateTime()).get(), ArgumentOutOfRangeError);
    // Half an hour before the upper limit in UT, so the same searches must accept it and run to
    // the end.
    NatalRecord utc("Edge", Local(3499, 12, 31, 23, 30), "Etc/UTC", "Greenwich", 51.4769, 0.0, 0.0);
    EXPECT_NO_THROW(GetParam().Run(utc, utc.NatalDateTime()).get());
}

// The case name becomes the test name suffix, so each Name must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Generators, NatalSearchBounds, testing::ValuesIn(natalSearches),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
