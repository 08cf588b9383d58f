#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "base/TaskFuture.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/AspectActivationsGenerator.h"
#include "events/generators/AspectHotspotsGenerator.h"
#include "events/generators/ConjunctionActivationsGenerator.h"
#include "events/generators/HotspotTransitsGenerator.h"
#include "events/generators/LunarEclipseActivationsGenerator.h"
#include "events/generators/LunarEclipseHotspotsGenerator.h"
#include "events/generators/MundaneAspectsGenerator.h"
#include "events/generators/SolarEclipseActivationsGenerator.h"
#include "events/generators/SolarEclipseHotspotsGenerator.h"
#include "events/generators/StationHotspotsGenerator.h"
#include "events/generators/TransitingAspectsGenerator.h"

namespace orbalt::test {
namespace {

using Degrees = std::vector<double>;
using Search = std::function<TaskFuture<std::vector<Event>>(const Degrees&)>;

template <typename Generator>
std::shared_ptr<Generator> Make()
{
    return std::make_shared<Generator>(Geocentric(), Greenwich(), Local(2024, 1, 1), Local(2024, 2, 1), nullptr);
}

NatalRecord Chart() { return NatalRecord("J2000", Local(2000, 1, 1, 12), "Etc/UTC", "Greenwich", 51.4769, 0.0, 0.0); }

// A search that takes degrees of the zodiac, the parameter they are given as, and how to
// run it with a list of them in that place (every other list holding ordinary values).
struct DegreesCase {
    std::string Name;
    std::string Parameter;
    Search Run;
};

void PrintTo(const DegreesCase& c, std::ostream* os) { *os << c.Name; }

const std::vector<Body> sun = {GeoBody(Sun)}, moon = {GeoBody(Moon)}, mars = {GeoBody(Mars)};
const std::vector<SolarEclipseType> solarTypes = {SolarEclipseType::Total};
const std::vector<LunarEclipseType> lunarTypes = {LunarEclipseType::Total};

std::vector<DegreesCase> Cases()
{
    return {
        {"HotspotTransits", "hotspotDegrees",
         [](const Degrees& d) { return Make<HotspotTransitsGenerator>()->GetAsync(moon, d, IgnoreProgress(), {}); }},
        {"StationHotspots", "hotspotDegrees",
         [](const Degrees& d) {
             return Make<StationHotspotsGenerator>()->GetAsync(mars, d, 1.0, IgnoreProgress(), {});
         }},
        {"AspectHotspotsAngles", "aspectAngles",
         [](const Degrees& d) {
             return Make<AspectHotspotsGenerator>()->GetAsync(5.0, moon, sun, d, {10.0}, IgnoreProgress(), {});
         }},
        {"AspectHotspotsDegrees", "hotspotDegrees",
         [](const Degrees& d) {
             return Make<AspectHotspotsGenerator>()->GetAsync(5.0, moon, sun, {0.0}, d, IgnoreProgress(), {});
         }},
        {"MundaneAspects", "aspectAngles",
         [](const Degrees& d) { return Make<MundaneAspectsGenerator>()->GetAsync(moon, sun, d, IgnoreProgress(), {}); }},
        {"AspectActivations", "aspectAngles",
         [](const Degrees& d) {
             return Make<AspectActivationsGenerator>()->GetAsync(Chart(), Chart().NatalDateTime(), 5.0, moon, sun, d,
                                                                 sun, IgnoreProgress(), {});
         }},
        {"ConjunctionActivations", "aspectAngles",
         [](const Degrees& d) {
             return Make<ConjunctionActivationsGenerator>()->GetAsync(Chart(), Chart().NatalDateTime(), 5.0, moon,
                                                                      sun, d, sun, IgnoreProgress(), {});
         }},
        {"TransitingAspects", "aspectAngles",
         [](const Degrees& d) {
             return Make<TransitingAspectsGenerator>()->GetAsync(Chart(), Chart().NatalDateTime(), 5.0, moon, sun, d,
                                                                 IgnoreProgress(), {});
         }},
        {"SolarEclipseHotspots", "hotspots",
         [](const Degrees& d) {
             return Make<SolarEclipseHotspotsGenerator>()->GetAsync(5.0, solarTypes, d, IgnoreProgress(), {});
         }},
        {"LunarEclipseHotspots", "hotspots",
         [](const Degrees& d) {
             return Make<LunarEclipseHotspotsGenerator>()->GetAsync(5.0, lunarTypes, d, IgnoreProgress(), {});
         }},
        {"SolarEclipseActivations", "aspectAngles",
         [](const Degrees& d) {
             return Make<SolarEclipseActivationsGenerator>()->GetAsync(Chart(), Chart().NatalDateTime(), 5.0,
                                                                       solarTypes, d, sun, IgnoreProgress(), {});
         }},
        {"LunarEclipseActivations", "aspectAngles",
         [](const Degrees& d) {
             return Make<LunarEclipseActivationsGenerator>()->GetAsync(Chart(), Chart().NatalDateTime(), 5.0,
                                                                       lunarTypes, d, sun, IgnoreProgress(), {});
         }},
    };
}

class ZodiacDegreesTest : public PoolTest, public testing::WithParamInterface<DegreesCase> {};

// A degree that is not a number would match nothing and leave an empty list that looks
// like a finished search; the search refuses it instead, naming the list.
TEST_P(ZodiacDegreesTest, ADegreeThatIsNotAFiniteNumberIsRefused)
{
    for (double unusable : {std::nan(""), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(unusable);
        TaskFuture<std::vector<Event>> refused = GetParam().Run({90.0, unusable});
        try {
            refused.get();
            FAIL() << "the search ran";
        } catch (const ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), GetParam().Parameter);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, ZodiacDegreesTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<DegreesCase>& info) { return info.param.Name; });

class ZodiacDegreesFoldTest : public PoolTest {};

// A degree is a point of the circle: one written beyond a whole turn, or below 0, is the
// same point, in the search and in the rows.
TEST_F(ZodiacDegreesFoldTest, DegreesBeyondATurnAreThePointTheyStandFor)
{
    auto ingresses = [](const Degrees& degrees) {
        return Await(Make<HotspotTransitsGenerator>()->GetAsync(moon, degrees, IgnoreProgress(), {}));
    };
    const std::vector<Event> plain = ingresses({10.0, 250.0});
    ASSERT_GE(plain.size(), 2u);  // the Moon passes each degree about once a month
    ExpectSameRows(ingresses({-350.0, 970.0}), plain);
}

// Subtracting 1e300 from a longitude leaves -1e300 whatever the longitude: every eclipse
// would be a hit and the row would show a 301-digit degree. Folded first, the degree is an
// ordinary point that only the eclipses near it reach.
TEST_F(ZodiacDegreesFoldTest, AHugeDegreeIsFoldedBeforeAnyArithmetic)
{
    auto hotspots = [](double degree) {
        auto generator = std::make_shared<SolarEclipseHotspotsGenerator>(Geocentric(), Greenwich(), Local(2000, 1, 1),
                                                                         Local(2050, 1, 1), nullptr);
        return Await(generator->GetAsync(10.0,
                                         {SolarEclipseType::Total, SolarEclipseType::Annular,
                                          SolarEclipseType::Partial, SolarEclipseType::Hybrid},
                                         {degree}, IgnoreProgress(), {}));
    };
    const double folded = ZodiacMath::Norm360(1e300);
    const std::vector<Event> huge = hotspots(1e300);
    ExpectSameRows(huge, hotspots(folded));
    // About 115 solar eclipses in fifty years; a window of 20 degrees catches a handful.
    EXPECT_GT(huge.size(), 0u);
    EXPECT_LT(huge.size(), 20u);
}

}  // namespace
}  // namespace orbalt::test
