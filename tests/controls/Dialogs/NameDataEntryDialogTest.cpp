/*
 * Exercises the name dialog by simulated keys and clicks, then reads the outcome from Text(). The
 * fixture gives each test a fresh dialog, and Show() has to succeed before input is sent, since
 * focus and visibility are checked on an exposed window.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "controls/Dialogs/NameDataEntryDialog.h"

namespace orbalt {
namespace {

class NameDataEntryDialogTest : public testing::Test {
protected:
    bool Show()
    {
        dialog.show();
        dialog.activateWindow();
        // Gives false if the window is not exposed before the wait times out, so callers assert on
        // it.
        return QTest::qWaitForWindowExposed(&dialog);
    }

    NameDataEntryDialog dialog;
};

TEST_F(NameDataEntryDialogTest, SaveIsEnabledOnlyWithText)
{
    ASSERT_TRUE(Show());
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Enter Name");
    EXPECT_TRUE(dialog.TextBox()->hasFocus());
    EXPECT_FALSE(dialog.SubmitButton()->isEnabled());
    // One character is enough to enable Save, and deleting it empties the box again.
    QTest::keyClick(dialog.TextBox(), Qt::Key_A);
    EXPECT_TRUE(dialog.SubmitButton()->isEnabled());
    QTest::keyClick(dialog.TextBox(), Qt::Key_Backspace);
    EXPECT_FALSE(dialog.SubmitButton()->isEnabled());
    // Enter does nothing while Save is disabled.
    QTest::keyClick(dialog.TextBox(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(NameDataEntryDialogTest, EnterSavesTheTrimmedName)
{
    dialog.SetText(QStringLiteral("  Classic  "));
    ASSERT_TRUE(Show());
    QCoreApplication::processEvents();
    // The caret stands after the untrimmed text: 2 spaces + 7 letters + 2 spaces = 11.
    EXPECT_EQ(dialog.TextBox()->cursorPosition(), 11);
    EXPECT_FALSE(dialog.TextBox()->hasSelectedText());
    QTest::keyClick(dialog.TextBox(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Text().toStdString(), "Classic");
}

TEST_F(NameDataEntryDialogTest, SpacesOnlySaveAsNoName)
{
    ASSERT_TRUE(Show());
    QTest::keyClicks(dialog.TextBox(), QStringLiteral("   "));
    QTest::mouseClick(dialog.SubmitButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Text().toStdString(), "");
}

TEST_F(NameDataEntryDialogTest, CancelAndTheCloseBoxGiveNoName)
{
    ASSERT_TRUE(Show());
    // Text is typed first so that the empty result comes from closing, not from an empty box.
    QTest::keyClicks(dialog.TextBox(), QStringLiteral(" Wide "));
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Text().toStdString(), "");
    // The same dialog is shown again, so a closed dialog must be reusable.
    ASSERT_TRUE(Show());
    dialog.TextBox()->setText(QStringLiteral("Modern"));
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Text().toStdString(), "");
}

TEST_F(NameDataEntryDialogTest, EscapeDoesNothing)
{
    ASSERT_TRUE(Show());
    QTest::keyClicks(dialog.TextBox(), QStringLiteral("Modern"));
    QTest::keyClick(dialog.TextBox(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Text().toStdString(), "Modern");
}

}  // namespace
}  // namespace orbalt
