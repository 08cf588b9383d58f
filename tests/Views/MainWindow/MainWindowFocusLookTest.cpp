#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "Views/FormTabOrder.h"
#include "Views/Forms/MainWindowFormFixture.h"
#include "controls/Styles/OrbaltStyle.h"

namespace orbalt::test {
namespace {

class MainWindowFocusLookTest : public MainWindowFormFixture, public testing::Test {
protected:
    void SetUp() override
    {
        // The program's style, which leaves focus frames to the controls' own looks. The
        // theme is not applied: its first use sets the font the tests after this one expect
        // from it, and this test must leave the application as it found it.
        if (qobject_cast<OrbaltStyle*>(QApplication::style()) == nullptr) {
            previousStyle_ = QApplication::style()->name();
            QApplication::setStyle(new OrbaltStyle);
        }
        StartApp();
        ASSERT_TRUE(ActivateWindow());
    }
    void TearDown() override
    {
        StopApp();
        if (!previousStyle_.isEmpty())
            QApplication::setStyle(previousStyle_);
    }

    QString previousStyle_;
};

// Every control of the main window that Tab reaches outside the study's form (the studies
// list, the theme switch) shows that it has the keyboard: the window looks different with
// the focus on it than with the focus nowhere.
TEST_F(MainWindowFocusLookTest, EveryControlOutsideTheFormShowsItsFocus)
{
    StudyForm* form = Create(QStringLiteral("LunarPhasesMenuItem"));
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    int checked = 0;
    for (QWidget* control : window_->findChildren<QWidget*>()) {
        if (!FormTabOrder::CanTakeFocus(control) || form->isAncestorOf(control))
            continue;
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QCoreApplication::processEvents();
        const QImage unfocused = window_->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
        EXPECT_NE(window_->grab().toImage(), unfocused) << control->objectName().toStdString() << " shows no focus";
        ++checked;
    }
    EXPECT_GE(checked, 2) << "the studies list and the theme switch";
}

}  // namespace
}  // namespace orbalt::test
