#include <gtest/gtest.h>

#include <QSignalSpy>

#include "controls/Logic/SelectableBodiesManager.h"
#include "controls/Logic/SelectableBody.h"
#include "controls/Logic/SelectableBodyList.h"
#include "ephemeris/EphemerisBodiesFactory.h"

namespace orbalt {
namespace {

std::vector<int> Numbers(const std::vector<Body>& bodies)
{
    std::vector<int> numbers;
    for (const Body& body : bodies)
        numbers.push_back(body.Nbr());
    return numbers;
}

std::vector<int> Ticked(const SelectableBodyList& list)
{
    std::vector<int> numbers;
    for (SelectableBody* row : list.Rows())
        if (row->IsSelected())
            numbers.push_back(row->Body().Nbr());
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
        return Body(nbr, "Unknown", "Unk", BodyType::Undefined, false);
    }

    SelectableBodiesManager manager;
    SelectableBodyList rows;
    std::vector<Body> bodies;
};

TEST_F(SelectableBodiesManagerTest, PopulatesOneUntickedRowPerBodyInOrder)
{
    ASSERT_EQ(rows.Count(), static_cast<int>(bodies.size()));
    ASSERT_GE(rows.Count(), 10);
    EXPECT_EQ(rows.At(0)->Name().toStdString(), bodies[0].Name());
    EXPECT_EQ(rows.data(rows.index(1), Qt::DisplayRole).toString().toStdString(), bodies[1].Name());
    EXPECT_TRUE(Ticked(rows).empty());
    rows.At(2)->SetIsSelected(true);
    manager.PopulateSelectableBodies(rows, {});
    EXPECT_EQ(rows.Count(), 0);
}

TEST_F(SelectableBodiesManagerTest, AssignsSavedBodiesByNumberWithoutUnticking)
{
    rows.At(0)->SetIsSelected(true);
    // Mars (4) and Jupiter (5) saved, plus a number no row has; Mars twice.
    manager.AssignBodySelections({ByNumber(5), ByNumber(4), ByNumber(999), ByNumber(4)}, rows.Rows());
    EXPECT_EQ(Ticked(rows), (std::vector<int>{bodies[0].Nbr(), 4, 5}));
}

TEST_F(SelectableBodiesManagerTest, OnlyTheFirstRowOfANumberIsTicked)
{
    rows.Add(ByNumber(4));
    manager.AssignBodySelections({ByNumber(4)}, rows.Rows());
    EXPECT_FALSE(rows.At(rows.Count() - 1)->IsSelected());
    EXPECT_EQ(Ticked(rows), (std::vector<int>{4}));
}

TEST_F(SelectableBodiesManagerTest, WritesTickedBodiesInListOrder)
{
    std::vector<Body> target = {ByNumber(9)};
    manager.UpdateSelectedBodies(rows.Rows(), target);
    EXPECT_TRUE(target.empty());
    rows.At(5)->SetIsSelected(true);
    rows.At(1)->SetIsSelected(true);
    manager.UpdateSelectedBodies(rows.Rows(), target);
    EXPECT_EQ(Numbers(target), (std::vector<int>{bodies[1].Nbr(), bodies[5].Nbr()}));
    for (SelectableBody* row : rows.Rows())
        row->SetIsSelected(true);
    manager.UpdateSelectedBodies(rows.Rows(), target);
    EXPECT_EQ(Numbers(target), Numbers(bodies));
}

TEST_F(SelectableBodiesManagerTest, ATickIsOneRowChangeAndOnlyWhenItChanges)
{
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy selections(&rows, &SelectableBodyList::SelectionsChanged);
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    rows.setData(rows.index(3), Qt::Checked, Qt::CheckStateRole);
    rows.At(3)->SetIsSelected(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(selections.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 3);
    EXPECT_EQ(rows.data(rows.index(3), Qt::CheckStateRole).toInt(), Qt::Checked);
}

}  // namespace
}  // namespace orbalt
