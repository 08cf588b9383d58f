#pragma once

#include <QObject>

class QWidget;

namespace orbalt {

// Enter presses a focused button as Space does: Run, Cancel, Export, Find, the preset and
// layout chevrons, the theme switch and every other button but a check box or radio button,
// not only a dialog's default one.
// The style attaches it to each button it polishes.
class ButtonKeys : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ButtonKeys)

public:
    static void Attach(QWidget* widget);
    static void Detach(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ButtonKeys() = default;
    static ButtonKeys& Instance();
};

}  // namespace orbalt
