#pragma once

#include <QWidget>

class QLabel;
class QMenu;
class QPlainTextEdit;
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

    QPlainTextEdit* TextBox() const { return textBox_; }
    QWidget* Note() const { return note_; }
    QLabel* NoteText() const { return noteText_; }
    QPushButton* ClearButton() const { return clear_; }
    BusyRing* Ring() const { return ring_; }
    // The snippet menu as a right click shows it (the caller owns it).
    QMenu* CreateSnippetMenu();

signals:
    void FilterScriptChanged(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnSnippetChosen(const QString& caption);
    // Puts the text in the box, or holds it and shows the note when it is too long.
    void ShowText(const QString& text);
    void UpdateWrapMode(const QString& text);
    void OnClearClicked();

    QPlainTextEdit* textBox_;
    QWidget* note_;
    QLabel* noteText_;
    QPushButton* clear_;
    // The text too long for the box; null while the box holds the filter.
    QString held_;
    BusyRing* ring_;
    bool isLocked_ = false;
    bool settingText_ = false;
};

}  // namespace orbalt
