/*
 * Places five dates at proportions of the span between a start and an end date. Factors arrive
 * from the default preset, from the view or from a preset being applied, and SetFactor stores one
 * and recomputes its row. The date setters, which the receiver's callbacks also use, recompute all
 * rows. Each path ends in UpdateDateTime, which hands the arithmetic to the static ComputeDateTime
 * and publishes either a date or none. The preset commands exist only when the services supply a
 * preset manager.
 */
#include "ViewModels/Tools/TimeFactorsViewModel.h"

#include <cmath>

#include <QStringList>

#include "ViewModels/Tools/CalculatorDates.h"
#include "services/CommandManagers/TimeFactorsPresetCommandManager.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Presets/TimeFactorsPreset.h"
#include "workspace/ViewModels/PresetCommandSet.h"

namespace orbalt {

namespace {

using Signal = void (TimeFactorsViewModel::*)();

// These four tables are indexed by the zero-based row, so entry 0 belongs to Factor01 and
// DateTime01. Their order must stay the same in all of them, or a change in one row would be
// announced as a change in another.
constexpr Signal FactorChanged[TimeFactorsViewModel::RowCount] = {
    &TimeFactorsViewModel::Factor01Changed, &TimeFactorsViewModel::Factor02Changed,
    &TimeFactorsViewModel::Factor03Changed, &TimeFactorsViewModel::Factor04Changed,
    &TimeFactorsViewModel::Factor05Changed};
constexpr const char* FactorNames[TimeFactorsViewModel::RowCount] = {"Factor01", "Factor02", "Factor03", "Factor04",
                                                                     "Factor05"};
constexpr Signal DateTimeChanged[TimeFactorsViewModel::RowCount] = {
    &TimeFactorsViewModel::DateTime01Changed, &TimeFactorsViewModel::DateTime02Changed,
    &TimeFactorsViewModel::DateTime03Changed, &TimeFactorsViewModel::DateTime04Changed,
    &TimeFactorsViewModel::DateTime05Changed};
constexpr const char* DateTimeNames[TimeFactorsViewModel::RowCount] = {"DateTime01", "DateTime02", "DateTime03",
                                                                       "DateTime04", "DateTime05"};

// Bridges the preset's five named getters to a row index; row must be 0 to 4, as nothing checks
// it.
double PresetFactor(const TimeFactorsPreset& preset, int row)
{
    const double factors[TimeFactorsViewModel::RowCount] = {preset.Factor01(), preset.Factor02(), preset.Factor03(),
                                                            preset.Factor04(), preset.Factor05()};
    return factors[row];
}

}  // namespace

// The constructor body reads services_, not the parameter, because the parameter has already been
// moved from. receiver_ is declared last, so the dates exist before its callbacks can be used.
TimeFactorsViewModel::TimeFactorsViewModel(CalculatorServices services, QObject* parent)
    : ObservableObject(parent),
      services_(std::move(services)),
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
                           // Each setter recomputes all five rows, so after the first call they
                           // are briefly based on the new start and the old end.
                           SetStartDateTime(first);
                           SetEndDateTime(last);
                       }})
{
    AssignDefaultTimeFactors();
    // Without a preset manager presetCommands_ stays null, and the model and command getters below
    // return null.
    if (services_.TimeFactorsPresets)
        presetCommands_ = std::make_unique<PresetCommandSet<TimeFactorsPreset>>(
            services_.TimeFactorsPresets,
            std::make_unique<TimeFactorsPresetCommandManager>(*this, services_.TimeFactorsPresets, services_.Windows),
            this);
}

TimeFactorsViewModel::~TimeFactorsViewModel()
{
    // Harmless if the view has disposed the tab already, since a second Dispose does nothing.
    Dispose();
}

void TimeFactorsViewModel::SetIsReceiverOn(bool on)
{
    // Comparing the value that exchange hands back means setting the same state twice signals
    // once.
    if (receiverOn_.exchange(on) != on)
        RaisePropertyChanged(&TimeFactorsViewModel::IsReceiverOnChanged, "IsReceiverOn");
}

void TimeFactorsViewModel::SetStartDateTime(const LocalDateTime& value)
{
    SetProperty(start_, value, &TimeFactorsViewModel::StartDateTimeChanged, "StartDateTime");
    UpdateDateTimes();
}

void TimeFactorsViewModel::SetEndDateTime(const LocalDateTime& value)
{
    SetProperty(end_, value, &TimeFactorsViewModel::EndDateTimeChanged, "EndDateTime");
    UpdateDateTimes();
}

void TimeFactorsViewModel::SetFactor(int row, double value)
{
    // The factor must be stored before the update, because UpdateDateTime reads it back through
    // Factor(row). The row is not checked and must be 0 to 4.
    SetProperty(factors_[static_cast<std::size_t>(row)], value, FactorChanged[row], FactorNames[row]);
    UpdateDateTime(row);
}

std::optional<LocalDateTime> TimeFactorsViewModel::ComputeDateTime(double factor) const
{
    return ComputeDateTime(start_, end_, factor);
}

std::optional<LocalDateTime> TimeFactorsViewModel::ComputeDateTime(const LocalDateTime& start,
                                                                   const LocalDateTime& end, double factor)
{
    const double days = CalculatorDates::DaysBetweenNoons(start, end) * factor;
    // NaN needs its own test because any comparison with it is false and it would pass the limit.
    // The limit also stops infinities and huge products before the casts to 64-bit integers below,
    // where a value that does not fit is undefined behaviour. Exactly MaxDays is still let
    // through.
    if (std::isnan(days) || std::abs(days) > MaxDays)
        return std::nullopt;
    // Whole days and the fraction apart, so that whole days stay exact in ticks.
    const double whole = std::trunc(days);
    // Both parts carry the sign of days, so they add up in either direction: -2.25 splits into -2
    // and -0.25. With a span of 10 days and a factor of 0.25, days is 2.5, giving 2 whole days
    // plus half a day of ticks; from noon on 1 January that reaches midnight at the start of 4
    // January.
    const double fraction = days - whole;
    const auto ticks = static_cast<std::int64_t>(std::trunc(fraction * static_cast<double>(CalculatorDates::TicksPerDay))) +
                       static_cast<std::int64_t>(whole) * CalculatorDates::TicksPerDay;
    // Passing the MaxDays test is not enough for a date to exist: a start late in the range can
    // still be pushed past its end, and the result is then empty.
    return CalculatorDates::NoonPlusWholeTicks(start, ticks);
}

bool TimeFactorsViewModel::UpdateDateTime(int row)
{
    // A row that cannot be computed shows no date rather than one computed from other inputs.
    std::optional<LocalDateTime> reached = ComputeDateTime(Factor(row));
    // Read before the move, as reached must not be relied on afterwards.
    const bool computed = reached.has_value();
    SetProperty(dates_[static_cast<std::size_t>(row)], std::move(reached), DateTimeChanged[row], DateTimeNames[row]);
    return computed;
}

void TimeFactorsViewModel::UpdateDateTimes()
{
    // The returned flags are dropped, so a row that fails does not stop the ones after it.
    for (int row = 0; row < RowCount; ++row)
        UpdateDateTime(row);
}

void TimeFactorsViewModel::AssignDefaultTimeFactors()
{
    // The local shared pointer keeps the preset alive through the loop. With no manager or no
    // default preset it is null and every factor becomes 0, which places each row on the start
    // date's noon.
    const std::shared_ptr<TimeFactorsPreset> preset =
        services_.TimeFactorsPresets ? services_.TimeFactorsPresets->GetDefaultPreset() : nullptr;
    QStringList failures;
    for (int row = 0; row < RowCount; ++row) {
        // SetFactor recomputes the row at once, so the check that follows sees the date for this
        // factor and not an earlier one.
        SetFactor(row, preset ? PresetFactor(*preset, row) : 0.0);
        if (!dates_[static_cast<std::size_t>(row)])
            failures << QStringLiteral("Factor %1 reaches a date outside 0001-01-01 to 9999-12-31.").arg(row + 1);
    }
    // Without a dialog service the failures go unreported and the rows simply stay without a date.
    if (failures.isEmpty() || !services_.Dialogs)
        return;
    // All failed rows share one message, one line each, numbered from 1 to match the factor names.
    ApplicationErrorSink::RunDetached(services_.Dialogs->ShowErrorDialogAsync(
        QStringLiteral("Error"),
        QStringLiteral("An error occurred while assigning the factors from the default preset:\r\n") +
            failures.join(QStringLiteral("\r\n"))));
}

IPresetManager<TimeFactorsPreset>* TimeFactorsViewModel::TimeFactorsPresetManager() const
{
    // The caller gets a plain pointer and must not delete it; it is null when there is no manager.
    return services_.TimeFactorsPresets.get();
}

QAbstractItemModel* TimeFactorsViewModel::TimeFactorsPresets() const
{
    // Null without a manager, so callers must check. Otherwise the model comes from
    // presetCommands_, which this object owns, and the seven command getters below follow the same
    // pattern.
    return presetCommands_ ? presetCommands_->Presets() : nullptr;
}

AsyncRelayCommand* TimeFactorsViewModel::NewTimeFactorsPresetCmd() const
{
    return presetCommands_ ? presetCommands_->NewPresetCmd() : nullptr;
}

AsyncRelayCommand* TimeFactorsViewModel::ClearDefaultTimeFactorsPresetCmd() const
{
    return presetCommands_ ? presetCommands_->ClearDefaultPresetCmd() : nullptr;
}

RelayCommand* TimeFactorsViewModel::ApplyTimeFactorsPresetCmd() const
{
    return presetCommands_ ? presetCommands_->ApplyPresetCmd() : nullptr;
}

AsyncRelayCommand* TimeFactorsViewModel::SetDefaultTimeFactorsPresetCmd() const
{
    return presetCommands_ ? presetCommands_->SetDefaultPresetCmd() : nullptr;
}

AsyncRelayCommand* TimeFactorsViewModel::RenameTimeFactorsPresetCmd() const
{
    return presetCommands_ ? presetCommands_->RenamePresetCmd() : nullptr;
}

AsyncRelayCommand* TimeFactorsViewModel::ReplaceTimeFactorsPresetCmd() const
{
    return presetCommands_ ? presetCommands_->ReplacePresetCmd() : nullptr;
}

AsyncRelayCommand* TimeFactorsViewModel::DeleteTimeFactorsPresetCmd() const
{
    return presetCommands_ ? presetCommands_->DeletePresetCmd() : nullptr;
}

}  // namespace orbalt
