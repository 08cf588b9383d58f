/*
 * Drives the tab that shows the span between two dates in several units, and the receiver that
 * fills those dates from selected events. Arithmetic cases set both dates and compare the spans as
 * text with three decimals. The receiver tests either call the receiver directly or send through
 * the shared messenger. An accepted date is posted and takes effect only when the event loop runs,
 * so the order of send, run and check matters.
 */
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "viewmodels/Tools/DateRangeViewModel.h"
#include "base/NumberFormat.h"
#include "services/Mvvm/Messenger.h"
#include "viewmodels/EventRangeSelectedMessage.h"
#include "viewmodels/EventSelection.h"
#include "viewmodels/Tools/CalculatorTabTestSupport.h"

namespace orbalt {
namespace {

using test::At;
using test::RunPosted;

// Rounding to three decimals avoids comparing raw doubles, and the invariant culture keeps the
// decimal mark the same on every machine.
std::string Shown(double value)
{
    return NumberFormat::Format(value, "0.000", Culture::Invariant());
}

struct RangeCase {
    const char* Name;
    LocalDateTime Start;
    LocalDateTime End;
    const char* Days;
    const char* Weeks;
    const char* LunarOrbits;
    const char* Months;
    const char* Years;
};

void PrintTo(const RangeCase& range, std::ostream* out)
{
    *out << range.Name;
}

class DateRangeArithmetic : public testing::TestWithParam<RangeCase> {};

// The span is end minus start, so an earlier end gives negative values: one day back is -1/7,
// shown as -0.143 weeks. From 23:59 to 00:01 only two minutes pass, but the two noons are a full
// day apart, so it counts as 1.000. The widest case also pins the constants: a lunar orbit of
// 27.321582 days instead of 27.32158 would lower its result by about 0.01.
TEST_P(DateRangeArithmetic, ShowsTheSpanBetweenTheNoonsInEveryUnit)
{
    const RangeCase& range = GetParam();
    DateRangeViewModel viewModel;
    viewModel.SetStartDateTime(range.Start);
    viewModel.SetEndDateTime(range.End);
    EXPECT_EQ(Shown(viewModel.Days()), range.Days);
    EXPECT_EQ(Shown(viewModel.Weeks()), range.Weeks);
    EXPECT_EQ(Shown(viewModel.LunarOrbits()), range.LunarOrbits);
    EXPECT_EQ(Shown(viewModel.Months()), range.Months);
    EXPECT_EQ(Shown(viewModel.Years()), range.Years);
}

// Weeks of 7 days, lunar orbits of 27.32158, months of 30.43685, years of 365.24219.
INSTANTIATE_TEST_SUITE_P(
    Spans, DateRangeArithmetic,
    testing::Values(
        RangeCase{"EqualDates", At(2024, 5, 1), At(2024, 5, 1), "0.000", "0.000", "0.000", "0.000", "0.000"},
        RangeCase{"OneDayBack", At(2024, 5, 2), At(2024, 5, 1), "-1.000", "-0.143", "-0.037", "-0.033", "-0.003"},
        RangeCase{"TimesOfDayDoNotCount", At(2024, 5, 1, 23, 59), At(2024, 5, 2, 0, 1), "1.000", "0.143", "0.037",
                  "0.033", "0.003"},
        RangeCase{"CommonYear", At(2023, 1, 1), At(2024, 1, 1), "365.000", "52.143", "13.359", "11.992", "0.999"},
        RangeCase{"LeapYear", At(2024, 1, 1), At(2025, 1, 1), "366.000", "52.286", "13.396", "12.025", "1.002"},
        RangeCase{"FourWeeks", At(2024, 2, 1), At(2024, 2, 29), "28.000", "4.000", "1.025", "0.920", "0.077"},
        RangeCase{"WholeRange", At(1, 1, 1, 0), At(9999, 12, 31, 23, 59), "3652058.000", "521722.571", "133669.356",
                  "119988.041", "9999.004"}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.Name); });

TEST(DateRangeViewModelTest, StartsAtTodaysNoonWithAnEmptySpan)
{
    DateRangeViewModel viewModel;
    EXPECT_EQ(viewModel.StartDateTime(), viewModel.EndDateTime());
    EXPECT_EQ(viewModel.StartDateTime().Hour(), 12);
    EXPECT_EQ(viewModel.Days(), 0.0);
    EXPECT_FALSE(viewModel.IsReceiverOn());
    // Tests that do not choose a receiving date rely on this default and look for a single event
    // in the end date.
    EXPECT_EQ(viewModel.ReceivingDate(), CalculatorReceiver::Target::EndDate);
}

TEST(DateRangeViewModelTest, TakesNothingWhileTheSwitchIsOff)
{
    DateRangeViewModel viewModel;
    const LocalDateTime before = viewModel.EndDateTime();
    viewModel.Receiver().ReceiveEventDateTime(At(2000, 1, 1));
    viewModel.Receiver().ReceiveEventRange(At(2000, 1, 1), At(2000, 2, 1));
    // Without this turn of the loop the checks would pass even if the dates had been accepted and
    // were still waiting.
    RunPosted();
    EXPECT_EQ(viewModel.EndDateTime(), before);
    EXPECT_EQ(viewModel.StartDateTime(), before);
}

TEST(DateRangeViewModelTest, ASelectedEventReplacesTheDateOfTheBoxThatHadFocusLast)
{
    DateRangeViewModel viewModel;
    viewModel.SetIsReceiverOn(true);
    viewModel.Receiver().ReceiveEventDateTime(At(2024, 3, 10, 7, 30));
    EXPECT_NE(viewModel.EndDateTime(), At(2024, 3, 10, 7, 30)) << "applied later, on the UI thread";
    RunPosted();
    EXPECT_EQ(viewModel.EndDateTime(), At(2024, 3, 10, 7, 30));

    // Setting the receiving date takes the place of moving the focus to the start box.
    viewModel.SetReceivingDate(CalculatorReceiver::Target::StartDate);
    viewModel.Receiver().ReceiveEventDateTime(At(2024, 3, 1, 23, 0));
    RunPosted();
    EXPECT_EQ(viewModel.StartDateTime(), At(2024, 3, 1, 23, 0));
    // From 1 March 23:00 to 10 March 07:30 is less than nine full days, but the noons are exactly
    // nine days apart.
    EXPECT_EQ(Shown(viewModel.Days()), "9.000");
}

TEST(DateRangeViewModelTest, ASelectionOfSeveralEventsSetsBothDatesInSelectionOrder)
{
    DateRangeViewModel viewModel;
    viewModel.SetIsReceiverOn(true);
    // The later date comes first on purpose: the pair is not sorted, so the span is negative.
    viewModel.Receiver().ReceiveEventRange(At(2024, 6, 30), At(2024, 6, 1));
    RunPosted();
    EXPECT_EQ(viewModel.StartDateTime(), At(2024, 6, 30));
    EXPECT_EQ(viewModel.EndDateTime(), At(2024, 6, 1));
    EXPECT_EQ(Shown(viewModel.Days()), "-29.000");
}

TEST(DateRangeViewModelTest, TakesTheEventAStudySelectsFromAnotherThread)
{
    DateRangeViewModel viewModel;
    viewModel.SetIsReceiverOn(true);
    std::thread sender([] {
        EventSelection selection;
        selection.DateTime = At(1999, 8, 11, 11, 3);
        Messenger::Default().Send(EventSelectedMessage(selection));
    });
    // Joining first guarantees that the message has been sent before this thread runs its event
    // loop, where the date is applied.
    sender.join();
    RunPosted();
    EXPECT_EQ(viewModel.EndDateTime(), At(1999, 8, 11, 11, 3));
}

TEST(DateRangeViewModelTest, TakesTheFirstAndLastEventsAGridSelects)
{
    DateRangeViewModel viewModel;
    viewModel.SetIsReceiverOn(true);
    Messenger::Default().Send(EventRangeSelectedMessage({At(2024, 1, 1, 8), At(2024, 12, 31, 20)}));
    RunPosted();
    EXPECT_EQ(viewModel.StartDateTime(), At(2024, 1, 1, 8));
    EXPECT_EQ(viewModel.EndDateTime(), At(2024, 12, 31, 20));
    // The times 08:00 and 20:00 would make it 365.5 days; counted between noons it is 365.
    EXPECT_EQ(Shown(viewModel.Days()), "365.000");
}

TEST(DateRangeViewModelTest, TakesNothingOnceDisposed)
{
    DateRangeViewModel viewModel;
    viewModel.SetIsReceiverOn(true);
    // Still waiting in the event loop when the view model is disposed, so disposal must also stop
    // a date that was accepted earlier.
    viewModel.Receiver().ReceiveEventDateTime(At(2010, 1, 1));
    viewModel.Dispose();
    // A second call must do no harm.
    viewModel.Dispose();
    RunPosted();
    // Covers the other order, a date that arrives after disposal although the switch was left on.
    viewModel.Receiver().ReceiveEventDateTime(At(2011, 1, 1));
    RunPosted();
    EXPECT_NE(viewModel.EndDateTime(), At(2010, 1, 1));
    EXPECT_NE(viewModel.EndDateTime(), At(2011, 1, 1));
}

}  // namespace
}  // namespace orbalt
