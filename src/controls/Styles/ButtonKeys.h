#pragma once

#include <QObject>

namespace orbalt {

// Enter presses a focused button as Space does: Run, Cancel, Export, Find, the preset and
// layout chevrons, the theme switch and every other button but a check box or radio button,
// not only a dialog's default one.
// It watches the whole application, so a button takes Enter in every window whatever style
// draws it; the style and the main window install it, and installing it again does nothing.
class ButtonKeys : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ButtonKeys)

public:
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ButtonKeys(QObject* parent) : QObject(parent) {}
};

}  // namespace orbalt
