#pragma once

#include <array>
#include <string>

namespace orbalt {

// The number and date conventions of a culture: what the engine needs to write numbers
// and dates the way the user reads them. The engine starts in the invariant culture;
// the application sets the user's culture once at start-up.
struct Culture {
    std::string Name;
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    std::string NegativeSign = "-";
    std::string NaNSymbol = "NaN";
    std::string PositiveInfinitySymbol = "Infinity";
    std::string NegativeInfinitySymbol = "-Infinity";
    std::string ShortDatePattern = "MM/dd/yyyy";
    std::array<std::string, 12> AbbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    static const Culture& Invariant();

    // The culture of the calling thread: the thread's override when one is in force
    // (see CultureScope), otherwise the process-wide current culture.
    static const Culture& Current();

    // Replaces the process-wide current culture. Earlier cultures stay alive, so
    // references handed out before remain valid.
    static void SetCurrent(const Culture& culture);
};

// Sets the calling thread's culture for the lifetime of the scope.
class CultureScope {
public:
    explicit CultureScope(const Culture& culture);
    ~CultureScope();
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    const Culture* previous_;
    Culture culture_;
};

}  // namespace orbalt
