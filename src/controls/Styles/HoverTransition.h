#pragma once

#include <QObject>
#include <QVariantAnimation>

class QWidget;

namespace orbalt {

// Lets a painted look fade between its resting and its hovered colours: while the pointer
// enters or leaves the widget, the widget's dynamic property "hoverProgress" runs from 0
// to 1 or back over the given time and the widget repaints. The theme switch's outline and
// icon fade this way.
class HoverTransition : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HoverTransition)

public:
    static constexpr const char* PropertyName = "hoverProgress";

    // Attaches a transition to the widget unless it has one.
    static void Attach(QWidget* widget, int durationMs);
    static void Detach(QWidget* widget);

    // The widget's progress, 0 when it has no transition.
    static double Progress(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HoverTransition(QWidget* widget, int durationMs);

    QWidget* widget_;
    QVariantAnimation animation_;
};

}  // namespace orbalt
