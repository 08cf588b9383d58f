#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "services/Presets/BodyListCategory.h"
#include "services/Presets/IPreset.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// A ticked set of bodies (their ephemeris body numbers) for one body list of a study.
class SelectableBodiesPreset final : public IPreset {
    Q_OBJECT
    Q_PROPERTY(int CategoryId READ CategoryId NOTIFY CategoryChanged)

public:
    SelectableBodiesPreset(QString name, std::optional<std::vector<int>> bodyNumbers,
                           BodyListCategory category = BodyListCategory::Single)
        : IPreset(std::move(name)), bodyNumbers_(std::move(bodyNumbers)), category_(category)
    {
    }

    // No list for a preset read from a file without one.
    const std::optional<std::vector<int>>& BodyNumbers() const { return bodyNumbers_; }

    BodyListCategory Category() const { return category_; }
    void SetCategory(BodyListCategory category) { SetProperty(category_, category, &SelectableBodiesPreset::CategoryChanged, "Category"); }
    // The number of the category; not stored.
    int CategoryId() const { return static_cast<int>(category_); }

    // The stored form: "Name", "BodyNumbers" (an array or null), "IsDefault", "Category".
    void WriteJson(JsonWriter& writer) const;
    static std::shared_ptr<SelectableBodiesPreset> ReadJson(JsonReader& reader);

signals:
    void CategoryChanged();

protected:
    // Presets of different categories are independent, even under one name.
    bool IsSameGroup(const IPreset& other) const override;

private:
    std::optional<std::vector<int>> bodyNumbers_;
    BodyListCategory category_;
};

}  // namespace orbalt
