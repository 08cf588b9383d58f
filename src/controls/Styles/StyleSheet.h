#pragma once

#include <string_view>

#include <QString>
#include <QStringList>

#include "controls/Styles/ThemeVariant.h"

namespace orbalt {

class StyleImages;

// The one application style sheet, generated for a theme from the rule templates of
// StyleSheetRules, the theme colour keys and the named sizes.
class StyleSheet {
public:
    // `images` writes the image files the sheet names (see StyleSheetRules).
    static QString Build(ThemeVariant variant, StyleImages& images);

    // Expands the ${...} tokens of a template (see StyleSheetRules). A token that names no
    // colour, size or image is left as written and listed in `unresolved`.
    static QString Expand(std::string_view text, ThemeVariant variant, StyleImages* images = nullptr,
        QStringList* unresolved = nullptr);
};

}  // namespace orbalt
