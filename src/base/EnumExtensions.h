#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace orbalt {

// One member of an enumeration: its value, its member name and its display text
// (empty when the display text is the member name).
template <typename E>
struct EnumEntry {
    E Value;
    std::string_view Name;
    std::string_view Description{};
};

// Specialised next to each enumeration that has display texts:
//   template <> struct EnumTraits<ZodiacSign> { static constexpr EnumEntry<ZodiacSign> Entries[] = {...}; };
template <typename E>
struct EnumTraits;

class EnumExtensions {
public:
    // The display text of a value: its description when the member has one, else the
    // member name; a value that names no member gives its number.
    template <typename E>
    static std::string GetDescription(E value)
    {
        for (const auto& entry : EnumTraits<E>::Entries)
            if (entry.Value == value)
                return std::string(entry.Description.empty() ? entry.Name : entry.Description);
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
    }

    // The member name of a value, or its number when it names no member.
    template <typename E>
    static std::string GetName(E value)
    {
        for (const auto& entry : EnumTraits<E>::Entries)
            if (entry.Value == value)
                return std::string(entry.Name);
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
    }

    template <typename E>
    static bool IsDefined(E value)
    {
        for (const auto& entry : EnumTraits<E>::Entries)
            if (entry.Value == value)
                return true;
        return false;
    }
};

}  // namespace orbalt
