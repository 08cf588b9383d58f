#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "Views/Forms/StudyForm.h"
#include "Views/Forms/StudyForms.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/MainWindow/StudyContentArea.h"
#include "Views/SelectableTypesListBox.h"
#include "Views/StudyDataTemplateSelector.h"
#include "app/AppTestSupport.h"
#include "controls/DateBoxPicker.h"
#include "controls/LocaleScope.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "viewmodels/KindStudyViewModel.h"
#include "viewmodels/TypeSelectionList.h"
#include "workspace/MainViewModel.h"
#include "workspace/StudyTestSupport.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt {
namespace {

// Counts the mouse presses, releases, moves and wheel turns the application is given.
class MouseEventCounter : public QObject {
public:
    int Count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            ++Count;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop until the condition holds or a minute has passed.
template <typename Condition>
bool WaitFor(Condition condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Presses Tab until the focus is on the target (or inside it); false when it never gets there.
bool TabTo(QWidget* window, const QWidget* target)
{
    for (int presses = 0; presses < 80; ++presses) {
        QWidget* focused = QApplication::focusWidget();
        if (focused != nullptr && (focused == target || target->isAncestorOf(focused)))
            return true;
        QTest::keyClick(focused != nullptr ? focused : window, Qt::Key_Tab);
    }
    return false;
}

// Types into the focused box.
void Type(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

class KeyboardWalkTest : public testing::TestWithParam<const char*> {};

// A new user with no mouse, in each culture: a Lunar Phases study made from the menus, named,
// given its range in the culture's date form and a phase, run with Enter, exported with
// Space and saved, all by the keyboard.
TEST_P(KeyboardWalkTest, ALunarPhasesStudyIsMadeFilledRunExportedAndSavedWithTheKeyboardAlone)
{
    test::LocaleScope culture(GetParam());
    test::EnsurePool();
    test::AppSandbox sandbox;
    AppOptions options = sandbox.Options();
    AppWindows windows = sandbox.Windows();
    windows.CreateMainWindow = [](MainViewModel& viewModel) {
        auto window = std::make_unique<MainWindow>(viewModel);
        auto selector = std::make_shared<StudyDataTemplateSelector>();
        StudyForms::Register(*selector);
        window->ContentArea()->SetFormFactory(
            [selector](StudyViewModel& study, QWidget* parent) { return selector->BuildFor(study, parent); });
        return window;
    };
    App app(options, std::move(windows));
    ASSERT_FALSE(app.Start().has_value());
    test::AppSandbox::WaitForInitialization(app);
    auto* window = qobject_cast<MainWindow*>(app.MainWindow());
    ASSERT_NE(window, nullptr);
    window->resize(1400, 800);
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    MainViewModel& main = *app.MainViewModel();
    MouseEventCounter mouse;
    qApp->installEventFilter(&mouse);

    // Mundane Studies, Aspects, Lunar Phases: the menus' access keys.
    QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
    QWidget* mundane = QApplication::activePopupWidget();
    ASSERT_NE(mundane, nullptr);
    QTest::keyClick(mundane, Qt::Key_A);
    QWidget* aspects = QApplication::activePopupWidget();
    ASSERT_NE(aspects, mundane);
    QTest::keyClick(aspects, Qt::Key_L);
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    QCoreApplication::processEvents();
    // The offscreen platform leaves no window active once a menu closes; a desktop gives the
    // activation back to the main window.
    QApplication::setActiveWindow(window);
    auto* study = qobject_cast<KindStudyViewModel*>(main.WorkspaceViewModel()->SelectedStudyViewModel());
    ASSERT_NE(study, nullptr);
    ASSERT_NE(study->MoonPhaseSelections(), nullptr);
    auto* form = qobject_cast<StudyForm*>(window->ContentArea()->Form());
    ASSERT_NE(form, nullptr);

    // The new study's name box has the keyboard.
    ASSERT_EQ(QApplication::focusWidget(), form->StudyNameTextBox());
    Type(QStringLiteral("Moons of 2024"));
    ASSERT_TRUE(TabTo(window, form->StartDateBoxPicker()));
    Type(QDate(2024, 1, 1).toString(form->StartDateBoxPicker()->ShortDateFormat()));
    ASSERT_TRUE(TabTo(window, form->EndDateBoxPicker()));
    Type(QDate(2024, 3, 1).toString(form->EndDateBoxPicker()->ShortDateFormat()));
    auto* phases = form->findChild<SelectableTypesListBox*>();
    ASSERT_NE(phases, nullptr);
    ASSERT_TRUE(TabTo(window, phases->List()));
    // Only the new moon: the first row, ticked by Space; any other ticked row is unticked.
    QListView* list = phases->List();
    list->setCurrentIndex(list->model()->index(0, 0));
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const bool ticked = list->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        if (ticked != (row == 0))
            QTest::keyClick(list, Qt::Key_Space);
        QTest::keyClick(list, Qt::Key_Down);
    }
    EXPECT_EQ(study->Name(), "Moons of 2024");
    EXPECT_EQ(study->StartDateTime(), LocalDateTime::FromFields(2024, 1, 1));
    EXPECT_EQ(study->EndDateTime(), LocalDateTime::FromFields(2024, 3, 1));
    ASSERT_EQ(study->MoonPhaseSelections()->SelectedValues().size(), 1u);

    ASSERT_TRUE(TabTo(window, form->RunButton()));
    ASSERT_TRUE(form->RunButton()->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(WaitFor([study] { return !study->IsRunning() && study->IsRunComplete(); }));
    // The new moons of 2024-01-11 and 2024-02-09.
    EXPECT_EQ(study->Events()->Count(), 2);

    const QString csv = QDir(sandbox.Root.path()).filePath(QStringLiteral("Moons.csv"));
    sandbox.Dialogs->ChooseSaveFile(csv);
    ASSERT_TRUE(TabTo(window, form->ExportButton()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(WaitFor([&csv, study] {
        return QFile::exists(csv) && !study->ExportEventsToCsvCmd()->IsRunning();
    }));
    QFile exported(csv);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(exported.readAll()).count(QLatin1Char('\n')), 3) << "a header and two events";

    const QString saved = QDir(sandbox.Root.path()).filePath(QStringLiteral("Moons.orbalt"));
    sandbox.Dialogs->ChooseSaveFile(saved);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(WaitFor([&saved, &main] { return QFile::exists(saved) && !main.WorkspaceViewModel()->IsDirty(); }));
    // The recent-files list is written after the save: the program ends only once it is.
    ASSERT_TRUE(WaitFor([&main] { return main.RecentFilesManager().IsRecentFileAvailable(); }));

    qApp->removeEventFilter(&mouse);
    EXPECT_EQ(mouse.Count, 0);
}

INSTANTIATE_TEST_SUITE_P(Cultures, KeyboardWalkTest, testing::ValuesIn(test::InputLocales),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace orbalt
