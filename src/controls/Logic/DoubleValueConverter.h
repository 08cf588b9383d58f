#pragma once

#include <QVariant>

namespace orbalt {

// The text of a number box: a double in its shortest form in the culture's own writing, and
// back as the number boxes read it ('.' and ',' both the decimal point). Anything that is not
// a double shows as the empty text; a text that is not a number, one with group separators
// included ("1.000,5"), converts back to no value.
class DoubleValueConverter {
public:
    static QString Convert(const QVariant& value);
    static QVariant ConvertBack(const QVariant& value);
};

}  // namespace orbalt
