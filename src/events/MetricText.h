#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Culture.h"
#include "base/LocalDateTime.h"

namespace orbalt {

// How an event's values are kept and how they are shown. A value is written once, when the
// event is made, in a form that means the same in every culture, so that a workspace made in
// one reads the same in another: a number with '.' as its decimal point, '-' as its minus and
// no groups ("2.42372", "-0.05123"); a date-time as the documents write clock times
// ("2024-06-14T12:30:00"); anything else (a name, a sign position, "Unknown") as it is. The
// grid, the copies and the exports show it in the reader's culture.
//
// Documents written before this form hold the text of the culture that ran the search
// ("2,42372", "14 Juni 2024 12:30:00"): such a text is in neither form and is shown as it
// stands, never read as another number.
class MetricText {
public:
    MetricText() = delete;

    // The stored forms.
    static std::string Number(double value, std::string_view pattern);
    static std::string Integer(std::int64_t value);
    // To the whole second, as the grid shows it.
    static std::string DateTime(const LocalDateTime& value);

    // The date-time a stored text holds; nothing for any other text.
    static std::optional<LocalDateTime> DateTimeOf(std::string_view stored);
    // Whether a stored text is a number in the stored form.
    static bool IsNumber(std::string_view stored);

    // As the reader sees it: a number with the culture's decimal separator and minus sign, a
    // date-time in the culture's long form (as the grid shows the event's own date-time), any
    // other text as it stands.
    static std::string Shown(std::string_view stored, const Culture& culture = Culture::Current());
    // A number in the culture's form; any other text as it stands.
    static std::string ShownNumber(std::string_view stored, const Culture& culture = Culture::Current());
};

}  // namespace orbalt
