#pragma once

#include <string_view>

#include <QString>
#include <QStringList>

#include "controls/Styles/ThemeVariant.h"

namespace orbalt {

// The one application style sheet, generated for a theme from the rule templates of
// StyleSheetRules, the theme colour keys and the named sizes.
class StyleSheet {
public:
    static QString Build(ThemeVariant variant);

    // Expands the ${...} tokens of a template (see StyleSheetRules). A token that names no
    // colour or size is left as written and listed in `unresolved`.
    static QString Expand(std::string_view text, ThemeVariant variant, QStringList* unresolved = nullptr);
};

}  // namespace orbalt
