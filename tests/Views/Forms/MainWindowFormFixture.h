#pragma once

// The application offscreen with the real main window and its forms registered as at
// start-up: a study is made from a menu or drop-down entry and set up through its form's
// widgets as a user does (dates typed, bodies ticked, angles and orbs typed), then run with
// a click on Run. A run that never ends stops the program with the test's name instead of
// hanging it.
//
//     class MyTest : public MainWindowFormFixture, public testing::Test {};
//     StudyForm* form = Create(QStringLiteral("SignIngressesMenuItem"));
//     TypeDate(form->StartDateBoxPicker(), QDate(2024, 1, 1));
//     RunAndWait(*form);

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QApplication>
#include <QTest>

#include "Views/Forms/StudyForm.h"
#include "Views/Forms/StudyForms.h"
#include "Views/GeneratorStudyViewBase.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/MainWindow/StudyContentArea.h"
#include "Views/EventsDataGrid.h"
#include "Views/NumericDataGrid.h"
#include "Views/StudyDataTemplateSelector.h"
#include "app/AppTestSupport.h"
#include "support/HangGuard.h"
#include "controls/DateBoxPicker.h"
#include "controls/NumericTextBox.h"
#include "controls/SelectableBodiesListBox.h"
#include "viewmodels/EventsTableModel.h"
#include "viewmodels/KindStudyViewModel.h"
#include "workspace/MainViewModel.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt::test {

class MainWindowFormFixture {
public:
    // The real main window with every study form registered, as the program builds it.
    static std::unique_ptr<MainWindow> MainWindowWithForms(MainViewModel& viewModel)
    {
        auto window = std::make_unique<MainWindow>(viewModel);
        auto selector = std::make_shared<StudyDataTemplateSelector>();
        StudyForms::Register(*selector);
        window->ContentArea()->SetFormFactory([selector](StudyViewModel& study, QWidget* parent) -> QWidget* {
            auto* kind = dynamic_cast<KindStudyViewModel*>(&study);
            GeneratorStudyViewBase* form = kind != nullptr ? selector->Build(kind->TypeName(), parent) : nullptr;
            if (form != nullptr)
                form->SetDataContext(&study);
            return form;
        });
        return window;
    }

    // Starts the application and shows its main window; call from SetUp.
    void StartApp()
    {
        EnsurePool();
        AppWindows windows = sandbox_.Windows();
        windows.CreateMainWindow = MainWindowWithForms;
        app_ = std::make_unique<App>(sandbox_.Options(), std::move(windows));
        ASSERT_FALSE(app_->Start().has_value());
        AppSandbox::WaitForInitialization(*app_);
        window_ = qobject_cast<MainWindow*>(app_->MainWindow());
        ASSERT_NE(window_, nullptr);
        window_->resize(1400, 860);
        window_->show();
    }

    void StopApp() { app_.reset(); }

    // Makes the main window the active window, as after a click on it, and waits until it is
    // shown; false when it never is.
    bool ActivateWindow() const
    {
        window_->activateWindow();
        QApplication::setActiveWindow(window_);
        return QTest::qWaitForWindowExposed(window_);
    }

    // Creates a study through the named menu or drop-down entry; the form the window shows.
    StudyForm* Create(const QString& actionName)
    {
        auto* action = window_->findChild<QAction*>(actionName);
        EXPECT_NE(action, nullptr) << actionName.toStdString();
        if (action == nullptr)
            return nullptr;
        action->trigger();
        study_ = dynamic_cast<KindStudyViewModel*>(app_->MainViewModel()->WorkspaceViewModel()->SelectedStudyViewModel());
        EXPECT_NE(study_, nullptr);
        return qobject_cast<StudyForm*>(window_->ContentArea()->Form());
    }

    static void TypeDate(DateBoxPicker* box, QDate date)
    {
        ASSERT_NE(box, nullptr);
        QLineEdit* text = box->TextBox();
        text->selectAll();
        QTest::keyClicks(text, date.toString(box->ShortDateFormat()));
        QTest::keyClick(text, Qt::Key_Return);
    }

    // The form's body lists in the order its description gives them.
    static std::vector<SelectableBodiesListBox*> BodyLists(const StudyForm& form)
    {
        std::vector<SelectableBodiesListBox*> lists;
        for (const StudyForm::BuiltPane& pane : form.Panes())
            if (pane.Pane->Kind == PaneKind::BodyList)
                lists.push_back(static_cast<SelectableBodiesListBox*>(pane.Control));
        return lists;
    }

    // Ticks the bodies as a click on their check boxes does.
    static void Tick(SelectableBodiesListBox* box, const std::vector<int>& numbers)
    {
        ASSERT_NE(box, nullptr);
        auto* list = qobject_cast<BodySelectionList*>(box->ItemsSource());
        ASSERT_NE(list, nullptr);
        QAbstractItemModel* shown = box->List()->model();
        for (int number : numbers)
            for (int row = 0; row < list->Count(); ++row)
                if (list->BodyAt(row).Nbr() == number)
                    shown->setData(shown->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }

    // Types each angle into the list's entry box and presses Enter.
    static void TypeAngles(NumericDataGrid* angles, const std::vector<double>& values)
    {
        ASSERT_NE(angles, nullptr);
        for (double angle : values) {
            QTest::keyClicks(angles->EntryBox(), QString::number(angle));
            QTest::keyClick(angles->EntryBox(), Qt::Key_Return);
        }
    }

    // Replaces the number box's text as typing does.
    static void TypeNumber(NumericTextBox* box, const QString& text)
    {
        ASSERT_NE(box, nullptr);
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // Clicks Run and waits for the run's end; a run that never ends stops the program with the
    // test's name.
    void RunAndWait(StudyForm& form)
    {
        bool stopped = false;
        QObject::connect(study_, &GeneratorStudyViewModel::EventGenerationStopped, &form, [&] { stopped = true; });
        ASSERT_TRUE(form.RunButton()->isEnabled());
        QTest::mouseClick(form.RunButton(), Qt::LeftButton);
        test::WaitOrAbort([&stopped] { return stopped; }, "the run's end", 50);
    }

    // Every cell of the grid shows its event's text for its column.
    static void ExpectGridShowsEvents(StudyForm& form, EventsTableModel& events)
    {
        EventsDataGrid* grid = form.Grid();
        ASSERT_EQ(grid->model()->rowCount(), events.rowCount());
        for (int row = 0; row < events.rowCount(); ++row)
            for (int column = 0; column < grid->ColumnCount(); ++column)
                EXPECT_EQ(grid->model()->index(row, column).data().toString(),
                          EventsTableModel::CellText(*events.EventAt(row), grid->ColumnIdentifier(column)))
                    << row << " " << grid->ColumnIdentifier(column).toStdString();
    }

protected:
    AppSandbox sandbox_;
    std::unique_ptr<App> app_;
    MainWindow* window_ = nullptr;
    KindStudyViewModel* study_ = nullptr;
};

}  // namespace orbalt::test
