#pragma once

#include <array>
#include <optional>

#include <QChar>
#include <QString>

namespace orbalt {

// The text and caret a masked editor shows after an edit.
struct MaskedEdit {
    QString Text;
    int Caret = 0;

    bool operator==(const MaskedEdit&) const = default;
};

// One editable part of a mask: positions Start (inclusive) to End (exclusive).
struct MaskSegment {
    int Start = 0;
    int End = 0;
};

// The overtyping rules of the date and time cell editors. A mask holds '0' for a digit
// slot and any other character for a separator; the shown text has the same length, with
// the prompt character in every slot that holds no digit. Each rule takes the text, caret
// and selection as they are when the key arrives and gives the new text and caret, or
// nothing when the key is left to the editor's ordinary handling.
class MaskedText {
public:
    static constexpr QChar Prompt = u'_';
    static constexpr const char* YearFirstDateMask = "0000/00/00";
    static constexpr const char* DateMask = "00/00/0000";
    static constexpr const char* TimeMask = "00:00:00";

    // The three segments of a date or time mask: year-first dates 0-4, 5-7, 8-10; other
    // dates 0-2, 3-5, 6-10; times 0-2, 3-5, 6-8.
    static std::array<MaskSegment, 3> Segments(const QString& mask);

    // The empty text of a mask: prompts in the slots, the given separators in place of
    // '/' and ':'.
    static QString EmptyText(const QString& mask, const QString& dateSeparator = QStringLiteral("/"),
                             const QString& timeSeparator = QStringLiteral(":"));

    // A digit or the prompt: a position the user types into.
    static bool IsDigitPosition(QChar c, QChar prompt = Prompt);

    // A digit typed (overtyping; a selection of exactly one segment clears that segment,
    // any other selection clears every slot).
    static std::optional<MaskedEdit> EnterDigit(const QString& text, int caret, int selectionStart,
                                                int selectionEnd, QChar digit,
                                                const std::array<MaskSegment, 3>& segments,
                                                QChar prompt = Prompt);

    // Back without a selection: the digit before the caret becomes the prompt.
    static std::optional<MaskedEdit> Back(const QString& text, int caret, int selectionStart,
                                          int selectionEnd, QChar prompt = Prompt);

    // Delete without a selection: the digit after the caret becomes the prompt; the caret stays.
    static std::optional<MaskedEdit> Delete(const QString& text, int caret, int selectionStart,
                                            int selectionEnd, QChar prompt = Prompt);

    // Text laid into the mask from the caret on: its digits fill the following slots in
    // order, every other character is skipped. Nothing when the text holds no digit.
    static std::optional<MaskedEdit> Paste(const QString& text, int caret, int selectionStart,
                                           int selectionEnd, const QString& pasted,
                                           const std::array<MaskSegment, 3>& segments,
                                           QChar prompt = Prompt);
};

}  // namespace orbalt
