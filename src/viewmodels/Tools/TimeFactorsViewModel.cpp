#include "viewmodels/Tools/TimeFactorsViewModel.h"

#include <cmath>

#include "viewmodels/Tools/CalculatorDates.h"
#include "services/CommandManagers/TimeFactorsPresetCommandManager.h"

namespace orbalt {

namespace {

constexpr CalculatorTab::Setup TimeFactorsSetup{
    true,
    {"Factor01", "Factor02", "Factor03", "Factor04", "Factor05"},
    {"DateTime01", "DateTime02", "DateTime03", "DateTime04", "DateTime05"}};

}  // namespace

TimeFactorsViewModel::TimeFactorsViewModel(CalculatorServices services, QObject* parent)
    : CalculatorTab(TimeFactorsSetup, parent), services_(std::move(services))
{
    const std::shared_ptr<TimeFactorsPreset> preset =
        services_.TimeFactorsPresets ? services_.TimeFactorsPresets->GetDefaultPreset() : nullptr;
    const std::array<double, RowCount> factors =
        preset ? std::array<double, RowCount>{preset->Factor01(), preset->Factor02(), preset->Factor03(),
                                              preset->Factor04(), preset->Factor05()}
               : std::array<double, RowCount>{};
    AssignDefaults(preset ? &factors : nullptr, services_.Dialogs.get(), QStringLiteral("factors"),
                   QStringLiteral("Factor"));
    if (services_.TimeFactorsPresets)
        presetCommands_ = std::make_unique<Commands>(
            services_.TimeFactorsPresets,
            std::make_unique<TimeFactorsPresetCommandManager>(*this, services_.TimeFactorsPresets, services_.Windows),
            this);
}

std::optional<LocalDateTime> TimeFactorsViewModel::ComputeDateTime(double factor) const
{
    return ComputeDateTime(StartDateTime(), EndDateTime(), factor);
}

std::optional<LocalDateTime> TimeFactorsViewModel::ComputeDateTime(const LocalDateTime& start,
                                                                   const LocalDateTime& end, double factor)
{
    const double days = CalculatorDates::DaysBetweenNoons(start, end) * factor;
    if (std::isnan(days) || std::abs(days) > MaxDays)
        return std::nullopt;
    // Whole days and the fraction apart, so that whole days stay exact in ticks.
    const double whole = std::trunc(days);
    const double fraction = days - whole;
    const auto ticks = static_cast<std::int64_t>(std::trunc(fraction * static_cast<double>(CalculatorDates::TicksPerDay))) +
                       static_cast<std::int64_t>(whole) * CalculatorDates::TicksPerDay;
    return CalculatorDates::NoonPlusWholeTicks(start, ticks);
}

}  // namespace orbalt
