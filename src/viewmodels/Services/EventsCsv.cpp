#include "viewmodels/Services/EventsCsv.h"

#include <charconv>
#include <cctype>
#include <limits>
#include <stdexcept>

#include "base/DateTimeFormat.h"
#include "base/Localization.h"
#include "events/MetricText.h"
#include "services/Files/CsvFormatter.h"

namespace orbalt {
namespace {

constexpr std::string_view LineEnd = "\r\n";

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

// The long date-time pattern of the current culture's family (see Localization).
const std::string& LongPattern() { return Localization::FormatsFor(Culture::Current().ShortDatePattern).LongDateTimeFormat; }

// Whether the text ends as a long date-time does, in a time of three two-digit fields
// ("22:14:00"): most values are told apart here, before any reading.
bool EndsInATime(std::string_view text)
{
    auto digit = [&text](std::size_t fromEnd) {
        const char c = text[text.size() - fromEnd];
        return c >= '0' && c <= '9';
    };
    return text.size() >= 17 && digit(1) && digit(2) && !digit(3) && digit(4) && digit(5) && !digit(6) && digit(7) &&
           digit(8);
}

}  // namespace

std::string EventsCsv::DateTimeCell(const LocalDateTime& value)
{
    return DateTimeFormat::Format(value, LongPattern(), Culture::Invariant());
}

std::string EventsCsv::DateTimeMetricCell(std::string_view value)
{
    if (const std::optional<LocalDateTime> stored = MetricText::DateTimeOf(value))
        return DateTimeCell(*stored);
    if (!EndsInATime(value))
        return std::string(value);
    // A document written before the stored form holds the long form of the culture the search
    // ran in, which is this one unless the document was made elsewhere: any of the three
    // orders, in this culture's month names or the invariant ones, reads back.
    for (const Culture* culture : {&Culture::Current(), &Culture::Invariant()})
        for (const char* family : {"MM/dd/yyyy", "dd/MM/yyyy", "yyyy/MM/dd"})
            if (auto read = DateTimeFormat::Parse(value, Localization::FormatsFor(family).LongDateTimeFormat, *culture))
                return DateTimeCell(*read);
    return std::string(value);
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
        // The grid's columns carry no metric kinds: a number is told by its form, and a value
        // that reads whole as a date-time is one (the date-time metrics), and goes to the file
        // as the date cell does.
        const std::string& value = event.EventMetrics()[static_cast<std::size_t>(*index)];
        if (MetricText::IsNumber(value))
            return MetricText::ShownNumber(value);
        return DateTimeMetricCell(value);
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
        CsvFormatter::AppendQuoted(out, columns[i].Header);
    }
    out += LineEnd;
    for (const auto& event : events) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                out += ',';
            CsvFormatter::AppendQuoted(out, CellValue(*event, columns[i].Identifier));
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
        CsvFormatter::AppendField(out, metric.Header);
    }
    for (const auto& event : events) {
        out += LineEnd;
        CsvFormatter::AppendQuoted(out, DateTimeCell(event->DateTime()));
        out += ',';
        CsvFormatter::AppendField(out, event->EventTypeName());
        for (std::size_t i = 0; i < metrics.size(); ++i) {
            out += ',';
            const std::string& value = MetricAt(*event, i);
            switch (metrics[i].MetricKind) {
            case EventMetric::EclipseType:
            case EventMetric::SignPosition:
                CsvFormatter::AppendQuoted(out, value);
                break;
            case EventMetric::DateTime:
                CsvFormatter::AppendQuoted(out, DateTimeMetricCell(value));
                break;
            default:
                CsvFormatter::AppendField(out, MetricText::ShownNumber(value));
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
        CsvFormatter::AppendQuoted(out, DateTimeCell(event->DateTime()));
        out += ',';
        CsvFormatter::AppendQuoted(out, event->EventDescription());
    }
    return out;
}

}  // namespace orbalt
