#include "services/ShownText.h"

namespace orbalt {

QString ShownText::Bounded(const QString& text, qsizetype maxLength)
{
    if (IsWhole(text, maxLength))
        return text;
    qsizetype length = maxLength;
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.first(length) + QLatin1String(TextExcerpt::CutMark);
}

QString ShownText::Bounded(std::string_view text, qsizetype maxLength)
{
    return QString::fromStdString(TextExcerpt::Of(text, static_cast<std::size_t>(maxLength)));
}

}  // namespace orbalt
