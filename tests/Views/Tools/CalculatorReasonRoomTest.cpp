#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "Views/Tools/DateAddView.h"
#include "Views/Tools/DateCalculatorWindow.h"
#include "controls/DateBoxPicker.h"
#include "controls/LocaleScope.h"
#include "controls/NumericTextBox.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt::test {
namespace {

// The date calculator shown with its Date Add tab, in a culture.
class CalculatorReasonRoomTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        locale = std::make_unique<LocaleScope>(GetParam());
        ThemeManager::Instance().Apply(ThemeVariant::Light);
        calculator = new DateCalculatorWindow(nullptr);
        calculator->Tabs()->setCurrentIndex(1);
        calculator->show();
        QApplication::setActiveWindow(calculator);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calculator));
        Settle();
    }
    void TearDown() override
    {
        calculator->close();
        locale.reset();
    }

    static void Settle()
    {
        for (int level = 0; level < 12; ++level)
            QApplication::processEvents();
    }

    // Types over a box's text and leaves it with Tab.
    static void TypeAndLeave(QLineEdit* box, const QString& text)
    {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // The reason shows, whole in its room.
    static void ExpectReasonShowsWhole(const QLabel* reason)
    {
        ASSERT_TRUE(reason->isVisible());
        const QRect room = reason->contentsRect();
        const QRect needed = reason->fontMetrics().boundingRect(room, Qt::TextWordWrap, reason->text());
        EXPECT_LE(needed.height(), room.height()) << reason->text().toStdString();
    }

    std::unique_ptr<LocaleScope> locale;
    DateCalculatorWindow* calculator = nullptr;
};

// A reason under the rows neither grows the window nor moves a row, and the longest reasons
// (a date or a number typed in the wrong form) read whole.
TEST_P(CalculatorReasonRoomTest, AReasonUnderTheRowsMovesNothing)
{
    DateAddView* view = calculator->DateAdd();
    const QSize size = calculator->size();
    const QPoint lastRow = view->PeriodBox(4)->mapTo(calculator, QPoint());

    TypeAndLeave(view->PeriodBox(0), QStringLiteral("1.000,5x"));
    Settle();
    ExpectReasonShowsWhole(view->RefusalText());
    EXPECT_EQ(calculator->size(), size);
    EXPECT_EQ(view->PeriodBox(4)->mapTo(calculator, QPoint()), lastRow);

    TypeAndLeave(view->PeriodBox(0), QStringLiteral("3"));
    TypeAndLeave(view->StartDateBox()->TextBox(), QStringLiteral("2024-13-45x"));
    Settle();
    ExpectReasonShowsWhole(view->RefusalText());
    EXPECT_EQ(calculator->size(), size);
    EXPECT_EQ(view->PeriodBox(4)->mapTo(calculator, QPoint()), lastRow);
}

INSTANTIATE_TEST_SUITE_P(Cultures, CalculatorReasonRoomTest, testing::ValuesIn(InputLocales),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace orbalt::test
