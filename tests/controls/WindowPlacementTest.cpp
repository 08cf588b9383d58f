#include <string>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "controls/WindowPlacement.h"

namespace orbalt {
namespace {

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A window that fits is centred on the screen; one larger than the screen keeps its top-left
// corner on it.
TEST(WindowPlacementTest, AWindowIsCentredOnTheScreenAndKeptOnIt)
{
    const QRect screen = Available();
    QWidget small;
    small.resize(screen.width() / 2, screen.height() / 3);
    WindowPlacement::CenterOnScreen(small);
    EXPECT_EQ(small.geometry().center(), screen.center());

    QWidget wide;
    wide.resize(screen.width() + 400, screen.height() / 3);
    WindowPlacement::CenterOnScreen(wide);
    EXPECT_EQ(wide.x(), screen.left());
    EXPECT_EQ(wide.geometry().center().y(), screen.center().y());
}

// A tool window opens over the middle of its owner, but never off the screen.
TEST(WindowPlacementTest, AToolWindowIsCentredOnItsOwner)
{
    const QRect screen = Available();
    QWidget owner;
    owner.setGeometry(screen.left() + 20, screen.top() + 30, screen.width() / 2, screen.height() / 2);
    owner.show();
    QWidget tool;
    tool.resize(100, 80);
    WindowPlacement::CenterOnOwner(tool, &owner);
    EXPECT_EQ(tool.geometry().center(), owner.frameGeometry().center());

    // An owner at the screen's right edge: the window stays whole on the screen.
    owner.move(screen.right() + 1 - owner.width(), owner.y());
    QWidget large;
    large.resize(owner.width() + 200, 80);
    WindowPlacement::CenterOnOwner(large, &owner);
    EXPECT_EQ(large.geometry().right(), screen.right());

    // No owner: the screen.
    WindowPlacement::CenterOnOwner(tool, nullptr);
    EXPECT_EQ(tool.geometry().center(), screen.center());
}

}  // namespace
}  // namespace orbalt
