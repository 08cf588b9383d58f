#pragma once

#include <type_traits>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

// Enumerations are stored as their integer values. Reading takes any 32-bit integer, also one
// that names no member (a newer program of the family, a hand-edited file): it is kept and
// written back unchanged, and where it cannot be used the study says so (its form shows no
// choice and does not run; a run fails with its error), instead of one odd value refusing
// the whole document.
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
        return static_cast<E>(reader.ReadInt32());
    }
};

}  // namespace orbalt
