/*
 * Turns one event and a column identifier into plain text: the two fixed identifiers are compared
 * first, then the number in a metric identifier picks an entry of the event's metric list, and
 * whatever matches nothing ends as an empty string rather than an error.
 */
#include "Views/EventColumnValue.h"

#include <string>

#include "base/Culture.h"
#include "base/DateTimeFormat.h"
#include "base/LocalDateTime.h"
#include "events/Event.h"
#include "events/MetricText.h"

namespace orbalt {

namespace {

const QString DateTimeIdentifier = QStringLiteral("DateTime");
const QString EventTypeNameIdentifier = QStringLiteral("EventTypeName");
const QString MetricPrefix = QStringLiteral("EventMetrics[");

// The first run of decimal digits as a 32-bit index, or -1 (no digits, or too large).
int FirstNumber(const QString& text)
{
    // For "EventMetrics[12]" the scan stops at the "1", the second loop ends at "]", and the
    // result is 12.
    qsizetype start = 0;
    while (start < text.size() && !text[start].isDigit())
        ++start;
    if (start == text.size())
        return -1;
    qsizetype end = start;
    while (end < text.size() && text[end].isDigit())
        ++end;
    bool ok = false;
    const int number = text.mid(start, end - start).toInt(&ok);
    return ok ? number : -1;
}

// Only a pattern without "yyy" is widened, so "M/d/yyyy" stays as it is while "M/d/yy" becomes
// "M/d/yyyy HH:mm:ss". The time part is fixed and does not follow the culture's own time pattern.
std::string GeneralPattern(const Culture& culture)
{
    std::string date = culture.ShortDatePattern;
    if (date.find("yyy") == std::string::npos) {
        const std::size_t year = date.find("yy");
        if (year != std::string::npos)
            date.replace(year, 2, "yyyy");
    }
    return date + " HH:mm:ss";
}

}  // namespace

QString EventColumnValue::GeneralDateTime(const LocalDateTime& dateTime)
{
    const Culture& culture = Culture::Current();
    return QString::fromStdString(DateTimeFormat::Format(dateTime, GeneralPattern(culture), culture));
}

QString EventColumnValue::Of(const Event& event, const QString& identifier)
{
    if (identifier == DateTimeIdentifier)
        return GeneralDateTime(event.DateTime());
    if (identifier == EventTypeNameIdentifier)
        return QString::fromStdString(event.EventTypeName());
    if (!identifier.startsWith(MetricPrefix))
        return {};
    const int index = FirstNumber(identifier);
    const auto& metrics = event.EventMetrics();
    // With three metrics the indexes 0 to 2 give text; 3 and the -1 of a failed parse give none.
    if (index < 0 || static_cast<std::size_t>(index) >= metrics.size())
        return {};
    return QString::fromStdString(MetricText::Shown(metrics[static_cast<std::size_t>(index)]));
}

}  // namespace orbalt
