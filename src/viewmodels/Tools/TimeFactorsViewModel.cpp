/*
 * Places five dates by proportion: a row's factor scales the days between the two noons, and the
 * result is added to the start's noon in whole ticks. The base class asks for each row's date
 * through ComputeDate, which ends in the static ComputeDateTime below.
 */
#include "viewmodels/Tools/TimeFactorsViewModel.h"

#include <cmath>

#include "viewmodels/Tools/CalculatorDates.h"
#include "services/CommandManagers/TimeFactorsPresetCommandManager.h"

namespace orbalt {

namespace {

constexpr CalculatorTab::Setup TimeFactorsSetup{
    true,
    {"Factor01", "Factor02", "Factor03", "Factor04", "Factor05"},
    {"DateTime01", "DateTime02", "DateTime03", "DateTime04", "DateTime05"},
    "Factor"};

}  // namespace

TimeFactorsViewModel::TimeFactorsViewModel(CalculatorServices services, QObject* parent)
    : CalculatorTab(TimeFactorsSetup, parent), services_(std::move(services))
{
    presetCommands_ = TakePresets<TimeFactorsPresetCommandManager>(services_.TimeFactorsPresets, services_,
                                                             QStringLiteral("factors"), QStringLiteral("Factor"));
}

std::optional<LocalDateTime> TimeFactorsViewModel::ComputeDateTime(double factor) const
{
    return ComputeDateTime(StartDateTime(), EndDateTime(), factor);
}

std::optional<LocalDateTime> TimeFactorsViewModel::ComputeDateTime(const LocalDateTime& start,
                                                                   const LocalDateTime& end, double factor)
{
    const double days = CalculatorDates::DaysBetweenNoons(start, end) * factor;
    // Must precede the casts below, as converting NaN or a value too large for int64 is undefined.
    // An infinite product is caught by the second test.
    if (std::isnan(days) || std::abs(days) > MaxDays)
        return std::nullopt;
    // Whole days and the fraction apart, so that whole days stay exact in ticks.
    const double whole = std::trunc(days);
    // Truncation gives both parts the same sign: -1.5 days splits into -1 and -0.5, so their ticks
    // add up to one and a half days back.
    const double fraction = days - whole;
    const auto ticks = static_cast<std::int64_t>(std::trunc(fraction * static_cast<double>(CalculatorDates::TicksPerDay))) +
                       static_cast<std::int64_t>(whole) * CalculatorDates::TicksPerDay;
    return CalculatorDates::NoonPlusWholeTicks(start, ticks);
}

}  // namespace orbalt
