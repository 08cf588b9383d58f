#pragma once

#include <QPainterPath>
#include <QWidget>

namespace orbalt {

// A vector icon drawn in the palette's text colour, scaled to fit its size.
class DialogIcon : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogIcon)

public:
    DialogIcon(const QPainterPath& geometry, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPainterPath geometry_;
};

}  // namespace orbalt
