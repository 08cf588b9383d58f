#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "base/Errors.h"
#include "services/Collections/ObservableCollection.h"
#include "services/Collections/ObservableDouble.h"
#include "services/Collections/ObservantCollection.h"
#include "services/Collections/PerformantCollection.h"
#include "services/Collections/SelectableItem.h"

namespace orbalt {
namespace {

using Action = ObservableListModel::Action;

std::vector<Action> ActionsOf(const QSignalSpy& spy)
{
    std::vector<Action> actions;
    for (const QList<QVariant>& arguments : spy)
        actions.push_back(arguments.at(0).value<Action>());
    return actions;
}

TEST(ObservableCollectionTest, EachChangeIsAnnouncedToViewsAndViewModels)
{
    ObservableCollection<QString> names;
    QSignalSpy changed(&names, &ObservableListModel::CollectionChanged);
    QSignalSpy inserted(&names, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&names, &QAbstractItemModel::rowsRemoved);
    QSignalSpy dataChanged(&names, &QAbstractItemModel::dataChanged);

    names.Append("Beta");
    names.Insert(0, "Alpha");
    names.ReplaceAt(1, "Gamma");
    names.Move(0, 1);
    names.RemoveAt(0);
    names.Clear();

    EXPECT_EQ(ActionsOf(changed),
              (std::vector<Action>{Action::Add, Action::Add, Action::Replace, Action::Move, Action::Remove, Action::Reset}));
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(dataChanged.count(), 1);
    EXPECT_TRUE(names.empty());
}

TEST(ObservableCollectionTest, ViewsReadTheRowsAsTheListHoldsThem)
{
    ObservableCollection<QString> names;
    names.ResetTo({"Alpha", "Beta", "Gamma"});
    names.Move(2, 0);

    ASSERT_EQ(names.rowCount(), 3);
    EXPECT_EQ(names.data(names.index(0)).toString(), "Gamma");
    EXPECT_EQ(names.data(names.index(1)).toString(), "Alpha");
    EXPECT_FALSE(names.data(names.index(3)).isValid());
    EXPECT_THROW(names.RemoveAt(3), ArgumentOutOfRangeError);
}

TEST(ObservableCollectionTest, AddRangeIsOneResetWhateverItsSize)
{
    PerformantCollection<int> events;
    QSignalSpy changed(&events, &ObservableListModel::CollectionChanged);
    QSignalSpy reset(&events, &QAbstractItemModel::modelReset);
    std::vector<int> thousand(1000);

    events.AddRange({});
    events.AddRange(thousand);

    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(events.size(), 1000);
}

TEST(ObservableCollectionTest, AnObjectRowShowsItsNameAndChangesWithIt)
{
    ObservableCollection<std::shared_ptr<SelectableItem>> bodies;
    auto moon = std::make_shared<SelectableItem>("Moon");
    bodies.Append(moon);
    QSignalSpy dataChanged(&bodies, &QAbstractItemModel::dataChanged);
    QSignalSpy changed(&bodies, &ObservableListModel::CollectionChanged);

    moon->SetIsSelected(true);

    EXPECT_EQ(bodies.data(bodies.index(0)).toString(), "Moon");
    EXPECT_EQ(bodies.data(bodies.index(0), ObservableListModel::ItemRole).value<QObject*>(), moon.get());
    EXPECT_EQ(dataChanged.count(), 1);
    EXPECT_EQ(changed.count(), 0);  // a plain collection does not re-announce item changes
}

TEST(ObservantCollectionTest, AnItemEditIsAResetOfTheListUntilTheItemLeaves)
{
    ObservantCollection<std::shared_ptr<ObservableDouble>> degrees;
    auto ninety = std::make_shared<ObservableDouble>(90.0);
    degrees.Append(ninety);
    degrees.Append(std::make_shared<ObservableDouble>(120.0));
    QSignalSpy changed(&degrees, &ObservableListModel::CollectionChanged);

    ninety->SetValue(60.0);
    ninety->SetValue(60.0);
    ASSERT_EQ(ActionsOf(changed), std::vector<Action>{Action::Reset});

    degrees.Remove(ninety);
    changed.clear();
    ninety->SetValue(30.0);
    EXPECT_EQ(changed.count(), 0);
}

TEST(ObservantCollectionTest, AnItemListedTwiceIsFollowedUntilItsLastEntryGoes)
{
    ObservantCollection<std::shared_ptr<ObservableDouble>> degrees;
    auto value = std::make_shared<ObservableDouble>(90.0);
    degrees.ResetTo({value, value});
    QSignalSpy changed(&degrees, &ObservableListModel::CollectionChanged);

    value->SetValue(1.0);
    EXPECT_EQ(changed.count(), 1);  // one announcement, not one per entry
    degrees.RemoveAt(0);
    changed.clear();
    value->SetValue(2.0);
    EXPECT_EQ(changed.count(), 1);
    degrees.ResetTo({value});
    changed.clear();
    value->SetValue(3.0);
    EXPECT_EQ(changed.count(), 1);
}

}  // namespace
}  // namespace orbalt
