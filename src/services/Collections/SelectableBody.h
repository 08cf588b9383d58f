#pragma once

#include "ephemeris/Body.h"
#include "services/Collections/SelectableItem.h"

namespace orbalt {

// One checkable body of a study form's body list: the body's name, its tick, and a copy of the
// body (whose number the body-list presets store).
class SelectableBody : public SelectableItem {
    Q_OBJECT

public:
    explicit SelectableBody(orbalt::Body body, bool isSelected = false, QObject* parent = nullptr)
        : SelectableItem(QString::fromStdString(body.Name()), isSelected, parent), body_(std::move(body))
    {
    }

    const orbalt::Body& Body() const { return body_; }

private:
    orbalt::Body body_;
};

}  // namespace orbalt
