#pragma once

#include <vector>

#include "base/EnumItems.h"

namespace orbalt {

// The items of a drop-down over an enumeration (one per member, in ascending order of value)
// and which of them is chosen: an index into Items(), or -1 for none.
template <typename E>
class EnumChoice {
public:
    // Chooses the first item of that value; none for a value no member has (read from a
    // document): the drop-down shows no choice, and the value stays until one is chosen.
    EnumChoice(E value) : items_(EnumItems<E>::GetItems())
    {
        for (std::size_t index = 0; index < items_.size(); ++index)
            if (items_[index].Value() == value) {
                selected_ = static_cast<int>(index);
                return;
            }
    }

    const std::vector<EnumItem<E>>& Items() const { return items_; }
    int SelectedIndex() const { return selected_; }
    const EnumItem<E>* Selected() const
    {
        return selected_ < 0 ? nullptr : &items_[static_cast<std::size_t>(selected_)];
    }

    // Chooses the item at index (-1 or any index outside the items: none). True when the
    // choice changed.
    bool Select(int index)
    {
        if (index < 0 || index >= static_cast<int>(items_.size()))
            index = -1;
        if (index == selected_)
            return false;
        selected_ = index;
        return true;
    }

private:
    std::vector<EnumItem<E>> items_;
    int selected_ = -1;
};

}  // namespace orbalt
