#pragma once

#include <array>
#include <memory>

#include "services/Presets/IPreset.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// The five factors of the date calculator's "Time Factors" tab.
class TimeFactorsPreset final : public IPreset {
    Q_OBJECT
    Q_PROPERTY(double Factor01 READ Factor01 WRITE SetFactor01 NOTIFY Factor01Changed)
    Q_PROPERTY(double Factor02 READ Factor02 WRITE SetFactor02 NOTIFY Factor02Changed)
    Q_PROPERTY(double Factor03 READ Factor03 WRITE SetFactor03 NOTIFY Factor03Changed)
    Q_PROPERTY(double Factor04 READ Factor04 WRITE SetFactor04 NOTIFY Factor04Changed)
    Q_PROPERTY(double Factor05 READ Factor05 WRITE SetFactor05 NOTIFY Factor05Changed)

public:
    TimeFactorsPreset(QString name, double factor01, double factor02, double factor03, double factor04, double factor05)
        : IPreset(std::move(name)), factors_{factor01, factor02, factor03, factor04, factor05}
    {
    }

    double Factor01() const { return factors_[0]; }
    void SetFactor01(double value) { SetProperty(factors_[0], value, &TimeFactorsPreset::Factor01Changed, "Factor01"); }
    double Factor02() const { return factors_[1]; }
    void SetFactor02(double value) { SetProperty(factors_[1], value, &TimeFactorsPreset::Factor02Changed, "Factor02"); }
    double Factor03() const { return factors_[2]; }
    void SetFactor03(double value) { SetProperty(factors_[2], value, &TimeFactorsPreset::Factor03Changed, "Factor03"); }
    double Factor04() const { return factors_[3]; }
    void SetFactor04(double value) { SetProperty(factors_[3], value, &TimeFactorsPreset::Factor04Changed, "Factor04"); }
    double Factor05() const { return factors_[4]; }
    void SetFactor05(double value) { SetProperty(factors_[4], value, &TimeFactorsPreset::Factor05Changed, "Factor05"); }

    // The stored form: "Name", "Factor01" to "Factor05", "IsDefault".
    void WriteJson(JsonWriter& writer) const;
    static std::shared_ptr<TimeFactorsPreset> ReadJson(JsonReader& reader);

signals:
    void Factor01Changed();
    void Factor02Changed();
    void Factor03Changed();
    void Factor04Changed();
    void Factor05Changed();

private:
    std::array<double, 5> factors_;
};

}  // namespace orbalt
