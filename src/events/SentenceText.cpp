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

// Calls `literal` with each run of plain text and `field` with the inside of each field, and
// gives back whether any brace stands outside a field. A field is a "{" and the first "}"
// after it, with no brace between them, around a stored value: one pass over the sentence
// finds them all, whatever braces it holds.
template <typename Literal, typename FieldValue>
bool WalkSentence(std::string_view sentence, Literal&& literal, FieldValue&& field)
{
    constexpr std::size_t None = std::string_view::npos;
    bool strayBrace = false;
    std::size_t plainStart = 0;
    // The last "{" with no brace after it so far.
    std::size_t open = None;
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        const char c = sentence[at];
        if (c == FieldOpen) {
            strayBrace = strayBrace || open != None;
            open = at;
        } else if (c == FieldClose) {
            if (open == None) {
                strayBrace = true;
                continue;
            }
            const std::string_view inside = sentence.substr(open + 1, at - open - 1);
            if (IsStoredValue(inside)) {
                literal(sentence.substr(plainStart, open - plainStart));
                field(inside);
                plainStart = at + 1;
            } else {
                strayBrace = true;
            }
            open = None;
        }
    }
    literal(sentence.substr(plainStart));
    return strayBrace || open != None;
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

bool SentenceText::IsReadable(std::string_view sentence)
{
    bool found = false;
    const bool strayBrace =
        WalkSentence(sentence, [](std::string_view) {}, [&found](std::string_view) { found = true; });
    return found && !strayBrace;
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
