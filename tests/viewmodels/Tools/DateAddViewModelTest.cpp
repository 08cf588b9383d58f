/*
 * Drives the tab that adds five periods, all in one selected unit, to a start date and shows one
 * resulting date per row. Arithmetic cases set a start, a unit and a period and compare the date
 * to the tick. The other tests cover where periods come from (default preset, applied preset,
 * direct setting), rows that have no date, and start dates received through the shared messenger.
 * Received dates are posted, so a test has to run the event loop before it can see them.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "viewmodels/Tools/DateAddViewModel.h"
#include "base/Errors.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/CommandParameter.h"
#include "services/Mvvm/Messenger.h"
#include "services/Mvvm/RelayCommand.h"
#include "services/Presets/DateAddPreset.h"
#include "support/Await.h"
#include "support/MemoryPresetStorage.h"
#include "support/ScriptedDialogService.h"
#include "viewmodels/Tools/CalculatorTabTestSupport.h"
#include "viewmodels/EventRangeSelectedMessage.h"
#include "viewmodels/EventSelection.h"

namespace orbalt {
namespace {

using test::At;
using test::DialogKind;
using test::RunPosted;
using test::TabServices;

// Points to the shared template function. It reads values[0] to values[4] without checking the
// size, so each call here has to pass five numbers.
const auto Preset = test::CalculatorPresetOf<DateAddPreset>;

// The cast works as an index because the enumerators are numbered in the order of the unit list,
// from Minutes to Years. Reordering either one alone would select the wrong unit in these tests.
int IndexOf(CalculatorTimeUnit unit)
{
    return static_cast<int>(unit);
}

struct AddCase {
    const char* Name;
    CalculatorTimeUnit Unit;
    double Period;
    // Compared exactly, fractions of a second included. One lunation is 29.530588 days: 29 days
    // lead to 30 January 12:00, and the remaining 0.530588 day is 12:44:02.8032, which gives 31
    // January 00:44:02.8032, written as 8'032'000 ticks past second 2.
    LocalDateTime Reached;
};

void PrintTo(const AddCase& value, std::ostream* out)
{
    *out << value.Name;
}

class DateAddArithmetic : public testing::TestWithParam<AddCase> {};

// The start is set to 07:30 on purpose: one day must still give 2 January 12:00, not 07:30. The
// check for a value comes before the dereference because a row without a date holds an empty
// optional.
TEST_P(DateAddArithmetic, AddsThePeriodInItsUnitToTheStartDatesNoon)
{
    const AddCase& add = GetParam();
    DateAddViewModel viewModel{CalculatorServices{}};
    viewModel.SetStartDateTime(At(2024, 1, 1, 7, 30));
    viewModel.SetSelectedTimeUnitIndex(IndexOf(add.Unit));
    viewModel.SetPeriod01(add.Period);
    ASSERT_TRUE(viewModel.EndDateTime(0).has_value());
    EXPECT_EQ(*viewModel.EndDateTime(0), add.Reached);
}

// From 2024-01-01 12:00. Days per unit: weeks 7, lunar orbits 27.321582, lunations 29.530588,
// months 30.436849, seasons 91.310548, years 365.24219; minutes and hours divide by 1440 and 24.
INSTANTIATE_TEST_SUITE_P(
    Units, DateAddArithmetic,
    testing::Values(AddCase{"OneDay", CalculatorTimeUnit::Days, 1, At(2024, 1, 2)},
                    AddCase{"OneWeek", CalculatorTimeUnit::Weeks, 1, At(2024, 1, 8)},
                    AddCase{"OneLunarOrbit", CalculatorTimeUnit::LunarOrbits, 1, At(2024, 1, 28, 19, 43, 4, 6'848'000)},
                    AddCase{"OneLunation", CalculatorTimeUnit::Lunations, 1, At(2024, 1, 31, 0, 44, 2, 8'032'000)},
                    AddCase{"OneMonth", CalculatorTimeUnit::Months, 1, At(2024, 1, 31, 22, 29, 3, 7'536'000)},
                    AddCase{"OneSeason", CalculatorTimeUnit::Seasons, 1, At(2024, 4, 1, 19, 27, 11, 3'472'000)},
                    AddCase{"OneYear", CalculatorTimeUnit::Years, 1, At(2024, 12, 31, 17, 48, 45, 2'160'000)},
                    AddCase{"TwelveMonthsNearlyAYear", CalculatorTimeUnit::Months, 12,
                            At(2024, 12, 31, 17, 48, 45, 432'000)},
                    AddCase{"SevenHundredTwentyMinutes", CalculatorTimeUnit::Minutes, 720, At(2024, 1, 2, 0)},
                    AddCase{"TwelveHours", CalculatorTimeUnit::Hours, 12, At(2024, 1, 2, 0)},
                    AddCase{"JustUnderHalfADay", CalculatorTimeUnit::Days, 0.49, At(2024, 1, 1, 23, 45, 36)},
                    AddCase{"HalfADayBack", CalculatorTimeUnit::Days, -0.5, At(2024, 1, 1, 0)},
                    AddCase{"TwoWeeksBack", CalculatorTimeUnit::Weeks, -2, At(2023, 12, 18)},
                    AddCase{"ToTheLastDay", CalculatorTimeUnit::Days, 2913173, At(9999, 12, 31)}),
    [](const testing::TestParamInfo<AddCase>& info) { return std::string(info.param.Name); });

TEST(DateAddViewModelTest, WithoutADefaultPresetEveryRowShowsTheStartDatesNoonInDays)
{
    DateAddViewModel viewModel{CalculatorServices{}};
    EXPECT_EQ(viewModel.StartDateTime().Hour(), 12);
    EXPECT_EQ(viewModel.TimeUnitName(), "Days");
    EXPECT_EQ(viewModel.SelectedTimeUnitItem().Value(), CalculatorTimeUnit::Days);
    std::vector<std::string> names;
    for (const auto& item : viewModel.TimeUnitItems())
        names.push_back(item.Name());
    // Pins the order as well as the names, since the selected unit is passed as an index into this
    // list.
    EXPECT_EQ(names, (std::vector<std::string>{"Minutes", "Hours", "Days", "Weeks", "Lunar Orbits", "Lunations",
                                               "Months", "Seasons", "Years"}));
    for (int row = 0; row < DateAddViewModel::RowCount; ++row) {
        EXPECT_EQ(viewModel.Period(row), 0.0) << row;
        // Holds for a zero period because the initial start is itself at noon. With a start at
        // another time of day the row would show that day's noon instead.
        EXPECT_EQ(viewModel.EndDateTime(row), viewModel.StartDateTime()) << row;
    }
}

// The default preset is placed second, so the flag and not the position must pick it. Rows count
// from 0 while the named periods count from 01: row 3 holds 28 days, from 1 February to 29
// February in a leap year, and row 4 holds -7 days, back to 25 January.
TEST(DateAddViewModelTest, TakesItsPeriodsFromTheDefaultPreset)
{
    auto presets = test::MemoryPresetStorage<DateAddPreset>::Loaded(
        {Preset("Plain", {9, 9, 9, 9, 9}, false), Preset("Quarters", {7, 14, 21, 28, -7}, true)});
    DateAddViewModel viewModel{TabServices(presets)};
    EXPECT_EQ(viewModel.Period01(), 7);
    EXPECT_EQ(viewModel.Period05(), -7);
    viewModel.SetStartDateTime(At(2024, 2, 1));
    EXPECT_EQ(viewModel.EndDateTime(3), At(2024, 2, 29));
    EXPECT_EQ(viewModel.EndDateTime(4), At(2024, 1, 25));
}

TEST(DateAddViewModelTest, ADefaultPeriodOutOfRangeEmptiesItsRowOnlyAndIsReported)
{
    // The start is today, so the failing periods must fail on any day. Years 1 to 9999 span
    // 3,652,058 days, and 4,000,000 in either direction leaves that range from any date within it.
    auto presets = test::MemoryPresetStorage<DateAddPreset>::Loaded({Preset("Far", {1, 4'000'000, 3, -4'000'000, 5}, true)});
    auto dialogs = std::make_shared<test::ScriptedDialogService>();
    DateAddViewModel viewModel{TabServices(presets, dialogs)};
    // Lets anything posted during construction run before the dialogs are counted.
    RunPosted();
    EXPECT_FALSE(viewModel.EndDateTime(1).has_value());
    EXPECT_FALSE(viewModel.EndDateTime(3).has_value());
    // The rows after a failing one are computed all the same.
    ASSERT_TRUE(viewModel.EndDateTime(2).has_value());
    EXPECT_EQ(viewModel.Period(4), 5);
    ASSERT_TRUE(viewModel.EndDateTime(4).has_value());
    // Two rows fail, yet the user gets a single error dialog for the whole preset.
    ASSERT_EQ(dialogs->CountOf(DialogKind::Error), 1);
    const test::DialogCall error = dialogs->CallsOf(DialogKind::Error)[0];
    EXPECT_EQ(error.Title, "Error");
    EXPECT_TRUE(error.Message.startsWith("An error occurred while assigning the periods from the default preset:\r\n"))
        << error.Message.toStdString();
}

TEST(DateAddViewModelTest, ARowThatCannotBeComputedShowsNoDateWhileTheOthersFollowTheStartDate)
{
    DateAddViewModel viewModel{CalculatorServices{}};
    viewModel.SetSelectedTimeUnitIndex(IndexOf(CalculatorTimeUnit::Years));
    viewModel.SetStartDateTime(At(2024, 1, 1));
    // Rows 0 and 3 are out of range from 2024, one below year 1 and one above 9999, with good rows
    // between and after them. This shows that a failure neither stops the loop nor spreads to its
    // neighbours.
    const double periods[] = {-3000, 1, 2, 8000, 3};
    for (int row = 0; row < DateAddViewModel::RowCount; ++row)
        viewModel.SetPeriod(row, periods[row]);
    EXPECT_FALSE(viewModel.EndDateTime(0).has_value()) << "3000 years before 2024";
    EXPECT_FALSE(viewModel.EndDateTime(3).has_value()) << "8000 years after 2024";
    // One year is 365.24219 days, less than the 366 days of 2024, so the result is still in 2024,
    // on 31 December.
    EXPECT_EQ(viewModel.EndDateTime(1)->Year(), 2024);

    // Moving the start: the first row fails, every row after it still follows.
    viewModel.SetStartDateTime(At(1500, 6, 1));
    EXPECT_FALSE(viewModel.EndDateTime(0).has_value());
    EXPECT_EQ(viewModel.EndDateTime(1)->Year(), 1501);
    EXPECT_EQ(viewModel.EndDateTime(2)->Year(), 1502);
    // The same 8000 years now fit, since 1500 + 8000 is 9500, so a row that was empty gets its
    // date back.
    EXPECT_EQ(viewModel.EndDateTime(3)->Year(), 9500);
    EXPECT_EQ(viewModel.EndDateTime(4)->Year(), 1503);

    // A row that could be computed before and no longer can shows no stale date.
    viewModel.SetStartDateTime(At(5000, 1, 1));
    // 5000 + 8000 is past 9999. The row held a date in 9500 a moment ago and has to be cleared,
    // not left as it was.
    EXPECT_FALSE(viewModel.EndDateTime(3).has_value());
    // The same clearing, but caused by a change of the period: 5000 + 6000 is also out of range,
    // while row 2 keeps its date in 5002.
    viewModel.SetPeriod02(6000);
    EXPECT_FALSE(viewModel.EndDateTime(1).has_value());
    EXPECT_EQ(viewModel.EndDateTime(2)->Year(), 5002);
}

// NaN compares false with both ends of a range, so a plain bounds check written as two rejections
// would let it through. Infinity is tested beside it, and row 2 with its period of 0 shows that
// the others are unaffected.
TEST(DateAddViewModelTest, APeriodThatIsNotANumberHasNoDate)
{
    DateAddViewModel viewModel{CalculatorServices{}};
    viewModel.SetPeriod01(std::numeric_limits<double>::quiet_NaN());
    viewModel.SetPeriod02(std::numeric_limits<double>::infinity());
    EXPECT_FALSE(viewModel.EndDateTime(0).has_value());
    EXPECT_FALSE(viewModel.EndDateTime(1).has_value());
    EXPECT_TRUE(viewModel.EndDateTime(2).has_value());
}

// The nine units are numbered 0 to 8, so 9 is the first value past them. A direct call reports it
// with an error, unlike a period out of range, which just leaves a row of the view model empty.
TEST(DateAddViewModelTest, AnUnknownUnitIsRefused)
{
    try {
        DateAddViewModel::ComputeEndDateTime(At(2024, 1, 1), static_cast<CalculatorTimeUnit>(9), 1);
        // Reached only when nothing was thrown. FAIL records the failure and returns, so it never
        // enters the handler below.
        FAIL() << "no error";
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "Type");
        EXPECT_NE(std::string(error.what()).find("Unknown time unit"), std::string::npos);
    }
}

TEST(DateAddViewModelTest, ChangingTheUnitRecomputesEveryRowAndAPeriodOnlyItsOwn)
{
    DateAddViewModel viewModel{CalculatorServices{}};
    viewModel.SetStartDateTime(At(2024, 1, 1));
    for (int row = 0; row < DateAddViewModel::RowCount; ++row)
        viewModel.SetPeriod(row, row + 1);
    int changedRows = 0;
    // Connected after the start and the periods are set, so that only the changes made below are
    // counted. The prefix matches the end date property of each row.
    QObject::connect(&viewModel, &ObservableObject::PropertyChanged, [&changedRows](const QString& name) {
        if (name.startsWith("EndDateTime"))
            ++changedRows;
    });
    viewModel.SetSelectedTimeUnitIndex(IndexOf(CalculatorTimeUnit::Weeks));
    EXPECT_EQ(changedRows, 5);
    EXPECT_EQ(viewModel.TimeUnitName(), "Weeks");
    // Row 4 holds 5, so five weeks or 35 days after 1 January is 5 February.
    EXPECT_EQ(viewModel.EndDateTime(4), At(2024, 2, 5));
    changedRows = 0;
    viewModel.SetPeriod03(10);
    EXPECT_EQ(changedRows, 1);
    // Ten weeks are 70 days, which lead from 1 January to 11 March in a leap year.
    EXPECT_EQ(viewModel.EndDateTime(2), At(2024, 3, 11));
    // An index outside the list is ignored and the previous unit stays selected.
    viewModel.SetSelectedTimeUnitIndex(42);
    EXPECT_EQ(viewModel.TimeUnitName(), "Weeks");
}

// A preset stores bare numbers without a unit. This one is named Days, but its 5 is applied as
// five years because Years is selected: 1826.21 days from noon on 1 January 2024 end on 31
// December 2028.
TEST(DateAddViewModelTest, APresetIsAppliedInTheSelectedUnitAndNewStoresTheFivePeriods)
{
    auto presets = test::MemoryPresetStorage<DateAddPreset>::Loaded({Preset("Days", {1, 2, 3, 4, 5}, false)});
    auto user = std::make_shared<test::ScriptedDialogService>();
    DateAddViewModel viewModel{TabServices(presets, user)};
    viewModel.SetStartDateTime(At(2024, 1, 1));
    viewModel.SetSelectedTimeUnitIndex(IndexOf(CalculatorTimeUnit::Years));
    ASSERT_NE(viewModel.DateAddPresets(), nullptr);
    EXPECT_EQ(viewModel.DateAddPresets()->rowCount(), 1);

    viewModel.ApplyDateAddPresetCmd()->Execute(CommandParameter::FromObject(presets->Presets()[0].get()));
    EXPECT_EQ(viewModel.Period05(), 5);
    EXPECT_EQ(viewModel.EndDateTime(0)->Year(), 2024) << "one year from 2024-01-01 is 2024-12-31";
    EXPECT_EQ(viewModel.EndDateTime(4)->Year(), 2028);

    // Changed after the preset was applied, so the stored 2.5 below proves that the new preset
    // takes the current periods and not those of the applied one.
    viewModel.SetPeriod02(2.5);
    // The scripted answer has to be in place before the command runs and asks for a name.
    user->EnterName("Mine");
    test::Await(viewModel.NewDateAddPresetCmd()->ExecuteAsync({}));
    // The new preset is added behind the existing one, hence index 1 below.
    ASSERT_EQ(presets->Presets().size(), 2);
    const auto& mine = presets->Presets()[1];
    EXPECT_EQ(mine->Name(), "Mine");
    EXPECT_EQ(mine->Period01(), 1);
    EXPECT_EQ(mine->Period02(), 2.5);
    EXPECT_EQ(mine->Period05(), 5);
    EXPECT_FALSE(mine->IsDefault());
}

TEST(DateAddViewModelTest, ASelectedEventBecomesTheStartDateKeepingItsTimeWhileTheRowsCountFromNoon)
{
    DateAddViewModel viewModel{CalculatorServices{}};
    viewModel.SetPeriod01(1);
    EventSelection selection;
    selection.DateTime = At(2024, 3, 10, 23, 30);
    // Sent while the receiver is still off. Running the event loop afterwards makes sure that the
    // date was refused and is not merely waiting.
    Messenger::Default().Send(EventSelectedMessage(selection));
    RunPosted();
    EXPECT_NE(viewModel.StartDateTime(), selection.DateTime) << "the switch is off";

    viewModel.SetIsReceiverOn(true);
    Messenger::Default().Send(EventSelectedMessage(selection));
    EXPECT_NE(viewModel.StartDateTime(), selection.DateTime) << "applied later, on the UI thread";
    RunPosted();
    EXPECT_EQ(viewModel.StartDateTime(), selection.DateTime);
    // The start keeps 23:30, but the row counts one day from noon on 10 March and so reaches 11
    // March 12:00.
    EXPECT_EQ(viewModel.EndDateTime(0), At(2024, 3, 11));

    // A selection of several events is not this tab's.
    Messenger::Default().Send(EventRangeSelectedMessage({At(2000, 1, 1), At(2001, 1, 1)}));
    RunPosted();
    EXPECT_EQ(viewModel.StartDateTime(), selection.DateTime);

    // The receiver is still on here, so only the disposal can keep the next event from changing
    // the start date.
    viewModel.Dispose();
    selection.DateTime = At(2025, 1, 1);
    Messenger::Default().Send(EventSelectedMessage(selection));
    RunPosted();
    EXPECT_EQ(viewModel.StartDateTime(), At(2024, 3, 10, 23, 30));
}

}  // namespace
}  // namespace orbalt
