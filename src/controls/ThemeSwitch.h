#pragma once

#include <QAbstractButton>

namespace orbalt {

// The light/dark toggle of the main window: checked is the dark theme. A track with a knob
// that carries a moon (dark) or a sun (light); Space toggles it from the keyboard.
class ThemeSwitch : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ThemeSwitch)

public:
    explicit ThemeSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {44, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orbalt
