#pragma once

// How to use
// ----------
// The "Date Range" tab of the date calculator: the span from the start date's noon to the end
// date's noon in days, weeks, lunar orbits, months and years. Every change of a date recomputes
// the five results at once. While IsReceiverOn, dates selected in a study's events grid arrive
// through the messenger: one selected event replaces the date of the box that last had focus
// (SetReceivingDate; the end date until a box has had focus), a selection of several replaces
// both. The view creates it, owns it and calls Dispose when the calculator window goes, so a
// tab takes dates for the whole life of its window, whichever tab is shown.

#include "viewmodels/Tools/CalculatorTab.h"

namespace orbalt {

class DateRangeViewModel final : public CalculatorTab {
    Q_OBJECT

public:
    // The rows, in order.
    enum Row { DaysRow, WeeksRow, LunarOrbitsRow, MonthsRow, YearsRow };
    // The lengths this tab divides by, in days.
    static constexpr double DaysPerWeek = 7.0;
    static constexpr double DaysPerLunarOrbit = 27.32158;
    static constexpr double DaysPerMonth = 30.43685;
    static constexpr double DaysPerYear = 365.24219;

    explicit DateRangeViewModel(QObject* parent = nullptr);

    double Days() const { return Number(DaysRow); }
    double Weeks() const { return Number(WeeksRow); }
    double LunarOrbits() const { return Number(LunarOrbitsRow); }
    double Months() const { return Number(MonthsRow); }
    double Years() const { return Number(YearsRow); }

protected:
    void UpdateRows() override;
};

}  // namespace orbalt
