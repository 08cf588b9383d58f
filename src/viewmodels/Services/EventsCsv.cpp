#include "viewmodels/Services/EventsCsv.h"

#include <charconv>
#include <cctype>
#include <limits>
#include <stdexcept>

#include "base/Localization.h"

namespace orbalt {
namespace {

constexpr std::string_view LineEnd = "\r\n";

void AppendQuoted(std::string& out, std::string_view field)
{
    out += '"';
    for (std::size_t quote = field.find('"'); quote != std::string_view::npos; quote = field.find('"')) {
        out.append(field.substr(0, quote + 1));
        out += '"';
        field.remove_prefix(quote + 1);
    }
    out.append(field);
    out += '"';
}

// Quoted only when the field needs it, so ordinary fields come out as they stand.
void AppendField(std::string& out, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos)
        out += field;
    else
        AppendQuoted(out, field);
}

// Reads "\d+" from the text; none when there are no digits or they overflow 32 bits.
std::optional<int> FirstNumber(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && !std::isdigit(static_cast<unsigned char>(text[start])))
        ++start;
    if (start == text.size())
        return std::nullopt;
    std::size_t end = start;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    int value = 0;
    const auto [next, error] = std::from_chars(text.data() + start, text.data() + end, value);
    if (error != std::errc() || next != text.data() + end)
        return std::nullopt;
    return value;
}

const std::string& MetricAt(const Event& event, std::size_t index)
{
    const auto& metrics = event.EventMetrics();
    if (index >= metrics.size())
        throw std::out_of_range("An event holds fewer values than the export has columns.");
    return metrics[index];
}

}  // namespace

std::string EventsCsv::DateTimeCell(const LocalDateTime& value)
{
    return Localization::LongDateTimeText(value);
}

std::string EventsCsv::CellValue(const Event& event, std::string_view identifier)
{
    if (identifier == "DateTime")
        return DateTimeCell(event.DateTime());
    if (identifier == "EventTypeName")
        return event.EventTypeName();
    if (identifier.starts_with("EventMetrics[")) {
        const std::optional<int> index = FirstNumber(identifier);
        if (!index || *index >= static_cast<int>(event.EventMetrics().size()))
            return {};
        return event.EventMetrics()[static_cast<std::size_t>(*index)];
    }
    return {};
}

std::string EventsCsv::ByColumns(std::span<const ExportColumn> columns, const EventList& events)
{
    std::string out;
    out.reserve((events.size() + 1) * (columns.size() * 16 + 2));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendQuoted(out, columns[i].Header);
    }
    out += LineEnd;
    for (const auto& event : events) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                out += ',';
            AppendQuoted(out, CellValue(*event, columns[i].Identifier));
        }
        out += LineEnd;
    }
    return out;
}

std::string EventsCsv::ByMetrics(std::span<const EventMetric> metrics, const EventList& events)
{
    std::string out = "Date Time,Event Type";
    out.reserve(events.size() * (metrics.size() * 12 + 48) + 256);
    for (const EventMetric& metric : metrics) {
        out += ',';
        AppendField(out, metric.Header);
    }
    for (const auto& event : events) {
        out += LineEnd;
        AppendQuoted(out, DateTimeCell(event->DateTime()));
        out += ',';
        AppendField(out, event->EventTypeName());
        for (std::size_t i = 0; i < metrics.size(); ++i) {
            out += ',';
            const std::string& value = MetricAt(*event, i);
            switch (metrics[i].MetricKind) {
            case EventMetric::EclipseType:
            case EventMetric::SignPosition:
            case EventMetric::DateTime:
                // A date-time is written as the grid shows it: the factory wrote it in the
                // culture's long form, the same as the date-time cell.
                AppendQuoted(out, value);
                break;
            default:
                AppendField(out, value);
            }
        }
    }
    return out;
}

std::string EventsCsv::Timeline(const EventList& events)
{
    std::string out = "Date Time,Event";
    out.reserve(events.size() * 96 + 16);
    for (const auto& event : events) {
        out += LineEnd;
        AppendQuoted(out, DateTimeCell(event->DateTime()));
        out += ',';
        AppendQuoted(out, event->EventDescription());
    }
    return out;
}

}  // namespace orbalt
