#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "base/EnumExtensions.h"
#include "ephemeris/NatalRecord.h"
#include "ephemeris/ZodiacMath.h"
#include "events/factories/HouseIngressEventFactory.h"
#include "events/factories/TransitingMidpointParallelEventFactory.h"
#include "events/factories/TransitingParallelEventFactory.h"
#include "events/generators/HouseIngressesGenerator.h"
#include "events/generators/MundaneAspectsGenerator.h"
#include "events/generators/TransitingMidpointParallelGenerator.h"
#include "events/generators/TransitingParallelGenerator.h"

namespace orbalt {
namespace {

using namespace test;

// On the equatorial plane the house angles and cusps are right ascensions and declinations,
// like the bodies they are searched against. The chart: New York, 2024-03-31 00:00 UT. Its
// angles by PyEphem's apparent sidereal time and the true obliquity of date (23.43870),
// turned to the equator by hand: Ascendant RA 198.1720, dec -7.7002; MC RA 114.8536 (the
// local sidereal time), dec 21.4741. On the ecliptic they stand at 199.6853 and 113.0245.
NatalRecord NewYorkChart()
{
    return NatalRecord("New York chart", Local(2024, 3, 30, 20, 0), "America/New_York", "New York", 40.7128, -74.006,
                       33.0);
}

constexpr int Ascendant = 1000, Mc = 1001;
constexpr double AscendantRightAscension = 198.1720, AscendantDeclination = -7.7002;
constexpr double McRightAscension = 114.8536, McDeclination = 21.4741;
constexpr double AngleTolerance = 0.002;

struct UtcSecond {
    int Year, Month, Day, Hour, Minute, Second;
    double JulianDay() const { return test::JulianDay(Year, Month, Day, Hour, Minute, Second); }
};

std::shared_ptr<Ephemeris> EquatorialStudy(ZodiacSystem zodiac)
{
    return EphemerisFactory::Build(zodiac, CoordinateOrigin::Geocentric, ReferencePlane::Equatorial);
}

class EquatorialAnglesSearchTest : public PoolTest, public testing::WithParamInterface<ZodiacSystem> {};

// The Sun enters the angular houses when its right ascension (PyEphem) reaches the cusp's:
// the cusps of the ecliptic would have it enter houses 10 and 1 on 13 July and 14 October.
TEST_P(EquatorialAnglesSearchTest, TheSunEntersTheAngularHousesAtTheirRightAscensions)
{
    auto ephemeris = EquatorialStudy(GetParam());
    const NatalRecord natal = NewYorkChart();
    auto generator =
        std::make_shared<HouseIngressesGenerator>(ephemeris, Greenwich(), Local(2024, 4, 1), Local(2025, 4, 1), nullptr);
    generator->SetHouseSystem(HouseSystem::Placidus);
    const std::vector<Event> events =
        Await(generator->GetAsync(natal, natal.NatalDateTime(), Bodies(*ephemeris, {Sun}), IgnoreProgress(), {}));
    ASSERT_EQ(events.size(), 12u);

    const HouseIngressEventFactory factory(ReferencePlane::Equatorial);
    struct Angular {
        const char* House;
        double Cusp;
        UtcSecond Ingress;
    };
    const Angular angular[] = {
        {"7", AscendantRightAscension - 180.0, {2024, 4, 9, 1, 18, 6}},
        {"10", McRightAscension, {2024, 7, 15, 0, 15, 37}},
        {"1", AscendantRightAscension, {2024, 10, 12, 12, 46, 6}},
        {"4", McRightAscension + 180.0, {2025, 1, 12, 23, 33, 18}},
    };
    for (const Angular& expected : angular) {
        SCOPED_TRACE(expected.House);
        const auto found = std::find_if(events.begin(), events.end(), [&](const Event& event) {
            return Column(event, factory, "Ingress House") == expected.House;
        });
        ASSERT_NE(found, events.end());
        EXPECT_NEAR(MinutesBetween(Instant(*found), expected.Ingress.JulianDay()), 0.0, 5.0);
        EXPECT_NEAR(Number(Column(*found, factory, "House Cusp Right Asc")), expected.Cusp, AngleTolerance);
    }
}

// The MC conjoins the Sun in right ascension when the Sun culminates, and opposes it at the
// lower culmination: PyEphem's transits of the Sun at New York. On 1 May the MC's ecliptic
// longitude runs 2.5 degrees ahead of its right ascension, ten minutes of turning.
TEST_P(EquatorialAnglesSearchTest, TheMcMeetsTheSunAtItsCulminations)
{
    auto ephemeris = EquatorialStudy(GetParam());
    auto generator = std::make_shared<MundaneAspectsGenerator>(ephemeris, NewYork(), Local(2024, 5, 1),
                                                               Local(2024, 5, 3, 12, 0), nullptr);
    const std::vector<Event> events = Await(
        generator->GetAsync(Bodies(*ephemeris, {Mc}), Bodies(*ephemeris, {Sun}), {0, 180}, IgnoreProgress(), {}));
    const UtcSecond culminations[] = {{2024, 5, 1, 4, 53, 5},  {2024, 5, 1, 16, 53, 2},  {2024, 5, 2, 4, 52, 58},
                                      {2024, 5, 2, 16, 52, 55}, {2024, 5, 3, 4, 52, 52}};
    ASSERT_EQ(events.size(), std::size(culminations));
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_NEAR(MinutesBetween(Instant(events[i]), culminations[i].JulianDay()), 0.0, 0.25) << i;
}

// A natal angle has a declination: the Sun parallels the natal MC and Ascendant when its
// declination (PyEphem) reaches theirs, not at the equinoxes.
TEST_P(EquatorialAnglesSearchTest, TheSunParallelsTheNatalAnglesAtTheirDeclinations)
{
    auto ephemeris = EquatorialStudy(GetParam());
    const NatalRecord natal = NewYorkChart();
    auto generator = std::make_shared<TransitingParallelGenerator>(ephemeris, Greenwich(), Local(2024, 4, 1),
                                                                   Local(2025, 4, 1), nullptr);
    const std::vector<Event> events =
        Await(generator->GetAsync(natal, natal.NatalDateTime(), Bodies(*ephemeris, {Sun}),
                                  Bodies(*ephemeris, {Ascendant, Mc}), IgnoreProgress(), {}));
    struct Parallel {
        const char* NatalBody;
        double Declination;
        UtcSecond Instant;
    };
    const Parallel parallels[] = {
        {"Medium Coeli", McDeclination, {2024, 5, 27, 19, 19, 11}},
        {"Medium Coeli", McDeclination, {2024, 7, 15, 0, 13, 0}},
        {"Ascendant", AscendantDeclination, {2024, 10, 12, 12, 45, 42}},
        {"Ascendant", AscendantDeclination, {2025, 2, 28, 16, 1, 41}},
    };
    // The library's sidereal frame leaves the nutation out of the bodies' positions: the
    // Sun's declination there differs by up to 7", half an hour of its slow motion in June.
    const double tolerance = GetParam() == ZodiacSystem::Tropical ? 10.0 : 30.0;
    const TransitingParallelEventFactory factory(ReferencePlane::Equatorial);
    ASSERT_EQ(events.size(), std::size(parallels));
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Column(events[i], factory, "Natal Body"), parallels[i].NatalBody);
        EXPECT_NEAR(Number(Column(events[i], factory, "Natal Body Declination")), parallels[i].Declination,
                    AngleTolerance);
        EXPECT_NEAR(MinutesBetween(Instant(events[i]), parallels[i].Instant.JulianDay()), 0.0, tolerance);
    }
}

// A transiting midpoint activates a natal angle when it lies within the orb of the angle's
// right ascension, and the natal columns show the angle's right ascension and declination.
// Parallels of two transiting bodies are rare: a wide orb gives a few of them in a year.
TEST_P(EquatorialAnglesSearchTest, MidpointsActivateTheNatalAnglesByRightAscension)
{
    auto ephemeris = EquatorialStudy(GetParam());
    const NatalRecord natal = NewYorkChart();
    const double orb = 10.0;
    auto generator = std::make_shared<TransitingMidpointParallelGenerator>(ephemeris, Greenwich(), Local(2024, 1, 1),
                                                                           Local(2025, 1, 1), nullptr);
    generator->SetOrb(orb);
    const std::vector<Event> events =
        Await(generator->GetAsync(natal, natal.NatalDateTime(), FastBodies(*ephemeris), FastBodies(*ephemeris),
                                  Bodies(*ephemeris, {Ascendant, Mc}), IgnoreProgress(), {}));
    const TransitingMidpointParallelEventFactory factory(ReferencePlane::Equatorial);
    std::size_t activations[2] = {0, 0};
    for (const Event& event : events) {
        const bool mc = Column(event, factory, "Natal Body") == "Medium Coeli";
        ++activations[mc ? 1 : 0];
        const double rightAscension = mc ? McRightAscension : AscendantRightAscension;
        EXPECT_NEAR(Number(Column(event, factory, "Natal Body Right Asc")), rightAscension, AngleTolerance);
        EXPECT_NEAR(Number(Column(event, factory, "Natal Body Declination")),
                    mc ? McDeclination : AscendantDeclination, AngleTolerance);
        EXPECT_LE(ZodiacMath::Separation(Number(Column(event, factory, "Midpoint Right Asc")), rightAscension),
                  orb + AngleTolerance)
            << event.EventDescription();
    }
    EXPECT_GT(activations[0], 0u);
    EXPECT_GT(activations[1], 0u);
}

INSTANTIATE_TEST_SUITE_P(Zodiacs, EquatorialAnglesSearchTest,
                         testing::Values(ZodiacSystem::Tropical, ZodiacSystem::Sidereal),
                         [](const testing::TestParamInfo<ZodiacSystem>& info) {
                             return EnumExtensions::GetName(info.param);
                         });

}  // namespace
}  // namespace orbalt
