#pragma once

namespace orbalt {

// What the time-factor preset commands read and set on the date calculator's "Time Factors" tab: its
// five factors (each setter recomputes that row).
class ITimeFactorsPresetTarget {
public:
    virtual ~ITimeFactorsPresetTarget() = default;

    virtual double Factor01() const = 0;
    virtual double Factor02() const = 0;
    virtual double Factor03() const = 0;
    virtual double Factor04() const = 0;
    virtual double Factor05() const = 0;
    virtual void SetFactor01(double value) = 0;
    virtual void SetFactor02(double value) = 0;
    virtual void SetFactor03(double value) = 0;
    virtual void SetFactor04(double value) = 0;
    virtual void SetFactor05(double value) = 0;
};

}  // namespace orbalt
