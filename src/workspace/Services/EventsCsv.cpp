/*
 * Turns lists of events into CSV text in three layouts: chosen columns, metric columns and a plain
 * timeline. Rows are parted by CRLF, and event dates go through DateTimeCell, which writes them in
 * the invariant culture. The column layout finds a cell by its identifier and leaves unknown ones
 * empty, while the metric layout reads values by position and throws when one is missing. Nothing
 * is kept between calls.
 */
#include "workspace/Services/EventsCsv.h"

#include <charconv>
#include <cctype>
#include <limits>
#include <stdexcept>

#include "base/DateTimeFormat.h"
#include "base/Localization.h"

namespace orbalt {
namespace {

constexpr std::string_view LineEnd = "\r\n";

// Doubles each quote inside the field, so say "hi" becomes "say ""hi""". The loop copies up to and
// including a quote, adds the second one and drops that part from the view, so a quote already
// doubled is not met again.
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
    // For EventMetrics[12], start stops at the 1 and end just after the 2, giving 12. A minus sign
    // is skipped like any other non-digit, so the result is never negative.
    std::size_t start = 0;
    while (start < text.size() && !std::isdigit(static_cast<unsigned char>(text[start])))
        ++start;
    if (start == text.size())
        return std::nullopt;
    std::size_t end = start;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    int value = 0;
    // from_chars reports a value beyond int, such as 99999999999, as an error instead of wrapping
    // it.
    const auto [next, error] = std::from_chars(text.data() + start, text.data() + end, value);
    if (error != std::errc() || next != text.data() + end)
        return std::nullopt;
    return value;
}

// The reference points into the event, so it holds only while the event lives. A missing value
// throws and ends the whole export, rather than leaving a row short of cells.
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
    return DateTimeFormat::Format(value, Localization::LongDateTimeFormat(), Culture::Invariant());
}

std::string EventsCsv::CellValue(const Event& event, std::string_view identifier)
{
    if (identifier == "DateTime")
        return DateTimeCell(event.DateTime());
    if (identifier == "EventTypeName")
        return event.EventTypeName();
    if (identifier.starts_with("EventMetrics[")) {
        // No index, an overflowing one or one past the end gives an empty cell: with 3 metrics,
        // EventMetrics[2] is the last that yields a value.
        const std::optional<int> index = FirstNumber(identifier);
        if (!index || *index >= static_cast<int>(event.EventMetrics().size()))
            return {};
        return event.EventMetrics()[static_cast<std::size_t>(*index)];
    }
    return {};
}

// Quotes each cell whether it needs it or not, and ends the last row with a line end, unlike the
// other two layouts. Without events the header line remains.
std::string EventsCsv::ByColumns(std::span<const ExportColumn> columns, const EventList& events)
{
    std::string out;
    // An estimate only: 16 bytes a cell and 2 for the line end, over the events plus the header.
    // Ten events with three columns reserve 11 * 50 = 550 bytes; longer text just grows the
    // string.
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
    const Culture& culture = Culture::Current();
    const std::string& pattern = Localization::LongDateTimeFormat();
    std::string out = "Date Time,Event Type";
    out.reserve(events.size() * (metrics.size() * 12 + 48) + 256);
    for (const EventMetric& metric : metrics) {
        out += ',';
        AppendField(out, metric.Header);
    }
    for (const auto& event : events) {
        // Written before each row, so the text ends without a line end.
        out += LineEnd;
        AppendQuoted(out, DateTimeCell(event->DateTime()));
        out += ',';
        AppendField(out, event->EventTypeName());
        for (std::size_t i = 0; i < metrics.size(); ++i) {
            out += ',';
            // Header i and value i belong together, so the metrics must come in the order in which
            // the events store their values.
            const std::string& value = MetricAt(*event, i);
            switch (metrics[i].MetricKind) {
            case EventMetric::EclipseType:
            case EventMetric::SignPosition:
                AppendQuoted(out, value);
                break;
            case EventMetric::DateTime: {
                // Written by the factory with the same pattern in the current culture.
                const std::optional<LocalDateTime> when = ParseLongDateTime(value, pattern, culture);
                AppendQuoted(out, when ? DateTimeCell(*when) : value);
                break;
            }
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

// Walks the pattern in runs of one repeated character and consumes the matching text from `at`.
// With dd.MM.yyyy HH:mm, the text 09.03.2024 14:05 gives day 9, month 3, year 2024 and 14:05 with
// 0 seconds.
std::optional<LocalDateTime> EventsCsv::ParseLongDateTime(std::string_view text, std::string_view pattern,
                                                           const Culture& culture)
{
    // The date parts start at -1 so that a pattern lacking one of them is refused at the end;
    // absent time parts count as 0.
    int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;
    std::size_t at = 0;
    // Takes exactly `count` digits and moves `at` only on success.
    auto digits = [&](std::size_t count, int& value) {
        if (at + count > text.size())
            return false;
        value = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const char c = text[at + k];
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return false;
            value = value * 10 + (c - '0');
        }
        at += count;
        return true;
    };
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        bool ok = true;
        if (c == 'y' && run == 4)
            ok = digits(4, year);
        else if (c == 'M' && run == 3) {
            ok = false;
            for (int m = 0; m < 12 && !ok; ++m) {
                const std::string& name = culture.AbbreviatedMonthNames[static_cast<std::size_t>(m)];
                // An empty name would match anywhere, so it is passed over. `at` is never beyond
                // the text's end here, which substr needs in order not to throw.
                if (!name.empty() && text.substr(at, name.size()) == name) {
                    month = m + 1;
                    at += name.size();
                    ok = true;
                }
            }
        } else if (c == 'M' && run == 2)
            ok = digits(2, month);
        else if (c == 'd' && run == 2)
            ok = digits(2, day);
        else if (c == 'H' && run == 2)
            ok = digits(2, hour);
        else if (c == 'm' && run == 2)
            ok = digits(2, minute);
        else if (c == 's' && run == 2)
            ok = digits(2, second);
        else {
            // Whatever else the pattern holds, separators included, must stand in the text
            // character for character.
            for (std::size_t k = 0; k < run && ok; ++k, ++at)
                ok = at < text.size() && text[at] == c;
        }
        if (!ok)
            return std::nullopt;
        i += run;
    }
    // Text left over after the pattern is a mismatch too.
    if (at != text.size() || year < 1 || month < 1 || day < 1)
        return std::nullopt;
    try {
        // Upper limits are not checked above: month 13 gets this far, and an exception from
        // FromFields turns into none.
        return LocalDateTime::FromFields(year, month, day, hour, minute, second);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace orbalt
