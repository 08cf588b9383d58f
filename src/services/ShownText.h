#pragma once

#include <string_view>

#include <QString>

#include "base/TextExcerpt.h"

namespace orbalt {

// A stored text of any length as a window shows it, cut as TextExcerpt cuts a text: a title, a
// cell, a box, a list row or a message laying out a text of megabytes holds the window for
// minutes (and a title that long is more than the display server takes), while nobody reads
// past the first line of it. The text itself is kept as stored; only what is shown is cut.
class ShownText {
public:
    ShownText() = delete;

    // The most characters (UTF-16 units here) of a stored text shown before the mark.
    static constexpr qsizetype MaxLength = static_cast<qsizetype>(TextExcerpt::MaxLength);

    // The text whole when it has at most maxLength characters; otherwise its first maxLength
    // (one fewer where the last would split a surrogate pair) and the cut mark.
    static QString Bounded(const QString& text, qsizetype maxLength = MaxLength);
    // The same of a UTF-8 text (TextExcerpt's cut), of which only the part shown is converted.
    static QString Bounded(std::string_view text, qsizetype maxLength = MaxLength);
    // Whether Bounded shows the text whole.
    static bool IsWhole(const QString& text, qsizetype maxLength = MaxLength) { return text.size() <= maxLength; }

    // The longest run of characters without a blank that Breakable leaves as it is.
    static constexpr qsizetype LongestUnbrokenRun = 40;
    // The text with a zero-width space after every LongestUnbrokenRun characters of a run
    // without a blank, so that a tooltip, which wraps only between words, can wrap a quoted
    // number of 200 digits within the screen; other texts come back as they are.
    static QString Breakable(const QString& text);

    // The most characters (UTF-16 units) an edit box is given whole: a line edit holds no more,
    // and one this long still follows the keys at once.
    static constexpr qsizetype MostEditable = 32767;
    // The text an edit box starts with: the whole text, so that an edit changes only what the
    // user changed; one longer than a box holds is given cut, as Bounded cuts it.
    static QString Editable(const QString& text) { return IsWhole(text, MostEditable) ? text : Bounded(text); }
};

}  // namespace orbalt
