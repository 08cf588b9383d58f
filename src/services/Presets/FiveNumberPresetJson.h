#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <QString>

namespace orbalt {

class JsonReader;
class JsonWriter;

// The stored form the date calculator's two presets share: "Name", five numbers under the
// preset's own member names, "IsDefault". Only the five names differ between them.
struct FiveNumberPresetJson {
    using MemberNames = std::array<std::string_view, 5>;

    QString name;
    std::array<double, 5> values{};
    std::optional<bool> isDefault;

    static void Write(JsonWriter& writer, const MemberNames& names, const QString& name,
                      const std::array<double, 5>& values, bool isDefault);
    // Unknown members are skipped; a missing number reads as 0.
    static FiveNumberPresetJson Read(JsonReader& reader, const MemberNames& names);
};

}  // namespace orbalt
