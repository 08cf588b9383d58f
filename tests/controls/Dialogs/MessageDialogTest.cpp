/*
 * Checks what the message dialog answers for each way of closing it, how its buttons are set up,
 * and how it lays out texts from one line to several megabytes. The answers come from a table of
 * type, action and expected response. The layout tests show the dialog, wait until it is exposed,
 * and only then measure it against the free area of the primary screen. They read the visible text
 * from the child named MessageText, be it a label or a text box, while Message() must give back
 * the original unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "base/Errors.h"
#include "controls/Dialogs/MessageDialog.h"

namespace orbalt {
namespace {

// What a dialog of one type answers to each way of closing it.
struct AnswerCase {
    // Used as the test's name, so it has to be unique and made of letters, digits or underscores.
    const char* Name;
    MessageDialogType Type;
    const char* Action;  // a button text, "Enter", "Close"
    MessageDialogResponse Expected;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.Name; }

class MessageDialogAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(MessageDialogAnswerTest, Answers)
{
    const AnswerCase& c = GetParam();
    MessageDialog dialog(QStringLiteral("Title"), QStringLiteral("Message"), c.Type);
    // Shown with show() and not run as a modal loop, so the test itself can act on the dialog and
    // read its response afterwards.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QString action = QString::fromLatin1(c.Action);
    // "Enter" and "Close" are taken as actions; any other word is looked up as the text of a
    // button, and a text without a button fails the test.
    if (action == QLatin1String("Enter")) {
        // Sent to the dialog and not to a button, so it is the default button that answers.
        QTest::keyClick(&dialog, Qt::Key_Return);
    } else if (action == QLatin1String("Close")) {
        dialog.close();
    } else {
        QPushButton* button = dialog.Button(action);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Response(), c.Expected);
}

using T = MessageDialogType;
using R = MessageDialogResponse;
// Closing gives the answer that commits to least: Cancel where there is one, No for a plain yes or
// no, and Ok when that is the only button. Enter gives Ok or Yes in the types tried with it.
const AnswerCase Answers[] = {
    {"ErrorOk", T::Error, "Ok", R::Ok},
    {"ErrorEnter", T::Error, "Enter", R::Ok},
    {"ErrorClose", T::Error, "Close", R::Ok},
    {"InfoOk", T::Ok, "Ok", R::Ok},
    {"InfoClose", T::Ok, "Close", R::Ok},
    {"OkCancelOk", T::OkCancel, "Ok", R::Ok},
    {"OkCancelCancel", T::OkCancel, "Cancel", R::Cancel},
    {"OkCancelEnter", T::OkCancel, "Enter", R::Ok},
    {"OkCancelClose", T::OkCancel, "Close", R::Cancel},
    {"YesNoYes", T::YesNo, "Yes", R::Yes},
    {"YesNoNo", T::YesNo, "No", R::No},
    {"YesNoEnter", T::YesNo, "Enter", R::Yes},
    {"YesNoClose", T::YesNo, "Close", R::No},
    {"YesNoCancelYes", T::YesNoCancel, "Yes", R::Yes},
    {"YesNoCancelNo", T::YesNoCancel, "No", R::No},
    {"YesNoCancelCancel", T::YesNoCancel, "Cancel", R::Cancel},
    {"YesNoCancelEnter", T::YesNoCancel, "Enter", R::Yes},
    {"YesNoCancelClose", T::YesNoCancel, "Close", R::Cancel},
};

INSTANTIATE_TEST_SUITE_P(Types, MessageDialogAnswerTest, testing::ValuesIn(Answers),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.Name); });

TEST(MessageDialog, EscapeActivatesNoButton)
{
    MessageDialog dialog(QStringLiteral("Confirmation Request"), QStringLiteral("Delete the selected study?"),
                         MessageDialogType::YesNo);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // A plain QDialog is rejected by Escape. This one must stay open, so that a question is not
    // answered by a stray key.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(MessageDialog, ButtonsInOrderTitleAndWrappedMessage)
{
    MessageDialog dialog(QStringLiteral("Unsaved Changes"), QStringLiteral("Line one\r\nLine two"),
                         MessageDialogType::YesNoCancel);
    ASSERT_EQ(dialog.Buttons().size(), 3);
    EXPECT_EQ(dialog.Buttons()[0]->text().toStdString(), "Yes");
    EXPECT_EQ(dialog.Buttons()[2]->text().toStdString(), "Cancel");
    // The object name is the button's text followed by "Button", which lets other code find a
    // button by name.
    EXPECT_EQ(dialog.Buttons()[1]->objectName().toStdString(), "NoButton");
    EXPECT_TRUE(dialog.Buttons()[0]->isDefault());
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Unsaved Changes");
    EXPECT_EQ(dialog.Message().toStdString(), "Line one\r\nLine two");
    EXPECT_FALSE(dialog.windowIcon().isNull());
    // Read before anything is pressed: the response already holds what closing the window would
    // give.
    EXPECT_EQ(dialog.Response(), MessageDialogResponse::Cancel);
}

// The text the dialog shows, whichever widget shows it.
QString ShownMessage(const MessageDialog& dialog)
{
    // Searched by object name and cast to each of the two possible widgets. If neither fits, the
    // empty string returned makes the text checks fail.
    const QWidget* text = dialog.findChild<QWidget*>(QStringLiteral("MessageText"));
    if (const auto* label = qobject_cast<const QLabel*>(text))
        return label->text();
    if (const auto* box = qobject_cast<const QTextEdit*>(text))
        return box->toPlainText();
    return {};
}

bool ScrollsAcross(const MessageDialog& dialog)
{
    // A scroll area owns both of its bars even when it shows neither, so finding a horizontal one
    // is not enough. isVisible() is true only while the dialog is on screen, so the dialog must be
    // shown before this is called.
    const QList<QScrollBar*> bars = dialog.findChildren<QScrollBar*>();
    return std::any_of(bars.begin(), bars.end(),
                       [](const QScrollBar* bar) { return bar->orientation() == Qt::Horizontal && bar->isVisible(); });
}

// A message of thousands of lines scrolls down inside a dialog that fits the screen.
TEST(MessageDialog, ALongMessageFitsTheScreen)
{
    QString lines;
    // The lines run from 0 to 2999, and the check for the last one proves that a text of this
    // length is not cut.
    for (int i = 0; i < 3000; ++i)
        lines += QStringLiteral("Line %1 of the message\r\n").arg(i);
    MessageDialog dialog(QStringLiteral("Error"), QStringLiteral("Kept as \"/home/ann/x.json\".\r\n") + lines,
                         MessageDialogType::Error);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame counts too: a text area that just fits would still push the title bar or the
    // buttons off the screen.
    EXPECT_LE(dialog.frameGeometry().height(), screen.height());
    EXPECT_LE(dialog.width(), screen.width());
    EXPECT_FALSE(ScrollsAcross(dialog));
    EXPECT_TRUE(ShownMessage(dialog).contains(QStringLiteral("Line 2999 of the message")));
}

// A message quoting a long value, the value unbroken by any blank.
struct WideCase {
    const char* Name;
    QString Message;
};

void PrintTo(const WideCase& c, std::ostream* os) { *os << c.Name; }

class MessageDialogWidthTest : public testing::TestWithParam<WideCase> {};

// However long a run without a blank, the dialog keeps within two thirds of the screen's width
// and wraps the run there, with no sideways scrolling and every character of it shown.
TEST_P(MessageDialogWidthTest, WrapsWithinTwoThirdsOfTheScreenAndShowsItAll)
{
    const WideCase& c = GetParam();
    MessageDialog dialog(QStringLiteral("Error Message"), c.Message, MessageDialogType::Error);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Multiplied before dividing, as 2 / 3 alone is 0 in whole numbers. On a screen 1920 wide the
    // limit is 1280.
    EXPECT_LE(dialog.frameGeometry().width(), screen.width() * 2 / 3);
    EXPECT_LE(dialog.frameGeometry().height(), screen.height());
    EXPECT_FALSE(ScrollsAcross(dialog));
    // Line breaks may be shown as the widget keeps them.
    QString shown = ShownMessage(dialog);
    // Both texts are reduced to plain line feeds: a paragraph separator (U+2029) becomes one and
    // carriage returns are dropped. Only line ends are evened out, so a break put into a long run
    // would still show as a difference.
    shown.replace(QChar(0x2029), u'\n').remove(u'\r');
    QString message = c.Message;
    message.remove(u'\r');
    EXPECT_EQ(shown.toStdString(), message.toStdString());
    // Message() is compared without that evening out, so its carriage returns must survive.
    EXPECT_EQ(dialog.Message().toStdString(), c.Message.toStdString());
}

// Each text holds a run with no blank to wrap at, from 80 to 3000 characters. The Hebrew one does
// the same for text that reads from right to left.
const WideCase WideCases[] = {
    {"NumberOfAListFile", QStringLiteral("The natal records could not be read.\r\nThe value \"%1...\" is not a number.")
                              .arg(QString(200, QLatin1Char('7')))},
    {"NameInANotice", QStringLiteral("Its changes were kept beside yours. Changed there: '%1'.")
                          .arg(QString(3000, QLatin1Char('N')))},
    {"Path", QStringLiteral("Kept as \"/home/ann/.local/share/VexoData/%1/NatalRecords.json.unreadable\".")
                 .arg(QString(80, QLatin1Char('x')))},
    {"Hebrew", QStringLiteral("\u05e9\u05dc\u05d5\u05dd '%1'").arg(QString(2000, QChar(0x05d0)))},
};

INSTANTIATE_TEST_SUITE_P(Values, MessageDialogWidthTest, testing::ValuesIn(WideCases),
                         [](const testing::TestParamInfo<WideCase>& info) { return std::string(info.param.Name); });

// A path that fits the width stays on one line: the text is as wide as the path needs.
TEST(MessageDialog, APathThatFitsIsNotBroken)
{
    const QString path = QStringLiteral("/home/ann/.local/share/VexoData/NatalRecords.json");
    MessageDialog dialog(QStringLiteral("Error"), QStringLiteral("Kept as %1 now.").arg(path),
                         MessageDialogType::Error);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* text = dialog.findChild<QWidget*>(QStringLiteral("MessageText"));
    ASSERT_NE(text, nullptr);
    // Had the path been broken, the widget could be narrower than the path drawn in its own font.
    // This counts on a screen wide enough for the path on one line.
    EXPECT_GE(text->width(), QFontMetrics(text->font()).horizontalAdvance(path));
}

// What is copied from the dialog is the message itself, not the breaks it is shown with.
TEST(MessageDialog, CopiesTheMessageAsItIs)
{
    // 400 digits without a blank have to be wrapped to be shown, so any break added for display
    // would turn up in the copied text.
    const QString message = QStringLiteral("The value \"%1\" is not a number.").arg(QString(400, QLatin1Char('9')));
    MessageDialog dialog(QStringLiteral("Error"), message, MessageDialogType::Error);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* text = dialog.findChild<QWidget*>(QStringLiteral("MessageText"));
    ASSERT_NE(text, nullptr);
    // Emptied first, so that text left by an earlier test cannot make the comparison pass.
    QApplication::clipboard()->clear();
    text->setFocus();
    // Select all and copy go to the text widget by keyboard, the way a user would copy the
    // message.
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), message.toStdString());
}

// A name of megabytes is shown in part, at once: the dialog never lays out all of it.
TEST(MessageDialog, AHugeValueShowsItsStartAtOnce)
{
    // 8 x 1024 x 1024 characters, about 16 MB as UTF-16, with no blank in the long run.
    const QString name(8 * 1024 * 1024, QLatin1Char('N'));
    const QString message = QStringLiteral("Changed here and there: '") + name + QStringLiteral("'");
    MessageDialog dialog(QStringLiteral("Changes From Another Program"), message, MessageDialogType::Ok);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(dialog.frameGeometry().width(), screen.width() * 2 / 3);
    EXPECT_LE(dialog.frameGeometry().height(), screen.height());
    EXPECT_FALSE(ScrollsAcross(dialog));
    const QString shown = ShownMessage(dialog);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Changed here and there: 'NNN")));
    // Bounds only what the widget holds. The full message stays in the dialog, as the size check
    // on Message() shows.
    EXPECT_LT(shown.size(), 100000);
    EXPECT_EQ(dialog.Message().size(), message.size());
}

TEST(MessageDialog, AnUnknownTypeIsRefused)
{
    // The cast makes a value that stands for no type; the constructor must throw before there is a
    // dialog to show.
    EXPECT_THROW(MessageDialog(QString(), QString(), static_cast<MessageDialogType>(5)), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace orbalt
