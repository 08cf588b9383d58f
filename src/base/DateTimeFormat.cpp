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

const char* MonthName(int month)
{
    static const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    return names[month - 1];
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
                text += MonthName(value.Month());
            else if (run == 3)
                text += culture.AbbreviatedMonthNames[value.Month() - 1];
            else
                text += Padded(value.Month(), static_cast<int>(run));
            break;
        case 'd':
            text += Padded(value.Day(), static_cast<int>(std::min<std::size_t>(run, 2)));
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
        case 't':
            text += value.Hour() < 12 ? (run == 1 ? "A" : "AM") : (run == 1 ? "P" : "PM");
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
