#pragma once

#include <string>

#include <QString>

namespace orbalt {

// The quoting of one CSV field's text: every double quote doubled, nothing else changed. The
// caller puts the quotes around the escaped field.
class CsvFormatter {
public:
    CsvFormatter() = delete;

    static QString EscapeField(const QString& text);
    static std::string EscapeField(const std::string& text);
};

}  // namespace orbalt
