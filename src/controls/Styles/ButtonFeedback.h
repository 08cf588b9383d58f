#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantAnimation>

class QWidget;

namespace orbalt {

class ScaledOpacityEffect;

// What a style sheet cannot do for a button: shrink it while pressed (animated with a sine
// ease-out, or at once) and fade it while disabled. The widget carries a drawing effect
// only while it is pressed, shrinking back or disabled, so its other states paint as
// usual; a widget that has a graphics effect of its own keeps it and gets no feedback.
// StyleClassBehaviours attaches one to the widgets of the style classes with these looks.
class ButtonFeedback : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ButtonFeedback)

public:
    struct Settings {
        double PressScale = 1.0;
        int PressDurationMs = 0;
        double DisabledOpacity = 1.0;
    };

    // Attaches feedback to the widget, or updates the settings of the one it has.
    static void Attach(QWidget* widget, Settings settings);
    static void Detach(QWidget* widget);
    static ButtonFeedback* Of(const QWidget* widget);

    const Settings& Current() const { return settings_; }
    double Scale() const { return scale_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ButtonFeedback(QWidget* widget, Settings settings);

    void ScaleTo(double target);
    // Puts the effect on the widget while it is needed and takes it off after.
    void Refresh();

    QWidget* widget_;
    Settings settings_;
    QVariantAnimation animation_;
    double scale_ = 1.0;
    QPointer<ScaledOpacityEffect> effect_;
};

}  // namespace orbalt
