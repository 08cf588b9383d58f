/*
 * Drives the two list editors with simulated keys and clicks to pin down what becomes of a cell
 * edit the row will not take. OpenEditor stores one row, opens the editor over it and renames the
 * row, so a test starts with an unsaved change and with the file's bytes in stored_ to compare
 * against. One test feeds coordinates straight to the model; the two parameterized ones type into
 * a cell, end or correct the edit as their case says, then look at the grid, the reason line, the
 * row object and the file. OpenEditor has to run before the cell helpers, which go through
 * editor_.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "Views/DialogAnswerer.h"
#include "Views/NatalLocations/EditorTableModel.h"
#include "Views/NatalLocations/ListEditorsFixture.h"
#include "Views/NatalLocations/LocationsEditorView.h"
#include "Views/NatalLocations/NatalRecordsEditorView.h"
#include "controls/Dialogs/ShowMessageDialogService.h"
#include "controls/InputError.h"
#include "controls/ItemsEditorDataGrid.h"
#include "controls/WidgetTestWindow.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/LocationsEditorViewModel.h"
#include "natal_locations/NatalLocationsTestSupport.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "natal_locations/NatalRecordsEditorViewModel.h"
#include "natal_locations/NatalRecordsExchangeService.h"
#include "support/Await.h"
#include "support/ScriptedDialogService.h"

namespace orbalt {
namespace {

enum class Editor { NatalRecords, Locations };

// A list editor over one stored row, written to its file before the editor opens, with the
// row's name changed and taken (Enter) as the user's first edit.
class RefusedCellFixture : public test::ListEditorsFixture {
protected:
    // The refused cell: the natal date, or a place's latitude; both are column 1.
    static constexpr int RefusedColumn = 1;

    // A failed ASSERT leaves only this function, not the test that called it, so callers check
    // HasFatalFailure() before they touch editor_.
    void OpenEditor(Editor kind)
    {
        ASSERT_TRUE(mainWindow_.Show());
        if (kind == Editor::NatalRecords) {
            natalRecords_->Assign({NatalRecord("Ada", test::Local(1990, 1, 15, 12), "Europe/London", "London", 51.5, -0.12, 0)});
            // Saved before the editor exists, so that the file is there to be read into stored_ as
            // the state before any edit.
            test::Await(natalRecords_->SaveAsync());
            file_ = folder_.filePath("VexoData/NatalRecords.json");
            editor_ = new NatalRecordsEditorView(natalRecords_, dialogs_, std::make_shared<NatalRecordsExchangeService>(test::Lookup()),
                                                 std::make_shared<test::ScriptedDialogService>(), test::Lookup(), &mainWindow_);
        } else {
            locations_->Assign({Location("Paris", "Europe/Paris", 48.85, 2.35, 0)});
            test::Await(locations_->SaveAsync());
            file_ = folder_.filePath("VexoData/Locations.json");
            editor_ = new LocationsEditorView(locations_, dialogs_, test::Lookup(), &mainWindow_);
        }
        stored_ = test::ContentOf(file_);
        // An empty stored_ would make the later "file unchanged" comparison pass for a file that
        // was never written.
        ASSERT_FALSE(stored_.isEmpty());
        editor_->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor_));
        editor_->activateWindow();
        // The keys below go to QApplication::focusWidget(), which is null while no window of the
        // application is active; hence the activation and the wait for it.
        QApplication::setActiveWindow(editor_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor_));
        // Once this rename is taken the list differs from its file: a save that slipped through
        // would change the bytes, and a close that slipped through would have something to ask
        // about.
        TypeIntoCell(0, 0, kind == Editor::NatalRecords ? "Ada Lovelace" : "Paris 1er");
        QTest::keyClick(FocusedEditor(), Qt::Key_Return);
        test::RunPosted();
        ASSERT_FALSE(Grid()->IsEditing());
    }

    // CoordinatesBeyondTheGlobeAreRefused also calls this by hand between its two editors. The run
    // by gtest afterwards then finds editor_ null and returns at once.
    void TearDown() override
    {
        if (editor_.isNull())
            return;
        // Escape gives the edit up; then the window closes without saving the rename.
        if (Grid()->IsEditing() && FocusedEditor() != nullptr)
            QTest::keyClick(FocusedEditor(), Qt::Key_Escape);
        // Set up before the click, which is what can bring the question up.
        answers_.Click("No");
        editor_->CloseButton()->click();
        // Waits for the window object to be destroyed, not just hidden, since that is when the
        // QPointer turns null.
        EXPECT_TRUE(test::WaitUntil([this] { return editor_.isNull(); }));
    }

    ItemsEditorDataGrid* Grid() const { return editor_->Grid(); }
    QModelIndex Cell(int row, int column) const { return editor_->Model()->index(row, column); }
    // Null when nothing has the keyboard, and also when the widget that has it is no line edit.
    static QLineEdit* FocusedEditor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    // The editor open on a cell, or null.
    QLineEdit* EditorOf(int row, int column) const { return qobject_cast<QLineEdit*>(Grid()->indexWidget(Cell(row, column))); }
    QLabel* ReasonLine() const { return editor_->findChild<QLabel*>(QStringLiteral("RefusalText")); }
    // isVisibleTo asks whether the line would show whenever its window does, so the answer does
    // not hang on the window being on screen.
    bool ReasonShows() const { return ReasonLine() != nullptr && ReasonLine()->isVisibleTo(editor_); }

    // Double-clicks a cell, as a user opens it, and types over its text (no Enter).
    void TypeIntoCell(int row, int column, const QString& text)
    {
        // visualRect gives viewport coordinates, so the clicks are sent to the viewport and not to
        // the grid around it.
        const QRect place = Grid()->visualRect(Cell(row, column));
        // As a window system delivers a double click: press, release, double click, release.
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseRelease(Grid()->viewport(), Qt::LeftButton, {}, place.center());
        test::RunPosted();
        ASSERT_NE(FocusedEditor(), nullptr) << column;
        // An editor left open on another cell could hold the keyboard too; this makes sure the
        // text goes into the cell asked for.
        ASSERT_EQ(EditorOf(row, column), FocusedEditor()) << column;
        // Without the selection the new text would be added to the old instead of replacing it.
        FocusedEditor()->selectAll();
        QTest::keyClicks(FocusedEditor(), text);
    }

    // A single click, used to leave a cell being edited. It runs no posted events; the callers do
    // that before they check anything.
    void ClickCell(int row, int column)
    {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->visualRect(Cell(row, column)).center());
    }

    // Turns null when the window is destroyed, which is how the tests tell a closed editor from an
    // open one.
    QPointer<ListEditorWindow> editor_;
    QString file_;
    // The file's bytes as they were before the first edit, not a parsed list, so that a rewrite
    // with different bytes shows up as well.
    QByteArray stored_;
};

// A latitude beyond 90 degrees and a longitude beyond 180 either way are no place, as the CSV
// import has it: both editors refuse them and keep the value the row holds.
TEST_F(RefusedCellFixture, CoordinatesBeyondTheGlobeAreRefused)
{
    // The limits themselves are taken and values past them are not. "90,5" is written with a
    // decimal comma, so it is refused for its size and not for its form.
    const struct {
        const char* Text;
        bool Taken;
    } latitudes[] = {{"90", true}, {"-90", true}, {"90,5", false}, {"-95", false}},
      longitudes[] = {{"180", true}, {"-180", true}, {"180.5", false}, {"-200", false}};
    for (Editor kind : {Editor::Locations, Editor::NatalRecords}) {
        OpenEditor(kind);
        if (HasFatalFailure())
            return;
        // The longitude sits in the column after the latitude in both editors: 1 and 2 for a
        // location, 4 and 5 for a natal record.
        const int latitude = kind == Editor::Locations ? 1 : 4;
        EditorTableModel& model = *editor_->Model();
        for (const auto& typed : latitudes)
            EXPECT_EQ(model.setData(model.index(0, latitude), QString::fromLatin1(typed.Text)), typed.Taken) << typed.Text;
        for (const auto& typed : longitudes)
            EXPECT_EQ(model.setData(model.index(0, latitude + 1), QString::fromLatin1(typed.Text)), typed.Taken) << typed.Text;
        QObject* row = model.RowObject(0);
        // -90 and -180 are the last texts taken, so the row must still hold them after 90,5 and
        // -95, and 180.5 and -200, were turned down.
        EXPECT_EQ(row->property("Latitude").toDouble(), -90.0);
        EXPECT_EQ(row->property("Longitude").toDouble(), -180.0);
        // The first editor has to be gone before OpenEditor puts the second one into editor_.
        TearDown();
    }
}

// What ends a cell edit other than Enter, Tab and Escape.
enum class Ending { ClickSave, ClickAnotherCell, ClickDelete, ClickAdd, CtrlS, CloseButton, CloseBox, ExitMenu };

// Name becomes the end of the gtest test name, so it must be unique in the table and made of
// characters gtest allows there.
struct RefusedCase {
    const char* Name;
    Editor Kind;
    Ending End;
};

class RefusedCellEdit : public RefusedCellFixture, public testing::WithParamInterface<RefusedCase> {
protected:
    // Ctrl+S is sent to the cell's own line edit, where a user's keys would land, so the command
    // has to get through from inside an open edit. The close box and the menu item are triggered
    // by call, the other endings by mouse.
    void End(Ending ending)
    {
        switch (ending) {
        case Ending::ClickSave: QTest::mouseClick(editor_->SaveButton(), Qt::LeftButton); break;
        case Ending::ClickAnotherCell: ClickCell(0, 0); break;
        case Ending::ClickDelete: QTest::mouseClick(editor_->DeleteButton(), Qt::LeftButton); break;
        case Ending::ClickAdd: QTest::mouseClick(editor_->AddButton(), Qt::LeftButton); break;
        case Ending::CtrlS: QTest::keyClick(FocusedEditor(), Qt::Key_S, Qt::ControlModifier); break;
        case Ending::CloseButton: QTest::mouseClick(editor_->CloseButton(), Qt::LeftButton); break;
        case Ending::CloseBox: editor_->close(); break;
        case Ending::ExitMenu: editor_->findChild<QAction*>(QStringLiteral("ExitMenuItem"))->trigger(); break;
        }
        // Work the ending has put in the event queue runs here; checked earlier, an editor about
        // to close would still look open.
        test::RunPostedEvents();
    }
};

// A cell edit the row refuses stays open with the text as typed and its reason on the window's
// line, whatever ends it: a click on a button or into another cell, a command, a close. Nothing
// of the edits is written meanwhile, no question is asked, and the window stays open.
TEST_P(RefusedCellEdit, StaysOpenWithItsReasonAndNothingIsWritten)
{
    const RefusedCase& refused = GetParam();
    OpenEditor(refused.Kind);
    if (HasFatalFailure())
        return;
    QObject* row = editor_->Model()->RowObject(0);
    const char* property = refused.Kind == Editor::NatalRecords ? "NatalDate" : "Latitude";
    const QVariant before = row->property(property);
    // Read day first or month first, 31021990 is no date: February has no 31st and there is no
    // month 31. For a location, 95 is past the limit of 90.
    TypeIntoCell(0, RefusedColumn, refused.Kind == Editor::NatalRecords ? "31021990" : "95");
    ASSERT_FALSE(HasFatalFailure());
    // If the ending destroys the cell's editor, this turns null and the check below reports it
    // instead of reading a dead widget.
    QPointer<QLineEdit> cell = FocusedEditor();
    // Read back from the cell rather than taken from the literal, so the comparison holds even if
    // the editor shapes the digits as they come in.
    const QString typed = cell->text();
    answers_.Click("No");

    End(refused.End);

    // These two come first and are fatal, because the checks after them use both the window and
    // the cell.
    ASSERT_FALSE(editor_.isNull()) << "the window closed";
    ASSERT_FALSE(cell.isNull()) << "the cell's editor went";
    EXPECT_TRUE(cell->isVisible());
    EXPECT_TRUE(Grid()->IsEditing());
    EXPECT_EQ(QApplication::focusWidget(), cell.data()) << "the editor keeps the keyboard";
    // A click into cell (0, 0) must not move the current cell away from the refused one.
    EXPECT_EQ(Grid()->currentIndex(), Cell(0, RefusedColumn));
    EXPECT_EQ(cell->text(), typed);
    EXPECT_TRUE(InputError::Has(cell));
    const QString header = editor_->Model()->headerData(RefusedColumn, Qt::Horizontal).toString();
    EXPECT_TRUE(InputError::Reason(cell).contains(header, Qt::CaseInsensitive)) << InputError::Reason(cell).toStdString();
    ASSERT_TRUE(ReasonShows());
    EXPECT_EQ(ReasonLine()->text(), InputError::Reason(cell));
    EXPECT_EQ(row->property(property), before);
    // Still one row: a Delete that went through would leave none, an Add would leave two.
    EXPECT_EQ(editor_->Model()->rowCount(), 1);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(answers_.Asked().empty()) << answers_.Asked().front().Message.toStdString();
    EXPECT_EQ(test::ContentOf(file_), stored_) << "the file changed";

    // Given up with Escape, the edit leaves no reason behind.
    QTest::keyClick(cell, Qt::Key_Escape);
    test::RunPosted();
    EXPECT_FALSE(Grid()->IsEditing());
    EXPECT_FALSE(ReasonShows());
}

// The natal date goes through all eight endings, the latitude through four of them.
const RefusedCase RefusedCases[] = {
    {"NatalDateClickOnSave", Editor::NatalRecords, Ending::ClickSave},
    {"NatalDateClickIntoAnotherCell", Editor::NatalRecords, Ending::ClickAnotherCell},
    {"NatalDateClickOnDelete", Editor::NatalRecords, Ending::ClickDelete},
    {"NatalDateClickOnAdd", Editor::NatalRecords, Ending::ClickAdd},
    {"NatalDateCtrlS", Editor::NatalRecords, Ending::CtrlS},
    {"NatalDateCloseButton", Editor::NatalRecords, Ending::CloseButton},
    {"NatalDateCloseBox", Editor::NatalRecords, Ending::CloseBox},
    {"NatalDateExitMenu", Editor::NatalRecords, Ending::ExitMenu},
    {"LatitudeClickOnSave", Editor::Locations, Ending::ClickSave},
    {"LatitudeClickIntoAnotherCell", Editor::Locations, Ending::ClickAnotherCell},
    {"LatitudeClickOnDelete", Editor::Locations, Ending::ClickDelete},
    {"LatitudeCloseBox", Editor::Locations, Ending::CloseBox},
};

INSTANTIATE_TEST_SUITE_P(Endings, RefusedCellEdit, testing::ValuesIn(RefusedCases),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.Name); });

// How a corrected cell edit is taken.
enum class Taking { Enter, Tab, ClickAnotherCell, ClickSave, CtrlS, SaveMenu };

// Column is where the editor shows the latitude, 1 or 4, since the test types latitudes and reads
// back the Latitude property.
struct CorrectedCase {
    const char* Name;
    Editor Kind;
    int Column;
    Taking Take;
};

class CorrectedCellEdit : public RefusedCellFixture, public testing::WithParamInterface<CorrectedCase> {};

// A refused value corrected and taken, however it is taken, takes its reason away: the line
// over the buttons is empty and the cell holds the value.
TEST_P(CorrectedCellEdit, TakesTheReasonAway)
{
    const CorrectedCase& corrected = GetParam();
    OpenEditor(corrected.Kind);
    if (HasFatalFailure())
        return;
    TypeIntoCell(0, corrected.Column, QStringLiteral("95"));
    ASSERT_FALSE(HasFatalFailure());
    QTest::keyClick(FocusedEditor(), Qt::Key_Return);
    test::RunPosted();
    // The test means something only if this first Return was refused; otherwise there would be no
    // reason to take away.
    ASSERT_TRUE(Grid()->IsEditing());
    ASSERT_TRUE(ReasonShows());
    // Taking the value may destroy this editor, so it is checked again before its last use.
    QPointer<QLineEdit> cell = FocusedEditor();
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("45"));
    switch (corrected.Take) {
    case Taking::Enter: QTest::keyClick(cell, Qt::Key_Return); break;
    case Taking::Tab: QTest::keyClick(cell, Qt::Key_Tab); break;
    case Taking::ClickAnotherCell: ClickCell(0, 0); break;
    case Taking::ClickSave: QTest::mouseClick(editor_->SaveButton(), Qt::LeftButton); break;
    case Taking::CtrlS: QTest::keyClick(cell, Qt::Key_S, Qt::ControlModifier); break;
    case Taking::SaveMenu: editor_->findChild<QAction*>(QStringLiteral("SaveMenuItem"))->trigger(); break;
    }
    test::RunPostedEvents();

    // Read from the row object, so it shows that the value reached the row and is not just text in
    // a cell.
    EXPECT_EQ(editor_->Model()->RowObject(0)->property("Latitude").toDouble(), 45.0);
    EXPECT_FALSE(ReasonShows()) << ReasonLine()->text().toStdString();
    if (!cell.isNull() && cell->isVisible()) {
        EXPECT_FALSE(InputError::Has(cell));
    }
    // Only these three ways write the file. The save finishes later, hence the wait; the other
    // ways leave the row unsaved and TearDown declines to save it.
    if (corrected.Take == Taking::ClickSave || corrected.Take == Taking::CtrlS || corrected.Take == Taking::SaveMenu) {
        EXPECT_TRUE(test::WaitUntil([this] { return test::ContentOf(file_) != stored_; })) << "the save went through";
    }
}

const CorrectedCase CorrectedCases[] = {
    {"LocationEnter", Editor::Locations, 1, Taking::Enter},
    {"LocationTab", Editor::Locations, 1, Taking::Tab},
    {"LocationClickIntoAnotherCell", Editor::Locations, 1, Taking::ClickAnotherCell},
    {"LocationClickOnSave", Editor::Locations, 1, Taking::ClickSave},
    {"NatalRecordEnter", Editor::NatalRecords, 4, Taking::Enter},
    {"NatalRecordClickOnSave", Editor::NatalRecords, 4, Taking::ClickSave},
    {"NatalRecordCtrlS", Editor::NatalRecords, 4, Taking::CtrlS},
    {"NatalRecordSaveMenu", Editor::NatalRecords, 4, Taking::SaveMenu},
};

INSTANTIATE_TEST_SUITE_P(Takings, CorrectedCellEdit, testing::ValuesIn(CorrectedCases),
                         [](const testing::TestParamInfo<CorrectedCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
