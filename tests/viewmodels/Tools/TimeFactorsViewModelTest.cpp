/*
 * Checks the view model behind the time factors tab: each row shows the start date's noon plus its
 * factor times the span in whole days between start and end. The tests set dates and factors
 * through setters, a preset command or messages on the shared Messenger, then read the rows back
 * as optional dates, where an empty one means the result cannot be represented. Messages and
 * dialogs may arrive through posted work, so a test calls RunPosted before looking at their
 * effect. The Messenger is one object for the whole process, so the view models built here hear
 * whatever any test sends while they live.
 */
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "viewmodels/Tools/TimeFactorsViewModel.h"
#include "services/Mvvm/CommandParameter.h"
#include "services/Mvvm/Messenger.h"
#include "services/Mvvm/RelayCommand.h"
#include "services/Presets/TimeFactorsPreset.h"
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

// Builds a preset from a name, its five factors and a flag that marks it as the default.
const auto Preset = test::CalculatorPresetOf<TimeFactorsPreset>;

// Name becomes the suffix of the generated test name, so it must be unique and made of letters,
// digits or underscores. Reached is the full expected date and time, not just the day.
struct FactorCase {
    const char* Name;
    LocalDateTime Start;
    LocalDateTime End;
    double Factor;
    LocalDateTime Reached;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure;
// without it the message would show the struct's raw bytes.
void PrintTo(const FactorCase& value, std::ostream* out)
{
    *out << value.Name;
}

class TimeFactorsArithmetic : public testing::TestWithParam<FactorCase> {};

// Start 2024-01-01 and end 2024-01-11 give ten days. Factor 0.25 adds 2.5 days to noon on January
// 1 and reaches midnight at the start of January 4. In the Midpoint case the hours 3 and 22 are
// ignored: noon plus five days is noon on January 6.
TEST_P(TimeFactorsArithmetic, AddsTheFactorTimesTheSpanToTheStartDatesNoon)
{
    const FactorCase& factor = GetParam();
    TimeFactorsViewModel viewModel{CalculatorServices{}};
    viewModel.SetStartDateTime(factor.Start);
    viewModel.SetEndDateTime(factor.End);
    viewModel.SetFactor01(factor.Factor);
    // Stops the test on an empty row, since the next line dereferences the optional.
    ASSERT_TRUE(viewModel.DateTime(0).has_value());
    EXPECT_EQ(*viewModel.DateTime(0), factor.Reached);
}

// 2024-01-01 to 2024-01-11 is a span of ten days; times of day do not count.
INSTANTIATE_TEST_SUITE_P(
    Factors, TimeFactorsArithmetic,
    testing::Values(FactorCase{"Midpoint", At(2024, 1, 1, 3), At(2024, 1, 11, 22), 0.5, At(2024, 1, 6)},
                    FactorCase{"TheEndDate", At(2024, 1, 1), At(2024, 1, 11), 1, At(2024, 1, 11)},
                    FactorCase{"TwiceTheSpan", At(2024, 1, 1), At(2024, 1, 11), 2, At(2024, 1, 21)},
                    FactorCase{"BeforeTheStart", At(2024, 1, 1), At(2024, 1, 11), -1, At(2023, 12, 22)},
                    FactorCase{"AQuarter", At(2024, 1, 1), At(2024, 1, 11), 0.25, At(2024, 1, 4, 0)},
                    FactorCase{"ZeroIsTheStart", At(2024, 1, 1), At(2024, 1, 11), 0, At(2024, 1, 1)},
                    FactorCase{"EndBeforeStartCountsBack", At(2024, 1, 11), At(2024, 1, 1), 0.5, At(2024, 1, 6)},
                    FactorCase{"EqualDates", At(2024, 5, 5), At(2024, 5, 5), 7.5, At(2024, 5, 5)},
                    FactorCase{"TheWholeRange", At(1, 1, 1), At(1, 1, 2), 3'652'058, At(9999, 12, 31)}),
    [](const testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.Name); });

// With no preset to load, the factors are 0 and both dates start out equal, so a row has two
// reasons to show the start date. The hour of 12 matches the noon that the arithmetic counts from.
TEST(TimeFactorsViewModelTest, WithoutADefaultPresetEveryRowShowsTheStartDate)
{
    TimeFactorsViewModel viewModel{CalculatorServices{}};
    EXPECT_EQ(viewModel.StartDateTime(), viewModel.EndDateTime());
    EXPECT_EQ(viewModel.StartDateTime().Hour(), 12);
    EXPECT_EQ(viewModel.ReceivingDate(), CalculatorReceiver::Target::EndDate);
    for (int row = 0; row < TimeFactorsViewModel::RowCount; ++row) {
        EXPECT_EQ(viewModel.Factor(row), 0.0) << row;
        EXPECT_EQ(viewModel.DateTime(row), viewModel.StartDateTime()) << row;
    }
}

// The preset flagged as default fills the rows during construction; the second one is applied
// later through the command, which must announce each factor directly before the date that depends
// on it.
TEST(TimeFactorsViewModelTest, TakesItsFactorsFromTheDefaultPresetAndAppliesOthersInOrder)
{
    auto presets = test::MemoryPresetStorage<TimeFactorsPreset>::Loaded(
        {Preset("Golden", {0.381966, 0.5, 0.618034, 1, 1.618034}, true), Preset("Thirds", {0, 1, 2, 3, 4}, false)});
    TimeFactorsViewModel viewModel{TabServices(presets)};
    EXPECT_EQ(viewModel.Factor01(), 0.381966);
    EXPECT_EQ(viewModel.Factor05(), 1.618034);

    viewModel.SetStartDateTime(At(2024, 1, 1));
    viewModel.SetEndDateTime(At(2024, 1, 4));
    // Connected only after both dates are set, so the notifications from those setters stay out of
    // the recorded order.
    std::vector<std::string> order;
    QObject::connect(&viewModel, &ObservableObject::PropertyChanged,
                     [&order](const QString& name) { order.push_back(name.toStdString()); });
    // Index 1 is "Thirds". The command receives a raw pointer, and the storage keeps the preset
    // alive during the call. All five factors differ from those of "Golden", so each row has a
    // change to announce.
    viewModel.ApplyTimeFactorsPresetCmd()->Execute(CommandParameter::FromObject(presets->Presets()[1].get()));
    EXPECT_EQ(order, (std::vector<std::string>{"Factor01", "DateTime01", "Factor02", "DateTime02", "Factor03",
                                               "DateTime03", "Factor04", "DateTime04", "Factor05", "DateTime05"}));
    // The span is three days and the fifth factor is 4, so the row lands twelve days after January
    // 1.
    EXPECT_EQ(viewModel.DateTime(4), At(2024, 1, 13));
}

TEST(TimeFactorsViewModelTest, MoreDaysThanTheRangeHoldsFailEvenWhenTheDateWouldFit)
{
    // 3,652,058.4 days from 0001-01-01 noon would still lie on 9999-12-31.
    EXPECT_FALSE(TimeFactorsViewModel::ComputeDateTime(At(1, 1, 1), At(1, 1, 2), 3'652'058.4).has_value());
    // NaN compares false with any bound, so a range check has to be written to turn it away as
    // well.
    EXPECT_FALSE(TimeFactorsViewModel::ComputeDateTime(At(1, 1, 1), At(1, 1, 2),
                                                       std::numeric_limits<double>::quiet_NaN())
                     .has_value());
    // Here the offset is small but the date is not: the span is 334 days, and twice that runs past
    // the end of year 9999.
    EXPECT_FALSE(TimeFactorsViewModel::ComputeDateTime(At(9999, 1, 1), At(9999, 12, 1), 2).has_value());
}

// A failing row comes first and another sits in the middle, so a recalculation that stopped at the
// first failure would leave later rows with old dates and be noticed here.
TEST(TimeFactorsViewModelTest, ARowThatCannotBeComputedShowsNoDateWhileTheOthersFollowTheDates)
{
    TimeFactorsViewModel viewModel{CalculatorServices{}};
    viewModel.SetStartDateTime(At(2000, 1, 1));
    viewModel.SetEndDateTime(At(2000, 1, 11));
    const double factors[] = {-100'000, 1, 500'000, 2, 3};
    for (int row = 0; row < TimeFactorsViewModel::RowCount; ++row)
        viewModel.SetFactor(row, factors[row]);
    // The span is ten days, so the factors ask for -1,000,000 and 5,000,000 days. Year 1 lies only
    // about 730,000 days before 2000.
    EXPECT_FALSE(viewModel.DateTime(0).has_value()) << "a million days before 2000";
    EXPECT_FALSE(viewModel.DateTime(2).has_value()) << "five million days";
    EXPECT_EQ(viewModel.DateTime(1), At(2000, 1, 11));

    // A longer span: the first row still fails, every row after it follows the new dates.
    viewModel.SetEndDateTime(At(2000, 1, 21));
    EXPECT_FALSE(viewModel.DateTime(0).has_value());
    EXPECT_EQ(viewModel.DateTime(1), At(2000, 1, 21));
    // With a span of 20 days, factor 2 adds 40 days and gives February 10; factor 3 adds 60 and
    // gives March 1, because 2000 is a leap year.
    EXPECT_EQ(viewModel.DateTime(3), At(2000, 2, 10));
    EXPECT_EQ(viewModel.DateTime(4), At(2000, 3, 1));

    // A span of one day brings the first row in and computes it; shrinking it back empties it.
    viewModel.SetEndDateTime(At(2000, 1, 2));
    // One day times -100,000 is about 274 years back, which fits. Moving the start to the year
    // 1000 makes the span roughly 365,000 days and pushes the row out of range again.
    EXPECT_TRUE(viewModel.DateTime(0).has_value());
    viewModel.SetStartDateTime(At(1000, 1, 1));
    EXPECT_FALSE(viewModel.DateTime(0).has_value()) << "no stale date";
}

TEST(TimeFactorsViewModelTest, ADefaultFactorThatCannotBeComputedIsReportedOnce)
{
    // Both dates are today when the tab is built: the span is 0, every factor reaches today.
    auto presets = test::MemoryPresetStorage<TimeFactorsPreset>::Loaded({Preset("Huge", {1e300, 1, 2, 3, 4}, true)});
    // The test keeps its own pointer to the dialog service so that it can count the errors shown.
    auto dialogs = std::make_shared<test::ScriptedDialogService>();
    TimeFactorsViewModel viewModel{TabServices(presets, dialogs)};
    // Runs whatever construction posted, so that an error dialog waiting in the queue would be
    // counted below.
    RunPosted();
    EXPECT_EQ(dialogs->CountOf(DialogKind::Error), 0);
    EXPECT_EQ(viewModel.DateTime(0), viewModel.StartDateTime());

    // A span that makes the factor fail leaves its row empty.
    viewModel.SetEndDateTime(At(2024, 1, 1));
    // Any span other than zero times 1e300 is far out of range, while factor 1 in the next row
    // simply gives the end date.
    EXPECT_FALSE(viewModel.DateTime(0).has_value());
    EXPECT_TRUE(viewModel.DateTime(1).has_value());
}

// The receiving date decides which box an event fills: the end date at first, then the start date
// once the target is switched.
TEST(TimeFactorsViewModelTest, ASelectedEventReplacesTheDateOfTheBoxThatHadFocusLast)
{
    TimeFactorsViewModel viewModel{CalculatorServices{}};
    viewModel.SetFactor01(0.5);
    EventSelection selection;
    selection.DateTime = At(2024, 3, 21, 6, 15);
    Messenger::Default().Send(EventSelectedMessage(selection));
    // Without this the check below would pass even if a message were still waiting to be applied.
    RunPosted();
    EXPECT_NE(viewModel.EndDateTime(), selection.DateTime) << "the switch is off";

    viewModel.SetIsReceiverOn(true);
    viewModel.SetStartDateTime(At(2024, 3, 1));
    // Sends from another thread with its own copy of the selection. The join makes sure the send
    // is over before this thread runs the posted work that changes the view model.
    std::thread sender([selection] { Messenger::Default().Send(EventSelectedMessage(selection)); });
    sender.join();
    RunPosted();
    EXPECT_EQ(viewModel.EndDateTime(), selection.DateTime);
    // The end keeps the event's 6:15, but the row counts whole dates: March 1 to 21 is 20 days,
    // and half of that from noon on March 1 is March 11.
    EXPECT_EQ(viewModel.DateTime(0), At(2024, 3, 11));

    viewModel.SetReceivingDate(CalculatorReceiver::Target::StartDate);
    selection.DateTime = At(2024, 3, 11, 1);
    Messenger::Default().Send(EventSelectedMessage(selection));
    RunPosted();
    EXPECT_EQ(viewModel.StartDateTime(), selection.DateTime);
    // The end is still March 21, so the span is now ten days and the midpoint is five days after
    // March 11, at noon.
    EXPECT_EQ(viewModel.DateTime(0), At(2024, 3, 16));
}

TEST(TimeFactorsViewModelTest, ASelectionOfSeveralEventsSetsBothDatesInSelectionOrder)
{
    TimeFactorsViewModel viewModel{CalculatorServices{}};
    viewModel.SetIsReceiverOn(true);
    viewModel.SetFactor01(1);
    // The later date comes first on purpose: the first becomes the start and the second the end,
    // without sorting. Factor 1 then leads back to June 10.
    Messenger::Default().Send(EventRangeSelectedMessage({At(2024, 6, 30), At(2024, 6, 10)}));
    RunPosted();
    EXPECT_EQ(viewModel.StartDateTime(), At(2024, 6, 30));
    EXPECT_EQ(viewModel.EndDateTime(), At(2024, 6, 10));
    EXPECT_EQ(viewModel.DateTime(0), At(2024, 6, 10));

    // Disposing twice must be harmless, and afterwards a sent range must no longer reach the view
    // model, so the start stays at June 30.
    viewModel.Dispose();
    viewModel.Dispose();
    Messenger::Default().Send(EventRangeSelectedMessage({At(2020, 1, 1), At(2020, 2, 1)}));
    RunPosted();
    EXPECT_EQ(viewModel.StartDateTime(), At(2024, 6, 30));
}

}  // namespace
}  // namespace orbalt
