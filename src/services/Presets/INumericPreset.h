#pragma once

#include <optional>
#include <vector>

#include "services/Presets/IPreset.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// A preset that offers a list of numbers (aspect angles, hotspot degrees, arcs). The list is
// fixed at construction; a preset read from a file written by an older version may carry none.
class INumericPreset : public IPreset {
    Q_OBJECT

public:
    INumericPreset(QString name, std::optional<std::vector<double>> items)
        : IPreset(std::move(name)), items_(std::move(items))
    {
    }

    const std::optional<std::vector<double>>& Items() const { return items_; }

    // The stored form: "Name", "Items" (an array, or null for no list), "IsDefault".
    void WriteJson(JsonWriter& writer) const;

protected:
    // The members of the stored form, for the kinds' ReadJson.
    struct StoredMembers {
        QString Name;
        std::optional<std::vector<double>> Items;
        std::optional<bool> IsDefault;
    };
    static StoredMembers ReadMembers(JsonReader& reader);

    template <typename T>
    static std::shared_ptr<T> ReadAs(JsonReader& reader)
    {
        StoredMembers members = ReadMembers(reader);
        auto preset = std::make_shared<T>(std::move(members.Name), std::move(members.Items));
        if (members.IsDefault)
            preset->SetIsDefault(*members.IsDefault);
        return preset;
    }

private:
    std::optional<std::vector<double>> items_;
};

}  // namespace orbalt
