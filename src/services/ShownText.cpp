#include "services/ShownText.h"

#include <algorithm>

namespace orbalt {

QString ShownText::Bounded(const QString& text, qsizetype maxLength)
{
    if (IsWhole(text, maxLength))
        return text;
    qsizetype length = maxLength;
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.first(length) + QLatin1String(CutMark);
}

QString ShownText::Bounded(std::string_view text, qsizetype maxLength)
{
    // A character takes at most four bytes: a text longer than this prefix has more
    // characters than are shown, so the prefix is all that needs converting.
    const std::size_t prefix = std::min(text.size(), static_cast<std::size_t>(4 * (maxLength + 1)));
    return Bounded(QString::fromUtf8(text.data(), static_cast<qsizetype>(prefix)), maxLength);
}

}  // namespace orbalt
