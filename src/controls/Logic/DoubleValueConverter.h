#pragma once

#include <QVariant>

namespace orbalt {

// The text of a number box: a double in its shortest invariant form and back. Anything
// that is not a double shows as the empty text; a text that is not a number, a group
// separator included ("2,5"), converts back to no value.
class DoubleValueConverter {
public:
    static QString Convert(const QVariant& value);
    static QVariant ConvertBack(const QVariant& value);
};

}  // namespace orbalt
