#pragma once

#include <QObject>

class QWidget;

namespace orbalt {

// Tells whoever speaks of refusals (a form's run bar, a command that waits for a box to be
// corrected) that a box entered or left its error state, or gave another reason (InputError),
// or that what a box needs came, went or changed (InputNeed).
class InputErrorSignal final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InputErrorSignal)

public:
    static InputErrorSignal& Instance();

signals:
    void Changed(QWidget* box);

private:
    InputErrorSignal() = default;
};

}  // namespace orbalt
