#pragma once

#include <QGraphicsEffect>
#include <QVariantAnimation>

class QWidget;

namespace orbalt {

// What a style sheet cannot do for a button: shrink it while pressed (animated with a sine
// ease-out, or at once) and draw it faded while disabled. StyleClassBehaviours attaches one
// to the widgets of the style classes that have these looks; only buttons shrink.
class ButtonFeedbackEffect : public QGraphicsEffect {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ButtonFeedbackEffect)

public:
    struct Feedback {
        double PressScale = 1.0;
        int PressDurationMs = 0;
        double DisabledOpacity = 1.0;
    };

    ButtonFeedbackEffect(QWidget* widget, Feedback feedback);

    double Scale() const { return scale_; }
    const Feedback& Settings() const { return feedback_; }

protected:
    void draw(QPainter* painter) override;

private:
    void ScaleTo(double target);

    QWidget* widget_;
    Feedback feedback_;
    QVariantAnimation animation_;
    double scale_ = 1.0;
};

}  // namespace orbalt
