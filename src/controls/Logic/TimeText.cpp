/*
 * Reads and writes a time of day as text, with nothing kept between calls.
 */
#include "controls/Logic/TimeText.h"

#include <QRegularExpression>

#include "controls/Logic/NumericText.h"

namespace orbalt {

std::optional<QTime> TimeText::TryParseTime(const QString& text)
{
    // Only the number of digits is checked here: "25:00" matches and is turned away by the range
    // test below.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QRegularExpressionMatch match = pattern.match(NumericText::Trimmed(text));
    if (!match.hasMatch())
        return std::nullopt;
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    // "9:05" captures no third group, so it reads as 09:05:00.
    const int seconds = match.hasCaptured(3) ? match.captured(3).toInt() : 0;
    if (hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    return QTime(hours, minutes, seconds);
}

QString TimeText::Format(const std::optional<QTime>& time)
{
    // Midnight gives the same text as no time.
    const QTime value = time.value_or(QTime(0, 0, 0));
    return QStringLiteral("%1:%2:%3")
        .arg(value.hour(), 2, 10, QChar(u'0'))
        .arg(value.minute(), 2, 10, QChar(u'0'))
        .arg(value.second(), 2, 10, QChar(u'0'));
}

}  // namespace orbalt
