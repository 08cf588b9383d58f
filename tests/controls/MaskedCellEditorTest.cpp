/*
 * Drives the masked date and time boxes with simulated keys and checks the text and cursor after
 * each edit. Blank positions show as underscores and separators stay in place, so typing fills
 * digit positions, and deleting or replacing text blanks them without shifting what follows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "controls/DataGridDateBox.h"
#include "controls/DataGridTimeBox.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

TEST(DataGridDateBox, TypingOvertypesAndJumpsSeparators)
{
    test::WidgetTestWindow window;
    auto* box = window.Add(new DataGridDateBox(QStringLiteral("M/d/yyyy"), nullptr));
    ASSERT_TRUE(window.Show());
    box->setFocus();
    EXPECT_EQ(box->text().toStdString(), "__/__/____");
    box->setCursorPosition(0);
    QTest::keyClicks(box, QStringLiteral("03151980"));
    EXPECT_EQ(box->text().toStdString(), "03/15/1980");
    EXPECT_TRUE(box->IsComplete());
    // Position 5 is just after the day's second digit: Backspace blanks that digit and leaves the
    // cursor at 4, where the 7 typed below lands.
    box->setCursorPosition(5);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text().toStdString(), "03/1_/1980");
    EXPECT_EQ(box->cursorPosition(), 4);
    // Letters type nothing; a keypad digit types like any other.
    QTest::keyClick(box, Qt::Key_A);
    QTest::keyClick(box, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(box->text().toStdString(), "03/17/1980");
}

TEST(DataGridDateBox, YearFirstCultureAndItsSeparator)
{
    DataGridDateBox box(QStringLiteral("yyyy-MM-dd"), nullptr);
    EXPECT_EQ(box.Mask().toStdString(), "0000/00/00");
    EXPECT_EQ(box.text().toStdString(), "____-__-__");
    box.SetMaskedText(QStringLiteral("1980-03-15"));
    // Selects the whole year: the typed 2 takes its first position, the other three go blank, and
    // month and day stay.
    box.setSelection(0, 4);
    QTest::keyClick(&box, Qt::Key_2);
    EXPECT_EQ(box.text().toStdString(), "2___-03-15");
    EXPECT_EQ(box.cursorPosition(), 1);
}

TEST(DataGridTimeBox, SegmentSelectionAndPaste)
{
    DataGridTimeBox box;
    box.SetMaskedText(QStringLiteral("12:34:56"));
    // Selects the minutes "34", which the 0 turns into "0_".
    box.setSelection(3, 2);
    QTest::keyClick(&box, Qt::Key_0);
    EXPECT_EQ(box.text().toStdString(), "12:0_:56");
    // The pasted text covers hours and minutes only, so it fills the blank minute digit and the
    // seconds keep their 56.
    QApplication::clipboard()->setText(QStringLiteral("08:15"));
    box.setCursorPosition(0);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text().toStdString(), "08:15:56");
}

}  // namespace
}  // namespace orbalt
