/*
 * Drives a degree list through its grid on three levels: by model calls and entry-box methods on a
 * grid that is never shown, by real key presses into cell editors and the entry box of a shown
 * window, and by pastes from the clipboard. The list writes accepted values through to the vector
 * it was built on, so the tests read that vector to see what was taken. A refused edit is checked
 * from both sides: the vector is unchanged, and the editor or box still holds the typed text with
 * its reason. The typing tests run once per input culture, with the locale set before any widget
 * exists.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QHeaderView>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTest>

#include "viewmodels/DegreeListModel.h"
#include "Views/NumericDataGrid.h"
#include "controls/EditHandOver.h"
#include "controls/InputError.h"
#include "controls/LocaleScope.h"
#include "controls/NumericTextBox.h"
#include "controls/WidgetTestWindow.h"
#include "services/ShownText.h"

namespace orbalt {
namespace {

class NumericDataGridTest : public testing::Test {
protected:
    // The order of these members matters: the list is built on the vector and reads the flag
    // through its lambda, and the grid points at the list. Members are destroyed in reverse, so
    // the grid goes first and the vector last.
    std::vector<double> values{0.0, 90.0, 180.0};
    bool locked = false;
    DegreeListModel list{DegreeListRole::Aspects, values, [this] { return locked; }};
    NumericDataGrid grid{QStringLiteral("Aspects")};

    void SetUp() override { grid.SetItemsSource(&list); }

    // Commits a value straight through the model with no editor open, so the tests built on it see
    // the list's rules without any text parsing by a box. The result is the model's answer: false
    // means refused.
    bool EditCell(int row, const QVariant& value)
    {
        return grid.Grid()->model()->setData(grid.Grid()->model()->index(row, 0), value, Qt::EditRole);
    }
};

// One refusal by the list: what is typed into the first cell and the whole sentence expected back.
// The reason is compared for equality, so rewording a message in the list means changing the cases
// here.
struct CellRefusalCase {
    const char* Name;
    DegreeListRole Role;
    const char* Typed;
    const char* Reason;
};

class NumericDataGridCellRefusalTest : public testing::TestWithParam<CellRefusalCase> {};

// A cell edit the list refuses says the list's reason, quoting what was typed: an arc of 0 is
// no arc, not a value "already in the list", which is what every refused number was called.
TEST_P(NumericDataGridCellRefusalTest, ARefusedCellEditSaysTheListsReason)
{
    const CellRefusalCase& c = GetParam();
    // The first cell (10) is the one edited, so 20 is there only as the other row that a duplicate
    // can collide with.
    std::vector<double> values{10.0, 20.0};
    DegreeListModel list{c.Role, values, [] { return false; }};
    test::WidgetTestWindow window;
    auto* grid = window.Add(new NumericDataGrid(QStringLiteral("Arcs")));
    grid->SetItemsSource(&list);
    ASSERT_TRUE(window.Show());
    QTableView* table = grid->Grid();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_F2);
    // A guarded pointer, because closing an edit may delete the editor. It turns null in that
    // case, and the check after Enter then fails cleanly instead of reading a dead widget.
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QString::fromUtf8(c.Typed));
    // Enter tries to commit the text. Its consequences may be posted as events, so they are run
    // before the editor is looked at.
    QTest::keyClick(editor, Qt::Key_Return);
    test::RunPosted();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(InputError::Reason(editor).toStdString(), c.Reason);
    EXPECT_EQ(values, (std::vector<double>{10.0, 20.0}));
    // The refused edit is still open here. Escape gives it up so that the window does not go down
    // in the middle of an edit.
    QTest::keyClick(editor, Qt::Key_Escape);
    test::RunPosted();
}

// The expected sentences quote the text and not the number: "20.0" equals the listed 20 as a value
// but is quoted with its ".0", and "-5,5" keeps its comma. Arcs and aspects differ in range: an
// arc must be above 0, while an aspect may be 0 but must stay below 360.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumericDataGridCellRefusalTest,
    testing::Values(CellRefusalCase{"ArcOfZero", DegreeListRole::Arcs, "0", "An arc is greater than 0, not 0."},
                    CellRefusalCase{"NegativeArc", DegreeListRole::Arcs, "-5,5", "An arc is greater than 0, not -5,5."},
                    CellRefusalCase{"ArcListedAlready", DegreeListRole::Arcs, "20.0",
                                    "A list holds each value once, and this one holds 20.0 already."},
                    // 380 is no 20 (a cell folded it into the turn, where another row held 20).
                    CellRefusalCase{"AspectPastOneTurn", DegreeListRole::Aspects, "380",
                                    "A degree is at least 0 and less than 360, not 380."},
                    CellRefusalCase{"AspectListedAlready", DegreeListRole::Aspects, "20",
                                    "A list holds each value once, and this one holds 20 already."}),
    [](const testing::TestParamInfo<CellRefusalCase>& info) { return std::string(info.param.Name); });

TEST_F(NumericDataGridTest, ShowsTheListUnderItsTitle)
{
    EXPECT_EQ(grid.Grid()->model()->headerData(0, Qt::Horizontal).toString(), "Aspects");
    EXPECT_EQ(grid.Grid()->model()->rowCount(), 3);
    EXPECT_TRUE(grid.Grid()->model()->flags(grid.Grid()->model()->index(0, 0)) & Qt::ItemIsEditable);
}

// A cell edit goes through the entry box's rules; a refused edit keeps the old value.
struct EditCase {
    const char* Name;
    QVariant Value;
    bool Accepted;
    // What row 1 holds afterwards: the new value if it was accepted, otherwise the 90 it started
    // with.
    double Stored;
};

class NumericDataGridEditTest : public NumericDataGridTest, public testing::WithParamInterface<EditCase> {};

// The size is checked as well, so an edit that added or dropped a row instead of replacing the
// value would fail.
TEST_P(NumericDataGridEditTest, AnEditFollowsTheListsRules)
{
    EXPECT_EQ(EditCell(1, GetParam().Value), GetParam().Accepted);
    EXPECT_EQ(values[1], GetParam().Stored);
    EXPECT_EQ(values.size(), 3u);
}

// For 450 the stored value alone proves nothing: folded into one turn it would be 450 - 360 = 90,
// just what the row held already. Only the expected false tells a refusal from a fold. The
// duplicate, 180, is the value of the row below the edited one.
INSTANTIATE_TEST_SUITE_P(Cases, NumericDataGridEditTest,
                         testing::Values(EditCase{"ANewAngle", 120.0, true, 120.0},
                                         EditCase{"PastOneTurnRefused", 450.0, false, 90.0},
                                         EditCase{"NegativeRefused", -60.0, false, 90.0},
                                         EditCase{"DuplicateOfAnotherRow", 180.0, false, 90.0},
                                         EditCase{"NotANumber", QStringLiteral("abc"), false, 90.0},
                                         EditCase{"Infinite", std::numeric_limits<double>::infinity(), false, 90.0}),
                         [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.Name); });

TEST_F(NumericDataGridTest, TheEntryBoxAddsTheHeaderSortsAndNothingChangesWhileLocked)
{
    // A new value goes to the end of the list whatever its size, so 45 stands after 180 until the
    // header is clicked.
    grid.EntryBox()->SetNumber(45.0);
    EXPECT_TRUE(grid.AddEntry());
    EXPECT_EQ(values, (std::vector<double>{0.0, 90.0, 180.0, 45.0}));
    grid.EntryBox()->SetNumber(90.0);
    EXPECT_FALSE(grid.AddEntry()) << "a value already in the list";
    // The signal is emitted directly because this grid is never shown and has no header on screen
    // to click.
    emit grid.Grid()->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(values, (std::vector<double>{0.0, 45.0, 90.0, 180.0}));

    // The lock has two sides: the list asks the lambda, and the grid is told through its own
    // setter. Both are set, as the checks below go through the model as well as the grid's own add
    // and delete.
    locked = true;
    grid.SetIsLocked(true);
    EXPECT_FALSE(grid.Grid()->model()->flags(grid.Grid()->model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(EditCell(0, 10.0));
    grid.EntryBox()->SetNumber(30.0);
    EXPECT_FALSE(grid.AddEntry());
    // Without a selected row the delete would have nothing to remove, and the unchanged list would
    // say nothing about the lock.
    grid.Grid()->selectRow(0);
    grid.DeleteSelected();
    EXPECT_EQ(values, (std::vector<double>{0.0, 45.0, 90.0, 180.0}));
}

// The angle list as a user types into it, in each culture: the entry box and its Enter, a
// cell edited in place, and Tab through the list.
class NumericDataGridTypingTest : public testing::TestWithParam<const char*> {
protected:
    // The plain line edit is added ahead of the grid to give Shift+Tab somewhere to go and to take
    // the focus away from the entry box. The entry box starts with the focus, so a test can type
    // at once.
    void SetUp() override
    {
        before = window.Add(new QLineEdit);
        grid = window.Add(new NumericDataGrid(QStringLiteral("Aspects")));
        grid->SetItemsSource(&list);
        ASSERT_TRUE(window.Show());
        grid->EntryBox()->setFocus();
    }

    // Selecting everything first makes the new text replace what is there. After a refusal the old
    // text is still in the box, and typing would otherwise be added to it.
    void Enter(const QString& text)
    {
        NumericTextBox* entry = grid->EntryBox();
        entry->selectAll();
        QTest::keyClicks(entry, text);
        QTest::keyClick(entry, Qt::Key_Return);
    }

    // Declared first so that the culture is in force before the list and the widgets are made, and
    // is restored only after they are gone. The parameter can be read here because the test
    // framework sets it before it constructs the fixture.
    test::LocaleScope locale{GetParam()};
    std::vector<double> values{0.0, 90.0};
    DegreeListModel list{DegreeListRole::Aspects, values, [] { return false; }};
    // Declared after the list, so the window is destroyed while the list its grid shows still
    // exists. The two pointers below are filled in SetUp and are not deleted by the fixture.
    test::WidgetTestWindow window;
    QLineEdit* before = nullptr;
    NumericDataGrid* grid = nullptr;
};

// Both "120,5" and "45.25" must be read as decimals in each culture, whichever sign that culture
// uses itself. The values keep the order of entry: 120.5 is third, which is why row 2 is read
// back.
TEST_P(NumericDataGridTypingTest, ACommaIsADecimalPointAndAnExponentIsRead)
{
    Enter(QStringLiteral("120,5"));
    Enter(QStringLiteral("1e2"));
    Enter(QStringLiteral("45.25"));
    EXPECT_EQ(values, (std::vector<double>{0.0, 90.0, 120.5, 100.0, 45.25}));
    EXPECT_EQ(grid->EntryBox()->text().toStdString(), "");
    EXPECT_EQ(grid->Grid()->model()->index(2, 0).data().toDouble(), 120.5);
}

// A typed text and a fragment that its reason must contain. A fragment is enough here, since the
// aim is to tell which rule refused the text.
struct Refused {
    const char* Typed;
    const char* Because;
};

TEST_P(NumericDataGridTypingTest, AValueTheListRefusesStaysInTheBoxWithItsReason)
{
    // 361, 360 and -5 break the range, whose upper end is itself excluded; 90 is listed already;
    // "1.000,5" mixes two separators; and "9O" ends in the letter O, not a zero. Each text is
    // typed over the refused one before it.
    for (const Refused& refused : {Refused{"361", "360"}, Refused{"360", "360"}, Refused{"-5", "360"},
                                   Refused{"90", "already"}, Refused{"1.000,5", "separators"},
                                   Refused{"9O", "Type digits"}}) {
        Enter(QString::fromLatin1(refused.Typed));
        EXPECT_EQ(grid->EntryBox()->text().toStdString(), refused.Typed);
        EXPECT_TRUE(InputError::Has(grid->EntryBox())) << refused.Typed;
        EXPECT_TRUE(grid->EntryBox()->toolTip().contains(QString::fromLatin1(refused.Because)))
            << grid->EntryBox()->toolTip().toStdString();
    }
    EXPECT_EQ(values, (std::vector<double>{0.0, 90.0}));
    // Correcting the text takes the error away; the corrected value is added.
    grid->EntryBox()->selectAll();
    // The error must go while typing, before Enter is pressed. 359.5 then shows that values just
    // under a full turn are taken.
    QTest::keyClicks(grid->EntryBox(), QStringLiteral("359,5"));
    EXPECT_FALSE(InputError::Has(grid->EntryBox()));
    QTest::keyClick(grid->EntryBox(), Qt::Key_Return);
    EXPECT_EQ(values.back(), 359.5);
}

// Escape gives up what is in the entry box, a refused text or a number not yet added: the
// box empties and says nothing, and the list is as it was.
TEST_P(NumericDataGridTypingTest, EscapeEmptiesTheEntryBox)
{
    // Three states to escape from: a text that is not a readable number, a good number not yet
    // added, and a text already refused.
    for (const char* typed : {"1.000,5", "12", "361"}) {
        NumericTextBox* entry = grid->EntryBox();
        entry->selectAll();
        QTest::keyClicks(entry, QString::fromLatin1(typed));
        // Only 361 is entered first, to bring up its error. Enter on 12 would add it to the list,
        // and there would be nothing left to give up.
        if (std::string(typed) == "361")
            QTest::keyClick(entry, Qt::Key_Return);
        QTest::keyClick(entry, Qt::Key_Escape);
        EXPECT_EQ(entry->text().toStdString(), "") << typed;
        EXPECT_FALSE(InputError::Has(entry)) << typed;
    }
    EXPECT_EQ(values, (std::vector<double>{0.0, 90.0}));
}

// A number typed into the entry box and not yet added is the edit under way: a command's
// hand-over or a click elsewhere adds it; a text the list refuses stays with its reason, and
// the hand-over says it was refused.
TEST_P(NumericDataGridTypingTest, ANumberLeftInTheEntryBoxIsAddedByACommandOrByLeavingTheBox)
{
    NumericTextBox* entry = grid->EntryBox();
    QTest::keyClicks(entry, QStringLiteral("45"));
    // The hand-over adds the number while the focus stays in the box, so the next number can be
    // typed without focusing it again.
    EXPECT_EQ(EditHandOver::HandOver(), EditHandOver::Outcome::HandedOver);
    EXPECT_EQ(values, (std::vector<double>{0.0, 90.0, 45.0}));
    EXPECT_EQ(entry->text().toStdString(), "");

    QTest::keyClicks(entry, QStringLiteral("60"));
    before->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(values, (std::vector<double>{0.0, 90.0, 45.0, 60.0}));
    EXPECT_EQ(entry->text().toStdString(), "");

    // Each text is refused twice, by the hand-over and again when the focus leaves. Neither may
    // clear the text or its reason.
    for (const Refused& refused : {Refused{"4x", "Type digits"}, Refused{"90", "already"}}) {
        entry->setFocus(Qt::MouseFocusReason);
        entry->selectAll();
        QTest::keyClicks(entry, QString::fromLatin1(refused.Typed));
        EXPECT_EQ(EditHandOver::HandOver(), EditHandOver::Outcome::Refused) << refused.Typed;
        before->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(entry->text().toStdString(), refused.Typed);
        EXPECT_TRUE(InputError::Reason(entry).contains(QString::fromLatin1(refused.Because)))
            << InputError::Reason(entry).toStdString();
    }
    EXPECT_EQ(values, (std::vector<double>{0.0, 90.0, 45.0, 60.0}));
    entry->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(entry, Qt::Key_Escape);
    // Handed over is also the answer when nothing is pending, so a command is not held up by an
    // empty box.
    EXPECT_EQ(EditHandOver::HandOver(), EditHandOver::Outcome::HandedOver) << "an empty entry box has nothing to hand over";
}

TEST_P(NumericDataGridTypingTest, ACellShowsTheCulturesFormAndAnEditReadsTheComma)
{
    values = {12.5, 90.0};
    // Assigning the vector goes past the model, so the same values are also passed through the
    // list for the grid to show.
    list.Replace(values);
    QTableView* table = grid->Grid();
    auto* cells = qobject_cast<QStyledItemDelegate*>(table->itemDelegate());
    ASSERT_NE(cells, nullptr);
    // The default locale is the reference here, so the expected form of 12.5 changes with the
    // culture under test.
    EXPECT_EQ(cells->displayText(table->model()->index(0, 0).data(), QLocale()), QLocale().toString(12.5));
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, 0));
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = table->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->hasFocus());
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("45,75"));
    QTest::keyClick(editor, Qt::Key_Return);
    test::RunPosted();
    EXPECT_EQ(values, (std::vector<double>{12.5, 45.75}));
}

// A cell edit the list refuses keeps its editor open with the text and the reason, as the
// entry box keeps its text; a command's hand-over finds the same refusal; Escape gives the
// edit up and a corrected text is taken.
TEST_P(NumericDataGridTypingTest, ARefusedCellEditKeepsItsEditorOpenWithTheReason)
{
    // The first row, holding 0, is edited, so 90 collides with the second row. One editor has to
    // survive all three refusals, which is why it is opened once, before the loop.
    QTableView* table = grid->Grid();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_F2);
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    for (const Refused& refused :
         {Refused{"4a5", "Type digits"}, Refused{"90", "already"}, Refused{"1.000,5", "separators"}}) {
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(refused.Typed));
        QTest::keyClick(editor, Qt::Key_Return);
        test::RunPosted();
        ASSERT_NE(editor, nullptr) << refused.Typed;
        EXPECT_TRUE(editor->isVisible()) << refused.Typed;
        EXPECT_EQ(editor->text().toStdString(), refused.Typed);
        EXPECT_TRUE(InputError::Has(editor)) << refused.Typed;
        EXPECT_TRUE(InputError::Reason(editor).contains(QString::fromLatin1(refused.Because)))
            << InputError::Reason(editor).toStdString();
        // The hand-over must report the open cell edit as refused too, and asking must not change
        // the list or close the editor.
        EXPECT_EQ(EditHandOver::HandOver(), EditHandOver::Outcome::Refused) << refused.Typed;
        EXPECT_EQ(values, (std::vector<double>{0.0, 90.0}));
    }
    QTest::keyClick(editor, Qt::Key_Escape);
    test::RunPosted();
    // Either outcome counts as closed: the editor may be deleted already or only hidden, waiting
    // for its deletion.
    EXPECT_TRUE(editor == nullptr || !editor->isVisible()) << "Escape gives the edit up";
    EXPECT_EQ(values, (std::vector<double>{0.0, 90.0}));

    QTest::keyClick(table, Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("4a5"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The refused text is still in the same editor, so it is selected and typed over rather than
    // reopened. The 45 then replaces the 0 in its own row instead of being added at the end.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("45"));
    EXPECT_FALSE(InputError::Has(editor)) << "a correction takes the reason away";
    QTest::keyClick(editor, Qt::Key_Return);
    test::RunPosted();
    EXPECT_EQ(values, (std::vector<double>{45.0, 90.0}));
    EXPECT_TRUE(editor == nullptr || !editor->isVisible());
}

// A refusal quotes what was typed, cut as every refusal cuts it: a pasted number of 30,000
// digits made a tooltip as wide as a widget can be, far off the screen.
TEST_P(NumericDataGridTypingTest, ARefusedPasteIsQuotedCut)
{
    QTableView* table = grid->Grid();
    table->setFocus();
    // The second row is edited, because a zero typed into the first would only repeat that row's
    // own value and be no duplicate.
    table->setCurrentIndex(table->model()->index(1, 0));
    QTest::keyClick(table, Qt::Key_F2);
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // 0 is the first row's value already.
    QApplication::clipboard()->setText(QStringLiteral("0.") + QString(30000, u'0'));
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    test::RunPosted();
    ASSERT_NE(editor, nullptr);
    // Two characters for "0." and 30,000 zeros. Only the quote is shortened: it keeps the first
    // 200 characters, "0." and 198 zeros, and then shows three dots.
    EXPECT_EQ(editor->text().size(), 30002) << "the editor keeps the whole text for correction";
    const QString expected = QStringLiteral("A list holds each value once, and this one holds 0.") + QString(198, u'0') +
                             QStringLiteral("... already.");
    EXPECT_EQ(InputError::Reason(editor).toStdString(), expected.toStdString());
    EXPECT_EQ(values, (std::vector<double>{0.0, 90.0}));
    QTest::keyClick(editor, Qt::Key_Escape);
}

// A pasted number the list refuses stays in the box as pasted, and the reason quotes it so:
// 200 nines read as 1E+200, which the box showed and the reason quoted, neither of them what
// was pasted. A number pasted with the no-break spaces of a copy around it is the number.
TEST_P(NumericDataGridTypingTest, ARefusedPasteStaysAndIsQuotedAsPasted)
{
    NumericTextBox* entry = grid->EntryBox();
    const QString nines(200, u'9');
    // Each text would change if it were written back from its number: the nines would turn into an
    // exponent form, 400.0 would lose its ".0" and -0,50 its last zero. The second has no-break
    // spaces around it: the box keeps them, while the reason quotes the text without them, hence
    // the trimming in the expected sentence.
    for (const QString& pasted : {nines, QStringLiteral("\u00A0") + nines + QStringLiteral("\u202F"),
                                  QStringLiteral("400.0"), QStringLiteral("-0,50")}) {
        QApplication::clipboard()->setText(pasted);
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(entry, Qt::Key_Return);
        EXPECT_EQ(entry->text().toStdString(), pasted.toStdString());
        EXPECT_TRUE(InputError::Has(entry));
        EXPECT_EQ(InputError::Reason(entry).toStdString(),
                  (QStringLiteral("A degree is at least 0 and less than 360, not ") + ShownText::Bounded(pasted.trimmed()) +
                   QStringLiteral("."))
                      .toStdString());
    }
    // The same kinds of space around a number in range do not stop it from being read: 45.5 is
    // added.
    QApplication::clipboard()->setText(QStringLiteral("\u00A045,5\u202F"));
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_FALSE(InputError::Has(entry)) << InputError::Reason(entry).toStdString();
    EXPECT_EQ(values, (std::vector<double>{0.0, 90.0, 45.5}));
}

// Tab must leave from the first row, where a second row is still below, and Shift+Tab from the
// second, where one is still above. Only then would a move from row to row be noticed.
TEST_P(NumericDataGridTypingTest, TabAndShiftTabLeaveTheList)
{
    QTableView* table = grid->Grid();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_TRUE(grid->EntryBox()->hasFocus()) << "Tab moved from row to row";
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, 0));
    QTest::keyClick(table, Qt::Key_Backtab);
    EXPECT_TRUE(before->hasFocus());
}

// The locale's own name becomes the test's name, so an entry may contain only letters, digits and
// underscores, the characters the test framework accepts there.
INSTANTIATE_TEST_SUITE_P(Cultures, NumericDataGridTypingTest, testing::ValuesIn(test::InputLocales),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace orbalt
