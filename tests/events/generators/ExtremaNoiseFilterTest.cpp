#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "events/generators/LatitudeExtremaGenerator.h"
#include "events/generators/SpeedExtremaGenerator.h"

// The noise window of the extremum searches, compared with the rule as first written: each
// extreme against every other extreme of its body and kind.
namespace orbalt {
namespace {

using namespace test;

// The rule, one extreme against all the others of its body: an extreme is dropped when one
// of its kind within the window is stronger, or equal to 1e-10 and earlier. (Each extreme's
// body, window and instant are looked up once, before the pairs are compared.)
std::vector<ExtremumCandidate> QuadraticNoiseFilter(const std::vector<ExtremumCandidate>& events,
                                                    const std::unordered_map<std::string, int>& nameTable,
                                                    const std::function<double(int)>& cyclePeriod)
{
    struct Seen {
        int BodyNbr;
        double Window;
        double Day;
    };
    std::vector<Seen> seen;
    seen.reserve(events.size());
    for (const ExtremumCandidate& candidate : events) {
        const int bodyNbr = nameTable.at(candidate.Event.EventMetrics().at(0));
        seen.push_back({bodyNbr, cyclePeriod(bodyNbr) * 0.125, candidate.Event.DateTimeUtc().JulianDayNbr()});
    }
    std::vector<ExtremumCandidate> kept;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const ExtremumCandidate& candidate = events[i];
        const double window = seen[i].Window;
        const double day = seen[i].Day;
        const bool maximum = ExtremaGeneratorBase::IsMaximum(candidate.Event.EventType());
        bool dominated = false;
        for (std::size_t j = 0; j < events.size(); ++j) {
            const ExtremumCandidate& other = events[j];
            if (j == i || seen[j].BodyNbr != seen[i].BodyNbr || other.Event.EventType() != candidate.Event.EventType())
                continue;
            const double otherDay = seen[j].Day;
            if (!(std::fabs(otherDay - day) < window))
                continue;
            const bool stronger = maximum ? other.Value > candidate.Value : other.Value < candidate.Value;
            const bool equalButEarlier = std::fabs(other.Value - candidate.Value) < 1e-10 && otherDay < day;
            if (stronger || equalButEarlier) {
                dominated = true;
                break;
            }
        }
        if (!dominated)
            kept.push_back(candidate);
    }
    return kept;
}

// The same extremes in the same order: instants, kinds and values to the bit.
void ExpectSameExtremes(const std::vector<ExtremumCandidate>& actual, const std::vector<ExtremumCandidate>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("extreme " + std::to_string(i));
        EXPECT_EQ(actual[i].Event.DateTimeUtc().JulianDayNbr(), expected[i].Event.DateTimeUtc().JulianDayNbr());
        EXPECT_EQ(actual[i].Event.EventType(), expected[i].Event.EventType());
        EXPECT_EQ(actual[i].Event.EventMetrics().at(0), expected[i].Event.EventMetrics().at(0));
        EXPECT_EQ(std::signbit(actual[i].Value), std::signbit(expected[i].Value));
        EXPECT_EQ(actual[i].Value, expected[i].Value);
    }
}

// A generator of either family that keeps a copy of every raw extreme its scan finds (the
// scan's pieces run on several workers) and shows its bodies' cycles.
template <typename Generator>
class RecordingGenerator;

template <>
class RecordingGenerator<SpeedExtremaGenerator> final : public SpeedExtremaGenerator {
public:
    using SpeedExtremaGenerator::CyclePeriod;
    using SpeedExtremaGenerator::SpeedExtremaGenerator;

    double ProcessIteration(double current, double previous, const Body& body, double previousAcceleration,
                            double derivativeStep, const SpeedExtremumEventFactory& factory,
                            std::vector<ExtremumCandidate>& events) override
    {
        const std::size_t before = events.size();
        const double acceleration = SpeedExtremaGenerator::ProcessIteration(
            current, previous, body, previousAcceleration, derivativeStep, factory, events);
        Record(events, before);
        return acceleration;
    }

    std::vector<ExtremumCandidate> Raw() const { return raw_; }

private:
    void Record(const std::vector<ExtremumCandidate>& events, std::size_t from)
    {
        std::lock_guard lock(mutex_);
        raw_.insert(raw_.end(), events.begin() + static_cast<std::ptrdiff_t>(from), events.end());
    }

    std::mutex mutex_;
    std::vector<ExtremumCandidate> raw_;
};

template <>
class RecordingGenerator<LatitudeExtremaGenerator> final : public LatitudeExtremaGenerator {
public:
    using LatitudeExtremaGenerator::CyclePeriod;
    using LatitudeExtremaGenerator::LatitudeExtremaGenerator;

    void ProcessIteration(const LatitudeExtremumEventFactory& factory, std::vector<ExtremumCandidate>& events,
                          double previous, double current, const Body& body) override
    {
        const std::size_t before = events.size();
        LatitudeExtremaGenerator::ProcessIteration(factory, events, previous, current, body);
        std::lock_guard lock(mutex_);
        raw_.insert(raw_.end(), events.begin() + static_cast<std::ptrdiff_t>(before), events.end());
    }

    std::vector<ExtremumCandidate> Raw() const { return raw_; }

private:
    std::mutex mutex_;
    std::vector<ExtremumCandidate> raw_;
};

enum class Family { Speed, Latitude };

struct RawCase {
    const char* Name;
    Family Kind;
    CoordinateOrigin Origin;
    ReferencePlane Plane;
    std::vector<int> BodyNumbers;
    LocalDateTime Start;
    LocalDateTime End;
};

void PrintTo(const RawCase& c, std::ostream* os) { *os << c.Name; }

// The raw extremes of a whole run in time order (of equal instants by body, kind and
// value), with the run's name table and its bodies' cycles.
struct RawExtremes {
    std::vector<ExtremumCandidate> Extremes;
    std::unordered_map<std::string, int> Names;
    std::function<double(int)> CyclePeriod;
    std::shared_ptr<ExtremaGeneratorBase> Generator;
};

template <typename Generator>
RawExtremes Record(const RawCase& c)
{
    auto ephemeris = TropicalEphemeris(c.Origin, c.Plane);
    auto generator = std::make_shared<RecordingGenerator<Generator>>(ephemeris, Greenwich(), c.Start, c.End, nullptr);
    const std::vector<Body> bodies = Bodies(*ephemeris, c.BodyNumbers);
    Await(generator->GetAsync(bodies, IgnoreProgress(), {}));
    RawExtremes raw{generator->Raw(), {}, [generator](int bodyNbr) { return generator->CyclePeriod(bodyNbr); },
                    generator};
    for (const Body& body : bodies)
        raw.Names[body.Name()] = body.Nbr();
    const auto key = [](const ExtremumCandidate& e) {
        return std::make_tuple(e.Event.DateTimeUtc().JulianDayNbr(), e.Event.EventMetrics().at(0),
                               static_cast<int>(e.Event.EventType()), e.Value);
    };
    std::sort(raw.Extremes.begin(), raw.Extremes.end(),
              [&](const ExtremumCandidate& a, const ExtremumCandidate& b) { return key(a) < key(b); });
    return raw;
}

class NoiseFilterOnRawExtremesTest : public testing::WithParamInterface<RawCase>, public PoolTest {};

TEST_P(NoiseFilterOnRawExtremesTest, KeepsWhatTheRuleAgainstEveryOtherExtremeKeeps)
{
    const RawCase& c = GetParam();
    RawExtremes raw = c.Kind == Family::Speed ? Record<SpeedExtremaGenerator>(c) : Record<LatitudeExtremaGenerator>(c);
    // The rule against every other extreme takes a while on long noisy lists: the first
    // 6000 extremes of the run, which cover several noise windows of every body.
    if (raw.Extremes.size() > 6000)
        raw.Extremes.erase(raw.Extremes.begin() + 6000, raw.Extremes.end());
    const std::vector<ExtremumCandidate> expected = QuadraticNoiseFilter(raw.Extremes, raw.Names, raw.CyclePeriod);
    // The window has something to drop: the case is no identity.
    ASSERT_LT(expected.size(), raw.Extremes.size());
    ASSERT_GT(expected.size(), 0u);

    std::vector<ExtremumCandidate> inTimeOrder = raw.Extremes;
    raw.Generator->FilterNoiseEvents(inTimeOrder, raw.Names);
    ExpectSameExtremes(inTimeOrder, expected);

    // Out of time order the filter sorts each body's extremes and keeps the list's order.
    std::vector<ExtremumCandidate> reversed(raw.Extremes.rbegin(), raw.Extremes.rend());
    const std::vector<ExtremumCandidate> expectedReversed = QuadraticNoiseFilter(reversed, raw.Names, raw.CyclePeriod);
    raw.Generator->FilterNoiseEvents(reversed, raw.Names);
    ExpectSameExtremes(reversed, expectedReversed);
}

// Every origin, both families, a body that has no real extreme at all (the geocentric
// Sun's latitude), the noisiest (heliocentric Pluto's speed), and the declination.
const RawCase rawCases[] = {
    {"GeocentricSunToMarsSpeed", Family::Speed, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
     {Sun, Moon, Mercury, Venus, Mars}, Local(2025, 1, 1), Local(2026, 1, 1)},
    {"GeocentricSunToPlutoLatitude", Family::Latitude, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
     {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto}, Local(2020, 1, 1),
     Local(2021, 1, 1)},
    {"GeocentricSunLatitude", Family::Latitude, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, {Sun},
     Local(2000, 1, 1), Local(2010, 1, 1)},
    {"GeocentricSunToPlutoDeclination", Family::Latitude, CoordinateOrigin::Geocentric, ReferencePlane::Equatorial,
     {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto}, Local(2024, 1, 1),
     Local(2025, 1, 1)},
    {"TopocentricMoonSpeed", Family::Speed, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic, {Moon},
     Local(2025, 1, 1), Local(2025, 7, 1)},
    {"TopocentricMercuryToMarsLatitude", Family::Latitude, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic,
     {Mercury, Venus, Mars}, Local(2024, 1, 1), Local(2025, 1, 1)},
    {"HeliocentricPlutoSpeed", Family::Speed, CoordinateOrigin::Heliocentric, ReferencePlane::Ecliptic, {Pluto},
     Local(2000, 1, 1), Local(2001, 1, 1)},
    {"HeliocentricMercuryToNeptuneSpeed", Family::Speed, CoordinateOrigin::Heliocentric, ReferencePlane::Ecliptic,
     {Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune}, Local(2000, 1, 1), Local(2001, 1, 1)},
    {"HeliocentricSaturnToPlutoLatitude", Family::Latitude, CoordinateOrigin::Heliocentric, ReferencePlane::Ecliptic,
     {Saturn, Uranus, Neptune, Pluto}, Local(2000, 1, 1), Local(2001, 1, 1)},
};

INSTANTIATE_TEST_SUITE_P(KindsBodiesOrigins, NoiseFilterOnRawExtremesTest, testing::ValuesIn(rawCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Made-up extremes of two bodies packed on a grid of a quarter of the Moon's window, so
// that instants repeat, gaps fall on the window's edge and values tie: the cases the
// rule's strict comparisons and its tolerance decide.
class NoiseFilterOnPackedExtremesTest : public testing::TestWithParam<unsigned> {};

TEST_P(NoiseFilterOnPackedExtremesTest, KeepsWhatTheRuleAgainstEveryOtherExtremeKeeps)
{
    auto generator = std::make_shared<RecordingGenerator<LatitudeExtremaGenerator>>(
        Geocentric(), Greenwich(), Local(2025, 1, 1), Local(2025, 2, 1), nullptr);
    const std::unordered_map<std::string, int> names = {{"Moon", Moon}, {"Mars", Mars}};
    const auto cycle = [&](int bodyNbr) { return generator->CyclePeriod(bodyNbr); };
    const double moonWindow = cycle(Moon) * 0.125;

    std::mt19937 random(GetParam());
    std::uniform_int_distribution<int> slot(0, 400), level(0, 6), coin(0, 1);
    std::vector<ExtremumCandidate> events;
    for (int i = 0; i < 1500; ++i) {
        const bool maximum = coin(random) == 1;
        const char* body = coin(random) == 1 ? "Moon" : "Mars";
        // Levels a hair apart (inside the tolerance) as well as whole steps apart.
        const double value = level(random) * 0.5 + (coin(random) == 1 ? 4e-11 : 0.0);
        const double day = 2460676.5 + slot(random) * moonWindow * 0.25;
        events.push_back({Event(DateTimeUTC(day), "Etc/UTC", maximum ? EventType::LatitudeMaximum
                                                                      : EventType::LatitudeMinimum,
                                "", {body, "0", "0", "0", "0", "0"}),
                          maximum ? value : -value});
    }
    const std::vector<ExtremumCandidate> expected = QuadraticNoiseFilter(events, names, cycle);
    ASSERT_LT(expected.size(), events.size());
    generator->FilterNoiseEvents(events, names);
    ExpectSameExtremes(events, expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NoiseFilterOnPackedExtremesTest, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

// A latitude search whose bodies all have a made-up cycle of 8 days, so that its noise
// window is exactly one day.
class OneDayWindowGenerator final : public LatitudeExtremaGenerator {
public:
    using LatitudeExtremaGenerator::LatitudeExtremaGenerator;
    double CyclePeriod(int) const override { return 8.0; }
};

// As the packed extremes above, on a grid of a quarter day that the instants hold exactly,
// so that many pairs stand exactly one window apart, with values also 3e-10 apart (more
// than the tolerance of a tie, less than ten times it): the rule's strict edges decide.
class NoiseFilterOnExactEdgesTest : public testing::TestWithParam<unsigned> {};

TEST_P(NoiseFilterOnExactEdgesTest, KeepsWhatTheRuleAgainstEveryOtherExtremeKeeps)
{
    auto generator = std::make_shared<OneDayWindowGenerator>(Geocentric(), Greenwich(), Local(2025, 1, 1),
                                                             Local(2025, 2, 1), nullptr);
    const std::unordered_map<std::string, int> names = {{"Moon", Moon}, {"Mars", Mars}};
    const auto cycle = [](int) { return 8.0; };

    std::mt19937 random(GetParam());
    std::uniform_int_distribution<int> slot(0, 400), level(0, 6), hair(0, 2), coin(0, 1);
    const double hairs[] = {0.0, 4e-11, 3e-10};
    std::vector<ExtremumCandidate> events;
    for (int i = 0; i < 1500; ++i) {
        const bool maximum = coin(random) == 1;
        const char* body = coin(random) == 1 ? "Moon" : "Mars";
        const double value = level(random) * 0.5 + hairs[hair(random)];
        const double day = 2460676.5 + slot(random) * 0.25;
        events.push_back({Event(DateTimeUTC(day), "Etc/UTC", maximum ? EventType::LatitudeMaximum
                                                                      : EventType::LatitudeMinimum,
                                "", {body, "0", "0", "0", "0", "0"}),
                          maximum ? value : -value});
    }
    const std::vector<ExtremumCandidate> expected = QuadraticNoiseFilter(events, names, cycle);
    ASSERT_LT(expected.size(), events.size());
    generator->FilterNoiseEvents(events, names);
    ExpectSameExtremes(events, expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NoiseFilterOnExactEdgesTest, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace orbalt
