#pragma once

namespace orbalt {

// What the date-add preset commands read and set on the date calculator's "Date Add" tab: its
// five periods (each setter recomputes that row).
class IDateAddPresetTarget {
public:
    virtual ~IDateAddPresetTarget() = default;

    virtual double Period01() const = 0;
    virtual double Period02() const = 0;
    virtual double Period03() const = 0;
    virtual double Period04() const = 0;
    virtual double Period05() const = 0;
    virtual void SetPeriod01(double value) = 0;
    virtual void SetPeriod02(double value) = 0;
    virtual void SetPeriod03(double value) = 0;
    virtual void SetPeriod04(double value) = 0;
    virtual void SetPeriod05(double value) = 0;
};

}  // namespace orbalt
