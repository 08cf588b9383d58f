/*
 * Checks how a list of selectable rows is filled from bodies, ticked from a saved selection and
 * read back into a plain body list. The fixture builds and filters the geocentric table and
 * populates the rows before each test, so a test starts with one unticked row per body, in the
 * same order. Tests then tick rows directly or through the manager and compare the results by body
 * number.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "controls/Logic/SelectableBodiesManager.h"
#include "ephemeris/EphemerisBodiesFactory.h"
#include "services/Collections/ObservantCollection.h"

namespace orbalt {
namespace {

std::vector<int> Numbers(const std::vector<Body>& bodies)
{
    std::vector<int> numbers;
    for (const Body& body : bodies)
        numbers.push_back(body.Nbr());
    return numbers;
}

class SelectableBodiesManagerTest : public testing::Test {
protected:
    SelectableBodiesManagerTest()
    {
        auto table = EphemerisBodiesFactory::Build(CoordinateOrigin::Geocentric);
        bodies = EphemerisBodies::FilterBodies(*table, true, false, false, false, false);
        manager.PopulateSelectableBodies(rows, bodies);
    }

    Body ByNumber(int nbr) const
    {
        for (const Body& body : bodies)
            if (body.Nbr() == nbr)
                return body;
        // A number outside the filtered bodies yields a placeholder that still carries it, so
        // ByNumber(999) gives the manager a body that matches no row.
        return Body(nbr, "Unknown", "Unk", BodyType::Undefined, false);
    }

    std::vector<int> Ticked() const
    {
        std::vector<int> numbers;
        for (const auto& row : rows)
            if (row->IsSelected())
                numbers.push_back(row->Body().Nbr());
        return numbers;
    }

    SelectableBodiesManager manager;
    ObservantCollection<std::shared_ptr<SelectableBody>> rows;
    std::vector<Body> bodies;
};

TEST_F(SelectableBodiesManagerTest, PopulatesOneUntickedRowPerBodyInOrder)
{
    ASSERT_EQ(rows.size(), static_cast<int>(bodies.size()));
    ASSERT_GE(rows.size(), 10);
    EXPECT_EQ(rows[0]->Name().toStdString(), bodies[0].Name());
    EXPECT_EQ(rows.data(rows.index(1), Qt::DisplayRole).toString().toStdString(), bodies[1].Name());
    EXPECT_TRUE(Ticked().empty());
    // The spies start after the fixture's own fill, so they count only the refill: one reset, and
    // one insert for each of the two bodies.
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&rows, &QAbstractItemModel::rowsInserted);
    rows[2]->SetIsSelected(true);
    manager.PopulateSelectableBodies(rows, {bodies[3], bodies[4]});
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 2);
    EXPECT_EQ(rows.size(), 2);
    EXPECT_TRUE(Ticked().empty());
    manager.PopulateSelectableBodies(rows, {});
    EXPECT_EQ(rows.size(), 0);
}

TEST_F(SelectableBodiesManagerTest, AssignsSavedBodiesByNumberWithoutUnticking)
{
    rows[0]->SetIsSelected(true);
    // Jupiter (5) and Mars (4) saved, a number no row has, and Mars twice.
    manager.AssignBodySelections({ByNumber(5), ByNumber(4), ByNumber(999), ByNumber(4)}, rows.Items());
    // Row order decides, not saved order: 5 was saved before 4 yet comes after it, and the row
    // ticked beforehand stays ticked.
    EXPECT_EQ(Ticked(), (std::vector<int>{bodies[0].Nbr(), 4, 5}));
}

TEST_F(SelectableBodiesManagerTest, OnlyTheFirstRowOfANumberIsTicked)
{
    // Puts a second row for number 4 at the end, so that two rows match the saved body.
    rows.Append(std::make_shared<SelectableBody>(ByNumber(4)));
    manager.AssignBodySelections({ByNumber(4)}, rows.Items());
    EXPECT_FALSE(rows[rows.size() - 1]->IsSelected());
    EXPECT_EQ(Ticked(), (std::vector<int>{4}));
}

TEST_F(SelectableBodiesManagerTest, WritesTickedBodiesInListOrder)
{
    // The stale body 9 shows that the target is replaced, not appended to, even when no row is
    // ticked.
    std::vector<Body> target = {ByNumber(9)};
    manager.UpdateSelectedBodies(rows.Items(), target);
    EXPECT_TRUE(target.empty());
    // Ticked as 5 then 1, but read back as 1 then 5.
    rows[5]->SetIsSelected(true);
    rows[1]->SetIsSelected(true);
    manager.UpdateSelectedBodies(rows.Items(), target);
    EXPECT_EQ(Numbers(target), (std::vector<int>{bodies[1].Nbr(), bodies[5].Nbr()}));
    for (const auto& row : rows)
        row->SetIsSelected(true);
    manager.UpdateSelectedBodies(rows.Items(), target);
    EXPECT_EQ(Numbers(target), Numbers(bodies));
}

}  // namespace
}  // namespace orbalt
