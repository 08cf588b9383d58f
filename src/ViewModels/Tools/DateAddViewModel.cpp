/*
 * Adds periods to one start date and keeps an end date for each row. A change of start or unit
 * recomputes every row, a change of one period only its own row, and all of them end in the static
 * ComputeEndDateTime, which turns the period into days and then into ticks. Construction fills the
 * periods from the default preset before the preset commands are built. The preset manager is
 * optional: without it the periods start at zero and the preset getters return null.
 */
#include "ViewModels/Tools/DateAddViewModel.h"

#include <algorithm>

#include <QStringList>

#include "ViewModels/Tools/CalculatorDates.h"
#include "base/EnumItems.h"
#include "base/Errors.h"
#include "services/CommandManagers/DateAddPresetCommandManager.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Presets/DateAddPreset.h"
#include "workspace/ViewModels/PresetCommandSet.h"

namespace orbalt {

namespace {

// The length of each unit in days. Minutes and hours divide the period, so that 1440 minutes
// or 24 hours are exactly one day.
struct UnitLength {
    CalculatorTimeUnit Unit;
    // Units per day where Divides is set, otherwise days per unit: 1440 for minutes, but 7 for
    // weeks.
    double Days;
    bool Divides;
};

// Looked up by unit, so the order of the entries is free. Months and seasons are a twelfth and a
// quarter of the year's length, so 12 months give 365.242188 days, within a few millionths of a
// day of one year.
constexpr UnitLength UnitLengths[] = {
    {CalculatorTimeUnit::Minutes, 1440.0, true},      {CalculatorTimeUnit::Hours, 24.0, true},
    {CalculatorTimeUnit::Days, 1.0, false},           {CalculatorTimeUnit::Weeks, 7.0, false},
    {CalculatorTimeUnit::LunarOrbits, 27.321582, false}, {CalculatorTimeUnit::Lunations, 29.530588, false},
    {CalculatorTimeUnit::Months, 30.436849, false},   {CalculatorTimeUnit::Seasons, 91.310548, false},
    {CalculatorTimeUnit::Years, 365.24219, false},
};

// An index into the items of EnumItems, not into UnitLengths. It has to follow the position of
// Days there, because the constructor takes both the starting unit and its name from it.
constexpr int DaysUnitIndex = 2;

using Signal = void (DateAddViewModel::*)();

// This table and the three after it are indexed by row and must stay in the same order, or a row
// would announce another row's change.
constexpr Signal PeriodChanged[DateAddViewModel::RowCount] = {
    &DateAddViewModel::Period01Changed, &DateAddViewModel::Period02Changed, &DateAddViewModel::Period03Changed,
    &DateAddViewModel::Period04Changed, &DateAddViewModel::Period05Changed};
constexpr const char* PeriodNames[DateAddViewModel::RowCount] = {"Period01", "Period02", "Period03", "Period04",
                                                                 "Period05"};
constexpr Signal EndDateTimeChanged[DateAddViewModel::RowCount] = {
    &DateAddViewModel::EndDateTime01Changed, &DateAddViewModel::EndDateTime02Changed,
    &DateAddViewModel::EndDateTime03Changed, &DateAddViewModel::EndDateTime04Changed,
    &DateAddViewModel::EndDateTime05Changed};
constexpr const char* EndDateTimeNames[DateAddViewModel::RowCount] = {"EndDateTime01", "EndDateTime02",
                                                                      "EndDateTime03", "EndDateTime04",
                                                                      "EndDateTime05"};

double PresetPeriod(const DateAddPreset& preset, int row)
{
    // Gathers the preset's separately named periods so that a loop can reach them by a row counted
    // from 0.
    const double periods[DateAddViewModel::RowCount] = {preset.Period01(), preset.Period02(), preset.Period03(),
                                                        preset.Period04(), preset.Period05()};
    return periods[row];
}

}  // namespace

// timeUnitName_ is read out of timeUnitItems_, so the items must be declared before the name. The
// receiver's callbacks capture this object; a date it delivers goes through SetStartDateTime and
// so recomputes every row.
DateAddViewModel::DateAddViewModel(CalculatorServices services, QObject* parent)
    : ObservableObject(parent),
      services_(std::move(services)),
      start_(CalculatorDates::TodayAtNoon()),
      timeUnitItems_(EnumItems<CalculatorTimeUnit>::GetItems()),
      selectedTimeUnit_(DaysUnitIndex),
      timeUnitName_(QString::fromStdString(timeUnitItems_[DaysUnitIndex].Name())),
      receiver_(this, {[this] { return IsReceiverOn(); },
                       [this](LocalDateTime value, CalculatorReceiver::Target) { SetStartDateTime(value); },
                       {}})
{
    // Needs the start and the unit already set, since each period assigned computes its end date
    // at once. The commands come afterwards because their manager is handed this object.
    AssignDefaultTimePeriods();
    if (services_.DateAddPresets)
        presetCommands_ = std::make_unique<PresetCommandSet<DateAddPreset>>(
            services_.DateAddPresets,
            std::make_unique<DateAddPresetCommandManager>(*this, services_.DateAddPresets, services_.Windows), this);
}

DateAddViewModel::~DateAddViewModel()
{
    Dispose();
}

void DateAddViewModel::SetIsReceiverOn(bool on)
{
    // The exchange stores the new value and returns the old one in a single step, so setting the
    // same state twice raises the change only once.
    if (receiverOn_.exchange(on) != on)
        RaisePropertyChanged(&DateAddViewModel::IsReceiverOnChanged, "IsReceiverOn");
}

void DateAddViewModel::SetStartDateTime(const LocalDateTime& value)
{
    SetProperty(start_, value, &DateAddViewModel::StartDateTimeChanged, "StartDateTime");
    UpdateEndDateTimes();
}

const EnumItem<CalculatorTimeUnit>& DateAddViewModel::SelectedTimeUnitItem() const
{
    return timeUnitItems_[static_cast<std::size_t>(selectedTimeUnit_)];
}

void DateAddViewModel::SetSelectedTimeUnitIndex(int index)
{
    // An index outside the list, such as the -1 of an empty selection, leaves the unit as it was.
    if (index < 0 || index >= static_cast<int>(timeUnitItems_.size()))
        return;
    // The index goes first, because SelectedTimeUnitItem reads it to find the new name.
    SetProperty(selectedTimeUnit_, index, &DateAddViewModel::SelectedTimeUnitItemChanged, "SelectedTimeUnitItem");
    SetProperty(timeUnitName_, QString::fromStdString(SelectedTimeUnitItem().Name()),
                &DateAddViewModel::TimeUnitNameChanged, "TimeUnitName");
    UpdateEndDateTimes();
}

// The row counts from 0 and is not checked; it must be below RowCount. The end date is recomputed
// even if the value is unchanged, which is how a period of 0 gets its first date.
void DateAddViewModel::SetPeriod(int row, double value)
{
    SetProperty(periods_[static_cast<std::size_t>(row)], value, PeriodChanged[row], PeriodNames[row]);
    UpdateEndDateTime(row);
}

std::optional<LocalDateTime> DateAddViewModel::ComputeEndDateTime(double period) const
{
    return ComputeEndDateTime(start_, SelectedTimeUnitItem().Value(), period);
}

std::optional<LocalDateTime> DateAddViewModel::ComputeEndDateTime(const LocalDateTime& start, CalculatorTimeUnit unit,
                                                                  double period)
{
    const auto length = std::find_if(std::begin(UnitLengths), std::end(UnitLengths),
                                     [unit](const UnitLength& entry) { return entry.Unit == unit; });
    // A unit offered for selection needs an entry in UnitLengths too, otherwise computing with it
    // throws.
    if (length == std::end(UnitLengths))
        throw ArgumentOutOfRangeError("Unknown time unit", "Type");
    // 36 hours give 36 / 24 = 1.5 days, and 2 weeks give 2 * 7 = 14 days.
    const double days = length->Divides ? period / length->Days : period * length->Days;
    return CalculatorDates::NoonPlusTicks(start, days * static_cast<double>(CalculatorDates::TicksPerDay));
}

bool DateAddViewModel::UpdateEndDateTime(int row)
{
    // A row that cannot be computed shows no date rather than one computed from other inputs.
    std::optional<LocalDateTime> reached = ComputeEndDateTime(Period(row));
    // Read before the value is moved into the property, so the answer does not depend on a
    // moved-from optional.
    const bool computed = reached.has_value();
    SetProperty(endDates_[static_cast<std::size_t>(row)], std::move(reached), EndDateTimeChanged[row],
                EndDateTimeNames[row]);
    return computed;
}

void DateAddViewModel::UpdateEndDateTimes()
{
    for (int row = 0; row < RowCount; ++row)
        UpdateEndDateTime(row);
}

// Takes only the periods from the default preset; the selected unit stays. With no preset manager
// or no default preset, every row gets 0.
void DateAddViewModel::AssignDefaultTimePeriods()
{
    const std::shared_ptr<DateAddPreset> preset =
        services_.DateAddPresets ? services_.DateAddPresets->GetDefaultPreset() : nullptr;
    QStringList failures;
    for (int row = 0; row < RowCount; ++row) {
        SetPeriod(row, preset ? PresetPeriod(*preset, row) : 0.0);
        // SetPeriod has just refreshed this row's date, so an empty one means this period failed.
        // The loop goes on, and one message names all failed rows, counted from 1.
        if (!endDates_[static_cast<std::size_t>(row)])
            failures << QStringLiteral("Period %1 reaches a date outside 0001-01-01 to 9999-12-31.").arg(row + 1);
    }
    // Without a dialog service the failed rows simply stay without a date.
    if (failures.isEmpty() || !services_.Dialogs)
        return;
    // Started without waiting, since the constructor that leads here cannot suspend.
    ApplicationErrorSink::RunDetached(services_.Dialogs->ShowErrorDialogAsync(
        QStringLiteral("Error"),
        QStringLiteral("An error occurred while assigning the periods from the default preset:\r\n") +
            failures.join(QStringLiteral("\r\n"))));
}

// The pointer is borrowed from services_ and is null when no preset manager was given.
IPresetManager<DateAddPreset>* DateAddViewModel::DateAddPresetManager() const
{
    return services_.DateAddPresets.get();
}

QAbstractItemModel* DateAddViewModel::DateAddPresets() const
{
    return presetCommands_ ? presetCommands_->Presets() : nullptr;
}

// Like the other command getters here, returns null when there is no preset manager, so callers
// must expect a missing command.
AsyncRelayCommand* DateAddViewModel::NewDateAddPresetCmd() const
{
    return presetCommands_ ? presetCommands_->NewPresetCmd() : nullptr;
}

AsyncRelayCommand* DateAddViewModel::ClearDefaultDateAddPresetCmd() const
{
    return presetCommands_ ? presetCommands_->ClearDefaultPresetCmd() : nullptr;
}

RelayCommand* DateAddViewModel::ApplyDateAddPresetCmd() const
{
    return presetCommands_ ? presetCommands_->ApplyPresetCmd() : nullptr;
}

AsyncRelayCommand* DateAddViewModel::SetDefaultDateAddPresetCmd() const
{
    return presetCommands_ ? presetCommands_->SetDefaultPresetCmd() : nullptr;
}

AsyncRelayCommand* DateAddViewModel::RenameDateAddPresetCmd() const
{
    return presetCommands_ ? presetCommands_->RenamePresetCmd() : nullptr;
}

AsyncRelayCommand* DateAddViewModel::ReplaceDateAddPresetCmd() const
{
    return presetCommands_ ? presetCommands_->ReplacePresetCmd() : nullptr;
}

AsyncRelayCommand* DateAddViewModel::DeleteDateAddPresetCmd() const
{
    return presetCommands_ ? presetCommands_->DeletePresetCmd() : nullptr;
}

}  // namespace orbalt
