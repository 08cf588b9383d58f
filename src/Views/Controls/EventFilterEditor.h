#pragma once

#include <QWidget>

class QMenu;
class QPlainTextEdit;

namespace orbalt {

class BusyRing;

// The box in which a study's filter expression is written: a multi-line text box whose
// context menu inserts snippets of the filter language (functions, bodies, properties, signs,
// operators) at the caret, with a busy ring over it while the filter compiles.
// Locked, the box takes no input and opens no menu. Setters never emit; FilterScriptChanged
// comes from the user's edits and insertions only.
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

    QPlainTextEdit* TextBox() const { return textBox_; }
    BusyRing* Ring() const { return ring_; }
    // The snippet menu as a right click shows it (the caller owns it).
    QMenu* CreateSnippetMenu();

signals:
    void FilterScriptChanged(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnSnippetChosen(const QString& caption);

    QPlainTextEdit* textBox_;
    BusyRing* ring_;
    bool isLocked_ = false;
    bool settingText_ = false;
};

}  // namespace orbalt
