/*
 * Drives a SelectableBodiesListBox in a real window, with a checkable item model behind it and a
 * line edit beside it to take the focus away. Highlighting and ticking are separate states here:
 * the highlight lives in the view's selection model, the tick in the source rows. The tests
 * highlight rows, trigger a menu entry or press a key, and then read the ticks back from the
 * source model, so a change has to pass through the control and its commands to count.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStandardItemModel>
#include <QTest>

#include "controls/SelectableBodiesListBox.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

// Compares the whole text exactly and looks only at the menu's own actions, not inside submenus.
// The result is null when no entry matches.
QAction* Find(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Body rows as a list model shows them: the name and a tick the user can change.
class BodyRows : public QStandardItemModel {
public:
    BodyRows()
    {
        for (const char* name : {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter"}) {
            auto* row = new QStandardItem(QString::fromLatin1(name));
            row->setCheckable(true);
            row->setCheckState(Qt::Unchecked);
            appendRow(row);
        }
    }

    bool IsTicked(int row) const { return item(row)->checkState() == Qt::Checked; }
    void SetTicked(int row, bool on) { item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked); }
};

// SetUp wires the control as a host would, with source, header and both commands in place before
// the window is shown. A window that fails to show ends the test there.
class SelectableBodiesListBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        list = window.Add(new SelectableBodiesListBox);
        other = window.Add(new QLineEdit);
        list->SetItemsSource(&rows);
        list->SetHeader(QStringLiteral("Bodies"));
        // Builds a command from a condition and an action that both read the parameter as a list
        // of row numbers. An empty list makes the condition false; a list of 1 and 3 sets the
        // ticks of rows 1 and 3. The flag is captured by value because the command outlives this
        // call.
        auto tick = [this](bool on) {
            return ControlCommand{[](const QVariant& p) { return !p.toList().isEmpty(); },
                                  [this, on](const QVariant& p) {
                                      for (const QVariant& row : p.toList())
                                          rows.SetTicked(row.toInt(), on);
                                  }};
        };
        list->SetSelectBodiesCmd(tick(true));
        list->SetDeselectBodiesCmd(tick(false));
        ASSERT_TRUE(window.Show());
    }

    // Adds to the selection without clearing it or moving the current row, so several calls
    // accumulate.
    void Highlight(std::initializer_list<int> highlighted)
    {
        for (int row : highlighted)
            list->List()->selectionModel()->select(list->List()->model()->index(row, 0), QItemSelectionModel::Select);
    }

    test::WidgetTestWindow window;
    BodyRows rows;
    SelectableBodiesListBox* list = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(SelectableBodiesListBoxTest, SelectTicksExactlyTheHighlightedRows)
{
    Highlight({1, 3});
    std::unique_ptr<QMenu> menu(list->CreateContextMenu());
    QAction* select = Find(menu.get(), QStringLiteral("Select"));
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(select->isEnabled());
    select->trigger();
    EXPECT_TRUE(rows.IsTicked(1));
    EXPECT_TRUE(rows.IsTicked(3));
    EXPECT_FALSE(rows.IsTicked(0));
    EXPECT_FALSE(rows.IsTicked(2));
}

TEST_F(SelectableBodiesListBoxTest, NothingHighlightedLeavesSelectDisabled)
{
    std::unique_ptr<QMenu> menu(list->CreateContextMenu());
    EXPECT_FALSE(Find(menu.get(), QStringLiteral("Select"))->isEnabled());
    EXPECT_FALSE(Find(menu.get(), QStringLiteral("Deselect"))->isEnabled());
    // The presets entries are there without presets.
    EXPECT_NE(Find(menu.get(), QStringLiteral("New Preset")), nullptr);
    EXPECT_NE(Find(menu.get(), QStringLiteral("Clear Default")), nullptr);
}

TEST_F(SelectableBodiesListBoxTest, SpaceTicksTheCurrentRowAndFocusLeavingClearsTheHighlight)
{
    list->List()->setFocus();
    list->List()->setCurrentIndex(list->List()->model()->index(2, 0));
    QTest::keyClick(list->List(), Qt::Key_Space);
    EXPECT_TRUE(rows.IsTicked(2));
    // This highlight is made just before the focus moves, so an empty result can't come from there
    // having been nothing to clear.
    Highlight({4});
    other->setFocus();
    EXPECT_TRUE(list->HighlightedRows().isEmpty());
}

TEST_F(SelectableBodiesListBoxTest, LockedRowsCannotBeTicked)
{
    list->SetIsLocked(true);
    const QModelIndex row = list->List()->model()->index(0, 0);
    // Both ways in are tried: a view consults the flags before it offers a tick, but code can call
    // setData directly without looking at them.
    EXPECT_FALSE(list->List()->model()->flags(row).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_FALSE(list->List()->model()->setData(row, Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(rows.IsTicked(0));
    std::unique_ptr<QMenu> menu(list->CreateContextMenu());
    EXPECT_FALSE(menu->isEnabled());
}

TEST_F(SelectableBodiesListBoxTest, HeaderShowsTheCheckMarkInAnInstalledFont)
{
    auto labels = list->findChildren<QLabel*>();
    ASSERT_GE(labels.size(), 2);
    // Relies on the check mark's label being the first one found and the title coming after it.
    EXPECT_EQ(labels[0]->text(), QStringLiteral("\u2714"));
    EXPECT_TRUE(QFontMetrics(labels[0]->font()).inFont(QChar(0x2714)));
    EXPECT_EQ(list->Header().toStdString(), "Bodies");
}

}  // namespace
}  // namespace orbalt

