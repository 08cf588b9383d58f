#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace orbalt {

// The filter editor's text box. Every text that would come in (a paste, a drop, a key, an input
// method's commit, a snippet) is weighed first: one that would make the filter longer than the
// compiler takes is not taken and is told through Refused, before the box lays out a line of
// it (one line of a megabyte, broken between words, holds the window for minutes). A text
// with a long run without blanks switches the box to breaking lines anywhere before it comes
// in, so that its first layout is the quick one too.
class FilterScriptTextBox final : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FilterScriptTextBox)

public:
    // Where a refused text came from.
    enum class Source { Paste, Drop, Typing, Snippet };
    Q_ENUM(Source)

    explicit FilterScriptTextBox(QWidget* parent = nullptr);

    // Whether a text of this many characters may take the selection's place (or go in at the
    // caret); when not, Refused is emitted.
    bool Admits(qsizetype incoming, Source source);
    // Chooses how lines break for the box's whole text.
    void FitWrapTo(const QString& text);
    // Breaks lines anywhere before a text with a long run without blanks comes in.
    void PrepareFor(const QString& incoming);

    // Whether the text holds a run without a blank so long that breaking lines between words
    // would cost a search along the whole run for every line.
    static bool HasLongUnbrokenRun(const QString& text);

signals:
    // A text was not taken: with it the filter would have `length` characters.
    void Refused(qsizetype length, orbalt::FilterScriptTextBox::Source source);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool dropping_ = false;
};

}  // namespace orbalt
