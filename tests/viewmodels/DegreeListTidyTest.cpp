#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "viewmodels/DegreeListModel.h"

// What a run does to an angle list first: a value met again dropped, the first kept, and no
// value folded into another (a stored 400 stays 400 and keeps the run back); a list already
// so is left alone, unannounced.
namespace orbalt::test {
namespace {

struct TidyCase {
    const char* Name;
    DegreeListRole Role;
    std::vector<double> Stored;
    std::vector<double> Tidied;
};

const TidyCase TidyCases[] = {
    {"AspectsOutsideTheTurnStayAsStored", DegreeListRole::Aspects, {400.0, -30.0, 720.0}, {400.0, -30.0, 720.0}},
    {"AspectsMeetingAgainDropped", DegreeListRole::Aspects, {40.0, 400.0, -320.0, 90.0, 40.0}, {40.0, 400.0, -320.0, 90.0}},
    {"HotspotsFullTurnIsNoZero", DegreeListRole::HotspotDegrees, {360.0, 0.0, -0.0}, {360.0, 0.0}},
    {"ArcsKeepTheirSize", DegreeListRole::Arcs, {30.0, 400.0, 30.0, 760.0}, {30.0, 400.0, 760.0}},
    {"AlreadyTidy", DegreeListRole::Aspects, {0.0, 90.0, 180.0}, {0.0, 90.0, 180.0}},
    {"Empty", DegreeListRole::Aspects, {}, {}},
};

void PrintTo(const TidyCase& c, std::ostream* out) { *out << c.Name; }

class DegreeListTidyTest : public testing::TestWithParam<TidyCase> {};

TEST_P(DegreeListTidyTest, KeepsEachValueOnceInItsFirstPlaceAndFoldsNone)
{
    const TidyCase& c = GetParam();
    std::vector<double> values = c.Stored;
    DegreeListModel list(c.Role, values, [] { return false; });
    QSignalSpy changed(&list, &DegreeListModel::ValuesChanged);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    const bool changes = c.Stored != c.Tidied;
    EXPECT_EQ(list.Tidy(), changes);
    EXPECT_EQ(values, c.Tidied);
    EXPECT_EQ(list.rowCount(), static_cast<int>(c.Tidied.size()));
    EXPECT_EQ(changed.count(), changes ? 1 : 0);
    EXPECT_EQ(reset.count(), changes ? 1 : 0);
    EXPECT_FALSE(list.Tidy()) << "a tidy list stays as it is";
}

INSTANTIATE_TEST_SUITE_P(Lists, DegreeListTidyTest, testing::ValuesIn(TidyCases),
                         [](const testing::TestParamInfo<TidyCase>& info) { return std::string(info.param.Name); });

// A value that is no number stays (it keeps Run disabled until the user removes it); the numbers
// around it are tidied.
TEST(DegreeListTidyNotANumberTest, KeepsAValueThatIsNoNumberAndTidiesTheRest)
{
    std::vector<double> values{std::nan(""), 370.0, 10.0, 370.0};
    DegreeListModel list(DegreeListRole::Aspects, values, [] { return false; });
    EXPECT_TRUE(list.Tidy());
    ASSERT_EQ(values.size(), 3u);
    EXPECT_TRUE(std::isnan(values[0]));
    EXPECT_EQ(values[1], 370.0);
    EXPECT_EQ(values[2], 10.0);
    EXPECT_FALSE(list.HoldsOnlyValidValues());
}

}  // namespace
}  // namespace orbalt::test
