#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "controls/InputError.h"
#include "controls/WidgetTestWindow.h"

namespace orbalt {
namespace {

// The tooltip window Qt shows, if one is shown.
QWidget* ShownTooltip()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    return nullptr;
}

// A reason shown for a box at the screen's bottom-right corner stays wholly on the screen,
// long as it is, instead of running past the screen's edge.
TEST(InputErrorTest, AReasonShownAtTheScreensEdgeStaysOnTheScreen)
{
    test::WidgetTestWindow window;
    auto* box = window.Add(new QLineEdit);
    ASSERT_TRUE(window.Show());
    const QRect screen = window.screen()->geometry();
    window.move(screen.right() - window.width() + 1, screen.bottom() - window.height() + 1);
    QCoreApplication::processEvents();
    InputError::Show(box, QStringLiteral("The value is no number: type digits with '.' or ',' as the decimal point, "
                                         "for example 12.5, and an exponent where one is needed, such as 1e2."));
    QWidget* tooltip = ShownTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(screen.contains(tooltip->frameGeometry())) << tooltip->frameGeometry().x() << ","
                                                           << tooltip->frameGeometry().y() << " "
                                                           << tooltip->width() << "x" << tooltip->height();
    // A corrected value takes its reason off the screen (Qt hides a tooltip after a short delay).
    InputError::Clear(box);
    EXPECT_TRUE(QTest::qWaitFor([] { return ShownTooltip() == nullptr; }, 3000));
}

// A reason quoting a long number (a pasted value cut at 200 characters) wraps within the
// screen too, while the reason itself is kept as given.
TEST(InputErrorTest, AReasonQuotingALongNumberWrapsWithinTheScreen)
{
    test::WidgetTestWindow window;
    auto* box = window.Add(new QLineEdit);
    ASSERT_TRUE(window.Show());
    const QRect screen = window.screen()->geometry();
    window.move(screen.topLeft());
    QCoreApplication::processEvents();
    const QString reason = QStringLiteral("\"10.") + QString(197, u'0') + QStringLiteral("...\" is already in the list.");
    ASSERT_GT(box->fontMetrics().horizontalAdvance(reason), screen.width());
    InputError::Show(box, reason);
    EXPECT_EQ(InputError::Reason(box), reason);
    QWidget* tooltip = ShownTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(screen.contains(tooltip->frameGeometry())) << tooltip->frameGeometry().x() << ","
                                                           << tooltip->frameGeometry().y() << " "
                                                           << tooltip->width() << "x" << tooltip->height();
    InputError::Clear(box);
    EXPECT_FALSE(InputError::Has(box));
    EXPECT_TRUE(box->toolTip().isEmpty());
}

}  // namespace
}  // namespace orbalt
