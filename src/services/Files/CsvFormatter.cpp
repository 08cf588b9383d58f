#include "services/Files/CsvFormatter.h"

namespace orbalt {

QString CsvFormatter::EscapeField(const QString& text)
{
    if (text.isEmpty())
        return QString(QLatin1String(""));
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return escaped;
}

std::string CsvFormatter::EscapeField(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char character : text) {
        escaped.push_back(character);
        if (character == '"')
            escaped.push_back('"');
    }
    return escaped;
}

}  // namespace orbalt
