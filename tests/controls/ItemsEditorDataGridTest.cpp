#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "controls/ItemsEditorDataGrid.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

// Rows of a name, a latitude (refuses anything that is no number from -90 to 90) and a note.
class PlacesModel : public QStandardItemModel {
public:
    PlacesModel() : QStandardItemModel(0, 3)
    {
        setHorizontalHeaderLabels({"Name", "Latitude", "Note"});
        AddRow();
        AddRow();
    }

    void AddRow() { appendRow({new QStandardItem("Place"), new QStandardItem("0"), new QStandardItem("")}); }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (index.column() == 1 && role == Qt::EditRole) {
            bool ok = false;
            const double latitude = value.toString().toDouble(&ok);
            if (!ok || latitude < -90 || latitude > 90)
                return false;
        }
        return QStandardItemModel::setData(index, value, role);
    }
};

class ItemsEditorDataGridTest : public testing::Test {
protected:
    void SetUp() override
    {
        grid = window.Add(new ItemsEditorDataGrid);
        grid->setModel(&model);
        grid->SetAddItemCmd({{}, [this](const QVariant&) {
                                 model.AddRow();
                                 grid->OnItemAdded();
                             }});
        grid->SetDeleteItemCmd({[](const QVariant& p) { return !p.toList().isEmpty(); },
                                [this](const QVariant& p) { deleted = p.toList(); }});
        ASSERT_TRUE(window.Show());
        grid->setFocus();
    }

    QLineEdit* Editor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

    void EditCell(int row, int column)
    {
        grid->setCurrentIndex(model.index(row, column));
        grid->edit(model.index(row, column));
        test::RunPosted();
    }

    test::WidgetTestWindow window;
    PlacesModel model;
    ItemsEditorDataGrid* grid = nullptr;
    QVariantList deleted;
};

TEST_F(ItemsEditorDataGridTest, TabCommitsAndEditsTheNextColumnThenWrapsToTheNextRow)
{
    EditCell(0, 0);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->selectedText().toStdString(), "Place");
    QTest::keyClicks(Editor(), QStringLiteral("Paris"));
    QTest::keyClick(Editor(), Qt::Key_Tab);
    test::RunPosted();
    EXPECT_EQ(model.item(0, 0)->text().toStdString(), "Paris");
    EXPECT_EQ(grid->currentIndex(), model.index(0, 1));
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClick(Editor(), Qt::Key_Tab);
    test::RunPosted();
    QTest::keyClick(Editor(), Qt::Key_Tab);
    test::RunPosted();
    EXPECT_EQ(grid->currentIndex(), model.index(1, 0));
}

TEST_F(ItemsEditorDataGridTest, ARefusedValueStaysInItsCellAndSaysWhy)
{
    QSignalSpy refused(grid, &ItemsEditorDataGrid::CommitRefused);
    EditCell(0, 1);
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClicks(Editor(), QStringLiteral("95"));
    QTest::keyClick(Editor(), Qt::Key_Tab);
    test::RunPosted();
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toString().toStdString(), "\"95\" is not a valid Latitude.");
    EXPECT_EQ(grid->currentIndex(), model.index(0, 1));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text().toStdString(), "95");
    EXPECT_EQ(model.item(0, 1)->text().toStdString(), "0");
    Editor()->setText(QStringLiteral("45.5"));
    QTest::keyClick(Editor(), Qt::Key_Tab);
    test::RunPosted();
    EXPECT_EQ(model.item(0, 1)->text().toStdString(), "45.5");
    EXPECT_EQ(grid->currentIndex(), model.index(0, 2));
}

TEST_F(ItemsEditorDataGridTest, TabInTheLastCellAddsARowInEdit)
{
    EditCell(1, 2);
    QTest::keyClick(Editor(), Qt::Key_Tab);
    test::RunPosted();
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(grid->currentIndex(), model.index(2, 0));
    EXPECT_TRUE(grid->IsEditing());
}

TEST_F(ItemsEditorDataGridTest, ShiftTabWrapsBackButNotFromTheFirstRow)
{
    EditCell(1, 0);
    QTest::keyClick(Editor(), Qt::Key_Backtab);
    test::RunPosted();
    EXPECT_EQ(grid->currentIndex(), model.index(0, 2));
    EditCell(0, 0);
    QTest::keyClick(Editor(), Qt::Key_Backtab);
    test::RunPosted();
    EXPECT_EQ(grid->currentIndex(), model.index(0, 0));
}

TEST_F(ItemsEditorDataGridTest, HiddenColumnsAreSkippedInDisplayOrder)
{
    grid->horizontalHeader()->moveSection(2, 0);  // Note, Name, Latitude
    grid->setColumnHidden(0, true);               // Note, Latitude
    EXPECT_EQ(grid->VisibleColumns(), (QList<int>{2, 1}));
    EditCell(0, 2);
    QTest::keyClick(Editor(), Qt::Key_Tab);
    test::RunPosted();
    EXPECT_EQ(grid->currentIndex(), model.index(0, 1));
}

TEST_F(ItemsEditorDataGridTest, DeleteRunsTheCommandOnTheSelectedRows)
{
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_TRUE(deleted.isEmpty());
    grid->selectRow(1);
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted[0].toInt(), 1);
}

}  // namespace
}  // namespace orbalt
