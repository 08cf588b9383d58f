/*
 * Turns a numeric date with an optional time of day into a LocalDateTime, or into nothing when the
 * text does not fit. A Scanner moves left to right over the text while Parse reads three numbers,
 * settles which is the year, month and day, and then reads the time. The order comes from the
 * length of the first number or else from the culture's short date pattern. The whole text must be
 * used up.
 */
#include "natal_locations/CultureDateTimeParser.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cstdint>

namespace orbalt {

namespace {

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    // The '\0' given at the end is neither a digit nor a separator, so callers can test the next
    // character without asking AtEnd first.
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    void SkipBlanks()
    {
        while (!AtEnd() && (text_[at_] == ' ' || text_[at_] == '\t'))
            ++at_;
    }
    bool Accept(char c)
    {
        if (Peek() != c)
            return false;
        ++at_;
        return true;
    }
    // Up to maxDigits digits, at least one; the count read goes to `digits`.
    std::optional<int> Number(int maxDigits, int* digits = nullptr)
    {
        int value = 0;
        int count = 0;
        while (count < maxDigits && std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (text_[at_++] - '0');
            ++count;
        }
        if (digits)
            *digits = count;
        if (count == 0)
            return std::nullopt;
        return value;
    }
    // The word must be given in capitals, as only the text is raised to upper case. On a mismatch
    // the position stays, so another word can be tried at the same place.
    bool AcceptWord(std::string_view word)
    {
        if (text_.size() - at_ < word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(text_[at_ + i])) != word[i])
                return false;
        at_ += word.size();
        return true;
    }

private:
    // A view, so the caller's text must outlive the scanner.
    std::string_view text_;
    std::size_t at_ = 0;
};

DateOrder OrderOf(const Culture& culture)
{
    // The first of d, M or y decides: "dd.MM.yyyy" gives day first. A pattern with none of them
    // falls back to month first.
    for (char c : culture.ShortDatePattern) {
        if (c == 'd')
            return DateOrder::DayMonthYear;
        if (c == 'M')
            return DateOrder::MonthDayYear;
        if (c == 'y')
            return DateOrder::YearMonthDay;
    }
    return DateOrder::MonthDayYear;
}

bool IsDateSeparator(char c) { return c == '/' || c == '-' || c == '.'; }

// One or two digits are given a century: 29 becomes 2029 and 30 becomes 1930. The digit count
// matters, not the value, so "0030" stays year 30.
int FullYear(int year, int digits) { return digits <= 2 ? (year < 30 ? 2000 + year : 1900 + year) : year; }

}  // namespace

std::optional<LocalDateTime> CultureDateTimeParser::Parse(std::string_view text, const Culture& culture)
{
    Scanner scanner(text);
    scanner.SkipBlanks();

    // Three numbers split by one kind of separator; a four-digit first number is a year.
    std::array<int, 3> parts{};
    std::array<int, 3> digits{};
    char separator = '\0';
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            const char next = scanner.Peek();
            // The second separator must equal the first, so "1/2-2024" is refused.
            if (!IsDateSeparator(next) || (separator != '\0' && next != separator))
                return std::nullopt;
            separator = next;
            scanner.Accept(next);
        }
        // A fifth digit stays unread and then fails as a separator or as leftover text.
        const auto number = scanner.Number(4, &digits[part]);
        if (!number)
            return std::nullopt;
        parts[part] = *number;
    }
    int year, month, day;
    // A long first number overrides the culture: "2024-03-05" is read year first even where months
    // lead.
    const DateOrder order = digits[0] > 2 ? DateOrder::YearMonthDay : OrderOf(culture);
    switch (order) {
    case DateOrder::YearMonthDay:
        year = FullYear(parts[0], digits[0]), month = parts[1], day = parts[2];
        // Each number may have up to four digits when read, so the month and day lengths are
        // checked once their places are known.
        if (digits[1] > 2 || digits[2] > 2)
            return std::nullopt;
        break;
    case DateOrder::DayMonthYear:
        day = parts[0], month = parts[1], year = FullYear(parts[2], digits[2]);
        if (digits[0] > 2 || digits[1] > 2)
            return std::nullopt;
        break;
    case DateOrder::MonthDayYear:
    default:
        month = parts[0], day = parts[1], year = FullYear(parts[2], digits[2]);
        if (digits[0] > 2 || digits[1] > 2)
            return std::nullopt;
        break;
    }

    int hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    // A 'T' is consumed here, a blank only by SkipBlanks. Trailing blanks alone leave the time at
    // midnight.
    const bool timeFollows = scanner.Accept('T') || (scanner.Peek() == ' ' || scanner.Peek() == '\t');
    scanner.SkipBlanks();
    if (timeFollows && !scanner.AtEnd()) {
        const auto h = scanner.Number(2);
        if (!h || !scanner.Accept(':'))
            return std::nullopt;
        int minuteDigits = 0;
        const auto m = scanner.Number(2, &minuteDigits);
        // The hour may have one digit but minutes need two: "9:05" passes, "9:5" does not.
        if (!m || minuteDigits != 2)
            return std::nullopt;
        hour = *h, minute = *m;
        if (scanner.Accept(':')) {
            int secondDigits = 0;
            const auto s = scanner.Number(2, &secondDigits);
            if (!s || secondDigits != 2)
                return std::nullopt;
            second = *s;
            if (scanner.Accept('.')) {
                int fractionDigits = 0;
                const auto f = scanner.Number(7, &fractionDigits);
                if (!f)
                    return std::nullopt;
                fractionTicks = *f;
                // Scales the digits to seven places: ".25" reads as 25 and is multiplied by ten
                // five times, giving 2500000 ticks.
                for (int pad = fractionDigits; pad < 7; ++pad)
                    fractionTicks *= 10;
            }
        }
        scanner.SkipBlanks();
        const bool morning = scanner.AcceptWord("AM");
        const bool afternoon = !morning && scanner.AcceptWord("PM");
        if (morning || afternoon) {
            if (hour < 1 || hour > 12)
                return std::nullopt;
            // The remainder turns 12 into 0 first, so 12 AM is 0, 12 PM is 12 and 1 PM is 13.
            hour = hour % 12 + (afternoon ? 12 : 0);
        }
        scanner.SkipBlanks();
    }
    // Refuses anything left over, such as an eighth fraction digit or a word after the time.
    if (!scanner.AtEnd())
        return std::nullopt;

    try {
        // Month and day ranges have not been checked so far; month 13 reaches this call as it is.
        // A standard exception from it becomes an empty result, like any other misfit.
        const auto whole = LocalDateTime::FromFields(year, month, day, hour, minute, second);
        return LocalDateTime(whole.Time() + Ticks{fractionTicks});
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace orbalt
