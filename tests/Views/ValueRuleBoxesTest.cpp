/*
 * Pastes one text through two doors of the same grid, first the entry box and then the first cell,
 * and expects the same outcome from both. The fixture sets the locale, fills a list with 10 and 90
 * and shows the grid in a window. Between the two halves the list is brought back to those two
 * values, so the cell is judged against the same contents as the entry was.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "controls/InputError.h"
#include "controls/LocaleScope.h"
#include "controls/NumericTextBox.h"
#include "controls/WidgetTestWindow.h"
#include "viewmodels/DegreeListModel.h"
#include "Views/NumericDataGrid.h"

// A value pasted into an angle list's cell is judged as the same value pasted into the list's
// entry box: refused with the same reason, the rule first and the paste last, the paste kept
// for correction, or taken as pasted. A cell folded 200 nines into 128 and 400 into 40, with
// no frame and no word, while the entry box under it refused both.
namespace orbalt::test {
namespace {

// Near 1e200, so still a finite double: out of range for a degree, yet a valid arc.
const std::string Nines200(200, '9');

struct BoxCase {
    const char* Name;
    const char* Locale;
    DegreeListRole Role;
    std::string Pasted;
    // The reason both doors give; empty: both take the value.
    std::string Reason;
    // Read only when Reason is empty; rows with a reason leave it at 0.
    double Taken = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.Name; }

// The reasons quote the text as pasted, not the parsed number: "400,5" keeps its comma, and
// "1e400", beyond the range of a double, gets the range message. The repeat is found by value,
// since "90.0" matches the stored 90. That row also holds for the cell, because the edited cell is
// the 10 and the 90 stays in the other row.
const BoxCase BoxCases[] = {
    {"Aspects_InRule", "en_US", DegreeListRole::Aspects, "45.5", "", 45.5},
    {"Aspects_InRule_German", "de_DE", DegreeListRole::Aspects, "45,5", "", 45.5},
    {"Aspects_OutOfRule", "en_US", DegreeListRole::Aspects, "400", "A degree is at least 0 and less than 360, not 400."},
    {"Hotspots_OutOfRule_German", "de_DE", DegreeListRole::HotspotDegrees, "400,5",
     "A degree is at least 0 and less than 360, not 400,5."},
    {"Hotspots_FullTurn", "en_US", DegreeListRole::HotspotDegrees, "360", "A degree is at least 0 and less than 360, not 360."},
    {"Aspects_200Nines", "en_US", DegreeListRole::Aspects, Nines200,
     "A degree is at least 0 and less than 360, not " + Nines200 + "."},
    {"Hotspots_200Nines_German", "de_DE", DegreeListRole::HotspotDegrees, Nines200,
     "A degree is at least 0 and less than 360, not " + Nines200 + "."},
    {"Aspects_TooLarge", "en_US", DegreeListRole::Aspects, "1e400", "A degree is at least 0 and less than 360, not 1e400."},
    {"Aspects_NotANumber", "en_US", DegreeListRole::Aspects, "9O",
     "A degree is at least 0 and less than 360. Type digits with . or , as the decimal point, for example 12.5 or "
     "1e2, not \"9O\"."},
    {"Hotspots_NotANumber_German", "de_DE", DegreeListRole::HotspotDegrees, "9O",
     "A degree is at least 0 and less than 360. Type digits with , or . as the decimal mark, for example 12,5 or "
     "1e2, not \"9O\"."},
    {"Aspects_Repeat", "en_US", DegreeListRole::Aspects, "90.0", "A list holds each value once, and this one holds 90.0 already."},
    {"Arcs_InRule", "en_US", DegreeListRole::Arcs, "400", "", 400},
    {"Arcs_200NinesIsAnArc", "de_DE", DegreeListRole::Arcs, Nines200, "", 1e200},
    {"Arcs_OutOfRule", "en_US", DegreeListRole::Arcs, "-5", "An arc is greater than 0, not -5."},
    {"Arcs_Zero_German", "de_DE", DegreeListRole::Arcs, "0", "An arc is greater than 0, not 0."},
    {"Arcs_TooLarge", "en_US", DegreeListRole::Arcs, "1e400", "An arc is greater than 0, not 1e400."},
    {"Arcs_NotANumber", "en_US", DegreeListRole::Arcs, "x", "An arc is greater than 0. Type digits with . or , as the "
                                                          "decimal point, for example 12.5 or 1e2, not \"x\"."},
};

class ValueRuleBoxes : public testing::TestWithParam<BoxCase> {
protected:
    void SetUp() override
    {
        grid = window.Add(new NumericDataGrid(QStringLiteral("Values")));
        grid->SetItemsSource(&list);
        ASSERT_TRUE(window.Show());
    }

    // Goes through the real clipboard and key presses, so the box's own paste handling runs.
    // Return commits the text, and the posted events are run before the caller looks at the
    // result.
    static void Paste(QLineEdit* box, const std::string& text)
    {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
        test::RunPosted();
    }

    // Members are built in this order and destroyed in reverse: the locale is set before the model
    // and the window exist, and the window goes before the model it shows.
    LocaleScope locale{GetParam().Locale};
    // The model writes accepted edits through to this vector, so the tests read the outcome here.
    // It must be declared before the list.
    std::vector<double> values{10.0, 90.0};
    DegreeListModel list{GetParam().Role, values, [] { return false; }};
    WidgetTestWindow window;
    NumericDataGrid* grid = nullptr;
};

TEST_P(ValueRuleBoxes, TheCellRefusesWhatTheEntryRefusesWithTheSameReason)
{
    const BoxCase& c = GetParam();

    NumericTextBox* entry = grid->EntryBox();
    entry->setFocus();
    Paste(entry, c.Pasted);
    EXPECT_EQ(InputError::Reason(entry).toStdString(), c.Reason) << "the entry box";
    if (c.Reason.empty()) {
        EXPECT_EQ(values, (std::vector<double>{10.0, 90.0, c.Taken}));
        // Without this, the 45.5 just added would make the same paste into the cell a repeat.
        values.pop_back();
        list.Replace(values);
    } else {
        EXPECT_EQ(entry->text().toStdString(), c.Pasted) << "the paste stays for correction";
        EXPECT_EQ(values, (std::vector<double>{10.0, 90.0}));
        QTest::keyClick(entry, Qt::Key_Escape);
    }

    QTableView* table = grid->Grid();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_F2);
    // The view may delete the editor once the edit ends; QPointer then turns null instead of
    // dangling.
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    Paste(editor, c.Pasted);
    if (c.Reason.empty()) {
        EXPECT_EQ(values, (std::vector<double>{c.Taken, 90.0})) << "taken as pasted";
        // An accepted edit closes the editor, which by now is either deleted or only hidden.
        EXPECT_TRUE(editor == nullptr || !editor->isVisible());
        return;
    }
    // Asked again because the paste ran posted events, which could have deleted the editor.
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible()) << "a refused cell keeps its editor open";
    EXPECT_EQ(InputError::Reason(editor).toStdString(), c.Reason) << "the cell";
    EXPECT_EQ(editor->text().toStdString(), c.Pasted) << "the paste stays for correction";
    EXPECT_EQ(values, (std::vector<double>{10.0, 90.0})) << "nothing folded into the list";
    // Ends the open edit and runs what it posted before the fixture takes the window down.
    QTest::keyClick(editor, Qt::Key_Escape);
    test::RunPosted();
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueRuleBoxes, testing::ValuesIn(BoxCases),
                         [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt::test
