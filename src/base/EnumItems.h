#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "base/EnumExtensions.h"
#include "base/EnumItem.h"

namespace orbalt {

template <typename E>
class EnumItems {
public:
    // One item per declared member, in ascending order of the values compared as unsigned
    // numbers; a new list on every call.
    static std::vector<EnumItem<E>> GetItems()
    {
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<E>>;
        std::vector<E> values;
        for (const auto& entry : EnumTraits<E>::Entries)
            values.push_back(entry.Value);
        std::stable_sort(values.begin(), values.end(), [](E left, E right) {
            return static_cast<Unsigned>(left) < static_cast<Unsigned>(right);
        });
        std::vector<EnumItem<E>> items;
        items.reserve(values.size());
        for (E value : values)
            items.emplace_back(value);
        return items;
    }
};

}  // namespace orbalt
