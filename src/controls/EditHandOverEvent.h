#pragma once

#include <QEvent>

namespace orbalt {

// Asks a box to hand over the edit it shows (see EditHandOver). It arrives ignored; a box that
// holds an edit of its own takes it: HandedOver when what it shows is now the value it holds,
// Refuse when it cannot take what it shows (it keeps the last value it accepted and shows why).
class EditHandOverEvent final : public QEvent {
public:
    EditHandOverEvent() : QEvent(Type()) { ignore(); }

    static QEvent::Type Type()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    void HandedOver() { accept(); }
    void Refuse()
    {
        refused_ = true;
        accept();
    }
    // A box refuses or hands over as `handedOver` says.
    void Answer(bool handedOver)
    {
        if (handedOver)
            HandedOver();
        else
            Refuse();
    }
    bool IsRefused() const { return refused_; }

private:
    bool refused_ = false;
};

}  // namespace orbalt
