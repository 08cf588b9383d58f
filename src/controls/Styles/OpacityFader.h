#pragma once

#include <QObject>
#include <QPropertyAnimation>

class QGraphicsOpacityEffect;
class QWidget;

namespace orbalt {

// Fades a widget in and out: each change of its opacity runs linearly over the fade time
// (0.3 s) instead of happening at once. The look of "fadingStatusIndicator" and of the
// progress indicator. The fader draws through a graphics effect, so the widget must carry
// no other.
class OpacityFader : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpacityFader)

public:
    // The widget's fader, created on first use at full opacity.
    static OpacityFader* Of(QWidget* widget);

    void FadeTo(double opacity);
    // Jumps to an opacity without a transition (the first value a form binds).
    void SetOpacity(double opacity);

    double Opacity() const;
    double TargetOpacity() const { return target_; }
    int Duration() const { return animation_.duration(); }
    void SetDuration(int milliseconds);

signals:
    // A fade reached its target.
    void FadeFinished();

private:
    explicit OpacityFader(QWidget* widget);

    QGraphicsOpacityEffect* effect_;
    QPropertyAnimation animation_;
    double target_ = 1.0;
};

}  // namespace orbalt
