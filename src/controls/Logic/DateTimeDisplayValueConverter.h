#pragma once

#include <QVariant>

namespace orbalt {

// A date shown read-only in the current culture's long date format ("Mar 15, 1980" for a
// month-first culture); anything else shows as the empty text. Back: a text in the
// culture's short or long date form gives the date, anything else no value.
class DateTimeDisplayValueConverter {
public:
    static QString Convert(const QVariant& value);
    static QVariant ConvertBack(const QVariant& value);
};

}  // namespace orbalt
