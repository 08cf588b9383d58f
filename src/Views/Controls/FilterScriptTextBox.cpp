#include "Views/Controls/FilterScriptTextBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "filter_script/FilterParser.h"

namespace orbalt {

namespace {

// The characters a key puts in the box, as the box's own key handling takes them (a Tab
// moves the focus instead).
qsizetype TypedLength(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::InsertParagraphSeparator) || event.matches(QKeySequence::InsertLineSeparator))
        return 1;
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint() ? text.size() : 0;
}

}  // namespace

FilterScriptTextBox::FilterScriptTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

bool FilterScriptTextBox::Admits(qsizetype incoming, Source source)
{
    // The compiler counts characters as the document does (UTF-16 units, a line break one).
    const QTextCursor cursor = textCursor();
    const qsizetype length = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart())
                             + incoming;
    if (static_cast<std::size_t>(length) <= FilterParser::MaxLength)
        return true;
    emit Refused(length, source);
    return false;
}

bool FilterScriptTextBox::HasLongUnbrokenRun(const QString& text)
{
    constexpr qsizetype Longest = 1000;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > Longest)
            return true;
    }
    return false;
}

void FilterScriptTextBox::FitWrapTo(const QString& text)
{
    // Lines break between words, except in a text with a long run without one (a filter
    // written on one line), where they break anywhere: the box then lays it out at once.
    const QTextOption::WrapMode mode = HasLongUnbrokenRun(text) ? QTextOption::WrapAnywhere
                                                                : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

void FilterScriptTextBox::PrepareFor(const QString& incoming)
{
    if (wordWrapMode() != QTextOption::WrapAnywhere && HasLongUnbrokenRun(incoming))
        setWordWrapMode(QTextOption::WrapAnywhere);
}

void FilterScriptTextBox::insertFromMimeData(const QMimeData* source)
{
    const QString text = source->text();
    if (text.isEmpty() || !Admits(text.size(), dropping_ ? Source::Drop : Source::Paste))
        return;
    PrepareFor(text);
    // The plain text alone, so that what goes in is what was weighed.
    QMimeData plain;
    plain.setText(text);
    QPlainTextEdit::insertFromMimeData(&plain);
}

void FilterScriptTextBox::dropEvent(QDropEvent* event)
{
    dropping_ = true;
    QPlainTextEdit::dropEvent(event);
    dropping_ = false;
}

void FilterScriptTextBox::keyPressEvent(QKeyEvent* event)
{
    const qsizetype typed = isReadOnly() ? 0 : TypedLength(*event);
    if (typed > 0 && !Admits(typed, Source::Typing)) {
        event->accept();
        return;
    }
    if (typed > 1)
        PrepareFor(event->text());
    QPlainTextEdit::keyPressEvent(event);
}

void FilterScriptTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    if (!commit.isEmpty() && !isReadOnly()) {
        if (!Admits(commit.size(), Source::Typing)) {
            // The composition still ends; only its text stays out.
            QInputMethodEvent rest(event->preeditString(), event->attributes());
            QPlainTextEdit::inputMethodEvent(&rest);
            event->accept();
            return;
        }
        PrepareFor(commit);
    }
    QPlainTextEdit::inputMethodEvent(event);
}

}  // namespace orbalt
