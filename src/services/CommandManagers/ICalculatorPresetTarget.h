#pragma once

namespace orbalt {

// What a date calculator tab's preset commands read and set: the numbers of its five rows (the
// periods of "Date Add", the factors of "Time Factors"); each setter recomputes its row.
class ICalculatorPresetTarget {
public:
    virtual ~ICalculatorPresetTarget() = default;

    virtual double Number(int row) const = 0;
    virtual void SetNumber(int row, double value) = 0;
};

}  // namespace orbalt
