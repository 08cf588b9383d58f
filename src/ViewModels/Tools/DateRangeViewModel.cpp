/*
 * Keeps two dates and the span between them expressed in five units. The view and the receiver's
 * callbacks both go through the two date setters, which store a date and then run
 * UpdateTimePeriods. That method measures the days between the two noons once and derives the
 * other four results from that number.
 */
#include "ViewModels/Tools/DateRangeViewModel.h"

#include "ViewModels/Tools/CalculatorDates.h"

namespace orbalt {

// Both dates begin as the same noon, which agrees with the zero results the fields start with, so
// nothing is computed here. receiver_ is declared last, so the dates its callbacks write to are
// built before it and destroyed after it.
DateRangeViewModel::DateRangeViewModel(QObject* parent)
    : ObservableObject(parent),
      start_(CalculatorDates::TodayAtNoon()),
      end_(start_),
      receiver_(this, {[this] { return IsReceiverOn(); },
                       [this](LocalDateTime value, CalculatorReceiver::Target target) {
                           if (target == CalculatorReceiver::Target::StartDate)
                               SetStartDateTime(value);
                           else
                               SetEndDateTime(value);
                       },
                       [this](LocalDateTime first, LocalDateTime last) {
                           // Each setter recomputes, so the results briefly describe the new start
                           // with the old end.
                           SetStartDateTime(first);
                           SetEndDateTime(last);
                       }})
{
}

DateRangeViewModel::~DateRangeViewModel()
{
    Dispose();
}

void DateRangeViewModel::SetIsReceiverOn(bool on)
{
    // The exchange returns the old value in the same atomic step, so only a real change is
    // signalled.
    if (receiverOn_.exchange(on) != on)
        RaisePropertyChanged(&DateRangeViewModel::IsReceiverOnChanged, "IsReceiverOn");
}

void DateRangeViewModel::SetStartDateTime(const LocalDateTime& value)
{
    SetProperty(start_, value, &DateRangeViewModel::StartDateTimeChanged, "StartDateTime");
    UpdateTimePeriods();
}

void DateRangeViewModel::SetEndDateTime(const LocalDateTime& value)
{
    SetProperty(end_, value, &DateRangeViewModel::EndDateTimeChanged, "EndDateTime");
    UpdateTimePeriods();
}

void DateRangeViewModel::UpdateTimePeriods()
{
    // For 14 days, Weeks becomes 14 / 7 = 2 and Years 14 / 365.24219, about 0.038.
    const double days = CalculatorDates::DaysBetweenNoons(start_, end_);
    SetProperty(days_, days, &DateRangeViewModel::DaysChanged, "Days");
    SetProperty(weeks_, days / DaysPerWeek, &DateRangeViewModel::WeeksChanged, "Weeks");
    SetProperty(lunarOrbits_, days / DaysPerLunarOrbit, &DateRangeViewModel::LunarOrbitsChanged, "LunarOrbits");
    SetProperty(months_, days / DaysPerMonth, &DateRangeViewModel::MonthsChanged, "Months");
    SetProperty(years_, days / DaysPerYear, &DateRangeViewModel::YearsChanged, "Years");
}

}  // namespace orbalt
