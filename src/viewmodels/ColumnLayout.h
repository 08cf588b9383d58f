#pragma once

#include <QString>

namespace orbalt {

// One column of an events grid as the user arranged it: its identifier, its place among the
// shown columns and whether it is shown.
struct ColumnLayout {
    QString Identifier;
    int DisplayIndex = 0;
    bool IsVisible = true;

    bool operator==(const ColumnLayout&) const = default;
};

}  // namespace orbalt
