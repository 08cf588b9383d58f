/*
 * Drives the editable grid with simulated keys, clicks and focus changes over a small model that
 * can refuse a value. The fixture connects the grid's add and delete commands to the model and to
 * a recorded list; EditCell opens a cell, and Editor finds its line edit through the keyboard
 * focus. A commit travels from that editor to the model's setData, whose answer decides whether
 * the edit moves on or stays open with a reason. After a key or click that ends or moves an edit,
 * posted work must run before the current cell or editor is read.
 */
#include <string>

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "controls/EditHandOver.h"
#include "controls/InkStart.h"
#include "controls/InputError.h"
#include "controls/ItemsEditorDataGrid.h"
#include "controls/Styles/ThemeManager.h"
#include "controls/WidgetTestWindow.h"
#include "services/ShownText.h"

namespace orbalt {
namespace {

// Rows of a name, a latitude (refuses anything that is no number from -90 to 90) and a note.
class PlacesModel : public QStandardItemModel {
public:
    // Starts with two rows, numbered 0 and 1; the tests on wrapping and on adding a row count on
    // exactly that many.
    PlacesModel() : QStandardItemModel(0, 3)
    {
        setHorizontalHeaderLabels({"Name", "Latitude", "Note"});
        AddRow();
        AddRow();
    }

    void AddRow() { appendRow({new QStandardItem("Place"), new QStandardItem("0"), new QStandardItem("")}); }

    // Returning false is what the grid sees as a refusal, and the stored item is then left
    // untouched. Only edits of column 1 are checked: "95" parses but is above 90, "45x" does not
    // parse, and the limits -90 and 90 themselves are accepted. Other columns and roles go
    // straight to the base class.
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
        // The empty first member sets no condition on adding. The command must insert the row
        // before it calls OnItemAdded, so that the grid finds the new row in the model.
        grid->SetAddItemCmd({{}, [this](const QVariant&) {
                                 model.AddRow();
                                 grid->OnItemAdded();
                             }});
        // The condition turns down an empty list of rows. The action only records what it was
        // given and removes nothing, so a test can compare the list while the model keeps its
        // rows.
        grid->SetDeleteItemCmd({[](const QVariant& p) { return !p.toList().isEmpty(); },
                                [this](const QVariant& p) { deleted = p.toList(); }});
        ASSERT_TRUE(window.Show());
        grid->setFocus();
    }

    // Null when the focus is on something other than a line edit. Look it up again after each
    // move, since the next cell may have a different editor; a line edit outside the grid would
    // also be returned if it had the focus.
    QLineEdit* Editor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

    // Makes the cell current before opening it, because the tests later compare currentIndex with
    // the cell where the edit began.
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
    // The old text is selected on opening, so typing replaces it: "Paris" rather than
    // "PlaceParis".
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
    // Three Tabs from (0, 0) pass through (0, 1) and (0, 2), then wrap to (1, 0). The untouched
    // "0" in the latitude column is a valid value and does not hold the edit up.
    EXPECT_EQ(grid->currentIndex(), model.index(1, 0));
}

// A refused text as long as the cell takes (pasted) is quoted in the reason as any text shows,
// cut; the cell keeps it.
TEST_F(ItemsEditorDataGridTest, AHugeRefusedTextIsQuotedCut)
{
    QSignalSpy refused(grid, &ItemsEditorDataGrid::CommitRefused);
    EditCell(0, 1);
    ASSERT_NE(Editor(), nullptr);
    // As many nines as the editor accepts: far above 90, or too large to parse, and refused either
    // way.
    const QString huge(Editor()->maxLength(), u'9');
    Editor()->setText(huge);
    QTest::keyClick(Editor(), Qt::Key_Tab);
    test::RunPosted();
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toString().toStdString(),
              QStringLiteral("\"%1\" is not a valid Latitude.").arg(ShownText::Bounded(huge)).toStdString());
    ASSERT_NE(Editor(), nullptr);
    // Compared inside EXPECT_TRUE so that a failure does not print the whole huge text.
    EXPECT_TRUE(Editor()->text() == huge);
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
    // The editor and the model differ on purpose here: the refused "95" lives only in the editor.
    EXPECT_EQ(model.item(0, 1)->text().toStdString(), "0");
    Editor()->setText(QStringLiteral("45.5"));
    QTest::keyClick(Editor(), Qt::Key_Tab);
    test::RunPosted();
    EXPECT_EQ(model.item(0, 1)->text().toStdString(), "45.5");
    EXPECT_EQ(grid->currentIndex(), model.index(0, 2));
}

// A command that asks for the cell in edit (Save pressed while typing) gets its value, the cell
// staying in edit; a value the model refuses is not handed over and the cell says why.
TEST_F(ItemsEditorDataGridTest, ACommandsHandOverCommitsTheCellAndLeavesItInEdit)
{
    EditCell(0, 1);
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClicks(Editor(), QStringLiteral("45"));
    EXPECT_EQ(EditHandOver::HandOver(), EditHandOver::Outcome::HandedOver);
    EXPECT_EQ(model.item(0, 1)->text().toStdString(), "45");
    ASSERT_NE(Editor(), nullptr);
    EXPECT_TRUE(grid->IsEditing());
    // End drops any selection and puts the caret last, so the next key gives "45x" instead of
    // replacing the text.
    QTest::keyClick(Editor(), Qt::Key_End);
    QTest::keyClicks(Editor(), QStringLiteral("x"));
    EXPECT_EQ(EditHandOver::HandOver(), EditHandOver::Outcome::Refused);
    // The model keeps the last accepted value, 45, not the 0 it had before the edit began.
    EXPECT_EQ(model.item(0, 1)->text().toStdString(), "45");
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(InputError::Reason(Editor()).toStdString(), "\"45x\" is not a valid Latitude.");
}

// What takes the focus or the current cell from an edit under way.
enum class Leaving { FocusToAnotherBox, ClickIntoAnotherCell, DoubleClickAnotherCell, ArrowKeyInTheGrid, CurrentCellSet };

// Name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct LeavingCase {
    const char* Name;
    Leaving How;
};

// Adds the parameter to the existing fixture, so the grid setup is shared and the plain TEST_F
// tests still run once each.
class ItemsEditorDataGridLeaving : public ItemsEditorDataGridTest, public testing::WithParamInterface<LeavingCase> {};

// A value the model refuses stays in its cell's editor with the reason, however the edit is
// left: the editor keeps the keyboard and its cell stays current; the model keeps its value.
TEST_P(ItemsEditorDataGridLeaving, ARefusedValueKeepsItsEditorOpen)
{
    auto* other = window.Add(new QLineEdit);
    test::RunPosted();
    EditCell(0, 1);
    // A QPointer turns null if the editor is deleted, so the check after the attempt to leave can
    // detect a closed editor without touching freed memory.
    QPointer<QLineEdit> editor = Editor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("95"));
    // visualRect gives viewport coordinates, which is why the clicks below go to the viewport and
    // not to the grid.
    const QPoint otherCell = grid->visualRect(model.index(1, 0)).center();
    switch (GetParam().How) {
    case Leaving::FocusToAnotherBox: other->setFocus(Qt::MouseFocusReason); break;
    case Leaving::ClickIntoAnotherCell: QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, otherCell); break;
    case Leaving::DoubleClickAnotherCell:
        // The single click comes first, so the double click meets a grid that has already held on
        // to the editor once.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, otherCell);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, otherCell);
        break;
    case Leaving::ArrowKeyInTheGrid:
        // The focus is moved to the grid itself, so the arrow key is sent to the grid and not to
        // the line edit, where it would not change the cell.
        grid->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(grid, Qt::Key_Down);
        break;
    case Leaving::CurrentCellSet: grid->setCurrentIndex(model.index(1, 2)); break;
    }
    test::RunPosted();
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(grid->IsEditing());
    EXPECT_EQ(grid->RefusedEditor(), editor.data());
    EXPECT_EQ(QApplication::focusWidget(), editor.data());
    EXPECT_EQ(grid->currentIndex(), model.index(0, 1));
    EXPECT_EQ(editor->text().toStdString(), "95");
    EXPECT_EQ(InputError::Reason(editor).toStdString(), "\"95\" is not a valid Latitude.");
    EXPECT_EQ(model.item(0, 1)->text().toStdString(), "0");

    // Corrected, the value is taken and the reason goes with the editor.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("45"));
    // Return commits without opening a neighbouring cell, so IsEditing can be expected to be
    // false; Tab would start the next edit.
    QTest::keyClick(editor, Qt::Key_Return);
    test::RunPosted();
    EXPECT_EQ(model.item(0, 1)->text().toStdString(), "45");
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->RefusedEditor(), nullptr);
}

// Holds one row for each value of Leaving. A new value needs a row here and a case in the switch
// of the test above, or it is not exercised.
const LeavingCase LeavingCases[] = {
    {"FocusToAnotherBox", Leaving::FocusToAnotherBox},
    {"ClickIntoAnotherCell", Leaving::ClickIntoAnotherCell},
    {"DoubleClickAnotherCell", Leaving::DoubleClickAnotherCell},
    {"ArrowKeyInTheGrid", Leaving::ArrowKeyInTheGrid},
    {"CurrentCellSet", Leaving::CurrentCellSet},
};

INSTANTIATE_TEST_SUITE_P(Ways, ItemsEditorDataGridLeaving, testing::ValuesIn(LeavingCases),
                         [](const testing::TestParamInfo<LeavingCase>& info) { return std::string(info.param.Name); });

// A value a command's hand-over takes after a refusal takes the refusal's reason away, the
// editor staying open.
TEST_F(ItemsEditorDataGridTest, AValueTakenByAHandOverTakesTheReasonAway)
{
    EditCell(0, 1);
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClicks(Editor(), QStringLiteral("95"));
    // Return on a refused value leaves the editor open with its reason, the state the hand-over
    // below has to clear.
    QTest::keyClick(Editor(), Qt::Key_Return);
    test::RunPosted();
    ASSERT_TRUE(InputError::Has(Editor()));
    Editor()->selectAll();
    QTest::keyClicks(Editor(), QStringLiteral("45"));
    EXPECT_EQ(EditHandOver::HandOver(), EditHandOver::Outcome::HandedOver);
    EXPECT_EQ(model.item(0, 1)->text().toStdString(), "45");
    ASSERT_NE(Editor(), nullptr);
    EXPECT_TRUE(grid->IsEditing());
    EXPECT_FALSE(InputError::Has(Editor())) << InputError::Reason(Editor()).toStdString();
    EXPECT_EQ(grid->RefusedEditor(), nullptr);
}

TEST_F(ItemsEditorDataGridTest, TabInTheLastCellAddsARowInEdit)
{
    EditCell(1, 2);
    QTest::keyClick(Editor(), Qt::Key_Tab);
    test::RunPosted();
    // The third row can only come from the add command set in SetUp, so this also shows that Tab
    // ran it.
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
    // There is no row above the first, so the current cell stays at (0, 0).
    EXPECT_EQ(grid->currentIndex(), model.index(0, 0));
}

TEST_F(ItemsEditorDataGridTest, HiddenColumnsAreSkippedInDisplayOrder)
{
    grid->horizontalHeader()->moveSection(2, 0);  // Note, Name, Latitude
    grid->setColumnHidden(0, true);               // Note, Latitude
    // The list holds the model's column numbers in the order shown: moving gives 2, 0, 1, and
    // hiding 0 leaves 2, 1. Tab from column 2 therefore goes to column 1 of the same row.
    EXPECT_EQ(grid->VisibleColumns(), (QList<int>{2, 1}));
    EditCell(0, 2);
    QTest::keyClick(Editor(), Qt::Key_Tab);
    test::RunPosted();
    EXPECT_EQ(grid->currentIndex(), model.index(0, 1));
}

// The column titles look the same whether a row is selected or not (whole-row selection would
// otherwise set every title in bold).
TEST_F(ItemsEditorDataGridTest, TheTitlesKeepTheirWeightWhenARowIsSelected)
{
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    grid->clearSelection();
    grid->setCurrentIndex(QModelIndex());
    const QImage unselected = grid->horizontalHeader()->grab().toImage();
    grid->selectRow(1);
    // Selecting a whole row touches every column, so a change in any title would show up in this
    // pixel comparison.
    EXPECT_EQ(grid->horizontalHeader()->grab().toImage(), unselected);
}

// A cell's text starts where its column's title starts, not flush against the cell's edge.
TEST_F(ItemsEditorDataGridTest, CellsSetTheirTextUnderTheTitles)
{
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    // With no selection and no current cell, the sampled cell is drawn in its plain state.
    grid->clearSelection();
    grid->setCurrentIndex(QModelIndex());
    grid->setFocus();
    QCoreApplication::processEvents();
    const QImage picture = grid->grab().toImage();
    QHeaderView* header = grid->horizontalHeader();
    const QPoint headerAt = header->mapTo(grid, QPoint(header->sectionViewportPosition(0), 0));
    const QRect title(headerAt, QSize(header->sectionSize(0), header->height()));
    // The cell's rectangle is moved from viewport to grid coordinates, because the picture covers
    // the whole grid, header included.
    const QRect cell(grid->viewport()->mapTo(grid, grid->visualRect(model.index(1, 0)).topLeft()),
                     grid->visualRect(model.index(1, 0)).size());
    const int titleStart = test::InkStart(picture, title);
    // InkStart gives -1 when it finds no ink and at least 4 otherwise, as it compares against the
    // column 3 pixels in. Once the title has a start, a blank cell's -1 falls outside the
    // tolerance of 1 below.
    ASSERT_GT(titleStart, 0);
    EXPECT_NEAR(test::InkStart(picture, cell), titleStart, 1);
}

TEST_F(ItemsEditorDataGridTest, DeleteRunsTheCommandOnTheSelectedRows)
{
    QTest::keyClick(grid, Qt::Key_Delete);
    // No row is selected yet, so nothing reaches the recorded list.
    EXPECT_TRUE(deleted.isEmpty());
    grid->selectRow(1);
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted[0].toInt(), 1);
}

}  // namespace
}  // namespace orbalt
