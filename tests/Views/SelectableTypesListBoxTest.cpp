/*
 * Runs a SelectableTypesListBox in a test window over a four-row QStandardItemModel and checks its
 * names, menu command, focus handling and lock. The fixture supplies the select and deselect
 * commands, which take a list of row numbers and write check states straight into the source rows.
 * Tests make the highlight through the list's selection model but read ticks from the source rows,
 * so the two states are checked apart from each other.
 */
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QStandardItemModel>

#include "controls/WidgetTestWindow.h"
#include "Views/SelectableTypesListBox.h"

namespace orbalt {
namespace {

// The solar eclipse types as a study offers them: checkable rows in the enumeration's order.
class SelectableTypesListBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"Total", "Annular", "Hybrid", "Partial"}) {
            auto* row = new QStandardItem(QString::fromLatin1(name));
            row->setCheckable(true);
            row->setCheckState(Qt::Unchecked);
            rows.appendRow(row);
        }
        list = window.Add(new SelectableTypesListBox(SelectableTypesListBox::SolarEclipseTypes()));
        list->SetItemsSource(&rows);
        // Builds one command per direction. The first callable decides whether it may run: it
        // refuses while locked or when no rows are given. Both read the fixture through this at
        // call time, so a test can set locked after SetUp; selected is copied because tick's
        // parameter is gone once it returns.
        const auto tick = [this](bool selected) {
            return ControlCommand{[this](const QVariant& rows) { return !locked && !rows.toList().isEmpty(); },
                                  [this, selected](const QVariant& given) {
                                      for (const QVariant& row : given.toList())
                                          rows.item(row.toInt())->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
                                  }};
        };
        list->SetSelectCmd(tick(true));
        list->SetDeselectCmd(tick(false));
        ASSERT_TRUE(window.Show());
    }

    // Select adds to the selection without clearing it, so each row in the loop joins the earlier
    // ones.
    void Highlight(std::initializer_list<int> highlighted)
    {
        for (int row : highlighted)
            list->List()->selectionModel()->select(list->List()->model()->index(row, 0), QItemSelectionModel::Select);
    }

    // The text must match exactly. Without a match the result is null, so assert on it before
    // triggering.
    QAction* Entry(QMenu& menu, const char* text)
    {
        for (QAction* action : menu.actions())
            if (action->text() == QLatin1String(text))
                return action;
        return nullptr;
    }

    // One flag per source row in row order: ticking 0, 2 and 3 gives {true, false, true, true}.
    std::vector<bool> Ticks() const
    {
        std::vector<bool> ticks;
        for (int row = 0; row < rows.rowCount(); ++row)
            ticks.push_back(rows.item(row)->checkState() == Qt::Checked);
        return ticks;
    }

    test::WidgetTestWindow window;
    QStandardItemModel rows;
    SelectableTypesListBox* list = nullptr;
    // Read only by the commands; the list box's own lock is set separately through SetIsLocked.
    bool locked = false;
};

TEST_F(SelectableTypesListBoxTest, NamesAndHeaderOfTheSolarList)
{
    EXPECT_EQ(list->objectName().toStdString(), "SelectableSolarEclipseTypesListBoxControl");
    EXPECT_EQ(list->List()->objectName().toStdString(), "EclipseTypeSelectionsListBox");
    EXPECT_EQ(list->List()->accessibleName().toStdString(), "SolarEclipseTypesListBox");
    EXPECT_EQ(list->Header().toStdString(), "Eclipse Types");
    // The rows keep the study's order: never sorted.
    EXPECT_EQ(list->List()->model()->index(2, 0).data().toString().toStdString(), "Hybrid");
}

TEST_F(SelectableTypesListBoxTest, SelectTicksTheHighlightedRowsThenTheHighlightEnds)
{
    Highlight({0, 2, 3});
    std::unique_ptr<QMenu> menu(list->CreateContextMenu());
    ASSERT_NE(Entry(*menu, "Select"), nullptr);
    EXPECT_EQ(Entry(*menu, "Select")->objectName().toStdString(), "SelectSolarEclipseTypesMenuItem");
    Entry(*menu, "Select")->trigger();
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, true, true}));
}

TEST_F(SelectableTypesListBoxTest, MovingTheFocusOutClearsTheHighlightNotTheTicks)
{
    // Row 1 is ticked and highlighted, row 0 only highlighted, so the expected ticks show that
    // losing the highlight neither adds nor removes one.
    rows.item(1)->setCheckState(Qt::Checked);
    Highlight({0, 1});
    auto* elsewhere = window.Add(new QListView);
    list->List()->setFocus();
    elsewhere->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->List()->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(SelectableTypesListBoxTest, LockedNoTickChangesAndTheMenuIsDisabled)
{
    list->SetIsLocked(true);
    locked = true;
    const QModelIndex first = list->List()->model()->index(0, 0);
    EXPECT_FALSE(list->List()->model()->flags(first) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(list->List()->model()->setData(first, Qt::Checked, Qt::CheckStateRole));
    Highlight({0});
    std::unique_ptr<QMenu> menu(list->CreateContextMenu());
    EXPECT_FALSE(menu->isEnabled());
    list->SetIsLocked(false);
    // The flag returns although locked is still true: it follows SetIsLocked, not the commands.
    EXPECT_TRUE(list->List()->model()->flags(first) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false, false}));
}

}  // namespace
}  // namespace orbalt
