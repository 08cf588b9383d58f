#pragma once

#include <QVariant>

namespace orbalt {

// Whether a number is below a threshold given as text in the current culture ("1247");
// false for anything that is not a double, a threshold that is not a number, and NaN.
class LessThanConverter {
public:
    static bool Convert(const QVariant& value, const QVariant& parameter);
};

}  // namespace orbalt
