/*
 * Saves from one of the two list editors and follows the keyboard focus while the save runs and
 * after it. The test adds and names a row so that there is something to save, puts the focus on
 * the Save button or the grid, and starts the save as its case says. The grid's enabled state is
 * the clock: disabled means the save is under way, enabled again means it is over, and a Return is
 * typed in between.
 */
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "controls/ItemsEditorDataGrid.h"
#include "natal_locations/NatalRecordsExchangeService.h"
#include "support/ScriptedDialogService.h"
#include "Views/NatalLocations/EditorTableModel.h"
#include "Views/NatalLocations/ListEditorsFixture.h"
#include "Views/NatalLocations/LocationsEditorView.h"
#include "Views/NatalLocations/NatalRecordsEditorView.h"

namespace orbalt {
namespace {

enum class Editor { Locations, NatalRecords };
enum class Start { ClickOnSave, SpaceOnSave, CtrlSInTheGrid };

// A save begun one of the ways the user begins it, in one of the two list editors.
struct SaveCase {
    const char* Name;
    Editor Kind;
    Start Way;
};

const SaveCase SaveCases[] = {
    {"Locations_ClickOnSave", Editor::Locations, Start::ClickOnSave},
    {"Locations_SpaceOnSave", Editor::Locations, Start::SpaceOnSave},
    {"NatalRecords_ClickOnSave", Editor::NatalRecords, Start::ClickOnSave},
    {"NatalRecords_SpaceOnSave", Editor::NatalRecords, Start::SpaceOnSave},
    {"NatalRecords_CtrlSInTheGrid", Editor::NatalRecords, Start::CtrlSInTheGrid},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of SaveCase.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const SaveCase& save, std::ostream* out) { *out << save.Name; }

class SaveKeepsKeyboard : public test::ListEditorsFixture, public testing::WithParamInterface<SaveCase> {
protected:
    // When this assertion fails, gtest skips the test body.
    void SetUp() override { ASSERT_TRUE(mainWindow_.Show()); }

    // Returns null if the window never appears. An ASSERT cannot be used in a function that
    // returns a value, so the caller does the asserting.
    ListEditorWindow* OpenEditor()
    {
        ListEditorWindow* editor = nullptr;
        if (GetParam().Kind == Editor::Locations) {
            editor = new LocationsEditorView(locations_, dialogs_, test::Lookup(), &mainWindow_);
        } else {
            editor = new NatalRecordsEditorView(natalRecords_, dialogs_,
                                                std::make_shared<NatalRecordsExchangeService>(test::Lookup()),
                                                std::make_shared<test::ScriptedDialogService>(), test::Lookup(),
                                                &mainWindow_);
        }
        editor->open();
        return QTest::qWaitForWindowExposed(editor) ? editor : nullptr;
    }
};

// The save greys what it waits for, the widget that had the keyboard among them: the keyboard
// never falls to Close meanwhile (a Return the user goes on typing would close the editor), and
// once the save is done it is back where it was, or on the grid where that stays grey (a Save
// button with nothing left to save).
TEST_P(SaveKeepsKeyboard, TheKeyboardStaysOffCloseAndComesBack)
{
    QPointer<ListEditorWindow> editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    // Nothing was put into the lists beforehand, so the added row is row 0.
    editor->AddButton()->click();
    ASSERT_TRUE(editor->Model()->setData(editor->Model()->index(0, 0), QStringLiteral("Grace"), Qt::EditRole));
    editor->activateWindow();
    // Both branches are cast because the conditional operator needs one common pointer type.
    QWidget* before = GetParam().Way == Start::CtrlSInTheGrid ? static_cast<QWidget*>(editor->Grid())
                                                               : static_cast<QWidget*>(editor->SaveButton());
    before->setFocus(Qt::TabFocusReason);
    // A widget gets the focus only once its window is active, and activation comes through events,
    // so this waits instead of checking at once.
    ASSERT_TRUE(test::WaitUntil([&] { return before->hasFocus(); }));
    ASSERT_TRUE(editor->SaveButton()->isEnabled());

    switch (GetParam().Way) {
    case Start::ClickOnSave:
        QTest::mouseClick(editor->SaveButton(), Qt::LeftButton);
        break;
    case Start::SpaceOnSave:
        QTest::keyClick(editor->SaveButton(), Qt::Key_Space);
        break;
    case Start::CtrlSInTheGrid:
        QTest::keyClick(editor->Grid(), Qt::Key_S, Qt::ControlModifier);
        break;
    }
    // Checked before the test waits for anything. Were the save already over, the focus checks
    // below would prove nothing about the time it takes.
    ASSERT_FALSE(editor->Grid()->isEnabled()) << "the save is not under way";
    QWidget* keyboard = QApplication::focusWidget();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_NE(keyboard, editor->CloseButton()) << "the save gave the keyboard to Close";
    // Sent to the widget that has the focus, as a real key would be, so a misplaced focus shows
    // both above and as a closed editor below.
    QTest::keyClick(keyboard, Qt::Key_Return);
    // A closed editor ends the wait too, so that the lambda never calls Grid() on null; the
    // assertion below then reports it.
    ASSERT_TRUE(test::WaitUntil([&] { return editor == nullptr || editor->Grid()->isEnabled(); }));
    test::RunPostedEvents();

    ASSERT_FALSE(editor.isNull()) << "the Return typed during the save closed the editor";
    // After a save begun on the Save button nothing is left to save, so if that button stays
    // disabled the grid is expected. After Ctrl+S, before is the grid itself.
    QWidget* expected = before->isEnabled() ? before : static_cast<QWidget*>(editor->Grid());
    EXPECT_TRUE(expected->hasFocus()) << "the keyboard is on "
                                      << (QApplication::focusWidget() != nullptr
                                              ? QApplication::focusWidget()->objectName().toStdString()
                                              : std::string("nothing"));
    // No answer is set up for a question, since the save has left no change to ask about.
    editor->close();
    EXPECT_TRUE(test::WaitUntil([&] { return editor.isNull(); }));
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveKeepsKeyboard, testing::ValuesIn(SaveCases),
                         [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
