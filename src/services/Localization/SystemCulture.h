#pragma once

#include "base/Culture.h"

#include <QString>

class QLocale;

namespace orbalt {

// The bridge from Qt's locale to the engine's Culture: the application calls Apply once at
// start-up, before anything formats a number or a date, so the engine writes numbers and dates
// the way the user reads them. (The engine itself stays in the invariant culture otherwise.)
class SystemCulture {
public:
    SystemCulture() = delete;

    // The number and date conventions of a Qt locale: separators, signs, the short date
    // pattern, the full date-time pattern, month and day names. The C and POSIX locales give
    // the invariant culture.
    static Culture FromLocale(const QLocale& locale);

    // A Qt date or time pattern in DateTimeFormat's notation: literal text quoted, hours
    // 24-hour unless the pattern has an AM/PM field, the time zone left out.
    static QString PatternFromQt(const QString& qtPattern);

    // Makes the system locale's culture the engine's current culture.
    static void Apply();
};

}  // namespace orbalt
