#pragma once

#include <array>
#include <memory>

#include "services/Presets/IPreset.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// The five periods of the date calculator's "Date Add" tab, in whatever unit the tab has selected.
class DateAddPreset final : public IPreset {
    Q_OBJECT
    Q_PROPERTY(double Period01 READ Period01 WRITE SetPeriod01 NOTIFY Period01Changed)
    Q_PROPERTY(double Period02 READ Period02 WRITE SetPeriod02 NOTIFY Period02Changed)
    Q_PROPERTY(double Period03 READ Period03 WRITE SetPeriod03 NOTIFY Period03Changed)
    Q_PROPERTY(double Period04 READ Period04 WRITE SetPeriod04 NOTIFY Period04Changed)
    Q_PROPERTY(double Period05 READ Period05 WRITE SetPeriod05 NOTIFY Period05Changed)

public:
    DateAddPreset(QString name, double period01, double period02, double period03, double period04, double period05)
        : IPreset(std::move(name)), periods_{period01, period02, period03, period04, period05}
    {
    }

    double Period01() const { return periods_[0]; }
    void SetPeriod01(double value) { SetProperty(periods_[0], value, &DateAddPreset::Period01Changed, "Period01"); }
    double Period02() const { return periods_[1]; }
    void SetPeriod02(double value) { SetProperty(periods_[1], value, &DateAddPreset::Period02Changed, "Period02"); }
    double Period03() const { return periods_[2]; }
    void SetPeriod03(double value) { SetProperty(periods_[2], value, &DateAddPreset::Period03Changed, "Period03"); }
    double Period04() const { return periods_[3]; }
    void SetPeriod04(double value) { SetProperty(periods_[3], value, &DateAddPreset::Period04Changed, "Period04"); }
    double Period05() const { return periods_[4]; }
    void SetPeriod05(double value) { SetProperty(periods_[4], value, &DateAddPreset::Period05Changed, "Period05"); }

    // The stored form: "Name", "Period01" to "Period05", "IsDefault".
    void WriteJson(JsonWriter& writer) const;
    static std::shared_ptr<DateAddPreset> ReadJson(JsonReader& reader);

signals:
    void Period01Changed();
    void Period02Changed();
    void Period03Changed();
    void Period04Changed();
    void Period05Changed();

private:
    std::array<double, 5> periods_;
};

}  // namespace orbalt
