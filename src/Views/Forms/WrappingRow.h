#pragma once

#include <QWidget>

class QGridLayout;

namespace orbalt {

// A row of two groups of controls: the first at the left and the second at the right while
// the row is wide enough for both, the second under the first, still at the right, when it is
// not. It asks for no more width than the wider group needs, so a window narrowed to a small
// screen keeps every control whole and in view; a wide one sees one row.
class WrappingRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WrappingRow)

public:
    WrappingRow(QWidget* leading, QWidget* trailing, int gap, QWidget* parent = nullptr);

    bool IsWrapped() const { return wrapped_; }

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The width of one row: both groups at their smallest, the gap between.
    int OneRowWidth() const;
    void Arrange();
    void Place(bool wrapped);

    QWidget* leading_;
    QWidget* trailing_;
    int gap_;
    QGridLayout* grid_;
    bool wrapped_ = false;
};

}  // namespace orbalt
