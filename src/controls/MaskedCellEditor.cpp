/*
 * Turns digit keys, deletions, pastes and input method commits into edits of a text whose open
 * slots hold the prompt character. The handlers give MaskedText the text, caret and selection, and
 * Apply writes back the text and caret it answers with. No answer leaves the text alone, yet the
 * input still counts as handled. Keys that are not taken here go on to QLineEdit.
 */
#include "controls/MaskedCellEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include "controls/Logic/InputKey.h"

namespace orbalt {

MaskedCellEditor::MaskedCellEditor(const QString& mask, const QString& dateSeparator, QWidget* parent)
    : QLineEdit(parent), mask_(mask), segments_(MaskedText::Segments(mask)),
      emptyText_(MaskedText::EmptyText(mask, dateSeparator))
{
    setProperty("styleClass", QStringLiteral("regularTextBox"));
    setText(emptyText_);
    // The empty text already has its full length, separators included, so nothing longer is ever
    // needed.
    setMaxLength(static_cast<int>(emptyText_.size()));
}

void MaskedCellEditor::SetMaskedText(const QString& text)
{
    // Filling starts from the empty mask, so missing digits stay prompts: in the mask "00:00", the
    // text "12:3" fills three slots and leaves the last one open.
    QString shown = emptyText_;
    int slot = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            continue;
        while (slot < shown.size() && shown[slot] != MaskedText::Prompt)
            ++slot;
        // Digits beyond the last slot are dropped.
        if (slot >= shown.size())
            break;
        shown[slot++] = c;
    }
    setText(shown);
}

bool MaskedCellEditor::IsComplete() const
{
    return !text().contains(MaskedText::Prompt);
}

void MaskedCellEditor::Apply(const MaskedEdit& edit)
{
    setText(edit.Text);
    // setText moves the caret to the end, so the caret is set after it.
    setCursorPosition(edit.Caret);
}

void MaskedCellEditor::keyPressEvent(QKeyEvent* event)
{
    // Without a selection both ends are the caret, as QLineEdit::selectionStart() would be -1.
    const int selectionStart = hasSelectedText() ? QLineEdit::selectionStart() : cursorPosition();
    const int selectionEnd = hasSelectedText() ? selectionStart + static_cast<int>(selectedText().size()) : cursorPosition();
    const int key = event->key();
    if (event->matches(QKeySequence::Paste)) {
        insertFromClipboard();
        event->accept();
        return;
    }
    // Cut only copies: QLineEdit's own cut would take characters out, separators included, and
    // shorten the text.
    if (event->matches(QKeySequence::Cut)) {
        copy();
        event->accept();
        return;
    }
    if (auto digit = InputKey::KeyToDigit(key); digit && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (auto edit = MaskedText::EnterDigit(text(), cursorPosition(), selectionStart, selectionEnd, *digit, segments_))
            Apply(*edit);
        event->accept();
        return;
    }
    if (key == Qt::Key_Backspace) {
        // With nothing to erase, Backspace still moves: a selection collapses to its start, a bare
        // caret steps one place left.
        if (auto edit = MaskedText::Back(text(), cursorPosition(), selectionStart, selectionEnd))
            Apply(*edit);
        else if (hasSelectedText())
            setCursorPosition(selectionStart);
        else if (cursorPosition() > 0)
            setCursorPosition(cursorPosition() - 1);
        event->accept();
        return;
    }
    if (key == Qt::Key_Delete) {
        if (auto edit = MaskedText::Delete(text(), cursorPosition(), selectionStart, selectionEnd))
            Apply(*edit);
        event->accept();
        return;
    }
    // Enter, Tab and Escape carry control characters as their text and arrows carry none, so they
    // pass this test and reach QLineEdit.
    const bool typesText = !event->text().isEmpty() && event->text().front().isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typesText) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MaskedCellEditor::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    if (!committed.isEmpty() && committed.front() >= u'0' && committed.front() <= u'9') {
        const int start = hasSelectedText() ? QLineEdit::selectionStart() : cursorPosition();
        const int end = hasSelectedText() ? start + static_cast<int>(selectedText().size()) : cursorPosition();
        if (auto edit = MaskedText::EnterDigit(text(), cursorPosition(), start, end, committed.front(), segments_))
            Apply(*edit);
    }
    // The base class is not called, since it would insert the composed text between the mask's
    // characters.
    event->accept();
}

void MaskedCellEditor::insertFromClipboard()
{
    const int start = hasSelectedText() ? QLineEdit::selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? start + static_cast<int>(selectedText().size()) : cursorPosition();
    if (auto edit = MaskedText::Paste(text(), cursorPosition(), start, end, QApplication::clipboard()->text(), segments_))
        Apply(*edit);
}

void MaskedCellEditor::contextMenuEvent(QContextMenuEvent* event)
{
    // This menu replaces QLineEdit's standard one, whose Cut, Delete and Paste would bypass the
    // mask.
    QMenu menu(this);
    menu.addAction(tr("Copy"), this, &QLineEdit::copy)->setEnabled(hasSelectedText());
    menu.addAction(tr("Paste"), this, [this] { insertFromClipboard(); });
    menu.addSeparator();
    menu.addAction(tr("Select All"), this, &QLineEdit::selectAll);
    menu.exec(event->globalPos());
}

}  // namespace orbalt
