#pragma once

#include <QString>

class QWidget;

namespace orbalt {

// A mark a box carries with the words that go with it: a flag in a dynamic property, which the
// style sheet draws, and the words in another. InputError (a refusal) and InputNeed (what a
// form still needs) are two such marks; each change of a mark or of its words is told through
// InputErrorSignal, so whoever speaks of refusals and needs hears of both alike.
class BoxMark {
public:
    constexpr BoxMark(const char* flagProperty, const char* wordsProperty)
        : flagProperty_(flagProperty), wordsProperty_(wordsProperty)
    {
    }

    // Puts the mark on the box with the words; empty words take it off. Nothing is told when
    // nothing changes.
    void Set(QWidget* box, const QString& words) const;
    bool Has(const QWidget* box) const;
    // The words of a marked box; empty for a box without the mark.
    QString Words(const QWidget* box) const;
    // The words last set, whether the box is marked or not.
    QString LastWords(const QWidget* box) const;

private:
    const char* flagProperty_;
    const char* wordsProperty_;
};

}  // namespace orbalt
