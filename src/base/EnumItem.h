#pragma once

#include <string>

#include "base/EnumExtensions.h"

namespace orbalt {

// An enumeration value with its display text, taken once when the item is made: the item of
// every enumeration drop-down (the drop-down shows Name, the view model reads Value).
template <typename E>
class EnumItem {
public:
    explicit EnumItem(E value) : value_(value), name_(EnumExtensions::GetDescription(value)) {}

    E Value() const { return value_; }
    const std::string& Name() const { return name_; }

private:
    E value_;
    std::string name_;
};

}  // namespace orbalt
