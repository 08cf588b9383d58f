#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "ephemeris/BodyPosition.h"
#include "filter_script/SignRange.h"

namespace orbalt {

// A decimal literal (suffix m). Kept apart from Double so that it keeps its own kind;
// as a number it is read through its double value.
struct DecimalNumber {
    double Value = 0.0;
    bool operator==(const DecimalNumber&) const = default;
};

// The value of one node of a filter expression. Every kind of the language is one
// alternative; the order of the alternatives is the order of FilterValueKind. Texts point
// into the syntax tree, which outlives every evaluation of it.
class FilterValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t,
                                 float, double, DecimalNumber, char16_t, std::string_view, BodyPosition,
                                 const SignRange*>;

    enum class Kind {
        Null,
        Boolean,
        Int32,
        UInt32,
        Int64,
        UInt64,
        Single,
        Double,
        Decimal,
        Char,
        String,
        BodyPosition,
        SignRange,
    };

    FilterValue() = default;
    template <typename T>
        requires(!std::is_same_v<std::decay_t<T>, FilterValue>)
    FilterValue(T&& value) : storage_(std::forward<T>(value))
    {
    }

    Kind GetKind() const { return static_cast<Kind>(storage_.index()); }
    bool IsNull() const { return storage_.index() == 0; }
    const Storage& Get() const { return storage_; }
    template <typename T>
    const T& As() const
    {
        return std::get<T>(storage_);
    }

    // The name messages print for the value's kind: "Double", "BodyPosition"..., or "null".
    std::string_view TypeName() const { return TypeName(GetKind()); }
    static std::string_view TypeName(Kind kind);

    // The value as a 64-bit float: no value is 0, a boolean 1 or 0, every number its value,
    // a text is read in the current culture (FormatError when it is no number). A
    // character, a body position or a sign range raises an InvalidCastError.
    double ToNumber() const;

    // Same kind and equal value; no numeric conversion. Two not-a-number values are equal,
    // sign ranges compare by identity.
    bool Equals(const FilterValue& other) const;

private:
    Storage storage_;
};

}  // namespace orbalt
