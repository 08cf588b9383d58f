#pragma once

#include <QVariant>

namespace orbalt {

// Opacity of something shown only while a flag is set: 1 for true, 0 for anything else.
class BoolToOpacityConverter {
public:
    static double Convert(const QVariant& value)
    {
        return value.metaType().id() == QMetaType::Bool && value.toBool() ? 1.0 : 0.0;
    }
};

}  // namespace orbalt
