#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "events/generators/ScanGrid.h"
#include "events/generators/SearchSplit.h"

namespace orbalt {
namespace {

// Every sample of the grid, walked from its first step.
std::vector<double> Samples(const ScanGrid& grid)
{
    std::vector<double> samples;
    for (ScanGrid::Step step = grid.FirstStep(); grid.Holds(step); step = grid.Next(step))
        samples.push_back(step.To);
    return samples;
}

// The samples of the pieces, each walked from its own first step.
std::vector<double> PieceSamples(const ScanGrid& grid, const std::vector<ScanGrid::Piece>& pieces)
{
    std::vector<double> samples;
    for (const ScanGrid::Piece& piece : pieces) {
        ScanGrid::Step step = piece.First;
        for (std::size_t i = 0; i < piece.Steps; ++i, step = grid.Next(step))
            samples.push_back(step.To);
    }
    return samples;
}

struct CutCase {
    const char* Name;
    double First, Last, Step;
    std::size_t MaxPieces, MinSteps;
    std::size_t Pieces;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.Name; }

class ScanGridCutTest : public testing::TestWithParam<CutCase> {};

// The pieces sample, bit for bit, what the whole scan samples, including a last step cut
// short to the window's end and steps whose sums drift from first + n * step.
TEST_P(ScanGridCutTest, PiecesSampleExactlyTheWholeGrid)
{
    const CutCase& c = GetParam();
    const ScanGrid grid(c.First, c.Last, c.Step);
    const auto pieces = grid.Cut(c.MaxPieces, c.MinSteps);
    EXPECT_EQ(pieces.size(), c.Pieces);
    EXPECT_EQ(PieceSamples(grid, pieces), Samples(grid));
    EXPECT_EQ(grid.StepCount(), Samples(grid).size());
    for (std::size_t i = 1; i < pieces.size(); ++i)
        EXPECT_GE(pieces[i - 1].Steps, pieces[i].Steps);
}

INSTANTIATE_TEST_SUITE_P(
    , ScanGridCutTest,
    testing::Values(CutCase{"LastStepCutShort", 2451545.0, 2451545.0 + 1000.3, 0.125, 32, 7, 32},
                    CutCase{"StepThatDriftsWhenAdded", 2415020.5, 2415020.5 + 3652.0, 0.1, 9, 100, 9},
                    CutCase{"FewerStepsThanTheMinimumIsOnePiece", 2451545.0, 2451550.0, 0.125, 32, 2048, 1},
                    CutCase{"LengthDecidesBeforeTheCap", 2451545.0, 2451545.0 + 1000.0, 1.0, 32, 250, 4},
                    CutCase{"MorePiecesThanStepsGivesOneStepEach", 2451545.0, 2451548.5, 1.0, 10, 1, 4},
                    CutCase{"WindowShorterThanAStepIsOneEmptyPiece", 2451545.0, 2451545.5, 1.0, 8, 1, 1}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.Name); });

TEST(ScanGridTest, AStudyOfAFewDaysStaysOnePieceByDefault)
{
    const SearchSplit split;
    // Four days of the Moon's step, the finest step a body has but the cardinal points.
    const ScanGrid grid(2451545.0, 2451549.0, 0.125);
    EXPECT_EQ(grid.Cut(split.PiecesPerWorker * 8, split.MinStepsPerPiece).size(), 1u);
    // Two centuries of it fill every worker several times.
    const ScanGrid centuries(2415020.5, 2415020.5 + 73049.0, 0.125);
    EXPECT_EQ(centuries.Cut(split.PiecesPerWorker * 8, split.MinStepsPerPiece).size(), 32u);
}

TEST(ScanGridTest, AStepThatIsNotAPositiveNumberIsRefused)
{
    EXPECT_THROW(ScanGrid(0.0, 10.0, 0.0), ArgumentOutOfRangeError);
    EXPECT_THROW(ScanGrid(0.0, 10.0, -1.0), ArgumentOutOfRangeError);
    EXPECT_THROW(ScanGrid(0.0, 10.0, std::nan("")), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace orbalt
