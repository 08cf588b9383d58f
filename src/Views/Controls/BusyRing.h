#pragma once

#include <QWidget>

class QVariantAnimation;

namespace orbalt {

// An indeterminate progress ring: an arc that turns while IsActive and is hidden otherwise.
// It lets every mouse event through to what lies under it.
class BusyRing final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BusyRing)

public:
    static constexpr int TurnMs = 1000;

    explicit BusyRing(QWidget* parent = nullptr);

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool active);

    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

    // The arc's start, in degrees (turns while active).
    double Angle() const { return angle_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isActive_ = false;
    QColor color_;
    double angle_ = 0.0;
    QVariantAnimation* turn_;
};

}  // namespace orbalt
