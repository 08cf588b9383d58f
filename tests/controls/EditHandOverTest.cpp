#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QToolButton>

#include "controls/CommandBinding.h"
#include "controls/EditHandOver.h"
#include "controls/InputError.h"
#include "controls/NumericTextBox.h"
#include "controls/SearchableDropdown.h"
#include "controls/TimeBoxPicker.h"
#include "controls/WidgetTestWindow.h"
#include "services/Mvvm/RelayCommand.h"

namespace orbalt {
namespace {

// The ways a user reaches a command without the focus leaving the box being edited.
enum class Trigger { Shortcut, AccessKey, ToolButton, CloseWindow };

std::string TriggerName(const testing::TestParamInfo<Trigger>& info)
{
    switch (info.param) {
    case Trigger::Shortcut: return "Shortcut";
    case Trigger::AccessKey: return "AccessKey";
    case Trigger::ToolButton: return "ToolButton";
    case Trigger::CloseWindow: return "CloseWindow";
    }
    return "";
}

// A window with a number box over a held number, and "Save": a command enabled only while the
// held number differs from the first one (as Save waits for a change), run by Ctrl+S, by the
// "&File" menu and by a tool button that takes no focus. Like the main window, the window
// stays open when asked to close and looks at what it holds then.
class EditHandOverTest : public testing::TestWithParam<Trigger> {
protected:
    void SetUp() override
    {
        menuBar = window.Add(new QMenuBar);
        box = window.Add(new NumericTextBox);
        box->SetNumber(held);
        button = window.Add(new QToolButton);
        button->setFocusPolicy(Qt::NoFocus);
        save = new QAction(QStringLiteral("Save"), &window);
        save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
        window.addAction(save);
        file = menuBar->addMenu(QStringLiteral("&File"));
        file->addAction(save);
        CommandBinding::Bind(save, &command);
        CommandBinding::Bind(button, &command);
        QObject::connect(box, &NumericTextBox::NumberChanged, &window, [this](std::optional<double> number) {
            held = number;
            command.NotifyCanExecuteChanged();
        });
        window.installEventFilter(&closing);
        ASSERT_TRUE(window.Show());
        ASSERT_FALSE(save->isEnabled());
    }

    void TearDown() override { file->hide(); }

    // Types over the box's text, and leaves the edit under way.
    void Type(const QString& text)
    {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    void Take(Trigger trigger)
    {
        switch (trigger) {
        case Trigger::Shortcut:
            QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
            break;
        case Trigger::AccessKey:
            QTest::keyClick(box, Qt::Key_F, Qt::AltModifier);
            break;
        case Trigger::ToolButton:
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        case Trigger::CloseWindow:
            window.close();
            break;
        }
    }

    // Keeps the window open when it is asked to close, noting what it held then.
    struct CloseWatch : QObject {
        explicit CloseWatch(EditHandOverTest& test) : Test(test) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::Close)
                return false;
            Test.heldAtClose = Test.held;
            event->ignore();
            return true;
        }
        EditHandOverTest& Test;
    };

    std::optional<double> held = 1.0;
    const std::optional<double> first = held;
    std::optional<double> seen;
    std::optional<double> heldAtClose;
    int runs = 0;
    RelayCommand command{[this] {
                             seen = held;
                             ++runs;
                         },
                         [this] { return held != first; }};
    test::WidgetTestWindow window;
    CloseWatch closing{*this};
    QMenuBar* menuBar = nullptr;
    QMenu* file = nullptr;
    NumericTextBox* box = nullptr;
    QToolButton* button = nullptr;
    QAction* save = nullptr;
};

TEST_P(EditHandOverTest, TheNumberTypedIsHandedOverBeforeTheCommandIsLookedAt)
{
    Type(QStringLiteral("2.5"));
    ASSERT_EQ(held, first) << "nothing is handed over while the user types";
    Take(GetParam());
    EXPECT_EQ(held, 2.5);
    switch (GetParam()) {
    case Trigger::AccessKey:
        EXPECT_TRUE(file->isVisible()) << "the menu opened";
        EXPECT_TRUE(save->isEnabled()) << "and offers Save for the change";
        break;
    case Trigger::CloseWindow:
        EXPECT_EQ(heldAtClose, 2.5) << "the window asked to close sees the change";
        break;
    default:
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(seen, 2.5);
    }
}

TEST_P(EditHandOverTest, ARefusedTextIsNeverHandedOver)
{
    Type(QStringLiteral("7x"));
    Take(GetParam());
    EXPECT_EQ(held, first);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(InputError::Has(box)) << "the box says why";
    EXPECT_EQ(box->text().toStdString(), "7x");
}

INSTANTIATE_TEST_SUITE_P(Triggers, EditHandOverTest,
                         testing::Values(Trigger::Shortcut, Trigger::AccessKey, Trigger::ToolButton, Trigger::CloseWindow),
                         TriggerName);

// The time box ends its edit when the focus leaves the picker or a command asks, not while the
// user moves between its parts.
TEST(EditHandOverBoxesTest, TheTimeBoxFinishesItsEditWhenTheFocusLeavesItOrACommandAsks)
{
    test::WidgetTestWindow window;
    auto* picker = window.Add(new TimeBoxPicker);
    auto* after = window.Add(new QLineEdit);
    ASSERT_TRUE(window.Show());
    QSignalSpy finished(picker, &TimeBoxPicker::EditingFinished);
    picker->HourPart()->setFocus(Qt::MouseFocusReason);
    picker->HourPart()->selectAll();
    QTest::keyClick(picker->HourPart(), Qt::Key_9);
    picker->MinutePart()->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(EditHandOver::HandOver(), EditHandOver::Outcome::HandedOver);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(picker->HourPart()->text().toStdString(), "09") << "the part shows its two digits";
    EXPECT_EQ(picker->SelectedTime(), QTime(9, 0));
    after->setFocus();
    EXPECT_EQ(finished.count(), 2);
}

// A search under way in the record box picks nothing: a command that asks finds the box
// showing the record it holds again.
TEST(EditHandOverBoxesTest, ASearchUnderWayGivesWayToTheRecordHeld)
{
    test::WidgetTestWindow window;
    QStringListModel names({QStringLiteral("Alice"), QStringLiteral("Bob")});
    auto* box = window.Add(new SearchableDropdown);
    box->SetItemsSource(&names);
    box->SetSelectedIndex(1);
    ASSERT_TRUE(window.Show());
    QSignalSpy picked(box, &SearchableDropdown::SelectedIndexChanged);
    box->OpenList();
    QTest::keyClicks(box->TextBox(), QStringLiteral("Al"));
    EXPECT_EQ(EditHandOver::HandOver(), EditHandOver::Outcome::HandedOver);
    EXPECT_FALSE(box->IsEditing());
    EXPECT_EQ(box->TextBox()->text().toStdString(), "Bob");
    EXPECT_EQ(picked.count(), 0);
}

}  // namespace
}  // namespace orbalt
