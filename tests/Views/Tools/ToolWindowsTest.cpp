/*
 * Drives the tool windows and the calculator's tabs through commands, keys, clicks and widget
 * signals, and compares what the widgets show with what their view models hold. The fixture starts
 * the application on a sandbox with its real window service; a test then runs a command of the
 * main view model and looks for the new window among the visible top-level widgets. Tests of a
 * single calculator tab build that view on its own. Events selected in a study arrive through the
 * default messenger, so the event loop is run before the checks. Closing the settings editor is
 * asynchronous, so those tests wait for the close command and the posted events first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>
#include <QTest>

#include "viewmodels/Tools/DateAddViewModel.h"
#include "viewmodels/Tools/DateRangeViewModel.h"
#include "viewmodels/Tools/TimeFactorsViewModel.h"
#include "Views/Controls/DateDisplayCopyBox.h"
#include "Views/DialogAnswerer.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/Tools/AboutDialogWindow.h"
#include "Views/Tools/DateAddView.h"
#include "Views/Tools/DateCalculatorWindow.h"
#include "Views/Tools/DateRangeView.h"
#include "Views/Tools/TimeFactorsView.h"
#include "Views/Tools/DefaultSettingsEditorWindow.h"
#include "Views/Tools/ShowWindowService.h"
#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "controls/LocaleScope.h"
#include "controls/DateBoxPicker.h"
#include "controls/Dropdown.h"
#include "controls/InputError.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/SearchableDropdown.h"
#include "controls/NumericTextBox.h"
#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/ThemeManager.h"
#include "natal_locations/NatalLocationsTestSupport.h"
#include "services/ShownText.h"
#include "Views/NatalLocations/LocationsEditorView.h"
#include "Views/NatalLocations/NatalRecordsEditorView.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/Messenger.h"
#include "services/Presets/DateAddPreset.h"
#include "services/Presets/TimeFactorsPreset.h"
#include "services/Mvvm/RelayCommand.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "workspace/DefaultSettingsViewModel.h"
#include "workspace/MainViewModel.h"
#include "viewmodels/EventSelection.h"

namespace orbalt {
namespace {

// Types a number over what a number box shows, as after a click that selects its text, and
// ends the edit with Enter.
void TypeOver(QLineEdit* box, const QString& text)
{
    // Without the selection the keys would join the old text: 1 typed at the end of a 3 would read
    // 31.
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The application with its real windows and window service, offscreen.
class ToolWindowsTest : public ::testing::Test {
protected:
    // A failed ASSERT in here keeps the test's body from running, so the tests may use app_ and
    // window_ without checking them.
    void SetUp() override
    {
        AppOptions options = sandbox_.Options();
        options.MessageDialogs = nullptr;
        AppWindows windows;
        // The service receives a function that returns the main window, not the window itself, so
        // it can ask for it at the time a tool window is opened.
        windows.CreateWindowService = [](ServiceRegistry& services, AppWindows::MainWindowFunction mainWindow) {
            return std::make_shared<ShowWindowService>(std::move(mainWindow), services);
        };
        windows.CreateMainWindow = [](MainViewModel& viewModel) { return std::make_unique<MainWindow>(viewModel); };
        app_ = std::make_unique<App>(options, std::move(windows));
        // Start returns an optional that is filled on failure; empty means the application
        // started.
        ASSERT_FALSE(app_->Start().has_value());
        // The tests run commands at once, so the start's remaining work has to be finished here.
        test::AppSandbox::WaitForInitialization(*app_);
        window_ = qobject_cast<MainWindow*>(app_->MainWindow());
        ASSERT_NE(window_, nullptr);
    }

    // Tool windows a test left open are hidden before the application goes; the main window is
    // left to app_. topLevelWidgets returns a list of its own, so hiding widgets does not disturb
    // the loop.
    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != window_ && widget->isVisible())
                widget->hide();
        app_.reset();
    }

    // Gives the first visible top-level window of the type, or null if there is none. The order of
    // the widgets is not fixed, so with two windows of one type it may be either. Hidden windows
    // are passed over, which keeps one that was closed but not yet deleted from being taken for a
    // new one.
    template <class Window>
    Window* Opened() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<Window*>(widget); window != nullptr && window->isVisible())
                return window;
        return nullptr;
    }

    // Applies the same test as Opened, visible and of the type, so the two agree on what counts as
    // open.
    template <class Window>
    int CountOpened() const
    {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<Window*>(widget); window != nullptr && window->isVisible())
                ++count;
        return count;
    }

    MainViewModel& ViewModel() const { return *app_->MainViewModel(); }

    // Declared before app_, so it is destroyed after it and the sandbox outlives the application
    // that works in it.
    test::AppSandbox sandbox_;
    std::unique_ptr<App> app_;
    // Borrowed: the factory hands the window over as a unique_ptr, and this pointer must not be
    // used once app_ is reset.
    MainWindow* window_ = nullptr;
};

// The calculator opens over the middle of the main window, not at the screen's corner.
TEST_F(ToolWindowsTest, TheDateCalculatorOpensCentredOnTheMainWindow)
{
    // The main window has to be shown first, for its frame and its screen are what the position is
    // measured against.
    window_->show();
    const QRect screen = window_->screen()->availableGeometry();
    ViewModel().OpenDateCalculatorCmd()->Execute({});
    DateCalculatorWindow* calculator = Opened<DateCalculatorWindow>();
    ASSERT_NE(calculator, nullptr);
    const QRect owner = window_->frameGeometry();
    const QRect opened = calculator->frameGeometry();
    // std::clamp needs a lower bound that is not above the upper one; a calculator wider than the
    // screen would break that for x.
    ASSERT_LE(opened.width(), screen.width());
    // Centred on the owner as far as the screen allows.
    const int x = std::clamp(owner.center().x() - opened.width() / 2, screen.left(), screen.right() + 1 - opened.width());
    // QRect's bottom is the last row inside, hence the + 1. With the owner's centre at 400 and a
    // window 300 high, y is 250; on a screen from 0 to 599 the limit is 599 + 1 - 300 = 300, so
    // 250 stands.
    const int y = std::clamp(owner.center().y() - opened.height() / 2, screen.top(), screen.bottom() + 1 - opened.height());
    // One pixel of tolerance covers the halving of odd sizes.
    EXPECT_NEAR(opened.x(), x, 1);
    EXPECT_NEAR(opened.y(), y, 1);
    // Rules out a window at the screen's left edge, where the clamped value would match a window
    // that was never centred.
    EXPECT_GT(opened.x(), screen.left());
}

TEST_F(ToolWindowsTest, EveryToolCommandOpensItsWindow)
{
    // Execute has to return with the window already on screen; a command that ran a modal loop of
    // its own would stop the test here.
    ViewModel().OpenAboutDialogCmd()->Execute({});
    EXPECT_NE(Opened<AboutDialogWindow>(), nullptr);
    ViewModel().OpenLocationsEditorCmd()->Execute({});
    EXPECT_NE(Opened<LocationsEditorView>(), nullptr);
    ViewModel().OpenNatalRecordsEditorCmd()->Execute({});
    EXPECT_NE(Opened<NatalRecordsEditorView>(), nullptr);
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    EXPECT_NE(Opened<DefaultSettingsEditorWindow>(), nullptr);
}

TEST_F(ToolWindowsTest, EveryDateCalculatorIsANewWindowThatIsNotModal)
{
    ViewModel().OpenDateCalculatorCmd()->Execute({});
    ViewModel().OpenDateCalculatorCmd()->Execute({});
    EXPECT_EQ(CountOpened<DateCalculatorWindow>(), 2);
    // Either of the two may come back, which is enough since the checks below hold for both.
    DateCalculatorWindow* calculator = Opened<DateCalculatorWindow>();
    ASSERT_NE(calculator, nullptr);
    EXPECT_FALSE(calculator->isModal());
    EXPECT_EQ(calculator->windowTitle(), "Date Calculator");
    ASSERT_EQ(calculator->Tabs()->count(), 3);
    EXPECT_EQ(calculator->Tabs()->tabText(0), "Date Range");
    EXPECT_EQ(calculator->Tabs()->tabText(1), "Date Add");
    EXPECT_EQ(calculator->Tabs()->tabText(2), "Time Factors");
    EXPECT_EQ(calculator->Tabs()->currentIndex(), 0);
}

// The main window owns every calculator, as a window manager understands an owner: a window
// of a dialog's type held by its owner (a plain window with a parent has none), so a click
// in a study's grid leaves the calculator above the main window.
TEST_F(ToolWindowsTest, TheDateCalculatorIsOwnedByTheMainWindow)
{
    // A widget has a window handle only once its native window exists. Without this call the main
    // window's handle could be null, and the comparison of owners would prove nothing.
    window_->show();
    ViewModel().OpenDateCalculatorCmd()->Execute({});
    DateCalculatorWindow* calculator = Opened<DateCalculatorWindow>();
    ASSERT_NE(calculator, nullptr);
    ASSERT_NE(calculator->windowHandle(), nullptr);
    EXPECT_EQ(calculator->windowHandle()->transientParent(), window_->windowHandle());
    EXPECT_EQ(calculator->windowHandle()->type(), Qt::Dialog);
    EXPECT_FALSE(calculator->isModal());
    EXPECT_EQ(calculator->windowModality(), Qt::NonModal);
}

TEST_F(ToolWindowsTest, EveryTabKeepsTakingStudyDatesWhicheverTabIsShown)
{
    ViewModel().OpenDateCalculatorCmd()->Execute({});
    DateCalculatorWindow* calculator = Opened<DateCalculatorWindow>();
    ASSERT_NE(calculator, nullptr);
    // Each receiver is switched on while its own tab is in front, and then the tabs change again,
    // so hiding a tab has had its chance to switch a receiver off.
    calculator->DateRange()->ReceiverSwitch()->click();
    calculator->Tabs()->setCurrentIndex(1);
    calculator->DateAdd()->ReceiverSwitch()->click();
    calculator->Tabs()->setCurrentIndex(2);
    calculator->TimeFactors()->ReceiverSwitch()->click();
    calculator->Tabs()->setCurrentIndex(1);
    calculator->Tabs()->setCurrentIndex(0);
    QCoreApplication::processEvents();

    // The first date arrives with Date Range in front, the second with Time Factors in front,
    // because the loop ends by changing the tab.
    for (const LocalDateTime sent : {LocalDateTime::FromFields(2024, 4, 8, 18, 17), LocalDateTime::FromFields(2025, 3, 29, 10, 47)}) {
        EventSelection selection;
        selection.DateTime = sent;
        Messenger::Default().Send(EventSelectedMessage(selection));
        // Runs whatever the message left queued, so the checks hold for a delayed delivery too.
        QCoreApplication::processEvents();
        // Date Range and Time Factors take the event as their end date here, Date Add as its start
        // date.
        EXPECT_EQ(calculator->DateRange()->ViewModel()->EndDateTime(), sent);
        EXPECT_EQ(calculator->DateAdd()->ViewModel()->StartDateTime(), sent);
        EXPECT_EQ(calculator->TimeFactors()->ViewModel()->EndDateTime(), sent);
        calculator->Tabs()->setCurrentIndex(2);
    }
    // The box holds a date without a time: 2025-03-29 10:47 in the view model reads 2025-03-29
    // here.
    EXPECT_EQ(calculator->DateAdd()->StartDateBox()->DateTime(), QDate(2025, 3, 29));
}

TEST_F(ToolWindowsTest, TheCalculatorIsAsTallAsTheTabShownAndAlwaysAsWide)
{
    ViewModel().OpenDateCalculatorCmd()->Execute({});
    DateCalculatorWindow* calculator = Opened<DateCalculatorWindow>();
    ASSERT_NE(calculator, nullptr);
    int heights[3] = {};
    // Begins away from the tab first shown, so each step is a real change, and ends on the lowest
    // tab, so the window has to shrink again after having grown.
    for (int tab : {1, 2, 0}) {
        calculator->Tabs()->setCurrentIndex(tab);
        // Lets the layout settle; the height read before that could still be the previous tab's.
        QCoreApplication::processEvents();
        heights[tab] = calculator->height();
        EXPECT_EQ(calculator->width(), 280) << tab;
        EXPECT_GE(calculator->height(), calculator->Tabs()->currentWidget()->sizeHint().height()) << tab;
    }
    // Date Range has fewer rows than the two tabs with five dates.
    EXPECT_LT(heights[0], heights[1]);
    EXPECT_EQ(heights[1], heights[2]);
}

TEST_F(ToolWindowsTest, ThePresetsMenusListTheApplicationsPresetsAndRunTheTabsCommands)
{
    ViewModel().OpenDateCalculatorCmd()->Execute({});
    DateCalculatorWindow* calculator = Opened<DateCalculatorWindow>();
    ASSERT_NE(calculator, nullptr);
    DateAddView& dateAdd = *calculator->DateAdd();
    ASSERT_NE(dateAdd.ViewModel()->DateAddPresetManager(), nullptr);
    // Compares addresses: the menu has to list the manager's own collection, since a copy would
    // miss presets added later.
    EXPECT_EQ(dateAdd.PresetsMenu()->ItemsSource(), &dateAdd.ViewModel()->DateAddPresetManager()->Presets());
    EXPECT_TRUE(dateAdd.PresetsMenu()->Commands().NewPresetCmd.CanRun());
    // Checked for being connected only; whether a delete can run at this moment is left open. The
    // same goes for the apply command below.
    EXPECT_TRUE(dateAdd.PresetsMenu()->Commands().DeletePresetCmd.IsSet());
    TimeFactorsView& timeFactors = *calculator->TimeFactors();
    ASSERT_NE(timeFactors.ViewModel()->TimeFactorsPresetManager(), nullptr);
    EXPECT_EQ(timeFactors.PresetsMenu()->ItemsSource(), &timeFactors.ViewModel()->TimeFactorsPresetManager()->Presets());
    EXPECT_TRUE(timeFactors.PresetsMenu()->Commands().ClearDefaultPresetCmd.CanRun());
    EXPECT_TRUE(timeFactors.PresetsMenu()->Commands().ApplyPresetCmd.IsSet());
}

TEST_F(ToolWindowsTest, TheDateAddTabShowsEachRowsDateAndNoneWhereItCannotBeComputed)
{
    DateAddView view;
    // Emitting the picker's signal takes the path of a user's pick: the view hears it, hands the
    // date to its view model and shows the outcome in the rows.
    emit view.StartDateBox()->DateTimeChanged(QDate(2024, 1, 1));
    emit view.TimeUnitDropdown()->SelectedIndexChanged(static_cast<int>(CalculatorTimeUnit::Years));
    EXPECT_EQ(view.TimeUnitDropdown()->Text(), "Years");
    TypeOver(view.PeriodBox(0), "1");
    // 2024 + 8000 is the year 10024, for which the row has no date. From the year 1000, set
    // further down, the same period ends in 9000 and the date appears.
    TypeOver(view.PeriodBox(1), "8000");
    TypeOver(view.PeriodBox(2), "-2");
    // A year is a length of time here, not a step in the calendar. 2024 has 366 days, so one year
    // from 1 January ends on 31 December; two years back cross 2023 and 2022, 365 days each, and
    // reach 1 January.
    EXPECT_EQ(view.EndDateBox(0)->DateTime(), QDate(2024, 12, 31));
    EXPECT_EQ(view.EndDateBox(1)->DateTime(), std::nullopt);
    EXPECT_TRUE(view.EndDateBox(1)->TextBox()->text().isEmpty());
    EXPECT_EQ(view.EndDateBox(2)->DateTime(), QDate(2022, 1, 1));
    // Nothing was typed in this row, so it shows the start date itself.
    EXPECT_EQ(view.EndDateBox(3)->DateTime(), QDate(2024, 1, 1));
    EXPECT_FALSE(view.EndDateBox(3)->TextBox()->text().isEmpty());

    // An earlier start brings the second row in range; the rows after it follow.
    emit view.StartDateBox()->DateTimeChanged(QDate(1000, 7, 1));
    EXPECT_EQ(view.EndDateBox(1)->DateTime()->year(), 9000);
    EXPECT_EQ(view.EndDateBox(2)->DateTime()->year(), 998);
    // An emptied period box leaves the period as it was.
    view.PeriodBox(0)->clear();
    // Clearing the text from code is followed by the signal with no number, which is what the view
    // has to ignore.
    emit view.PeriodBox(0)->NumberChanged(std::nullopt);
    // Still the 1 typed into the first row at the start.
    EXPECT_EQ(view.ViewModel()->Period01(), 1);
}

// A period typed with either decimal point, in every culture, is the number typed: under
// German "1,5" once lost its comma and added 15 days.
class DateAddTypingTest : public testing::TestWithParam<const char*> {};

TEST_P(DateAddTypingTest, APeriodTypedWithEitherDecimalPointAddsThatManyDays)
{
    // Set before the view is built, so its boxes are made and read under the culture tested.
    const test::LocaleScope culture(GetParam());
    DateAddView view;
    DateAddViewModel& dateAdd = *view.ViewModel();
    dateAdd.SetStartDateTime(LocalDateTime::FromFields(2024, 1, 1));
    emit view.TimeUnitDropdown()->SelectedIndexChanged(static_cast<int>(CalculatorTimeUnit::Days));
    ASSERT_EQ(view.TimeUnitDropdown()->Text(), "Days");
    for (const char* typed : {"1,5", "1.5"}) {
        TypeOver(view.PeriodBox(0), QString::fromLatin1(typed));
        EXPECT_EQ(dateAdd.Period(0), 1.5) << typed;
        // Days count from the start date's noon: 36 hours on is the next midnight but one.
        EXPECT_EQ(dateAdd.EndDateTime(0), LocalDateTime::FromFields(2024, 1, 3)) << typed;
        EXPECT_EQ(view.EndDateBox(0)->DateTime(), QDate(2024, 1, 3)) << typed;
        // Puts another number in between. Otherwise a refused "1.5" would leave the 1.5 taken from
        // "1,5" in place and the second pass would succeed without having read anything.
        TypeOver(view.PeriodBox(0), QStringLiteral("3"));
        ASSERT_EQ(dateAdd.Period(0), 3.0) << typed;
    }
}

// A period the box refuses moves no date, not even by its valid beginning ("7x" is no 7 days,
// a German "1.000,5" and an English "1,000.5" no 1 day), and leaves its row without a date:
// the date the last period taken reached is no answer to the period the box shows. The period
// taken stays; Escape brings it back with its date, and a correction gets its own, even the
// period taken before.
TEST_P(DateAddTypingTest, ARefusedPeriodLeavesItsRowWithoutADate)
{
    const test::LocaleScope culture(GetParam());
    DateAddView view;
    DateAddViewModel& dateAdd = *view.ViewModel();
    dateAdd.SetStartDateTime(LocalDateTime::FromFields(2024, 1, 1));
    emit view.TimeUnitDropdown()->SelectedIndexChanged(static_cast<int>(CalculatorTimeUnit::Days));
    TypeOver(view.PeriodBox(0), QStringLiteral("3"));
    TypeOver(view.PeriodBox(1), QStringLiteral("10"));
    // value() throws if the row has no date, which ends the test before it compares against
    // nothing. Three days from 1 January is 4 January.
    const LocalDateTime reached = dateAdd.EndDateTime(0).value();
    const std::optional<LocalDateTime> other = dateAdd.EndDateTime(1);
    ASSERT_TRUE(other.has_value());
    // A text with both separators is refused under each culture tested, also where its grouping
    // would be the usual one, so neither is read as 1000.5.
    for (const char* refused : {"7x", "1.000,5", "1,000.5"}) {
        TypeOver(view.PeriodBox(0), QString::fromLatin1(refused));
        // The number and the date part ways here: the view model keeps the period 3 while its end
        // date is empty.
        EXPECT_EQ(dateAdd.Period(0), 3.0) << refused;
        EXPECT_EQ(dateAdd.EndDateTime(0), std::nullopt) << refused;
        EXPECT_EQ(view.EndDateBox(0)->DateTime(), std::nullopt) << refused;
        EXPECT_TRUE(view.EndDateBox(0)->TextBox()->text().isEmpty()) << refused;
        EXPECT_EQ(dateAdd.EndDateTime(1), other) << "the other rows keep their dates";
        EXPECT_TRUE(InputError::Has(view.PeriodBox(0))) << refused;
        // The reason reads under the rows, where the keyboard user sees it.
        EXPECT_TRUE(view.RefusalText()->isVisibleTo(&view)) << refused;
        EXPECT_EQ(view.RefusalText()->text(), InputError::Reason(view.PeriodBox(0))) << refused;
        // Also resets the box for the next text, so each one starts from an accepted 3.
        QTest::keyClick(view.PeriodBox(0), Qt::Key_Escape);
        EXPECT_EQ(dateAdd.EndDateTime(0), reached) << refused;
        EXPECT_EQ(view.EndDateBox(0)->DateTime(), QDate(2024, 1, 4)) << refused;
    }
    // The view model still holds 3 after this text is refused. Typing 3 again therefore changes no
    // number, and the date has to return all the same; a shortcut for unchanged values would leave
    // the row empty.
    TypeOver(view.PeriodBox(0), QStringLiteral("3x"));
    EXPECT_EQ(dateAdd.EndDateTime(0), std::nullopt);
    TypeOver(view.PeriodBox(0), QStringLiteral("3"));
    EXPECT_EQ(dateAdd.EndDateTime(0), reached);
    TypeOver(view.PeriodBox(0), QStringLiteral("4"));
    EXPECT_EQ(view.EndDateBox(0)->DateTime(), QDate(2024, 1, 5));
    EXPECT_FALSE(view.RefusalText()->isVisibleTo(&view));
}

// A start date the box refuses leaves every row without a date: each was reached from the
// date taken before, not from the one the box shows. Escape brings the dates back.
TEST_P(DateAddTypingTest, ARefusedStartDateLeavesEveryRowWithoutADate)
{
    const test::LocaleScope culture(GetParam());
    DateAddView view;
    DateAddViewModel& dateAdd = *view.ViewModel();
    emit view.StartDateBox()->DateTimeChanged(QDate(2024, 1, 1));
    emit view.TimeUnitDropdown()->SelectedIndexChanged(static_cast<int>(CalculatorTimeUnit::Days));
    TypeOver(view.PeriodBox(0), QStringLiteral("3"));
    // The text goes into the picker's inner box, while the mark is looked for on the picker as a
    // whole.
    TypeOver(view.StartDateBox()->TextBox(), QStringLiteral("2024x"));
    ASSERT_TRUE(InputError::Has(view.StartDateBox()));
    // Covers the rows nobody typed in as well, since their dates are also reached from the start
    // date.
    for (int row = 0; row < CalculatorTab::RowCount; ++row) {
        EXPECT_EQ(dateAdd.EndDateTime(row), std::nullopt) << row;
        EXPECT_EQ(view.EndDateBox(row)->DateTime(), std::nullopt) << row;
    }
    // Giving up the text is enough to bring the dates back; no period has to be typed again.
    QTest::keyClick(view.StartDateBox()->TextBox(), Qt::Key_Escape);
    EXPECT_FALSE(InputError::Has(view.StartDateBox()));
    EXPECT_EQ(view.EndDateBox(0)->DateTime(), QDate(2024, 1, 4));
}

// The culture's name serves as the test's suffix, so a failure tells which culture it happened
// under.
INSTANTIATE_TEST_SUITE_P(Cultures, DateAddTypingTest, testing::ValuesIn(test::InputLocales),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(ToolWindowsTest, TheTimeFactorsTabTakesSingleDatesIntoTheDateBoxThatHadFocusLast)
{
    TimeFactorsView view;
    emit view.StartDateBox()->DateTimeChanged(QDate(2024, 1, 1));
    emit view.EndDateBox()->DateTimeChanged(QDate(2024, 1, 11));
    TypeOver(view.FactorBox(0), "0.5");
    TypeOver(view.FactorBox(4), "-1");
    // A row shows the start date plus its factor times the span. The span is 10 days, so 0.5 gives
    // 1 January + 5 = 6 January, and -1 gives 1 January - 10 = 22 December.
    EXPECT_EQ(view.DateBox(0)->DateTime(), QDate(2024, 1, 6));
    EXPECT_EQ(view.DateBox(4)->DateTime(), QDate(2023, 12, 22));
    // A row without a typed factor stays on the start date.
    EXPECT_EQ(view.DateBox(1)->DateTime(), QDate(2024, 1, 1));

    view.ReceiverSwitch()->click();
    // The view is not shown, so it cannot gain real keyboard focus; the event is sent to the
    // widgets by hand, and the one object serves both calls.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    // The calendar button is a child of the start picker: focus on any part of the picker tested
    // here, button or text, makes its date the receiving one.
    QCoreApplication::sendEvent(view.StartDateBox()->CalendarButton(), &focusIn);
    EXPECT_EQ(view.ViewModel()->ReceivingDate(), CalculatorReceiver::Target::StartDate);
    EventSelection selection;
    selection.DateTime = LocalDateTime::FromFields(2023, 12, 31, 9);
    Messenger::Default().Send(EventSelectedMessage(selection));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.StartDateBox()->DateTime(), QDate(2023, 12, 31));
    // From 31 December to 11 January is 11 days, and half of that is 5.5. Counted from noon on 31
    // December this ends at midnight as 6 January begins, so the row shows the same day as before.
    EXPECT_EQ(view.DateBox(0)->DateTime(), QDate(2024, 1, 6));

    // Focus moving to the other picker moves the target with it, with no message sent.
    QCoreApplication::sendEvent(view.EndDateBox()->TextBox(), &focusIn);
    EXPECT_EQ(view.ViewModel()->ReceivingDate(), CalculatorReceiver::Target::EndDate);
}

// A factor the box refuses leaves its row without a date, as a refused period does.
TEST_F(ToolWindowsTest, ARefusedFactorLeavesItsRowWithoutADate)
{
    TimeFactorsView view;
    emit view.StartDateBox()->DateTimeChanged(QDate(2024, 1, 1));
    emit view.EndDateBox()->DateTimeChanged(QDate(2024, 1, 11));
    TypeOver(view.FactorBox(0), "0.5");
    ASSERT_EQ(view.DateBox(0)->DateTime(), QDate(2024, 1, 6));
    // The text begins with a valid 0.5, which must not be taken as the factor.
    TypeOver(view.FactorBox(0), "0.5.1");
    EXPECT_EQ(view.ViewModel()->DateTime(0), std::nullopt);
    EXPECT_EQ(view.DateBox(0)->DateTime(), std::nullopt);
    // The neighbouring row keeps its date; a refused factor concerns its own row alone.
    EXPECT_EQ(view.DateBox(1)->DateTime(), QDate(2024, 1, 1));
    // The same factor as before the refusal, so the date has to come back although the number did
    // not change.
    TypeOver(view.FactorBox(0), "0.5");
    EXPECT_EQ(view.DateBox(0)->DateTime(), QDate(2024, 1, 6));
}

// A date the box refuses leaves the span's figures empty: they were counted between the dates
// taken before, not the ones the boxes show.
TEST_F(ToolWindowsTest, ARefusedDateLeavesTheDateRangeFiguresEmpty)
{
    DateRangeView view;
    emit view.StartDateBox()->DateTimeChanged(QDate(2024, 1, 1));
    emit view.EndDateBox()->DateTimeChanged(QDate(2025, 1, 1));
    // 2024 is a leap year, so the span is 366 days, written with three decimals in the current
    // culture.
    ASSERT_EQ(view.Result(0)->text(), QLocale().toString(366.0, 'f', 3));
    TypeOver(view.EndDateBox()->TextBox(), QStringLiteral("2025x"));
    ASSERT_TRUE(InputError::Has(view.EndDateBox()));
    // The figures all depend on both dates, so one refused date empties every row, not just the
    // first.
    for (int row = 0; row < CalculatorTab::RowCount; ++row)
        EXPECT_TRUE(view.Result(row)->text().isEmpty()) << row;
    // Escape restores the date taken before, and with it the figures.
    QTest::keyClick(view.EndDateBox()->TextBox(), Qt::Key_Escape);
    EXPECT_EQ(view.Result(0)->text(), QLocale().toString(366.0, 'f', 3));
}

TEST_F(ToolWindowsTest, TheDateRangeTabShowsTheSpanInTheCulturesNumbers)
{
    DateRangeView view;
    emit view.StartDateBox()->DateTimeChanged(QDate(2024, 1, 1));
    emit view.EndDateBox()->DateTimeChanged(QDate(2025, 1, 1));
    EXPECT_EQ(view.Result(0)->text(), QLocale().toString(366.0, 'f', 3));
    // The second row counts weeks: 366 / 7 is 52.286 at three decimals.
    EXPECT_EQ(view.Result(1)->text(), QLocale().toString(366.0 / 7.0, 'f', 3));
    view.ReceiverSwitch()->click();
    EXPECT_TRUE(view.ViewModel()->IsReceiverOn());
}

TEST_F(ToolWindowsTest, TheDefaultSettingsEditorRefusesAnEndBeforeTheStartAndMarksIt)
{
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    DefaultSettingsEditorWindow* editor = Opened<DefaultSettingsEditorWindow>();
    ASSERT_NE(editor, nullptr);
    DefaultSettingsViewModel* settings = editor->ViewModel()->ApplicationSettings();
    // Kept from before the refusals, to show that neither of them reaches the block.
    const LocalDateTime end = settings->EndDateTime();
    auto* endBox = editor->findChild<DateBoxPicker*>(QStringLiteral("AppEndDateBoxPicker"));
    ASSERT_NE(endBox, nullptr);
    const LocalDateTime start = settings->StartDateTime();
    // addDays carries over the ends of months and years, so the day before is right for whatever
    // start the defaults hold.
    const QDate beforeStart = QDate(start.Year(), start.Month(), start.Day()).addDays(-1);
    emit endBox->DateTimeChanged(beforeStart);
    EXPECT_EQ(settings->EndDateTime(), end);
    EXPECT_TRUE(InputError::Has(endBox));
    auto* reason = editor->findChild<QLabel*>(QStringLiteral("RefusalText"));
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(reason->isVisibleTo(editor));
    // The window's line names the box and its block.
    EXPECT_EQ(reason->text(), "End Date (Application Defaults): The end date must come after the start date.");
    // An end at the start's very moment is refused as a study refuses it: it would search nothing.
    ASSERT_EQ(end.Hour() * 3600 + end.Minute() * 60 + end.Second(),
              start.Hour() * 3600 + start.Minute() * 60 + start.Second());
    // The picker gives a date alone and the end keeps its time of day. Because start and end share
    // that time, as asserted above, picking the start's day makes the two moments equal.
    emit endBox->DateTimeChanged(QDate(start.Year(), start.Month(), start.Day()));
    EXPECT_EQ(settings->EndDateTime(), end);
    EXPECT_TRUE(InputError::Has(endBox));
    // The first end that is accepted. It clears the mark and the window's line and is the first to
    // count as an edit.
    emit endBox->DateTimeChanged(QDate(start.Year(), start.Month(), start.Day()).addDays(10));
    EXPECT_FALSE(InputError::Has(endBox));
    EXPECT_FALSE(reason->isVisibleTo(editor));
    EXPECT_TRUE(settings->IsDirty());
}

// Each drop-down of a block shows the name of the value its block holds, writes the user's
// pick to that block alone, and follows a change made in the block.
TEST_F(ToolWindowsTest, TheDefaultSettingsEditorsDropDownsChooseForTheirOwnBlock)
{
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    DefaultSettingsEditorWindow* editor = Opened<DefaultSettingsEditorWindow>();
    ASSERT_NE(editor, nullptr);
    using Settings = DefaultSettingsViewModel;
    // A row outside the list gives an empty name, so a wrong index shows up as a failed comparison
    // and not as a read past the end.
    const auto itemName = [](const auto& items, int row) {
        return row >= 0 && row < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(row)].Name() : std::string();
    };
    // One drop-down together with the members of the block it stands for. The functions are given
    // as member pointers or lambdas; std::function calls a member pointer on the block passed as
    // first argument.
    struct Case {
        // Name without the block's prefix; the loop puts "Ws" in front of it.
        const char* Control;
        int Row;
        // Reads the row the block has chosen, in either block, so that the untouched one can be
        // checked too.
        std::function<int(const Settings&)> Chosen;
        std::function<std::string(const Settings&, int row)> NameOf;
        // Makes the choice in the block itself, for the way back from the block to the box.
        std::function<void(Settings&, int row)> Choose;
    };
    const Case cases[] = {
        {"ZodiacDropdown", 1, &Settings::SelectedZodiacSystemIndex,
         [&](const Settings& s, int row) { return itemName(s.ZodiacSystemItems(), row); },
         &Settings::SetSelectedZodiacSystemIndex},
        {"CoordinateOriginDropdown", 1, &Settings::SelectedCoordinateOriginIndex,
         [&](const Settings& s, int row) { return itemName(s.CoordinateOriginItems(), row); },
         &Settings::SetSelectedCoordinateOriginIndex},
        {"ReferencePlaneDropdown", 1, &Settings::SelectedReferencePlaneIndex,
         [&](const Settings& s, int row) { return itemName(s.ReferencePlaneItems(), row); },
         &Settings::SetSelectedReferencePlaneIndex},
        {"HouseSystemDropdown", 2, &Settings::SelectedHouseSystemIndex,
         [&](const Settings& s, int row) { return itemName(s.HouseSystemItems(), row); },
         &Settings::SetSelectedHouseSystemIndex},
        {"LocationDropdown", 0, &Settings::SelectedLocationRow,
         [](const Settings& s, int row) { return s.Locations().at(row).Name(); }, &Settings::SetSelectedLocationRow},
    };
    Settings& application = *editor->ViewModel()->ApplicationSettings();
    Settings& workspace = *editor->ViewModel()->WorkspaceSettings();
    // Two rows in each shared list, to pick one and then the other.
    for (const char* name : {"First Place", "Second Place"}) {
        // A copy of one place under a new name, as the name is all the drop-down shows.
        Location place = test::NewYork();
        place.SetName(name);
        workspace.Locations().Append(place);
        workspace.NatalRecords().Append(NatalRecord(name, LocalDateTime::FromFields(1990, 1, 1, 12), "America/New_York",
                                                    "New York", 40.7, -74.0, 10.0));
    }
    for (const Case& c : cases) {
        auto* box = editor->findChild<Dropdown*>(QStringLiteral("Ws") + QString::fromLatin1(c.Control));
        ASSERT_NE(box, nullptr) << c.Control;
        // The row to pick has to exist, or the choice below would be no choice.
        ASSERT_GT(box->count(), c.Row) << c.Control;
        const int applicationChoice = c.Chosen(application);
        // Setting the index from code does not make Qt send activated, which it keeps for a user's
        // pick, so the signal is emitted by hand afterwards.
        box->setCurrentIndex(c.Row);
        emit box->activated(c.Row);
        EXPECT_EQ(c.Chosen(workspace), c.Row) << c.Control;
        // Both blocks offer the same lists, so a drop-down tied to the wrong block would show up
        // here.
        EXPECT_EQ(c.Chosen(application), applicationChoice) << c.Control;
        EXPECT_EQ(box->Text().toStdString(), c.NameOf(workspace, c.Row)) << c.Control;

        // A change made in the block shows in its box.
        const int other = c.Row == 0 ? 1 : 0;
        // Skipped for a list without a second row to change to.
        if (box->count() > other) {
            c.Choose(workspace, other);
            EXPECT_EQ(box->SelectedIndex(), other) << c.Control;
            EXPECT_EQ(box->Text().toStdString(), c.NameOf(workspace, other)) << c.Control;
        }
    }
    EXPECT_TRUE(workspace.IsDirty());
    EXPECT_FALSE(application.IsDirty());
}

// The natal record of a block is found by typing, as in the study forms: "rob" lists the
// records that fit it, best first, and Down picks the best for that block alone; a change made
// in the block shows in its box.
TEST_F(ToolWindowsTest, TheDefaultSettingsEditorsNatalRecordIsFoundByTyping)
{
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    DefaultSettingsEditorWindow* editor = Opened<DefaultSettingsEditorWindow>();
    ASSERT_NE(editor, nullptr);
    DefaultSettingsViewModel& application = *editor->ViewModel()->ApplicationSettings();
    DefaultSettingsViewModel& workspace = *editor->ViewModel()->WorkspaceSettings();
    // The list may hold records already, so the new ones sit at before, before + 1 and before + 2.
    const int before = workspace.NatalRecords().size();
    for (const char* name : {"Susan Miller", "Robert Smith", "Albert Einstein"})
        workspace.NatalRecords().Append(NatalRecord(name, LocalDateTime::FromFields(1990, 1, 1, 12), "America/New_York",
                                                    "New York", 40.7, -74.0, 10.0));
    const int applicationChoice = application.SelectedNatalRecordRow();
    auto* box = editor->findChild<SearchableDropdown*>(QStringLiteral("WsNatalRecordDropdown"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->accessibleName(), "WsNatalRecordDropdown");

    box->TextBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box->TextBox(), QStringLiteral("rob"));
    ASSERT_TRUE(box->IsEditing());
    // Runs the search at once, so the rows read next belong to "rob" whatever moment the box would
    // have picked by itself.
    box->PerformSearch();
    ASSERT_FALSE(box->FilteredRows().empty());
    // Robert Smith is the second of the three records appended.
    const int robert = before + 1;
    EXPECT_EQ(box->FilteredRows().front(), robert);
    // Whether Albert Einstein is listed is left open; what is fixed is that Robert comes first and
    // Susan is absent.
    for (int row : box->FilteredRows())
        EXPECT_NE(row, before) << "Susan Miller does not fit \"rob\"";
    // The key goes to the list, takes its best row and ends the edit in one step.
    QTest::keyClick(box->List(), Qt::Key_Down);
    EXPECT_FALSE(box->IsEditing());
    EXPECT_EQ(workspace.SelectedNatalRecordRow(), robert);
    EXPECT_EQ(application.SelectedNatalRecordRow(), applicationChoice);
    EXPECT_EQ(box->Text(), "Robert Smith");
    EXPECT_TRUE(workspace.IsDirty());
    EXPECT_FALSE(application.IsDirty());

    // The way back: the block changes, and the box must follow without being touched.
    workspace.SetSelectedNatalRecordRow(before);
    EXPECT_EQ(box->SelectedIndex(), before);
    EXPECT_EQ(box->Text(), "Susan Miller");
}

// The twenty fields and the two buttons carry their names as automation ids.
// The window is 700 by 430 where its rows fit and higher where they need it: its layout is
// never squeezed (the last row's box once lost its lower edge), every field keeps a field's
// whole height and lies above the buttons. Measured under the theme, as the program shows
// the window (the sheet's padding decides what a field asks for).
TEST_F(ToolWindowsTest, NoFieldOfTheDefaultSettingsEditorIsSqueezed)
{
    // Has to come before the window is opened, so that the editor takes its size with the theme's
    // padding in force.
    ThemeManager::Instance().Apply(ThemeVariant::Light);
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    DefaultSettingsEditorWindow* editor = Opened<DefaultSettingsEditorWindow>();
    ASSERT_NE(editor, nullptr);
    // Heights and positions are read below, so the window has to be on screen and laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    EXPECT_EQ(editor->width(), 700);
    EXPECT_GE(editor->height(), 430);
    // A window lower than its layout's minimum would squeeze the rows even if it met the 430.
    EXPECT_GE(editor->height(), editor->layout()->minimumSize().height());
    for (const char* prefix : {"App", "Ws"})
        for (const char* field : {"LocationDropdown", "StartDateBoxPicker", "AspectOrbNumericTextBox", "NatalRecordDropdown",
                                  "TransitOrbNumericTextBox"}) {
            const QString name = QString::fromLatin1(prefix) + QString::fromLatin1(field);
            auto* box = editor->findChild<QWidget*>(name);
            ASSERT_NE(box, nullptr) << name.toStdString();
            EXPECT_EQ(box->height(), ControlSizes::DataEntryControlHeight) << name.toStdString();
            // mapTo turns the box's lower edge into the editor's coordinates, whatever containers
            // lie between the two.
            EXPECT_LE(box->mapTo(editor, QPoint(0, box->height())).y(), editor->SaveButton()->y()) << name.toStdString();
        }
}

TEST_F(ToolWindowsTest, TheDefaultSettingsEditorsFieldsCarryTheirNames)
{
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    DefaultSettingsEditorWindow* editor = Opened<DefaultSettingsEditorWindow>();
    ASSERT_NE(editor, nullptr);
    const char* fields[] = {"LocationDropdown",       "ZodiacDropdown",      "CoordinateOriginDropdown",
                            "ReferencePlaneDropdown", "HouseSystemDropdown", "StartDateBoxPicker",
                            "EndDateBoxPicker",       "AspectOrbNumericTextBox", "NatalRecordDropdown",
                            "TransitOrbNumericTextBox"};
    for (const char* prefix : {"App", "Ws"}) {
        for (const char* field : fields) {
            const QString name = QString::fromLatin1(prefix) + QString::fromLatin1(field);
            // All matches are collected because findChild would return one of two equal names
            // without a word; an automation id has to point at a single widget.
            const QList<QWidget*> found = editor->findChildren<QWidget*>(name);
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            EXPECT_EQ(found.front()->accessibleName(), name);
        }
    }
    EXPECT_EQ(editor->SaveButton()->objectName(), "SaveButton");
    EXPECT_EQ(editor->CloseButton()->objectName(), "CloseButton");
}

TEST_F(ToolWindowsTest, TheDefaultSettingsEditorRefusesAnOrbOutsideACircle)
{
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    DefaultSettingsEditorWindow* editor = Opened<DefaultSettingsEditorWindow>();
    ASSERT_NE(editor, nullptr);
    DefaultSettingsViewModel* settings = editor->ViewModel()->WorkspaceSettings();
    // Compared exactly below: a refused text must leave the orb untouched, not merely close.
    const double orb = settings->AspectOrb();
    auto* box = editor->findChild<NumericTextBox*>(QStringLiteral("WsAspectOrbNumericTextBox"));
    ASSERT_NE(box, nullptr);
    // The studies' rule: a study made from an orb of 0 would not run.
    for (const char* refused : {"-1", "0", "400"}) {
        TypeOver(box, QString::fromLatin1(refused));
        EXPECT_EQ(settings->AspectOrb(), orb) << refused;
        EXPECT_EQ(InputError::Reason(box),
                  QStringLiteral("The orb must be a number above 0 and not above 360 degrees, not %1.").arg(refused));
        EXPECT_EQ(box->text(), refused) << "the text stays for correction";
    }
    // Announces an accepted number; the orb reaches the block and the mark left by 400 is cleared.
    emit box->NumberChanged(7.5);
    EXPECT_EQ(settings->AspectOrb(), 7.5);
    EXPECT_FALSE(InputError::Has(box));
    // A text that is no number leaves the orb, and its reason reads over the buttons.
    TypeOver(box, QStringLiteral("7x"));
    EXPECT_EQ(settings->AspectOrb(), 7.5);
    auto* reason = editor->findChild<QLabel*>(QStringLiteral("RefusalText"));
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(reason->isVisibleTo(editor));
    // The orb's rule first, the text last.
    EXPECT_TRUE(reason->text().contains(QStringLiteral("The orb must be a number above 0 and not above 360 degrees. Type "
                                                       "digits")))
        << reason->text().toStdString();
    EXPECT_TRUE(reason->text().endsWith(QStringLiteral("not \"7x\"."))) << reason->text().toStdString();
}

// An orb typed out of range holds the window as a refused date does: the close leaves it open
// with the orb box holding the keyboard, and Escape there brings the block's orb back.
TEST_F(ToolWindowsTest, ARefusedOrbHoldsTheDefaultSettingsEditorUntilEscapeGivesItUp)
{
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    // Guarded, because a closed editor may be deleted, and the waits below have to notice that.
    QPointer<DefaultSettingsEditorWindow> editor = Opened<DefaultSettingsEditorWindow>();
    ASSERT_NE(editor, nullptr);
    DefaultSettingsViewModel* settings = editor->ViewModel()->ApplicationSettings();
    const double orb = settings->AspectOrb();
    auto* box = editor->findChild<NumericTextBox*>(QStringLiteral("AppTransitOrbNumericTextBox"));
    auto* other = editor->findChild<NumericTextBox*>(QStringLiteral("AppAspectOrbNumericTextBox"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(other, nullptr);
    box->setFocus(Qt::MouseFocusReason);
    TypeOver(box, QStringLiteral("400"));
    ASSERT_TRUE(InputError::Has(box));
    // A refused text is no edit: the block still holds its old orb.
    ASSERT_FALSE(settings->IsDirty());

    // The keyboard moves away first, so that finding it in the refused box afterwards shows that
    // the close put it there.
    other->setFocus(Qt::MouseFocusReason);
    editor->close();
    // The close runs as an asynchronous command. If it wrongly went through, the editor could be
    // gone, so null is tested first.
    ASSERT_TRUE(test::WaitUntil([&] { return editor == nullptr || !editor->ViewModel()->CloseCommand()->IsRunning(); }));
    // Gives a close that is still queued its chance to run, or the visibility check could pass too
    // early.
    test::RunPostedEvents();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(box->hasFocus());

    // With a refused text in the box, Escape gives up that text and must not close the window as
    // well.
    QTest::keyClick(box, Qt::Key_Escape);
    test::RunPostedEvents();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(InputError::Has(box));
    EXPECT_EQ(box->Number(), settings->TransitOrb());
    EXPECT_EQ(settings->AspectOrb(), orb);
    // Nothing is refused or edited any more, so the same call now closes the editor.
    editor->close();
    EXPECT_TRUE(test::WaitUntil([&] { return editor == nullptr || !editor->isVisible(); }));
}

TEST_F(ToolWindowsTest, TheDefaultSettingsEditorsCloseBoxAsksAboutUnsavedEdits)
{
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    QPointer<DefaultSettingsEditorWindow> editor = Opened<DefaultSettingsEditorWindow>();
    ASSERT_NE(editor, nullptr);
    // Added to the present orb, so the value differs from the stored one whatever that was.
    editor->ViewModel()->ApplicationSettings()->SetAspectOrb(editor->ViewModel()->ApplicationSettings()->AspectOrb() + 1.25);
    ASSERT_TRUE(editor->ViewModel()->ApplicationSettings()->IsDirty());
    test::DialogAnswerer answers;
    // Set up before the close, because the question appears while the close is running and needs
    // an answer ready.
    answers.Click(QStringLiteral("Cancel"));
    editor->close();
    ASSERT_TRUE(test::WaitUntil([&] { return answers.Asked().size() == 1u; }));
    EXPECT_EQ(answers.Asked()[0].Title, "Unsaved Changes");
    // The close flow ends with the answer; a close it asked for would be queued behind it.
    ASSERT_TRUE(test::WaitUntil([&] { return editor == nullptr || !editor->ViewModel()->CloseCommand()->IsRunning(); }));
    test::RunPostedEvents();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    // A second question would mean that the cancelled close had started again.
    EXPECT_EQ(test::ShownMessageDialogs(), 0);
    EXPECT_TRUE(editor->ViewModel()->ApplicationSettings()->IsDirty());
    // This answer drops the edit and lets the window go. Escape starts this close, so the key is
    // shown to ask the same question as the close box.
    answers.Click(QStringLiteral("No"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(test::WaitUntil([&] { return editor == nullptr || !editor->isVisible(); }));
}

// The calculator's other two tabs with a few values, as a user would fill them in.
template <typename Keep>
void KeepCalculatorTabs(DateCalculatorWindow& calculator, const QString& theme, const Keep& keep)
{
    // The values go in through the view models, without typing, and the tab is brought to the
    // front before its picture is taken.
    DateAddViewModel& dateAdd = *calculator.DateAdd()->ViewModel();
    dateAdd.SetStartDateTime(LocalDateTime::FromFields(2024, 1, 1, 12));
    dateAdd.SetSelectedTimeUnitIndex(static_cast<int>(CalculatorTimeUnit::Lunations));
    // 100,000 lunations of about 29.53 days are roughly 8,085 years, which leads past the year
    // 9999, so the picture also holds a row without a date. There has to be an entry for each of
    // the RowCount rows the loop reads.
    const double periods[] = {1, 2.5, 12, -1, 100'000};
    for (int row = 0; row < DateAddViewModel::RowCount; ++row)
        dateAdd.SetPeriod(row, periods[row]);
    calculator.Tabs()->setCurrentIndex(1);
    keep(&calculator, QStringLiteral("DateCalculator-DateAdd") + theme);

    TimeFactorsViewModel& timeFactors = *calculator.TimeFactors()->ViewModel();
    timeFactors.SetStartDateTime(LocalDateTime::FromFields(2024, 1, 1, 12));
    timeFactors.SetEndDateTime(LocalDateTime::FromFields(2024, 1, 11, 12));
    // The span is 10 days, so the factors reach from 20 days before the start to about 16 days
    // after it.
    const double factors[] = {0.25, 0.5, 1, 1.618034, -2};
    for (int row = 0; row < TimeFactorsViewModel::RowCount; ++row)
        timeFactors.SetFactor(row, factors[row]);
    calculator.Tabs()->setCurrentIndex(2);
    keep(&calculator, QStringLiteral("DateCalculator-TimeFactors") + theme);
}

// The windows in both themes: the main window's background follows the theme. With
// ORBALT_SCREENSHOT_DIR naming a folder, the pictures are kept there for a person to look at.
TEST_F(ToolWindowsTest, WindowsDrawInBothThemes)
{
    // Empty if the variable is not set; the pictures are then still drawn and checked, but not
    // written.
    const QString folder = qEnvironmentVariable("ORBALT_SCREENSHOT_DIR");
    window_->show();
    window_->resize(1400, 800);
    // Gives the main window some studies to draw, so that the pictures show more than an empty
    // frame.
    ViewModel().WorkspaceViewModel()->NewStudyCmd(QStringLiteral("NewLunarPhasesStudyCmd"))->Execute({});
    ViewModel().WorkspaceViewModel()->NewStudyCmd(QStringLiteral("NewTimelineStudyCmd"))->Execute({});
    ViewModel().WorkspaceViewModel()->NewStudyCmd(QStringLiteral("NewSignIngressesStudyCmd"))->Execute({});
    // Lets pending layout and painting finish, draws the window into an image and returns it, so
    // that the caller can also look at single pixels.
    const auto keep = [&folder](QWidget* window, const QString& name) {
        QCoreApplication::processEvents();
        const QImage picture = window->grab().toImage();
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        if (!folder.isEmpty())
            picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
        return picture;
    };
    QRgb background[2] = {};
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        const bool dark = variant == ThemeVariant::Dark;
        ThemeManager::Instance().Apply(variant);
        const QString theme = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        // The same spot of a window of fixed size is read under each theme; the two colours are
        // compared after the loop.
        background[dark ? 1 : 0] = keep(window_, QStringLiteral("MainWindow") + theme).pixel(5, 60);
        const struct {
            ICommand* Command;
            const char* Name;
        } tools[] = {{ViewModel().OpenAboutDialogCmd(), "AboutDialog"},
                     {ViewModel().OpenDateCalculatorCmd(), "DateCalculator"},
                     {ViewModel().OpenLocationsEditorCmd(), "LocationsEditor"},
                     {ViewModel().OpenNatalRecordsEditorCmd(), "NatalRecordsEditor"},
                     {ViewModel().OpenDefaultSettingsEditorCmd(), "DefaultSettingsEditor"}};
        for (const auto& tool : tools) {
            // Remembers the windows that exist already, so that what is new and visible after the
            // command is the tool's own window.
            const QWidgetList before = QApplication::topLevelWidgets();
            tool.Command->Execute({});
            for (QWidget* opened : QApplication::topLevelWidgets()) {
                if (before.contains(opened) || !opened->isVisible())
                    continue;
                keep(opened, QString::fromLatin1(tool.Name) + theme);
                if (auto* calculator = qobject_cast<DateCalculatorWindow*>(opened))
                    KeepCalculatorTabs(*calculator, theme, keep);
                // Hidden at once, so that it is not seen as open in the next round; the deletion
                // waits for the event loop and does not happen while the list is being walked.
                opened->hide();
                opened->deleteLater();
            }
        }
    }
    EXPECT_NE(background[0], background[1]);
    // The theme manager is one instance for the whole process, so the theme is put back for the
    // tests that run after this one.
    ThemeManager::Instance().Apply(ThemeVariant::Light);
}

// A place of the shared list and of the stored defaults named with 20 MiB: the drop-down
// measured and drew the whole name, which held the editor for minutes. It lists and shows the
// name cut, and the defaults keep it whole.
class ToolWindowsHugeNameTest : public ToolWindowsTest {
protected:
    // The files have to be in place before the base class starts the application, which reads them
    // as it starts. The same place text goes into both, as an item of the shared list and as the
    // defaults' location.
    void SetUp() override
    {
        const QByteArray place =
            QByteArray(R"({"Name":")") + Huge().toUtf8() +
            QByteArray(R"(","TimeZoneId":"Europe/Paris","Latitude":48.8566,"Longitude":2.3522,"Height":115})");
        ASSERT_TRUE(QDir().mkpath(sandbox_.SharedFolder()));
        ASSERT_TRUE(QDir().mkpath(sandbox_.ProductFolder()));
        test::Put(QDir(sandbox_.SharedFolder()).filePath(QStringLiteral("Locations.json")), "[" + place + "]");
        test::Put(QDir(sandbox_.ProductFolder()).filePath(QStringLiteral("DefaultSettings.json")),
                  R"({"Location":)" + place + "}");
        ToolWindowsTest::SetUp();
    }

    static const QString& Huge()
    {
        // 20 << 20 is 20,971,520 characters. Each 'p' takes one byte in UTF-8, which makes 20 MiB
        // in the file; the string is static so that it is built only once.
        static const QString huge(20 << 20, u'p');
        return huge;
    }
};

TEST_F(ToolWindowsHugeNameTest, TheDefaultSettingsEditorShowsAHugePlaceNameCutAndKeepsItWhole)
{
    ViewModel().OpenDefaultSettingsEditorCmd()->Execute({});
    DefaultSettingsEditorWindow* editor = Opened<DefaultSettingsEditorWindow>();
    ASSERT_NE(editor, nullptr);
    auto* box = editor->findChild<Dropdown*>(QStringLiteral("AppLocationDropdown"));
    ASSERT_NE(box, nullptr);
    // The list may fill after the window opens; its one entry is the place written in SetUp.
    ASSERT_TRUE(test::WaitUntil([box] { return box->count() == 1; }));
    // Forces the editor to be drawn, the step that a whole name would hold up.
    EXPECT_FALSE(editor->grab().isNull());
    // Compared, not printed: a failure would print megabytes.
    EXPECT_TRUE(box->itemText(0) == ShownText::Bounded(Huge()));
    const std::optional<Location>& place = editor->ViewModel()->ApplicationSettings()->SelectedLocation();
    ASSERT_TRUE(place.has_value());
    // The stored name counts bytes and the QString characters; the two agree because the name
    // consists of one-byte letters.
    EXPECT_EQ(place->Name().size(), static_cast<std::size_t>(Huge().size()));
}

}  // namespace
}  // namespace orbalt
