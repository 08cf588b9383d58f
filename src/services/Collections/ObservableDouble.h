#pragma once

#include "services/Mvvm/ObservableObject.h"

namespace orbalt {

// One number of an editable degree list (aspect angles, hotspot degrees, arcs) and of the
// number presets. Setting an equal number (two NaNs included) raises nothing.
class ObservableDouble : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE SetValue NOTIFY ValueChanged)

public:
    explicit ObservableDouble(double value = 0.0, QObject* parent = nullptr) : ObservableObject(parent), value_(value) {}

    double Value() const { return value_; }
    void SetValue(double value) { SetProperty(value_, value, &ObservableDouble::ValueChanged, "Value"); }

signals:
    void ValueChanged();

private:
    double value_;
};

}  // namespace orbalt
