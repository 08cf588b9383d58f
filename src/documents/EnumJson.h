#pragma once

#include <string>
#include <type_traits>

#include "base/EnumExtensions.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

// Enumerations are stored as their integer values. Reading refuses a number that names no
// member: such a value cannot come from the program, and kept it would only fail later, in
// a run or in an editor that has no item for it.
class EnumJson {
public:
    template <class E>
        requires std::is_enum_v<E>
    static void Write(JsonWriter& writer, E value)
    {
        writer.Int(static_cast<std::int64_t>(value));
    }

    template <class E>
        requires std::is_enum_v<E>
    static E Read(JsonReader& reader)
    {
        std::size_t offset = reader.Offset();
        auto value = static_cast<E>(reader.ReadInt32());
        if (!EnumExtensions::IsDefined(value))
            reader.FailAt(offset, "The value " + std::to_string(static_cast<long long>(value)) +
                                      " is not one of the choices of this member.");
        return value;
    }
};

}  // namespace orbalt
