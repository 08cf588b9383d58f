/*
 * Moves the start date's noon by five periods, all counted in one selected unit. The base class
 * keeps the periods and their dates and asks for a date through ComputeDate; the code here turns
 * the period into days by the unit's length and the days into ticks. The selected index is the
 * shared state: the unit's name and the computed dates both follow from it.
 */
#include "viewmodels/Tools/DateAddViewModel.h"

#include <algorithm>

#include "viewmodels/Tools/CalculatorDates.h"
#include "base/EnumItems.h"
#include "base/Errors.h"
#include "services/CommandManagers/DateAddPresetCommandManager.h"

namespace orbalt {

namespace {

// The length of each unit in days. Minutes and hours divide the period, so that 1440 minutes
// or 24 hours are exactly one day.
struct UnitLength {
    CalculatorTimeUnit Unit;
    double Days;
    bool Divides;
};

// Looked up by Unit, so the order of the entries is free, but a unit without an entry makes
// ComputeEndDateTime throw.
constexpr UnitLength UnitLengths[] = {
    {CalculatorTimeUnit::Minutes, 1440.0, true},      {CalculatorTimeUnit::Hours, 24.0, true},
    {CalculatorTimeUnit::Days, 1.0, false},           {CalculatorTimeUnit::Weeks, 7.0, false},
    {CalculatorTimeUnit::LunarOrbits, 27.321582, false}, {CalculatorTimeUnit::Lunations, 29.530588, false},
    {CalculatorTimeUnit::Months, 30.436849, false},   {CalculatorTimeUnit::Seasons, 91.310548, false},
    {CalculatorTimeUnit::Years, 365.24219, false},
};

// The position of Days among the items, which follow the enum's value order; a unit placed before
// Days would shift it.
constexpr int DaysUnitIndex = 2;

constexpr CalculatorTab::Setup DateAddSetup{
    false,
    {"Period01", "Period02", "Period03", "Period04", "Period05"},
    {"EndDateTime01", "EndDateTime02", "EndDateTime03", "EndDateTime04", "EndDateTime05"},
    "Period"};

}  // namespace

DateAddViewModel::DateAddViewModel(CalculatorServices services, QObject* parent)
    : CalculatorTab(DateAddSetup, parent),
      services_(std::move(services)),
      timeUnitItems_(EnumItems<CalculatorTimeUnit>::GetItems()),
      selectedTimeUnit_(DaysUnitIndex),
      timeUnitName_(QString::fromStdString(timeUnitItems_[DaysUnitIndex].Name()))
{
    // Comes after the initializers because filling the rows computes their dates, which reads the
    // items and the selected index. It must use services_, since the parameter has been moved
    // from.
    presetCommands_ = TakePresets<DateAddPresetCommandManager>(services_.DateAddPresets, services_,
                                                             QStringLiteral("periods"), QStringLiteral("Period"));
}

const EnumItem<CalculatorTimeUnit>& DateAddViewModel::SelectedTimeUnitItem() const
{
    return timeUnitItems_[static_cast<std::size_t>(selectedTimeUnit_)];
}

void DateAddViewModel::SetSelectedTimeUnitIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(timeUnitItems_.size()))
        return;
    // The index is stored first because the name is read through it, and both precede UpdateRows,
    // which computes with the new unit. Selecting the same index again still recomputes the rows.
    SetProperty(selectedTimeUnit_, index, &DateAddViewModel::SelectedTimeUnitItemChanged, "SelectedTimeUnitItem");
    SetProperty(timeUnitName_, QString::fromStdString(SelectedTimeUnitItem().Name()),
                &DateAddViewModel::TimeUnitNameChanged, "TimeUnitName");
    UpdateRows();
}

std::optional<LocalDateTime> DateAddViewModel::ComputeEndDateTime(double period) const
{
    return ComputeEndDateTime(StartDateTime(), SelectedTimeUnitItem().Value(), period);
}

std::optional<LocalDateTime> DateAddViewModel::ComputeEndDateTime(const LocalDateTime& start, CalculatorTimeUnit unit,
                                                                  double period)
{
    const auto length = std::find_if(std::begin(UnitLengths), std::end(UnitLengths),
                                     [unit](const UnitLength& entry) { return entry.Unit == unit; });
    if (length == std::end(UnitLengths))
        throw ArgumentOutOfRangeError("Unknown time unit", "Type");
    // 36 hours give 36 / 24 = 1.5 days; 2 weeks give 2 * 7 = 14 days.
    const double days = length->Divides ? period / length->Days : period * length->Days;
    return CalculatorDates::NoonPlusTicks(start, days * static_cast<double>(CalculatorDates::TicksPerDay));
}

}  // namespace orbalt
