#pragma once

#include <QGraphicsEffect>

namespace orbalt {

// Draws a widget shrunk about its centre and at an opacity.
class ScaledOpacityEffect : public QGraphicsEffect {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScaledOpacityEffect)

public:
    explicit ScaledOpacityEffect(QObject* parent = nullptr);

    void SetScale(double scale);
    void SetOpacity(double opacity);
    double Scale() const { return scale_; }
    double Opacity() const { return opacity_; }

protected:
    void draw(QPainter* painter) override;

private:
    double scale_ = 1.0;
    double opacity_ = 1.0;
};

}  // namespace orbalt
