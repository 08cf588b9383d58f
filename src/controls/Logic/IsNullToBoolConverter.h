#pragma once

#include <QVariant>

namespace orbalt {

// Whether a bound value is absent (an empty string is a value).
class IsNullToBoolConverter {
public:
    static bool Convert(const QVariant& value) { return !value.isValid() || value.isNull(); }
};

}  // namespace orbalt
