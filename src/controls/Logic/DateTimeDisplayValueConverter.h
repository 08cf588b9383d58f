#pragma once

#include <QVariant>

namespace orbalt {

// A date shown read-only in the current culture's long date format ("Mar 15, 1980" for a
// month-first culture); anything else shows as the empty text.
class DateTimeDisplayValueConverter {
public:
    static QString Convert(const QVariant& value);
};

}  // namespace orbalt
