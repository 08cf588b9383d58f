/*
 * Drives the command managers behind editable number lists and tickable item lists, without any
 * user interface. CanExecute answers whether a command is allowed, from the value, the highlighted
 * rows and, for some managers, a lock function; Execute then changes the items. Highlighted rows
 * travel as a QVariant holding a list of object pointers, built by CommandParameter::FromObjects.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "services/Collections/SelectableItem.h"
#include "services/CommandManagers/ArcsCommandManager.h"
#include "services/CommandManagers/SelectableBodiesCommandManager.h"
#include "services/CommandManagers/SelectableItemsCommandManager.h"
#include "services/CommandManagers/SelectableStudiesCommandManager.h"
#include "services/CommandManagers/ZodiacDegreesCommandManager.h"
#include "services/Mvvm/CommandParameter.h"

namespace orbalt {
namespace {

struct AddCase {
    const char* Name;
    // True tests the value against ArcsCommandManager, false against ZodiacDegreesCommandManager.
    bool Arcs;
    double Value;
    bool Accepted;
};

void PrintTo(const AddCase& value, std::ostream* out) { *out << value.Name; }

class AddItemTest : public testing::TestWithParam<AddCase> {};

TEST_P(AddItemTest, TheRangeOfTheListDecides)
{
    NumericItems items;
    // The function passed in reports the lock; here it says unlocked, so the value alone decides.
    ArcsCommandManager arcs([] { return false; }, items);
    ZodiacDegreesCommandManager degrees([] { return false; }, items);
    // The two managers are different types; casting one to the common base lets the conditional
    // yield a base reference to either.
    NumericItemsCommandManager& manager = GetParam().Arcs ? static_cast<NumericItemsCommandManager&>(arcs) : degrees;

    EXPECT_EQ(manager.CanExecuteAddItemCmd(GetParam().Value), GetParam().Accepted);
}

// An arc must be finite and above 0, and may exceed a circle, as 400 does. A degree must lie from
// 0 up to but not including 360, so 0 and 359.99 pass while 360 fails.
INSTANTIATE_TEST_SUITE_P(
    Values, AddItemTest,
    testing::Values(AddCase{"ArcZero", true, 0.0, false}, AddCase{"ArcNegative", true, -5.0, false},
                    AddCase{"ArcBeyondACircle", true, 400.0, true},
                    AddCase{"ArcInfinite", true, std::numeric_limits<double>::infinity(), false},
                    AddCase{"DegreeFullCircle", false, 360.0, false}, AddCase{"DegreeNegative", false, -1.0, false},
                    AddCase{"DegreeZero", false, 0.0, true}, AddCase{"DegreeJustBelowCircle", false, 359.99, true},
                    AddCase{"DegreeNaN", false, std::numeric_limits<double>::quiet_NaN(), false}),
    [](const testing::TestParamInfo<AddCase>& info) { return std::string(info.param.Name); });

TEST(NumericItemsCommandManagerTest, ADuplicateIsRefusedUntilItIsDeleted)
{
    NumericItems items;
    ZodiacDegreesCommandManager aspects([] { return false; }, items);
    aspects.ExecuteAddItemCmd(90);
    aspects.ExecuteAddItemCmd(45);

    EXPECT_FALSE(aspects.CanExecuteAddItemCmd(90));
    // items[0] is the 90 added first. Once it is gone the list is [45], and adding 90 again gives
    // [45, 90].
    aspects.ExecuteDeleteItemCmd(CommandParameter::FromObjects(QList<ObservableDouble*>{items[0].get()}));
    EXPECT_TRUE(aspects.CanExecuteAddItemCmd(90));
    aspects.ExecuteAddItemCmd(90);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1]->Value(), 90);  // appended, not sorted
}

TEST(NumericItemsCommandManagerTest, DeleteRemovesEveryHighlightedRow)
{
    NumericItems items;
    ArcsCommandManager arcs([] { return false; }, items);
    for (double arc : {10.0, 20.0, 30.0, 40.0})
        arcs.ExecuteAddItemCmd(arc);
    // Rows 0, 2 and 3 are passed as objects, not as row numbers, so the command can identify them
    // however the rows shift during deletion. Only 20 remains.
    QVariant highlighted = CommandParameter::FromObjects(QList<ObservableDouble*>{items[0].get(), items[2].get(), items[3].get()});

    EXPECT_TRUE(arcs.CanExecuteDeleteItemCmd(highlighted));
    arcs.ExecuteDeleteItemCmd(highlighted);

    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->Value(), 20);
    // No parameter at all and an empty selection both leave nothing to delete.
    EXPECT_FALSE(arcs.CanExecuteDeleteItemCmd(QVariant()));
    EXPECT_FALSE(arcs.CanExecuteDeleteItemCmd(CommandParameter::FromObjects(QList<ObservableDouble*>{})));
}

TEST(SelectableItemsCommandManagerTest, DeselectingUntickedEntriesRaisesNothing)
{
    SelectableItem total("Total");
    SelectableItem partial("Partial");
    SelectableItemsCommandManager eclipseTypes([] { return false; });
    // Watches only the first entry, so selecting both entries later counts as one change here.
    QSignalSpy changed(&total, &SelectableItem::IsSelectedChanged);
    QVariant both = CommandParameter::FromObjects(QList<SelectableItem*>{&total, &partial});

    eclipseTypes.ExecuteDeselectItemsCmd(both);
    EXPECT_EQ(changed.count(), 0);
    eclipseTypes.ExecuteSelectItemsCmd(both);
    EXPECT_TRUE(total.IsSelected());
    EXPECT_TRUE(partial.IsSelected());
    EXPECT_EQ(changed.count(), 1);
}

TEST(SelectableItemsCommandManagerTest, OnlyTheStudyListsLookAtTheLock)
{
    bool locked = true;
    NumericItems items;
    ZodiacDegreesCommandManager degrees([&] { return locked; }, items);
    // Execute adds the item although the list is locked; the lock is consulted by CanExecute. The
    // delete check below needs this item as its highlighted row.
    degrees.ExecuteAddItemCmd(10);
    SelectableItem entry("Full Moon");
    QVariant highlighted = CommandParameter::FromObjects(QList<SelectableItem*>{&entry});
    SelectableItemsCommandManager phases([&] { return locked; });
    // These two managers are built without a lock function, so the lock cannot affect them.
    SelectableBodiesCommandManager bodies;
    SelectableStudiesCommandManager studies;

    EXPECT_FALSE(degrees.CanExecuteAddItemCmd(20));
    EXPECT_FALSE(degrees.CanExecuteDeleteItemCmd(CommandParameter::FromObjects(QList<ObservableDouble*>{items[0].get()})));
    EXPECT_FALSE(phases.CanExecuteSelectItemsCmd(highlighted));
    EXPECT_FALSE(phases.CanExecuteDeselectItemsCmd(highlighted));
    EXPECT_TRUE(bodies.CanExecuteSelectBodiesCmd(highlighted));
    EXPECT_TRUE(studies.CanExecuteDeselectStudiesCmd(highlighted));
    // Even without a lock, a command needs a highlighted entry.
    EXPECT_FALSE(bodies.CanExecuteSelectBodiesCmd(QVariant()));
}

}  // namespace
}  // namespace orbalt
