/*
 * Checks the functions and variables that filter scripts can use, from single predicates on
 * invented positions up to compiled scripts run on ephemeris positions. The table-driven tests
 * pair a call or a set of coordinates with the expected answer and need no ephemeris. The later
 * tests fill a globals object with ComputeBodyPositions for one instant, then read its accessors
 * or run a script compiled against its type. A script sees what the last computation left in that
 * object, so computing comes before running. The origin of the ephemeris decides the class of
 * globals, and with it the body names a script may use.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Errors.h"
#include "ephemeris/EphemerisFactory.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "filter_script/FilterBodyPositionsFactory.h"
#include "filter_script/FilterScriptCompiler.h"
#include "filter_script/GeoFilterBodyPositions.h"
#include "filter_script/HelioFilterBodyPositions.h"

namespace orbalt {
namespace {

using F = FilterBodyPositions;

// The longitude comes first here and the body number second, the reverse of BodyPosition, because
// most rows need a longitude alone. At(0, 7) is therefore body 7 at 0 degrees, and At(0, 0, 10.5)
// is body 0 at latitude 10.5.
BodyPosition At(double longitude, int bodyNbr = 0, double latitude = 0.0, double speed = 0.0)
{
    return BodyPosition{bodyNbr, longitude, latitude, 1.0, speed, 0.0, 0.0};
}

struct FunctionCase {
    const char* Name;
    // Held as a callable so that the predicate runs inside the test body and not while the table
    // is being built; an exception then counts against its own row.
    std::function<bool()> Call;
    bool Expected;
};

class FilterFunctionTest : public testing::TestWithParam<FunctionCase> {};

TEST_P(FilterFunctionTest, HoldsExactlyWhereTheTableSays) { EXPECT_EQ(GetParam().Call(), GetParam().Expected); }

// Worked rows: 98 - 10 = 88 is within 3 of 90, but 10 - 100 wraps to 270 and is a square only when
// 270 is asked for. 358 lies 2 from a conjunction, so the orb is measured across 0. Ranges, signs
// and quadrants leave out their end: 90 belongs to quadrant 2, and 30 is no longer Aries. InSign
// does not fold 360, whereas the dignities fold 845 to 125. Adding 360 to -1e-15 rounds to exactly
// 360 in a double, yet the answer must still be Pisces and not a thirteenth sign.
INSTANTIATE_TEST_SUITE_P(
    Edges, FilterFunctionTest,
    testing::Values(
        // Aspects are directed: the separation is inner minus outer, 0 to 360.
        FunctionCase{"Square88Ahead", [] { return F::IsAspecting(At(98), At(10), 90, 3); }, true},
        FunctionCase{"Square90Behind", [] { return F::IsAspecting(At(10), At(100), 90, 3); }, false},
        FunctionCase{"Waning270", [] { return F::IsAspecting(At(10), At(100), 270, 3); }, true},
        FunctionCase{"Conjunction358", [] { return F::IsAspecting(At(358), At(0), 0, 3); }, true},
        FunctionCase{"Conjunction2", [] { return F::IsAspecting(At(2), At(0), 0, 3); }, true},
        FunctionCase{"Conjunction4", [] { return F::IsAspecting(At(4), At(0), 0, 3); }, false},
        FunctionCase{"Parallel", [] { return F::IsParallel(At(0, 0, 10.5), At(0, 0, 11.5), 1); }, true},
        FunctionCase{"NoParallel", [] { return F::IsParallel(At(0, 0, 10.5), At(0, 0, -10.5), 1); }, false},
        FunctionCase{"ContraParallel", [] { return F::IsContraParallel(At(0, 0, 10.5), At(0, 0, -10.5), 0); }, true},
        FunctionCase{"RangeWraps355", [] { return F::InRange(At(355), 350, 10); }, true},
        FunctionCase{"RangeWraps5", [] { return F::InRange(At(5), 350, 10); }, true},
        FunctionCase{"RangeEndOpen10", [] { return F::InRange(At(10), 350, 10); }, false},
        FunctionCase{"RangeEndOpen95", [] { return F::InRange(At(95), 85, 95); }, false},
        FunctionCase{"Quadrant0IsFirst", [] { return F::InQuadrant(At(45), 0); }, true},
        FunctionCase{"Quadrant7IsFourth", [] { return F::InQuadrant(At(300), 7); }, true},
        FunctionCase{"Ninety", [] { return F::InQuadrant(At(90), 2); }, true},
        FunctionCase{"NinetyNotFirst", [] { return F::InQuadrant(At(90), 1); }, false},
        FunctionCase{"AriesAt0", [] { return F::InSign(At(0), &F::Aries); }, true},
        FunctionCase{"AriesNotAt30", [] { return F::InSign(At(30), &F::Aries); }, false},
        FunctionCase{"PiscesNotAt360", [] { return F::InSign(At(360), &F::Pisces); }, false},
        FunctionCase{"DirectAtZeroSpeed", [] { return F::IsDirect(At(0, 0, 0, 0.0)); }, true},
        FunctionCase{"RetrogradeAtZeroSpeed", [] { return F::IsRetrograde(At(0, 0, 0, 0.0)); }, false},
        FunctionCase{"Retrograde", [] { return F::IsRetrograde(At(0, 0, 0, -0.01)); }, true},
        FunctionCase{"FireLeo", [] { return F::InFireSign(At(125)); }, true},
        FunctionCase{"FireNotCancer", [] { return F::InFireSign(At(119.999)); }, false},
        FunctionCase{"EarthCapricorn", [] { return F::InEarthSign(At(280)); }, true},
        FunctionCase{"AirAquarius", [] { return F::InAirSign(At(329.9)); }, true},
        FunctionCase{"WaterPisces", [] { return F::InWaterSign(At(330)); }, true},
        FunctionCase{"CardinalLibra", [] { return F::InCardinalSign(At(180)); }, true},
        FunctionCase{"FixedScorpio", [] { return F::InFixedSign(At(239)); }, true},
        FunctionCase{"MutableNotAries", [] { return F::InMutableSign(At(0)); }, false},
        // Dignities by body number; the sign of any finite longitude, reduced to 0..360.
        FunctionCase{"MercuryInGemini", [] { return F::InDomicile(At(75, 2)); }, true},
        FunctionCase{"MercuryInVirgo", [] { return F::InDomicile(At(165, 2)); }, true},
        FunctionCase{"MercuryNotInLeo", [] { return F::InDomicile(At(135, 2)); }, false},
        FunctionCase{"SunInLeoAfterTurns", [] { return F::InDomicile(At(125 + 720, 0)); }, true},
        FunctionCase{"SunInLeoBelowZero", [] { return F::InDomicile(At(125 - 360, 0)); }, true},
        FunctionCase{"MarsDetrimentLibra", [] { return F::InDetriment(At(200, 4)); }, true},
        FunctionCase{"SaturnDetrimentLeo", [] { return F::InDetriment(At(140, 6)); }, true},
        FunctionCase{"MoonExaltedTaurus", [] { return F::InExaltation(At(33, 1)); }, true},
        FunctionCase{"PlutoExaltedPisces", [] { return F::InExaltation(At(345, 9)); }, true},
        FunctionCase{"VenusFallVirgo", [] { return F::InFall(At(170, 3)); }, true},
        FunctionCase{"NeptuneFallCapricorn", [] { return F::InFall(At(275, 8)); }, true},
        FunctionCase{"MeanNodeNoDomicile", [] { return F::InDomicile(At(300, 10)); }, false},
        FunctionCase{"EarthNoExaltation", [] { return F::InExaltation(At(0, 14)); }, false},
        FunctionCase{"HairBelowZeroIsPisces", [] { return F::InDomicile(At(-1e-15, 5)); }, true},
        FunctionCase{"NotANumberIsAries", [] { return F::InDomicile(At(NAN, 4)); }, true},
        FunctionCase{"PresentAmongFive",
                     [] { return F::IsBodyPresent(At(0, 7), At(0, 1), At(0, 2), At(0, 3), At(0, 7)); }, true},
        FunctionCase{"AbsentAmongThree", [] { return F::IsBodyPresent(At(0, 7), At(0, 1), At(0, 2)); }, false}),
    [](const testing::TestParamInfo<FunctionCase>& info) { return std::string(info.param.Name); });

// The bounds are the Sun's greatest declination, the obliquity of date (23.4361 in 2024, 23.5
// about 1300); on the ecliptic plane the declination is turned from longitude and latitude:
// sin(dec) = sin(lat) cos(obliquity) + cos(lat) sin(obliquity) sin(lon).
struct OutOfBoundsCase {
    const char* Name;
    // Decides how Latitude is read: as the declination itself on the equatorial plane, or as a
    // distance from the ecliptic that has to be turned first.
    ReferencePlane Plane;
    double Obliquity;
    // Degrees to add to a sidereal Longitude to count it from the equinox, as in 65 + 25 = 90; 0
    // means that Longitude is already tropical.
    double Ayanamsa;
    double Longitude;
    double Latitude;
    bool Expected;
};

class OutOfBoundsTest : public testing::TestWithParam<OutOfBoundsCase> {};

// Body number 1 is passed for each row, even the one about the Sun, so the expected answers rest
// on the coordinates and the sky alone.
TEST_P(OutOfBoundsTest, TestsTheDeclinationAgainstTheObliquityOfDate)
{
    const OutOfBoundsCase& c = GetParam();
    const FilterSky sky{c.Plane, EquatorOfDate(c.Obliquity, c.Ayanamsa)};
    EXPECT_EQ(F::IsOutOfBounds(At(c.Longitude, 1, c.Latitude), sky), c.Expected);
}

constexpr ReferencePlane Equatorial = ReferencePlane::Equatorial, Ecliptic = ReferencePlane::Ecliptic;

// Both signs of declination count: latitude -0.5 at longitude 270 gives -23.9361, which is beyond
// the southern bound. The Sun's row exceeds the obliquity by 0.0003 and must stay within bounds,
// while the first row exceeds it by 0.0139 and must not. A tolerance shared by both planes
// therefore has to lie between those two values.
INSTANTIATE_TEST_SUITE_P(
    Declinations, OutOfBoundsTest,
    testing::Values(
        // On the equator the latitude is the declination.
        OutOfBoundsCase{"DeclinationJustBeyondTheObliquity", Equatorial, 23.4361, 0, 0, 23.45, true},
        OutOfBoundsCase{"DeclinationJustWithinSouth", Equatorial, 23.4361, 0, 0, -23.43, false},
        OutOfBoundsCase{"WiderBoundsOfAnOlderObliquity", Equatorial, 23.5, 0, 0, 23.46, false},
        // Latitude 5 at the June solstice: declination 28.44.
        OutOfBoundsCase{"AboveTheEclipticAtTheSolstice", Ecliptic, 23.4361, 0, 90, 5, true},
        OutOfBoundsCase{"BelowTheEclipticAtTheOtherSolstice", Ecliptic, 23.4361, 0, 270, -0.5, true},
        // Latitude -24 at the equinox: declination -21.91.
        OutOfBoundsCase{"FarBelowTheEclipticAtTheEquinox", Ecliptic, 23.4361, 0, 0, -24, false},
        // The Sun's own latitude lifts it a hair past the obliquity at a solstice.
        OutOfBoundsCase{"SunAtTheSolstice", Ecliptic, 23.4361, 0, 90, 0.0003, false},
        // Sidereal 65 with an ayanamsa of 25 is the solstice: declination 24.44, not 22.11.
        OutOfBoundsCase{"SiderealLongitudeCountsFromTheEquinox", Ecliptic, 23.4361, 25, 65, 1, true},
        // Sidereal 90 is tropical 115: latitude 2 gives declination 23.09, not 25.44.
        OutOfBoundsCase{"SiderealNinetyIsPastTheSolstice", Ecliptic, 23.4361, 25, 90, 2, false}),
    [](const testing::TestParamInfo<OutOfBoundsCase>& info) { return std::string(info.param.Name); });

// A plain TEST can reuse this suite name because the table's tests are registered under
// Edges/FilterFunctionTest. A name filter on FilterFunctionTest.* alone does not select the table.
TEST(FilterFunctionTest, InSignOfNoSignRaisesANullReference)
{
    // Signs are passed by pointer, so a missing one is possible; it must raise an error and not
    // count as a sign that the body is not in.
    EXPECT_THROW(F::InSign(At(0), nullptr), NullReferenceError);
}

// Pins both the names and their order, so adding, renaming or moving a property means changing
// these strings. Each name is followed by a space, hence the space at the end of the expected
// text.
TEST(FilterBodyPositionsTest, ListsThePropertiesInDeclarationOrder)
{
    const auto names = [](const FilterGlobalsType& type) {
        std::string text;
        for (const FilterGlobalsMember& member : type.Properties)
            text += std::string(member.Name) + " ";
        return text;
    };
    EXPECT_EQ(names(GeoFilterBodyPositions::Type()),
              "Moon Mercury Venus Sun Mars Jupiter Saturn Uranus Neptune Pluto LunarApogee MeanApogee NorthNode "
              "MeanNode Body Body1 Body2 Body3 Body4 Body5 Body6 Body7 ");
    EXPECT_EQ(names(HelioFilterBodyPositions::Type()),
              "Mercury Venus Earth Mars Jupiter Saturn Uranus Neptune Pluto Body Body1 Body2 Body3 Body4 Body5 Body6 "
              "Body7 ");
    // Sign names such as Pisces stand in neither list, yet the scripts below use them, so they are
    // resolved by another route than these properties and fields.
    EXPECT_TRUE(GeoFilterBodyPositions::Type().Fields.empty());
}

TEST(FilterBodyPositionsFactoryTest, ChoosesTheGlobalsByOrigin)
{
    const auto build = [](CoordinateOrigin origin) {
        return EphemerisFactory::Build(ZodiacSystem::Tropical, origin, ReferencePlane::Ecliptic);
    };
    // With false as the second argument the result is a null pointer whatever the caller hoped to
    // compute, so callers have to test it before use.
    EXPECT_EQ(FilterBodyPositionsFactory::Create(*build(CoordinateOrigin::Geocentric), false), nullptr);
    // The temporaries live until the end of the full expression, so the cast pointer may be
    // compared here but must not be kept.
    EXPECT_NE(dynamic_cast<GeoFilterBodyPositions*>(
                  FilterBodyPositionsFactory::Create(*build(CoordinateOrigin::Geocentric), true).get()),
              nullptr);
    // Topocentric charts share the geocentric class: the body names are the same, and the
    // difference lies in the ephemeris handed to ComputeBodyPositions.
    EXPECT_NE(dynamic_cast<GeoFilterBodyPositions*>(
                  FilterBodyPositionsFactory::Create(*build(CoordinateOrigin::Topocentric), true).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<HelioFilterBodyPositions*>(
                  FilterBodyPositionsFactory::Create(*build(CoordinateOrigin::Heliocentric), true).get()),
              nullptr);
}

// Filters on real positions at instants of published events.
class FilterOnPositionsTest : public testing::Test {
protected:
    // The type parameter settles which identifiers the script may name, so the same text can
    // compile for one kind of globals and fail for another. Waiting on the future lets a failure
    // leave here as an exception, which the test of the unknown Sun relies on.
    template <typename Globals>
    static bool Holds(const std::string& script, Globals& globals)
    {
        return FilterScriptCompiler::CompileAsync<Globals>(script).get()->Run(&globals);
    }

    // The tropical zodiac matters: it puts 0 Aries at the March equinox, so published times of the
    // seasons can be checked against sign changes.
    std::shared_ptr<Ephemeris> geocentric_ =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
    std::shared_ptr<Ephemeris> heliocentric_ =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Heliocentric, ReferencePlane::Ecliptic);
    Location greenwich_ = test::Greenwich();
};

// USNO, Earth's seasons: March equinox 2024-03-20 03:06 UT.
TEST_F(FilterOnPositionsTest, TheSunEntersAriesAtTheEquinox)
{
    GeoFilterBodyPositions globals;
    // Six minutes before the equinox. The Sun moves about one degree a day, so it stands some
    // 0.004 degrees short of 360 here and as far past 0 in the second computation, which is still
    // visible after rounding to five decimals.
    globals.ComputeBodyPositions(test::JulianDay(2024, 3, 20, 3, 0), *geocentric_, greenwich_, {});
    EXPECT_TRUE(Holds("InSign(Sun, Pisces) && !InFireSign(Sun) && InMutableSign(Sun)", globals));
    globals.ComputeBodyPositions(test::JulianDay(2024, 3, 20, 3, 12), *geocentric_, greenwich_, {});
    EXPECT_TRUE(Holds("InSign(Sun, Aries) && InFireSign(Sun) && InExaltation(Sun) && InQuadrant(Sun, 1)", globals));

    // Seen from the Sun, the Earth stands opposite: it enters Libra.
    HelioFilterBodyPositions helio;
    helio.ComputeBodyPositions(test::JulianDay(2024, 3, 20, 3, 12), *heliocentric_, greenwich_, {});
    // Libra starts at 180, so the sign test gives the lower limit and the comparison the upper
    // one; together they hold the Earth within 0.01 degrees of the point opposite the equinox.
    EXPECT_TRUE(Holds("InSign(Earth, Libra) && Earth.Longitude < 180.01", helio));
    EXPECT_FALSE(helio.Find("Sun"));
    try {
        Holds("InSign(Sun, Aries)", helio);
        // Reached only if the script ran without an error, which would mean that a name outside
        // the heliocentric globals had been accepted.
        FAIL();
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Unknown identifier 'Sun'.");
    }
}

// USNO phases of the Moon 2024: full moon 2024-01-25 17:54 UT; Mercury stationed
// retrograde 2024-04-01 22:14 UT and direct 2024-04-25 12:54 UT.
TEST_F(FilterOnPositionsTest, PhasesAndStationsShowInThePositions)
{
    GeoFilterBodyPositions globals;
    globals.ComputeBodyPositions(test::JulianDay(2024, 1, 25, 17, 54), *geocentric_, greenwich_, {});
    // The Moon gains roughly half a degree an hour on the Sun, so an orb of 0.1 ties the
    // opposition to within about twelve minutes of the published time.
    EXPECT_TRUE(Holds("IsAspecting(Moon, Sun, 180, 0.1)", globals));
    globals.ComputeBodyPositions(test::JulianDay(2024, 1, 26, 17, 54), *geocentric_, greenwich_, {});
    EXPECT_FALSE(Holds("IsAspecting(Moon, Sun, 180, 3)", globals));
    // A day later the Moon has gained about 12 degrees: 180 + 12 = 192. The order of the arguments
    // counts, since Sun minus Moon would give about 168.
    EXPECT_TRUE(Holds("IsAspecting(Moon, Sun, 192, 3)", globals));

    // The three dates fall before, between and after the two stations, each several days away from
    // them, so the sign of the speed is not in doubt.
    globals.ComputeBodyPositions(test::JulianDay(2024, 3, 25), *geocentric_, greenwich_, {});
    EXPECT_TRUE(Holds("IsDirect(Mercury) && !IsRetrograde(Mercury)", globals));
    globals.ComputeBodyPositions(test::JulianDay(2024, 4, 12), *geocentric_, greenwich_, {});
    EXPECT_TRUE(Holds("IsRetrograde(Mercury) && Mercury.LongitudeSpeed < 0", globals));
    globals.ComputeBodyPositions(test::JulianDay(2024, 5, 1), *geocentric_, greenwich_, {});
    EXPECT_TRUE(Holds("IsDirect(Mercury)", globals));
}

TEST_F(FilterOnPositionsTest, EventPositionsBecomeBody1ToBody7Unrounded)
{
    GeoFilterBodyPositions globals;
    // The longitudes carry ten decimals on purpose: rounded to five, 12.3456789012 would become
    // 12.34568 and the exact comparisons below would fail.
    const BodyPosition moon{1, 12.3456789012, 1.0, 0.0025, 13.1, 0.0, 0.0};
    const BodyPosition sun{0, 301.0000000001, 0.0, 0.98, 1.01, 0.0, 0.0};
    const BodyPosition positions[] = {moon, sun};
    globals.ComputeBodyPositions(test::JulianDay(2024, 1, 25), *geocentric_, greenwich_, positions);
    ASSERT_TRUE(globals.Body1() && globals.Body2() && globals.Body());
    EXPECT_EQ(globals.Body1()->Longitude, moon.Longitude);
    EXPECT_EQ(globals.Body2()->Longitude, sun.Longitude);
    // Body is another name for the first position of the event, not for a body of its own.
    EXPECT_EQ(globals.Body()->Longitude, moon.Longitude);
    for (const auto* absent : {&globals.Body3(), &globals.Body4(), &globals.Body5(), &globals.Body6(), &globals.Body7()})
        EXPECT_FALSE(*absent);
    // An absent position reads as null in a script. IsBodyPresent matches by body number: the
    // computed Moon is far from the invented longitude of Body1, yet both are number 1.
    EXPECT_TRUE(Holds("Body == Body1 && Body3 == null && Body7 == null && IsBodyPresent(Moon, Body1, Body2)", globals));

    // The named bodies are rounded to five decimals, as the event columns show them.
    for (const auto* named : {&globals.Sun(), &globals.Moon(), &globals.Pluto(), &globals.LunarApogee()}) {
        ASSERT_TRUE(*named);
        const double scaled = (*named)->Longitude * 1e5;
        // Scaled longitudes reach 3.6e7, where neighbouring doubles lie less than 1e-8 apart. The
        // tolerance therefore absorbs floating-point error but still exposes a sixth decimal.
        EXPECT_NEAR(scaled, std::round(scaled), 1e-6);
        EXPECT_GE((*named)->Longitude, 0.0);
        // The upper end is open: rounding 359.999996 to five decimals gives 360, which would have
        // to be written as 0 to stay in this range.
        EXPECT_LT((*named)->Longitude, 360.0);
    }
    // The mean and true points lie close enough together that a mix-up would still give plausible
    // longitudes; the body numbers tell them apart.
    EXPECT_EQ(globals.MeanNode()->BodyNbr, 10);
    EXPECT_EQ(globals.NorthNode()->BodyNbr, 11);
    EXPECT_EQ(globals.MeanApogee()->BodyNbr, 12);
    EXPECT_EQ(globals.LunarApogee()->BodyNbr, 13);

    // The next event replaces everything; fewer positions leave the rest absent.
    globals.ComputeBodyPositions(test::JulianDay(2024, 1, 26), *geocentric_, greenwich_, {});
    EXPECT_FALSE(globals.Body1());
    EXPECT_FALSE(globals.Body());
    // Reset empties the named bodies too, not just the positions that came with the event.
    globals.Reset();
    EXPECT_FALSE(globals.Sun());
}

// The Moon's parallax is nearly a degree when it stands low: just after the full moon rose
// over Greenwich on 2024-01-25, topocentric globals show it.
TEST_F(FilterOnPositionsTest, TopocentricGlobalsHoldTopocentricPositions)
{
    auto topocentric =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic);
    // The pool has to exist before work is handed to RunAsync.
    test::EnsurePool();
    // The lambda captures by reference, which holds because get() blocks until the task has
    // finished with these locals.
    double difference = SwissEphemerisThreadPool::RunAsync([&] {
                            const double jd = test::JulianDay(2024, 1, 25, 17, 0);
                            // Swiss Ephemeris keeps the observer's place as library state, so it
                            // is set before the positions are computed and within the same task.
                            topocentric->SetTopocentricLocation(greenwich_);
                            auto topo = FilterBodyPositionsFactory::Create(*topocentric, true);
                            GeoFilterBodyPositions geo;
                            topo->ComputeBodyPositions(jd, *topocentric, greenwich_, {});
                            geo.ComputeBodyPositions(jd, *geocentric_, greenwich_, {});
                            // The factory returns the common base, which has to be cast to reach
                            // Moon(). Casting a reference throws on the wrong class, where a
                            // pointer would turn null.
                            auto& topoGlobals = dynamic_cast<GeoFilterBodyPositions&>(*topo);
                            // Plain differences serve as an angle here: the Moon keeps within
                            // about 5 degrees of the ecliptic, and near 125 degrees of longitude
                            // it is far from the wrap at 360.
                            return std::hypot(topoGlobals.Moon()->Longitude - geo.Moon()->Longitude,
                                              topoGlobals.Moon()->Latitude - geo.Moon()->Latitude);
                        }).get();
    // A difference near 0 would mean that the observer's place had no effect on the positions.
    EXPECT_GT(difference, 0.7);
    EXPECT_LT(difference, 1.0);
}

}  // namespace
}  // namespace orbalt
