#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "controls/SteadyScrollArea.h"

namespace orbalt {
namespace {

// A size change reaches the area's layout in one turn of the event loop, the bar's room the
// turn after.
void Settle()
{
    for (int turn = 0; turn < 4; ++turn)
        QApplication::processEvents();
}

// A column whose content grows past the area's height and shrinks back: the bar comes and
// goes in room kept for it, and the content keeps its width and place all along.
TEST(SteadyScrollAreaTest, TheContentKeepsItsWidthWhetherTheBarShowsOrNot)
{
    SteadyScrollArea area;
    area.setFrameShape(QFrame::NoFrame);
    area.setWidgetResizable(true);
    auto* content = new QWidget;
    content->setMinimumHeight(50);
    area.setWidget(content);
    area.resize(200, 150);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    Settle();
    ASSERT_FALSE(area.verticalScrollBar()->isVisible());
    const int width = content->width();
    const int barWidth = area.verticalScrollBar()->sizeHint().width();
    EXPECT_EQ(width, area.width() - barWidth);

    content->setMinimumHeight(400);
    Settle();
    ASSERT_TRUE(area.verticalScrollBar()->isVisible());
    EXPECT_EQ(content->width(), width);
    EXPECT_EQ(content->x(), 0);

    content->setMinimumHeight(50);
    Settle();
    ASSERT_FALSE(area.verticalScrollBar()->isVisible());
    EXPECT_EQ(content->width(), width);
}

}  // namespace
}  // namespace orbalt
