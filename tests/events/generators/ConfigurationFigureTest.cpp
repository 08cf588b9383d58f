#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "events/generators/ConfigurationFigure.h"
#include "events/generators/ConfigurationGeneratorBase.h"

namespace orbalt {
namespace {

using Kind = ConfigurationFigure::Kind;

// Longitudes laid out by hand, in triad order (A, B, C), and what a search must make of
// them: whether they stand in the figure within the orb and how they are measured.
struct FigureCase {
    const char* name;
    Kind kind;
    std::array<double, 3> longitudes;
    double orb;
    bool inOrb;
    std::array<int, 3> order;
    int apex;
};

void PrintTo(const FigureCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConfigurationFigureTest : public testing::TestWithParam<FigureCase> {};

TEST_P(ConfigurationFigureTest, TestsAndArrangesTheTriad)
{
    const FigureCase& c = GetParam();
    EXPECT_EQ(ConfigurationFigure::IsInOrb(c.kind, c.longitudes, c.orb), c.inOrb);
    if (!c.inOrb)
        return;
    ConfigurationFigure::Arrangement arrangement = ConfigurationFigure::Arrange(c.kind, c.longitudes, c.orb);
    EXPECT_EQ(arrangement.Order, c.order);
    EXPECT_EQ(arrangement.Apex, c.apex);
    EXPECT_TRUE(ConfigurationFigure::IsArrangementInOrb(c.kind, arrangement, c.longitudes, c.orb));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ConfigurationFigureTest,
    testing::Values(
        // B 120° behind A, C 120° behind B; and the mirror figure, measured as (A, C, B).
        FigureCase{"GrandTrine", Kind::GrandTrine, {10, 250, 130}, 1, true, {0, 1, 2}, -1},
        FigureCase{"MirrorGrandTrine", Kind::GrandTrine, {10, 130, 250}, 1, true, {0, 2, 1}, -1},
        FigureCase{"GrandTrineJustOutside", Kind::GrandTrine, {10, 250, 128.9}, 1, false, {}, -1},
        // Any body may be the apex; the pair comes first, in triad order.
        FigureCase{"TSquareApexThird", Kind::TSquare, {0, 180, 90}, 1, true, {0, 1, 2}, 2},
        FigureCase{"TSquareApexSecond", Kind::TSquare, {0, 270, 180}, 1, true, {0, 2, 1}, 1},
        FigureCase{"TSquareApexFirst", Kind::TSquare, {90, 0, 180}, 1, true, {1, 2, 0}, 0},
        FigureCase{"TSquareAcrossZero", Kind::TSquare, {359.5, 180.2, 269.8}, 1, true, {0, 1, 2}, 2},
        FigureCase{"YodApexThird", Kind::Yod, {0, 60, 210}, 1, true, {0, 1, 2}, 2},
        FigureCase{"MirrorYodApexFirst", Kind::Yod, {150, 0, 300}, 1, true, {1, 2, 0}, 0},
        FigureCase{"SextileWithoutApex", Kind::Yod, {0, 60, 180}, 1, false, {}, -1},
        FigureCase{"StelliumAcrossZero", Kind::Stellium, {359, 1, 0.5}, 3, true, {0, 1, 2}, -1},
        // The middle body is within the orb of both ends, the ends are not within it of each other.
        FigureCase{"StelliumSpreadTooWide", Kind::Stellium, {0, 5, 10}, 6, false, {}, -1}),
    [](const testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

TEST(ConfigurationFigureApexTest, EqualErrorsPreferTheLaterBody)
{
    // 0, 120, 240: every choice of apex is as far from a T-square as the others.
    ConfigurationFigure::ApexError even = ConfigurationFigure::CalculateTSquareError({0, 120, 240});
    EXPECT_EQ(even.Apex, 2);
    EXPECT_DOUBLE_EQ(even.Error, 120.0);
    // B and C mirror each other about A: apex B and apex C tie, apex A is far worse.
    ConfigurationFigure::ApexError tied = ConfigurationFigure::CalculateTSquareError({0, 170, 190});
    EXPECT_EQ(tied.Apex, 2);
    EXPECT_DOUBLE_EQ(tied.Error, 160.0);
    ConfigurationFigure::ApexError yod = ConfigurationFigure::CalculateYodError({0, 120, 240});
    EXPECT_EQ(yod.Apex, 2);
}

TEST(ConfigurationFigureErrorTest, ErrorsAreZeroOnlyForTheExactFigureInItsOrientation)
{
    EXPECT_DOUBLE_EQ(ConfigurationFigure::CalculateGrandTrineError(10, 250, 130), 0.0);
    // The mirror figure measured in the wrong orientation is far from exact.
    EXPECT_DOUBLE_EQ(ConfigurationFigure::CalculateGrandTrineError(10, 130, 250), 360.0);
    ConfigurationFigure::Arrangement mirror{{0, 2, 1}, -1};
    EXPECT_DOUBLE_EQ(ConfigurationFigure::Error(Kind::GrandTrine, mirror, {10, 130, 250}), 0.0);
    // A T-square one degree off in its opposition and in one square.
    EXPECT_NEAR(ConfigurationFigure::CalculateErrorForConfig(0, 181, 90, 180, 90), 2.0, 1e-12);
    EXPECT_NEAR(ConfigurationFigure::CalculateStelliumError({358, 2, 0}), 8.0, 1e-12);
}

}  // namespace
}  // namespace orbalt

namespace orbalt {
namespace {

using Refinement = ConfigurationGeneratorBase::Refinement;

class ConfigurationMinimumTest : public testing::TestWithParam<Refinement> {};

TEST_P(ConfigurationMinimumTest, RefinesTheBestSampleOfTheSpan)
{
    // A sharp minimum between two samples of the coarse scan.
    double found = ConfigurationGeneratorBase::FindMinimumError(
        10.0, 12.0, [](double x) { return std::fabs(x - 11.0123456789); }, GetParam());
    EXPECT_NEAR(found, 11.0123456789, 1e-8);

    // Of two equally deep minima the earlier one wins; of two unequal ones the deeper.
    // Rounded to the coarse grid, so that the two samples tie exactly.
    auto twoDips = [](double depthOfLater) {
        return [=](double x) {
            double sample = std::round(x * 20) / 20;
            return std::min(std::fabs(sample - 10.1) + 0.5, std::fabs(sample - 10.3) + depthOfLater);
        };
    };
    EXPECT_NEAR(ConfigurationGeneratorBase::FindMinimumError(10.0, 10.5, twoDips(0.5), GetParam()), 10.1, 0.03);
    EXPECT_NEAR(ConfigurationGeneratorBase::FindMinimumError(10.0, 10.5, twoDips(0.4), GetParam()), 10.3, 0.03);

    // The refinement stays inside the span: a minimum beyond its end is not followed.
    EXPECT_NEAR(ConfigurationGeneratorBase::FindMinimumError(
                    10.0, 10.5, [](double x) { return std::fabs(x - 11); }, GetParam()),
                10.5, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(Refinements, ConfigurationMinimumTest,
                         testing::Values(Refinement::GoldenSection, Refinement::Ternary),
                         [](const testing::TestParamInfo<Refinement>& info) {
                             return info.param == Refinement::GoldenSection ? "GoldenSection" : "Ternary";
                         });

}  // namespace
}  // namespace orbalt
