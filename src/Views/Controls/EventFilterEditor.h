#pragma once

#include <QWidget>

#include "Views/Controls/FilterScriptTextBox.h"

class QLabel;
class QMenu;
class QPushButton;

namespace orbalt {

class BusyRing;

// The box in which a study's filter expression is written: a multi-line text box whose
// context menu inserts snippets of the filter language (functions, bodies, properties, signs,
// operators) at the caret, with a busy ring over it while the filter compiles.
// Locked, the box takes no input and opens no menu. Setters never emit; FilterScriptChanged
// comes from the user's edits and insertions only.
//
// A filter longer than the compiler takes is held, not put in the box (laying out one line of
// a megabyte would hold the window for minutes): a note in the box's place says so, and the
// text stays the study's as stored until the user clears it (the note's Clear button) or
// another text replaces it (a preset).
//
// A paste, a drop, a key or a snippet that would make the filter longer than that is not
// taken: the box keeps its text, and the note says why until the user goes back to the box
// (the note's OK button).
class EventFilterEditor final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EventFilterEditor)

public:
    static constexpr int RingSize = 36;

    explicit EventFilterEditor(QWidget* parent = nullptr);

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    bool IsCompiling() const;
    void SetIsCompiling(bool compiling);

    QString FilterScript() const;
    // Replaces the box's text (the study's filter changed); emits nothing.
    void SetFilterScript(const QString& text);

    // Puts a snippet at the caret, or in place of the selection; the caret ends after it.
    void InsertText(const QString& text);

    // Whether the filter is held because it is too long to compile (the note is shown).
    bool IsHeld() const { return !held_.isNull(); }
    // Whether the note says why a text was not taken.
    bool IsRefusing() const { return refusing_; }

    QPlainTextEdit* TextBox() const { return textBox_; }
    QWidget* Note() const { return note_; }
    QLabel* NoteText() const { return noteText_; }
    QPushButton* ClearButton() const { return clear_; }
    QPushButton* OkButton() const { return ok_; }
    BusyRing* Ring() const { return ring_; }
    // The snippet menu as a right click shows it (the caller owns it).
    QMenu* CreateSnippetMenu();

    // The form gives the box its height, whatever its width: a note's wrapped lines must not
    // make the form's column ask for its full height and scroll.
    bool hasHeightForWidth() const override { return false; }

signals:
    void FilterScriptChanged(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnSnippetChosen(const QString& caption);
    // Puts the text in the box, or holds it and shows the note when it is too long.
    void ShowText(const QString& text);
    // Shows the note with its button in the box's place, or the box again for an empty note.
    void ShowNote(const QString& note, const QString& advice, QPushButton* button);
    void OnRefused(qsizetype length, FilterScriptTextBox::Source source);
    void OnClearClicked();
    void OnOkClicked();

    FilterScriptTextBox* textBox_;
    QWidget* note_;
    QLabel* noteText_;
    QPushButton* clear_;
    QPushButton* ok_;
    // The text too long for the box; null while the box holds the filter.
    QString held_;
    // The box's text as last given or told: an edit that leaves it as it was (a refused drop,
    // an input method composing) tells nothing.
    QString told_;
    BusyRing* ring_;
    bool isLocked_ = false;
    bool settingText_ = false;
    bool refusing_ = false;
};

}  // namespace orbalt
