/*
 * Gives the five numbers held by CalculatorPreset individual names as Qt properties, so that each
 * can be read, set and observed by itself. The values stay in the base's array, and each accessor
 * reaches its own by a fixed index. The same index picks the stored member name, so array order,
 * StoredNames and signals must stay in step.
 */
#pragma once

#include <memory>

#include "services/Presets/CalculatorPreset.h"

namespace orbalt {

// The five periods of the date calculator's "Date Add" tab, in whatever unit the tab has selected.
class DateAddPreset final : public CalculatorPreset {
    Q_OBJECT
    Q_PROPERTY(double Period01 READ Period01 WRITE SetPeriod01 NOTIFY Period01Changed)
    Q_PROPERTY(double Period02 READ Period02 WRITE SetPeriod02 NOTIFY Period02Changed)
    Q_PROPERTY(double Period03 READ Period03 WRITE SetPeriod03 NOTIFY Period03Changed)
    Q_PROPERTY(double Period04 READ Period04 WRITE SetPeriod04 NOTIFY Period04Changed)
    Q_PROPERTY(double Period05 READ Period05 WRITE SetPeriod05 NOTIFY Period05Changed)

public:
    // The members the periods are stored under.
    static constexpr FiveNumberPresetJson::MemberNames StoredNames = {"Period01", "Period02", "Period03", "Period04", "Period05"};

    // The argument order fixes the indexes: period01 goes to 0 and period05 to 4.
    DateAddPreset(QString name, double period01, double period02, double period03, double period04, double period05)
        : CalculatorPreset(std::move(name), {period01, period02, period03, period04, period05}, StoredNames)
    {
    }

    double Period01() const { return Values()[0]; }
    // The index is one less than the number in the name. SetPeriod03 passes 2, which selects the
    // third value and "Period03", together with Period03Changed.
    void SetPeriod01(double value) { SetValue(0, value, &DateAddPreset::Period01Changed); }
    double Period02() const { return Values()[1]; }
    void SetPeriod02(double value) { SetValue(1, value, &DateAddPreset::Period02Changed); }
    double Period03() const { return Values()[2]; }
    void SetPeriod03(double value) { SetValue(2, value, &DateAddPreset::Period03Changed); }
    double Period04() const { return Values()[3]; }
    void SetPeriod04(double value) { SetValue(3, value, &DateAddPreset::Period04Changed); }
    double Period05() const { return Values()[4]; }
    void SetPeriod05(double value) { SetValue(4, value, &DateAddPreset::Period05Changed); }

    // ReadAs builds the preset from a name and five doubles, so the constructor must keep
    // accepting that list.
    static std::shared_ptr<DateAddPreset> ReadJson(JsonReader& reader) { return ReadAs<DateAddPreset>(reader, StoredNames); }

signals:
    // The setters pass these to the base by address, so they take no arguments.
    void Period01Changed();
    void Period02Changed();
    void Period03Changed();
    void Period04Changed();
    void Period05Changed();
};

}  // namespace orbalt
