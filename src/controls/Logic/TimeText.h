#pragma once

#include <optional>

#include <QString>
#include <QTime>

namespace orbalt {

// The text form of a time of day on the clipboard: "hh:mm:ss" written, "h:mm" or
// "h:mm:ss" read.
class TimeText {
public:
    // Hours 0-23 (one or two digits), minutes and optional seconds 0-59 (two digits each);
    // leading and trailing white space is ignored. Nothing for any other text.
    static std::optional<QTime> TryParseTime(const QString& text);

    // Two-digit hours, minutes and seconds joined by colons; no time is written 00:00:00.
    static QString Format(const std::optional<QTime>& time);
};

}  // namespace orbalt
