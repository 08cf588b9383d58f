#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "events/generators/LatitudeExtremaGenerator.h"
#include "events/generators/SpeedExtremaGenerator.h"

// The extremes a search reports inside its range must not depend on where the range begins
// or ends: the clean-up filters compare each extreme with its neighbours, so a range cut
// just after a small wiggle must still see the real extreme beside it as a long search does.
namespace orbalt {
namespace {

using namespace test;

enum class Family { Speed, Latitude };

struct Range {
    LocalDateTime Start, End;
};

struct RangeCase {
    const char* Name;
    Family Kind;
    ReferencePlane Plane;
    int Body;
    std::vector<Range> Ranges;
};

std::vector<Event> FindExtremes(const RangeCase& c, const Range& range)
{
    auto ephemeris = TropicalEphemeris(CoordinateOrigin::Geocentric, c.Plane);
    const std::vector<Body> bodies = Bodies(*ephemeris, {c.Body});
    if (c.Kind == Family::Speed)
        return Search(*std::make_shared<SpeedExtremaGenerator>(ephemeris, Greenwich(), range.Start, range.End, nullptr),
                      bodies);
    return Search(*std::make_shared<LatitudeExtremaGenerator>(ephemeris, Greenwich(), range.Start, range.End, nullptr),
                  bodies);
}

std::string Listing(const std::vector<Event>& events)
{
    std::ostringstream text;
    for (const Event& event : events)
        text << "\n  " << static_cast<int>(event.EventType()) << " " << event.DateTimeUtc().ToString();
    return text.str();
}

class ExtremaRangeStartTest : public testing::WithParamInterface<RangeCase>, public PoolTest {};

TEST_P(ExtremaRangeStartTest, RangesWithDifferentStartsAgreeOnTheirCommonPart)
{
    const RangeCase& c = GetParam();
    double commonStart = -1e300, commonEnd = 1e300;
    for (const Range& range : c.Ranges) {
        commonStart = std::max(commonStart, DateTimeUTC(range.Start, "UTC").JulianDayNbr());
        commonEnd = std::min(commonEnd, DateTimeUTC(range.End, "UTC").JulianDayNbr());
    }
    auto inCommonPart = [&](const std::vector<Event>& events) {
        std::vector<Event> kept;
        for (const Event& event : events)
            if (Instant(event) >= commonStart && Instant(event) < commonEnd)
                kept.push_back(event);
        return kept;
    };

    const std::vector<Event> reference = inCommonPart(FindExtremes(c, c.Ranges.front()));
    // The common part is long enough to hold extremes of both kinds.
    ASSERT_GE(reference.size(), 2u) << Listing(reference);
    for (std::size_t r = 1; r < c.Ranges.size(); ++r) {
        SCOPED_TRACE("range " + std::to_string(r));
        const std::vector<Event> events = inCommonPart(FindExtremes(c, c.Ranges[r]));
        ASSERT_EQ(events.size(), reference.size()) << "expected" << Listing(reference) << "\nfound" << Listing(events);
        // Every run samples the same instants, so the extremes are refined alike, to the bit.
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].EventType(), reference[i].EventType()) << i;
            EXPECT_EQ(Instant(events[i]), Instant(reference[i])) << i;
            // All but the interval since the event before, which may lie outside the common part.
            const auto& metrics = events[i].EventMetrics();
            const auto& expected = reference[i].EventMetrics();
            EXPECT_EQ(std::vector<std::string>(metrics.begin(), metrics.end() - 1),
                      std::vector<std::string>(expected.begin(), expected.end() - 1))
                << i;
        }
    }
}

const RangeCase rangeCases[] = {
    // The Sun moves fastest near perihelion, where the Moon's pull makes its speed wiggle:
    // 2025-12-26 and 2026-01-05 are wiggles, the real maximum follows on 2026-01-11.
    {"SunSpeed", Family::Speed, ReferencePlane::Ecliptic, Sun,
     {{Local(2016, 1, 1), Local(2031, 1, 1)},
      {Local(2025, 11, 1), Local(2027, 1, 1)},
      {Local(2026, 1, 1), Local(2027, 1, 1)},
      {Local(2025, 12, 28), Local(2026, 9, 1)},
      {Local(2026, 1, 8), Local(2026, 8, 1)}}},
    {"SunDeclination", Family::Latitude, ReferencePlane::Equatorial, Sun,
     {{Local(2016, 1, 1), Local(2031, 1, 1)},
      {Local(2024, 6, 21), Local(2026, 1, 1)},
      {Local(2024, 12, 15), Local(2025, 12, 25)},
      {Local(2024, 3, 1), Local(2025, 12, 31)}}},
    {"MoonSpeed", Family::Speed, ReferencePlane::Ecliptic, Moon,
     {{Local(2023, 1, 1), Local(2025, 1, 1)},
      {Local(2024, 3, 10), Local(2024, 6, 1)},
      {Local(2024, 3, 17), Local(2024, 5, 20)},
      {Local(2024, 3, 23), Local(2024, 7, 1)}}},
    {"MoonLatitude", Family::Latitude, ReferencePlane::Ecliptic, Moon,
     {{Local(2023, 1, 1), Local(2025, 1, 1)},
      {Local(2024, 3, 10), Local(2024, 6, 1)},
      {Local(2024, 3, 17), Local(2024, 5, 20)},
      {Local(2024, 3, 23), Local(2024, 7, 1)}}},
    {"MercurySpeed", Family::Speed, ReferencePlane::Ecliptic, Mercury,
     {{Local(2020, 1, 1), Local(2028, 1, 1)},
      {Local(2023, 9, 1), Local(2025, 1, 1)},
      {Local(2024, 1, 1), Local(2024, 12, 1)},
      {Local(2024, 2, 20), Local(2025, 6, 1)}}},
    {"MercuryLatitude", Family::Latitude, ReferencePlane::Ecliptic, Mercury,
     {{Local(2020, 1, 1), Local(2028, 1, 1)},
      {Local(2023, 9, 1), Local(2025, 1, 1)},
      {Local(2024, 1, 1), Local(2024, 12, 1)},
      {Local(2024, 2, 20), Local(2025, 6, 1)}}},
    {"MarsSpeed", Family::Speed, ReferencePlane::Ecliptic, Mars,
     {{Local(2016, 1, 1), Local(2031, 1, 1)},
      {Local(2020, 1, 1), Local(2027, 1, 1)},
      {Local(2021, 6, 15), Local(2026, 6, 1)},
      {Local(2022, 2, 1), Local(2025, 12, 31)}}},
    {"MarsLatitude", Family::Latitude, ReferencePlane::Ecliptic, Mars,
     {{Local(2016, 1, 1), Local(2031, 1, 1)},
      {Local(2020, 1, 1), Local(2027, 1, 1)},
      {Local(2021, 6, 15), Local(2026, 6, 1)},
      {Local(2022, 2, 1), Local(2025, 12, 31)}}},
};

INSTANTIATE_TEST_SUITE_P(Bodies, ExtremaRangeStartTest, testing::ValuesIn(rangeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
