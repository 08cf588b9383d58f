#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "TestSupport.h"

namespace {

// A key pressed with a modifier by one test can leave Qt believing the modifier is still held
// (Shift+W, whose release reaches no window): the next test's clicks would then extend
// selections instead of making them. Each test starts with no modifier or mouse button held.
class ReleaseHeldModifiers final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        if (QGuiApplication::keyboardModifiers() != Qt::NoModifier) {
            QWindow window;
            QTest::keyRelease(&window, Qt::Key_Shift, Qt::NoModifier);
        }
        // So can a mouse button whose release a test's widget took (a double click on a grid
        // that keeps a refused edit): while Qt believes it held, no widget is hovered.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            QWindow window;
            window.show();
            QTest::mouseRelease(&window, Qt::LeftButton);
        }
    }
};

}  // namespace

// Widget tests draw offscreen unless the caller chose a platform (xvfb for screenshots).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    orbalt::test::InitializeEphemeris(argc > 0 ? argv[0] : "");
    testing::UnitTest::GetInstance()->listeners().Append(new ReleaseHeldModifiers);
    return RUN_ALL_TESTS();
}
