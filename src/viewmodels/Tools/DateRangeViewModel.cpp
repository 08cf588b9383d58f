/*
 * Turns the span between two noons into five numbers by dividing one count of days by five fixed
 * lengths.
 */
#include "viewmodels/Tools/DateRangeViewModel.h"

#include "viewmodels/Tools/CalculatorDates.h"

namespace orbalt {

namespace {

// The names stand in the order of Row and of DateRangeDivisors; the empty last list means the rows
// have no dates.
constexpr CalculatorTab::Setup DateRangeSetup{true, {"Days", "Weeks", "LunarOrbits", "Months", "Years"}, {}};

// What each row divides the days by.
constexpr double DateRangeDivisors[CalculatorTab::RowCount] = {1.0, DateRangeViewModel::DaysPerWeek,
                                                      DateRangeViewModel::DaysPerLunarOrbit,
                                                      DateRangeViewModel::DaysPerMonth, DateRangeViewModel::DaysPerYear};

}  // namespace

DateRangeViewModel::DateRangeViewModel(QObject* parent) : CalculatorTab(DateRangeSetup, parent) {}

// A span of 14 days stores 14 in the first row and 14 / 7 = 2 in the second.
void DateRangeViewModel::UpdateRows()
{
    const double days = CalculatorDates::DaysBetweenNoons(StartDateTime(), EndDateTime());
    for (int row = 0; row < RowCount; ++row)
        StoreNumber(row, days / DateRangeDivisors[row]);
}

}  // namespace orbalt
