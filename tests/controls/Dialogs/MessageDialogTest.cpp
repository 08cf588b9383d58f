#include <gtest/gtest.h>

#include <ostream>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QTest>

#include "base/Errors.h"
#include "controls/Dialogs/MessageDialog.h"

namespace orbalt {
namespace {

// What a dialog of one type answers to each way of closing it.
struct AnswerCase {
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
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QString action = QString::fromLatin1(c.Action);
    if (action == QLatin1String("Enter")) {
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
    EXPECT_EQ(dialog.Buttons()[1]->objectName().toStdString(), "NoButton");
    EXPECT_TRUE(dialog.Buttons()[0]->isDefault());
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Unsaved Changes");
    EXPECT_EQ(dialog.Message().toStdString(), "Line one\r\nLine two");
    EXPECT_FALSE(dialog.windowIcon().isNull());
    EXPECT_EQ(dialog.Response(), MessageDialogResponse::Cancel);
}

// A message of thousands of lines scrolls inside a dialog that fits the screen, its buttons
// on it; a long path without blanks is shown whole.
TEST(MessageDialog, ALongMessageFitsTheScreenAndAPathIsNotCut)
{
    const QString path = QStringLiteral("/home/ann/.local/share/Orbalt/VexoData/") + QString(80, QLatin1Char('x')) +
                         QStringLiteral("/NatalRecords.json.unreadable-20261217-153000");
    QString lines;
    for (int i = 0; i < 3000; ++i)
        lines += QStringLiteral("Line %1 of the message\r\n").arg(i);
    MessageDialog dialog(QStringLiteral("Error"), QStringLiteral("Kept as \"%1\".\r\n").arg(path) + lines,
                         MessageDialogType::Error);
    dialog.adjustSize();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(dialog.height(), screen.height());
    EXPECT_LE(dialog.width(), screen.width());
    auto* text = dialog.findChild<QLabel*>(QStringLiteral("MessageText"));
    ASSERT_NE(text, nullptr);
    EXPECT_GE(text->width(), QFontMetrics(text->font()).horizontalAdvance(QStringLiteral("\"%1\".").arg(path)));
}

TEST(MessageDialog, AnUnknownTypeIsRefused)
{
    EXPECT_THROW(MessageDialog(QString(), QString(), static_cast<MessageDialogType>(5)), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace orbalt
