/*
 * Drives an angle list model through its add and delete commands, then checks the reason it gives
 * for refusing values already stored. Each model works on a vector owned by the test, so edits are
 * checked in that vector. The lock is a callback passed in at construction, and the role picks the
 * range rule the values are held to.
 */
#include "viewmodels/DegreeListModel.h"

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/Mvvm/RelayCommand.h"

// The entry box's Add and the grid's Delete of an angle list, as the list's commands take them.
namespace orbalt::test {
namespace {

// The delete command takes its rows as a QVariant holding a QList<int> of zero-based rows; an
// invalid QVariant or an empty list leaves it disabled.
QVariant HighlightedRows(QList<int> rows) { return QVariant::fromValue(rows); }

TEST(DegreeListModelTest, DeleteTakesEveryHighlightedRowAndNeedsOne)
{
    std::vector<double> values{10, 20, 30, 40};
    DegreeListModel arcs(DegreeListRole::Arcs, values, [] { return false; });

    EXPECT_FALSE(arcs.DeleteItemCmd()->CanExecute(QVariant()));
    EXPECT_FALSE(arcs.DeleteItemCmd()->CanExecute(HighlightedRows({})));
    // The rows come unsorted on purpose. Removing 3, 0, 2 one by one in that order would shift the
    // rest: after 40 and 10 go, row 2 no longer exists. All three must refer to the list as it
    // was, leaving only 20.
    ASSERT_TRUE(arcs.DeleteItemCmd()->CanExecute(HighlightedRows({3, 0, 2})));
    arcs.DeleteItemCmd()->Execute(HighlightedRows({3, 0, 2}));

    EXPECT_EQ(values, std::vector<double>{20});
    EXPECT_EQ(arcs.rowCount(), 1);
}

TEST(DegreeListModelTest, AValueRefusedAsARepeatIsTakenAgainAtTheEndOnceDeleted)
{
    std::vector<double> values;
    DegreeListModel aspects(DegreeListRole::Aspects, values, [] { return false; });
    aspects.AddItemCmd()->Execute(90.0);
    aspects.AddItemCmd()->Execute(45.0);

    EXPECT_FALSE(aspects.AddItemCmd()->CanExecute(90.0));
    aspects.DeleteItemCmd()->Execute(HighlightedRows({0}));
    EXPECT_TRUE(aspects.AddItemCmd()->CanExecute(90.0));
    aspects.AddItemCmd()->Execute(90.0);

    EXPECT_EQ(values, (std::vector<double>{45, 90})) << "appended, not sorted";
}

TEST(DegreeListModelTest, ALockedListTakesNoAddAndNoDelete)
{
    bool locked = true;
    std::vector<double> values{10};
    // The lock is captured by reference, so clearing the flag below reopens the same model.
    DegreeListModel hotspots(DegreeListRole::HotspotDegrees, values, [&locked] { return locked; });

    EXPECT_FALSE(hotspots.AddItemCmd()->CanExecute(20.0));
    EXPECT_FALSE(hotspots.DeleteItemCmd()->CanExecute(HighlightedRows({0})));
    EXPECT_EQ(hotspots.RefusalOf(20.0), "The study is locked.");
    // Called directly, past CanExecute, the edits must still refuse and leave the values alone.
    EXPECT_FALSE(hotspots.Add(20.0));
    EXPECT_FALSE(hotspots.Remove({0}));
    EXPECT_EQ(values, std::vector<double>{10});

    locked = false;
    EXPECT_TRUE(hotspots.AddItemCmd()->CanExecute(20.0));
    EXPECT_TRUE(hotspots.DeleteItemCmd()->CanExecute(HighlightedRows({0})));
}

}  // namespace
}  // namespace orbalt::test

namespace orbalt::test {
namespace {

// Why a list whose stored values include one it refuses keeps Run back: the rule, then the
// value, or nothing when the list takes every value.
struct StoredRefusalCase {
    const char* Name;
    DegreeListRole Role;
    std::vector<double> Values;
    // Empty when every stored value is accepted.
    const char* Refusal;
};

void PrintTo(const StoredRefusalCase& c, std::ostream* out) { *out << c.Name; }

class DegreeListStoredRefusal : public testing::TestWithParam<StoredRefusalCase> {};

TEST_P(DegreeListStoredRefusal, NamesTheFirstValueTheListRefuses)
{
    // A mutable copy, since the test parameter is const and the model works on the caller's
    // vector.
    std::vector<double> values = GetParam().Values;
    const DegreeListModel list(GetParam().Role, values, [] { return false; });
    EXPECT_EQ(list.StoredRefusal().toStdString(), GetParam().Refusal);
    EXPECT_EQ(list.HoldsOnlyValidValues(), std::string(GetParam().Refusal).empty());
}

// With several bad values the first in stored order is named: {370, -10} reports 370. Arcs have no
// upper limit of one turn, so 400 passes. NaN fails every ordered comparison, so a check only for
// below 0 or at least 360 would miss it.
const StoredRefusalCase StoredRefusalCases[] = {
    {"ArcOfZero", DegreeListRole::Arcs, {0, 30}, "An arc is greater than 0, not 0."},
    {"NegativeArcAfterGoodOnes", DegreeListRole::Arcs, {30, 45, -2.5}, "An arc is greater than 0, not -2.5."},
    {"ArcsAllTaken", DegreeListRole::Arcs, {0.5, 400}, ""},
    {"AspectThatIsNoNumber", DegreeListRole::Aspects, {90, std::numeric_limits<double>::quiet_NaN()},
     "A degree is at least 0 and less than 360, not NaN."},
    // A stored degree past one turn is named as a typed one is, not folded into the turn.
    {"HotspotPastOneTurn", DegreeListRole::HotspotDegrees, {370, -10}, "A degree is at least 0 and less than 360, not 370."},
    {"HotspotBelowZero", DegreeListRole::HotspotDegrees, {10, -10}, "A degree is at least 0 and less than 360, not -10."},
    {"EmptyList", DegreeListRole::Arcs, {}, ""},
};

// Names become part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Lists, DegreeListStoredRefusal, testing::ValuesIn(StoredRefusalCases),
                         [](const testing::TestParamInfo<StoredRefusalCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt::test
