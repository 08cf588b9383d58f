#pragma once

#include <array>

#include <QLineEdit>

#include "controls/Logic/MaskedText.h"

namespace orbalt {

// A line edit in which digits overtype fixed positions of a mask and the separators stay in
// place: the base of the date and time cell editors. Keys the overtyping rules do not take
// (arrows, Home, End, Tab, Enter, Escape) keep their ordinary meaning; other characters
// type nothing.
class MaskedCellEditor : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MaskedCellEditor)

public:
    // The mask: '0' a digit slot, '/' the date separator, ':' the time separator.
    const QString& Mask() const { return mask_; }
    const std::array<MaskSegment, 3>& Segments() const { return segments_; }

    // Shows a text in the mask: its digits fill the slots in order; an empty text shows the
    // empty mask.
    void SetMaskedText(const QString& text);
    // Whether every slot holds a digit.
    bool IsComplete() const;

protected:
    MaskedCellEditor(const QString& mask, const QString& dateSeparator, QWidget* parent);

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromClipboard();
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Apply(const MaskedEdit& edit);

    QString mask_;
    std::array<MaskSegment, 3> segments_;
    QString emptyText_;
};

}  // namespace orbalt
