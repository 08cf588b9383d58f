/*
 * Pins down which SVG path texts the parser accepts and what it makes of them. Parse returns
 * either a path or an error text: the good cases compare the path's bounding box with one worked
 * out by hand, and the malformed ones must give no path and a message.
 */
#include <string>

#include <gtest/gtest.h>

#include "controls/Styles/SvgPathParser.h"

namespace orbalt {
namespace {

struct BoundsCase {
    const char* name;
    const char* data;
    QRectF bounds;
};

// GoogleTest finds this by its name and prints the case's name; without it a failure would show
// the struct as raw bytes.
void PrintTo(const BoundsCase& c, std::ostream* out)
{
    *out << c.name;
}

class SvgPathBoundsTest : public testing::TestWithParam<BoundsCase> {};

TEST_P(SvgPathBoundsTest, ReadsTheOutline)
{
    const BoundsCase& c = GetParam();
    const SvgPathParser::Result result = SvgPathParser::Parse(c.data);
    ASSERT_TRUE(result.Path.has_value()) << result.Error.toStdString();
    EXPECT_EQ(result.Path->fillRule(), Qt::OddEvenFill);
    // boundingRect follows the curve itself, not its control points. In CubicAndSmooth the control
    // points lie at 10 and -10, but the curve turns at 7.5 and -7.5, hence a top of -7.5 and a
    // height of 15.
    const QRectF bounds = result.Path->boundingRect();
    EXPECT_NEAR(bounds.left(), c.bounds.left(), 1e-6);
    EXPECT_NEAR(bounds.top(), c.bounds.top(), 1e-6);
    EXPECT_NEAR(bounds.width(), c.bounds.width(), 1e-6);
    EXPECT_NEAR(bounds.height(), c.bounds.height(), 1e-6);
}

// In PackedArcFlags the digits 1110 read as flag 1, flag 1 and the number 10, because an arc flag
// is a single digit.
INSTANTIATE_TEST_SUITE_P(Commands, SvgPathBoundsTest,
    testing::Values(
        // A move's further pairs are lines; relative lines follow the current point.
        BoundsCase{"ImplicitLinesAfterMove", "M 1,0 10,10 l -9,10 -1,-1 L 8,10 -0,1 Z", {0, 0, 10, 20}},
        BoundsCase{"NegativeCoordinates", "M -1 0 L -10 -10 l 9 -10 l 1 1 L -8 -10 L -0 -1 Z", {-10, -20, 10, 20}},
        BoundsCase{"HorizontalAndVertical", "M2 3H12V9h-4v2H2Z", {2, 3, 10, 8}},
        BoundsCase{"SignsSeparateNumbers", "M0 0L10-5L-2.5.5z", {-2.5, -5, 12.5, 5.5}},
        BoundsCase{"ExponentNumbers", "M0 0L1e1 5E-1", {0, 0, 10, 0.5}},
        // After a close the next figure starts from the closed figure's start.
        BoundsCase{"RelativeAfterClose", "M10 10l2 0 0 2zl-4 -4 1 0z", {6, 6, 6, 6}},
        BoundsCase{"CubicAndSmooth", "M0 0C0 10 10 10 10 0S20 -10 20 0", {0, -7.5, 20, 15}},
        BoundsCase{"QuadraticAndSmooth", "M0 0Q5 10 10 0T20 0", {0, -5, 20, 10}},
        BoundsCase{"HalfCircleArc", "M0 5A5 5 0 0 1 10 5Z", {0, 0, 10, 5}},
        BoundsCase{"PackedArcFlags", "M0 5a5 5 0 1110 0z", {0, 0, 10, 5}}));

struct ErrorCase {
    const char* name;
    const char* data;
};

class SvgPathErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(SvgPathErrorTest, RefusesTheText)
{
    const SvgPathParser::Result result = SvgPathParser::Parse(GetParam().data);
    EXPECT_FALSE(result.Path.has_value());
    EXPECT_FALSE(result.Error.isEmpty());
}

// A number may follow a move's pair as a further line, but after Z there is no command to take it.
// An arc flag of 2 is refused, since flags are 0 or 1.
INSTANTIATE_TEST_SUITE_P(Malformed, SvgPathErrorTest,
    testing::Values(ErrorCase{"Empty", "  "}, ErrorCase{"NoCommand", "10 10 L 5 5"},
        ErrorCase{"MissingCoordinate", "M 1 2 L 3"}, ErrorCase{"UnknownCommand", "M 1 2 X 3 4"},
        ErrorCase{"NumberAfterClose", "M 0 0 L 1 1 Z 5"}, ErrorCase{"BadArcFlag", "M0 0 A 5 5 0 2 0 10 0"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(SvgPathParserTest, ReportsWhereTheTextWentWrong)
{
    // Counted from 0, the x is character 10; it stands where the second coordinate of the line
    // should be.
    const SvgPathParser::Result result = SvgPathParser::Parse("M 1 2 L 3 x");
    ASSERT_FALSE(result.Path.has_value());
    EXPECT_TRUE(result.Error.contains(QStringLiteral("character 10"))) << result.Error.toStdString();
}

}  // namespace
}  // namespace orbalt
