#pragma once

#include <QPalette>

#include "controls/Styles/ThemeVariant.h"

namespace orbalt {

// The QPalette of a theme, built from the theme colour keys, so that everything the
// style sheet does not reach (Fusion's own drawing, scroll bars, item views, text the
// widgets paint themselves) takes the same colours.
class ThemePalette {
public:
    static QPalette Build(ThemeVariant variant);
};

}  // namespace orbalt
