#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbalt {

class JsonReader;
class JsonWriter;

// The GUID string of the stored documents: 36 characters, lower-case hexadecimal digits in
// groups of 8-4-4-4-12 joined by hyphens. Reading takes exactly that form with digits of
// either case; braces and other forms are refused. The 16 bytes are in the order of the
// text (as QUuid::toRfc4122 gives them).
class JsonGuid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    static void Append(std::string& out, const Bytes& value);
    static std::string Format(const Bytes& value);
    static std::optional<Bytes> Parse(std::string_view text);

    static void Write(JsonWriter& writer, const Bytes& value);
    static Bytes Read(JsonReader& reader);
};

}  // namespace orbalt
