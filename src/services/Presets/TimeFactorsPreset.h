/*
 * A preset whose five numbers sit in the base class's list, each property being a fixed position
 * there: Factor01 is position 0 and Factor05 position 4. A setter hands its position, the new
 * value and its own signal to the base's SetValue, and reading passes the stored names to the base
 * as well. The constructor's arguments, StoredNames and the positions must keep one order, or a
 * factor would be stored or shown as another.
 */
#pragma once

#include <memory>

#include "services/Presets/CalculatorPreset.h"

namespace orbalt {

// The five factors of the date calculator's "Time Factors" tab.
class TimeFactorsPreset final : public CalculatorPreset {
    Q_OBJECT
    Q_PROPERTY(double Factor01 READ Factor01 WRITE SetFactor01 NOTIFY Factor01Changed)
    Q_PROPERTY(double Factor02 READ Factor02 WRITE SetFactor02 NOTIFY Factor02Changed)
    Q_PROPERTY(double Factor03 READ Factor03 WRITE SetFactor03 NOTIFY Factor03Changed)
    Q_PROPERTY(double Factor04 READ Factor04 WRITE SetFactor04 NOTIFY Factor04Changed)
    Q_PROPERTY(double Factor05 READ Factor05 WRITE SetFactor05 NOTIFY Factor05Changed)

public:
    // The members the factors are stored under.
    static constexpr FiveNumberPresetJson::MemberNames StoredNames = {"Factor01", "Factor02", "Factor03", "Factor04", "Factor05"};

    TimeFactorsPreset(QString name, double factor01, double factor02, double factor03, double factor04, double factor05)
        : CalculatorPreset(std::move(name), {factor01, factor02, factor03, factor04, factor05}, StoredNames)
    {
    }

    double Factor01() const { return Values()[0]; }
    // The signal must be the one the property names under NOTIFY; with another, a binding to this
    // factor would not hear of the change.
    void SetFactor01(double value) { SetValue(0, value, &TimeFactorsPreset::Factor01Changed); }
    double Factor02() const { return Values()[1]; }
    void SetFactor02(double value) { SetValue(1, value, &TimeFactorsPreset::Factor02Changed); }
    double Factor03() const { return Values()[2]; }
    void SetFactor03(double value) { SetValue(2, value, &TimeFactorsPreset::Factor03Changed); }
    double Factor04() const { return Values()[3]; }
    void SetFactor04(double value) { SetValue(3, value, &TimeFactorsPreset::Factor04Changed); }
    double Factor05() const { return Values()[4]; }
    void SetFactor05(double value) { SetValue(4, value, &TimeFactorsPreset::Factor05Changed); }

    static std::shared_ptr<TimeFactorsPreset> ReadJson(JsonReader& reader) { return ReadAs<TimeFactorsPreset>(reader, StoredNames); }

signals:
    void Factor01Changed();
    void Factor02Changed();
    void Factor03Changed();
    void Factor04Changed();
    void Factor05Changed();
};

}  // namespace orbalt
