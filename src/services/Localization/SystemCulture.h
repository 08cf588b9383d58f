#pragma once

#include "base/Culture.h"

class QLocale;

namespace orbalt {

// The bridge from Qt's locale to the engine's Culture: the application calls Apply once at
// start-up, before anything formats a number or a date, so the engine writes numbers and dates
// the way the user reads them. (The engine itself stays in the invariant culture otherwise.)
class SystemCulture {
public:
    SystemCulture() = delete;

    // The number and date conventions of a Qt locale: separators, signs, the short date
    // pattern and the abbreviated month names.
    static Culture FromLocale(const QLocale& locale);

    // Makes the system locale's culture the engine's current culture.
    static void Apply();
};

}  // namespace orbalt
