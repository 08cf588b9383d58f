/*
 * Cuts long texts for display and puts break points into long unbroken runs; the QString versions
 * count UTF-16 units and keep surrogate pairs whole.
 */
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

QString ShownText::Breakable(const QString& text)
{
    QString broken;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        run = c.isSpace() ? 0 : run + 1;
        // Never between the halves of a surrogate pair.
        if (run > LongestUnbrokenRun && !c.isLowSurrogate()) {
            // The copy starts only at the first break, so a text that needs none costs no copying.
            if (broken.isEmpty())
                broken = text.first(i);
            broken += QChar(0x200B);
            // c opens the new run: 100 digits are broken before the 41st and the 81st.
            run = 1;
        }
        if (!broken.isEmpty())
            broken += c;
    }
    return broken.isEmpty() ? text : broken;
}

}  // namespace orbalt
