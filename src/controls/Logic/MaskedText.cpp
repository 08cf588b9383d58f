/*
 * Computes masked date and time edits as pure functions: text, caret and selection go in, and a
 * new MaskedEdit or nothing comes out. EmptyText builds the starting text and Segments the ranges
 * that EnterDigit compares a selection with. Paste repeats EnterDigit for each digit, while Back
 * and Delete put prompts back. Digits are not checked as a date or time here.
 */
#include "controls/Logic/MaskedText.h"

#include <algorithm>

namespace orbalt {

std::array<MaskSegment, 3> MaskedText::Segments(const QString& mask)
{
    if (mask.startsWith(QStringLiteral("0000")))
        return {MaskSegment{0, 4}, MaskSegment{5, 7}, MaskSegment{8, 10}};
    // Year-first masks are already handled, so length tells the rest apart: "00:00:00" has 8
    // characters, "00/00/0000" has 10.
    if (mask.size() <= 8)
        return {MaskSegment{0, 2}, MaskSegment{3, 5}, MaskSegment{6, 8}};
    return {MaskSegment{0, 2}, MaskSegment{3, 5}, MaskSegment{6, 10}};
}

// The offsets from Segments are fixed, so they fit this text only while each separator is one
// character long.
QString MaskedText::EmptyText(const QString& mask, const QString& dateSeparator, const QString& timeSeparator)
{
    QString text;
    for (QChar c : mask) {
        if (c == u'0')
            text += Prompt;
        else if (c == u'/')
            text += dateSeparator;
        else if (c == u':')
            text += timeSeparator;
        else
            text += c;
    }
    return text;
}

bool MaskedText::IsDigitPosition(QChar c, QChar prompt)
{
    return (c >= u'0' && c <= u'9') || c == prompt;
}

namespace {

int NextDigitPosition(const QString& text, int from, QChar prompt)
{
    for (int i = std::max(from, 0); i < text.size(); ++i)
        if (MaskedText::IsDigitPosition(text[i], prompt))
            return i;
    return -1;
}

bool IsDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

std::optional<MaskedEdit> MaskedText::EnterDigit(const QString& text, int caret, int selectionStart,
                                                 int selectionEnd, QChar digit,
                                                 const std::array<MaskSegment, 3>& segments, QChar prompt)
{
    if (text.isEmpty())
        return std::nullopt;
    // No selection: the digit goes into the first slot at or after the caret, so a caret on a
    // separator steps over it. Typing 5 into "12/__/____" at caret 2 gives "12/5_/____" with the
    // caret at 4.
    if (selectionStart == selectionEnd) {
        int position = NextDigitPosition(text, caret, prompt);
        if (position < 0)
            return std::nullopt;
        QString result = text;
        result[position] = digit;
        int next = NextDigitPosition(result, position + 1, prompt);
        // The caret moves to the next slot, past any separator, or to the end of the text after
        // the last slot.
        return MaskedEdit{result, next < 0 ? static_cast<int>(result.size()) : next};
    }
    int start = std::min(selectionStart, selectionEnd);
    int end = std::max(selectionStart, selectionEnd);
    QString result = text;
    bool oneSegment = std::any_of(segments.begin(), segments.end(),
                                  [&](const MaskSegment& s) { return s.Start == start && s.End == end; });
    // Typing 7 over the selected 3-5 of "12/34/2020" gives "12/7_/2020" with the caret at 4. The
    // size test keeps the loop inside a text shorter than its segments.
    if (oneSegment && end <= result.size()) {
        for (int i = start; i < end; ++i)
            result[i] = prompt;
        result[start] = digit;
        return MaskedEdit{result, start + 1};
    }
    // A selection of part of a segment lands here too and empties all slots; separators stay.
    for (int i = 0; i < result.size(); ++i)
        if (IsDigitPosition(result[i], prompt))
            result[i] = prompt;
    // Relies on position 0 being a slot, as it is in the three masks.
    result[0] = digit;
    return MaskedEdit{result, 1};
}

std::optional<MaskedEdit> MaskedText::Back(const QString& text, int caret, int selectionStart,
                                           int selectionEnd, QChar prompt)
{
    if (text.isEmpty() || caret <= 0 || caret > text.size() || selectionStart != selectionEnd)
        return std::nullopt;
    // A separator or prompt before the caret is not an edit, so separators are never overwritten.
    if (!IsDecimalDigit(text[caret - 1]))
        return std::nullopt;
    QString result = text;
    result[caret - 1] = prompt;
    return MaskedEdit{result, caret - 1};
}

std::optional<MaskedEdit> MaskedText::Delete(const QString& text, int caret, int selectionStart,
                                             int selectionEnd, QChar prompt)
{
    if (text.isEmpty() || caret < 0 || caret >= text.size() || selectionStart != selectionEnd)
        return std::nullopt;
    if (!IsDecimalDigit(text[caret]))
        return std::nullopt;
    QString result = text;
    result[caret] = prompt;
    return MaskedEdit{result, caret};
}

// Pasting "3-15" into an empty "__/__/____" at caret 0 gives "31/5_/____": digits fill slots
// without regard to the pasted separators.
std::optional<MaskedEdit> MaskedText::Paste(const QString& text, int caret, int selectionStart,
                                            int selectionEnd, const QString& pasted,
                                            const std::array<MaskSegment, 3>& segments, QChar prompt)
{
    std::optional<MaskedEdit> edit;
    int position = caret;
    int start = selectionStart;
    int end = selectionEnd;
    for (QChar c : pasted) {
        if (!IsDecimalDigit(c))
            continue;
        auto next = EnterDigit(edit ? edit->Text : text, position, start, end, c, segments, prompt);
        // When the slots run out, the remaining digits are dropped and those already placed are
        // kept.
        if (!next)
            break;
        edit = next;
        position = next->Caret;
        // Only the first digit sees the caller's selection; keeping it would make every later
        // digit clear the slots again.
        start = end = position;
    }
    return edit;
}

}  // namespace orbalt
