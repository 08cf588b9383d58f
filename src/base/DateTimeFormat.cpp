#include "base/DateTimeFormat.h"

#include "base/NumberFormat.h"

namespace orbalt {

namespace {

std::string Padded(long long value, int width)
{
    std::string text = std::to_string(value);
    while (static_cast<int>(text.size()) < width)
        text.insert(text.begin(), '0');
    return text;
}

// The first character of a UTF-8 text, whole.
std::string FirstCharacter(const std::string& text)
{
    std::size_t length = text.empty() ? 0 : 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

}  // namespace

std::string DateTimeFormat::Format(const LocalDateTime& value, std::string_view pattern, const Culture& culture)
{
    std::string text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        switch (c) {
        case 'y':
            if (run <= 2)
                text += Padded(value.Year() % 100, static_cast<int>(run));
            else
                text += Padded(value.Year(), static_cast<int>(run));
            break;
        case 'M':
            if (run >= 4)
                text += culture.MonthNames[value.Month() - 1];
            else if (run == 3)
                text += culture.AbbreviatedMonthNames[value.Month() - 1];
            else
                text += Padded(value.Month(), static_cast<int>(run));
            break;
        case 'd':
            if (run >= 4)
                text += culture.DayNames[value.DayOfWeek()];
            else if (run == 3)
                text += culture.AbbreviatedDayNames[value.DayOfWeek()];
            else
                text += Padded(value.Day(), static_cast<int>(run));
            break;
        case 'H':
            text += Padded(value.Hour(), static_cast<int>(std::min<std::size_t>(run, 2)));
            break;
        case 'h': {
            int hour12 = value.Hour() % 12;
            text += Padded(hour12 == 0 ? 12 : hour12, static_cast<int>(std::min<std::size_t>(run, 2)));
            break;
        }
        case 'm':
            text += Padded(value.Minute(), static_cast<int>(std::min<std::size_t>(run, 2)));
            break;
        case 's':
            text += Padded(value.Second(), static_cast<int>(std::min<std::size_t>(run, 2)));
            break;
        case 'f': {
            std::string fraction = Padded(value.TicksOfSecond(), 7);
            text += fraction.substr(0, std::min<std::size_t>(run, 7));
            break;
        }
        case 't': {
            const std::string& designator = value.Hour() < 12 ? culture.AMDesignator : culture.PMDesignator;
            text += run == 1 ? FirstCharacter(designator) : designator;
            break;
        }
        case '/':
            for (std::size_t k = 0; k < run; ++k)
                text += culture.DateSeparator;
            break;
        case ':':
            for (std::size_t k = 0; k < run; ++k)
                text += culture.TimeSeparator;
            break;
        case '\'':
        case '"': {
            std::size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos)
                close = pattern.size();
            text += pattern.substr(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        case '\\':
            if (i + 1 < pattern.size())
                text += pattern[i + 1];
            i += 2;
            continue;
        default:
            text.append(run, c);
            break;
        }
        i += run;
    }
    return text;
}

}  // namespace orbalt
