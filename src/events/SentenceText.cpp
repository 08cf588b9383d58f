#include "events/SentenceText.h"

#include "events/MetricText.h"

namespace orbalt {

namespace {

constexpr char FieldOpen = '{';
constexpr char FieldClose = '}';

bool IsStoredValue(std::string_view text)
{
    return MetricText::IsNumber(text) || MetricText::DateTimeOf(text).has_value();
}

// Calls `literal` with each run of plain text and `field` with the inside of each field.
template <typename Literal, typename FieldValue>
void WalkSentence(std::string_view sentence, Literal&& literal, FieldValue&& field)
{
    std::size_t plainStart = 0;
    std::size_t at = 0;
    while ((at = sentence.find(FieldOpen, at)) != std::string_view::npos) {
        const std::size_t close = sentence.find(FieldClose, at + 1);
        if (close == std::string_view::npos)
            break;
        const std::string_view inside = sentence.substr(at + 1, close - at - 1);
        if (!IsStoredValue(inside)) {
            ++at;
            continue;
        }
        literal(sentence.substr(plainStart, at - plainStart));
        field(inside);
        at = close + 1;
        plainStart = at;
    }
    literal(sentence.substr(plainStart));
}

}  // namespace

std::string SentenceText::Field(std::string_view stored)
{
    // A text in neither stored form (a value of another kind) can only stand as it is.
    if (!IsStoredValue(stored))
        return std::string(stored);
    std::string field;
    field.reserve(stored.size() + 2);
    field += FieldOpen;
    field += stored;
    field += FieldClose;
    return field;
}

std::string SentenceText::Number(double value, std::string_view pattern)
{
    return Field(MetricText::Number(value, pattern));
}

std::string SentenceText::Integer(std::int64_t value) { return Field(MetricText::Integer(value)); }

std::string SentenceText::DateTime(const LocalDateTime& value) { return Field(MetricText::DateTime(value)); }

bool SentenceText::HasFields(std::string_view sentence)
{
    bool found = false;
    WalkSentence(sentence, [](std::string_view) {}, [&found](std::string_view) { found = true; });
    return found;
}

std::string SentenceText::Shown(std::string_view sentence, const Culture& culture)
{
    std::string shown;
    shown.reserve(sentence.size() + 16);
    WalkSentence(
        sentence, [&shown](std::string_view plain) { shown += plain; },
        [&](std::string_view stored) { shown += MetricText::Shown(stored, culture); });
    return shown;
}

}  // namespace orbalt
