/*
 * Covers the two kinds of announcement ObservableCollection makes for a change: the row signals of
 * Qt's item models, which views follow, and CollectionChanged with its action, which view models
 * follow. The later tests put objects in the list and edit them directly, to show that an edit
 * reaches the views as dataChanged for the item's row for as long as the item is listed.
 * QSignalSpy counts the signals, and is cleared between steps where only the next edit matters.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "base/Errors.h"
#include "services/Collections/ObservableCollection.h"
#include "services/Presets/AspectsPreset.h"
#include "services/ShownText.h"

namespace orbalt {
namespace {

using Action = ObservableListModel::Action;

// Reads the action from the first argument of each recorded CollectionChanged, in the order of
// emission.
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

    // The list goes through [Beta], [Alpha, Beta], [Alpha, Gamma], [Gamma, Alpha], [Alpha] and [].
    // Clear is announced as a reset, so rowsRemoved counts only RemoveAt.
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
    // Takes the last entry to the front: Gamma, Alpha, Beta.
    names.Move(2, 0);

    ASSERT_EQ(names.rowCount(), 3);
    EXPECT_EQ(names.data(names.index(0)).toString(), "Gamma");
    EXPECT_EQ(names.data(names.index(1)).toString(), "Alpha");
    // Row 3 is one past the end: reading it gives an invalid variant, while removing it throws.
    EXPECT_FALSE(names.data(names.index(3)).isValid());
    EXPECT_THROW(names.RemoveAt(3), ArgumentOutOfRangeError);
}

TEST(ObservableCollectionTest, AddRangeIsOneResetWhateverItsSize)
{
    ObservableCollection<int> events;
    QSignalSpy changed(&events, &ObservableListModel::CollectionChanged);
    QSignalSpy reset(&events, &QAbstractItemModel::modelReset);
    std::vector<int> thousand(1000);

    // An empty range is announced as well, which is why two resets are expected for the two calls.
    events.AddRange({});
    events.AddRange(thousand);

    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(events.size(), 1000);
}

TEST(ObservableCollectionTest, AnObjectRowShowsItsNameAndChangesWithIt)
{
    ObservableCollection<std::shared_ptr<AspectsPreset>> presets;
    auto majors = std::make_shared<AspectsPreset>("Majors", std::vector<double>{0, 90});
    presets.Append(majors);
    QSignalSpy dataChanged(&presets, &QAbstractItemModel::dataChanged);
    QSignalSpy changed(&presets, &ObservableListModel::CollectionChanged);

    majors->SetName("Major aspects");

    EXPECT_EQ(presets.data(presets.index(0)).toString(), "Major aspects");
    // ItemRole hands out the object itself, where the default role gives its name as text.
    EXPECT_EQ(presets.data(presets.index(0), ObservableListModel::ItemRole).value<QObject*>(), majors.get());
    EXPECT_EQ(dataChanged.count(), 1);
    EXPECT_EQ(changed.count(), 0);  // an item's change is its row's, not the list's
}

TEST(ObservableCollectionTest, AnItemEditShowsInItsRowUntilTheItemLeaves)
{
    ObservableCollection<std::shared_ptr<AspectsPreset>> presets;
    auto majors = std::make_shared<AspectsPreset>("Majors", std::vector<double>{0, 90});
    presets.Append(std::make_shared<AspectsPreset>("Minors", std::vector<double>{30}));
    presets.Append(majors);
    QSignalSpy dataChanged(&presets, &QAbstractItemModel::dataChanged);

    majors->SetIsDefault(true);
    // Setting the value it already has must stay silent, so the count remains 1.
    majors->SetIsDefault(true);
    ASSERT_EQ(dataChanged.count(), 1);
    // Minors was appended first and holds row 0, so the edit of Majors must point at row 1.
    EXPECT_EQ(dataChanged.at(0).at(0).value<QModelIndex>().row(), 1);

    presets.Remove(majors);
    // Drops what was recorded up to here, the removal's signals included. The local pointer keeps
    // the preset alive, so the edit that follows is made on a living object that is no longer
    // listed.
    dataChanged.clear();
    majors->SetIsDefault(false);
    EXPECT_EQ(dataChanged.count(), 0);
}

TEST(ObservableCollectionTest, AnItemListedTwiceIsFollowedUntilItsLastEntryGoes)
{
    ObservableCollection<std::shared_ptr<AspectsPreset>> presets;
    auto preset = std::make_shared<AspectsPreset>("Majors", std::vector<double>{0, 90});
    presets.ResetTo({preset, preset});
    QSignalSpy dataChanged(&presets, &QAbstractItemModel::dataChanged);

    preset->SetName("One");
    EXPECT_EQ(dataChanged.count(), 1);  // one announcement, not one per entry
    // One of the two entries is left, so the item must still be followed.
    presets.RemoveAt(0);
    dataChanged.clear();
    preset->SetName("Two");
    EXPECT_EQ(dataChanged.count(), 1);
    // Replaces the list with the very item it holds. Following must neither stop nor double, so
    // the next rename gives exactly one dataChanged.
    presets.ResetTo({preset});
    dataChanged.clear();
    preset->SetName("Three");
    EXPECT_EQ(dataChanged.count(), 1);
    presets.Clear();
    dataChanged.clear();
    preset->SetName("Four");
    EXPECT_EQ(dataChanged.count(), 0);
}

// A view lays out every name it lists (a drop-down measures them all): a stored name of
// megabytes is listed cut, whether the item is a text or an object, and kept whole.
TEST(ObservableCollectionTest, AHugeNameIsListedCutAndKeptWhole)
{
    // 20 << 20 is 20,971,520 characters, about 40 MB as UTF-16.
    const QString huge(20 << 20, u'n');
    ObservableCollection<QString> names;
    names.Append(huge);
    // Compared, not printed: a failure would print megabytes.
    EXPECT_TRUE(names.data(names.index(0), Qt::DisplayRole).toString() == ShownText::Bounded(huge));
    EXPECT_EQ(names.at(0).size(), huge.size());

    ObservableCollection<std::shared_ptr<AspectsPreset>> presets;
    auto preset = std::make_shared<AspectsPreset>(huge, std::vector<double>{0, 90});
    presets.Append(preset);
    EXPECT_TRUE(presets.data(presets.index(0), Qt::DisplayRole).toString() == ShownText::Bounded(huge));
    // The property gives the stored name, which keeps its full length; only the row's text is cut.
    EXPECT_EQ(preset->property("Name").toString().size(), huge.size());
}

}  // namespace
}  // namespace orbalt
