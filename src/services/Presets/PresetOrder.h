#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include <QCollator>

namespace orbalt {

// The order presets are listed and stored in: by name, as the user's culture sorts names,
// presets of one name keeping their order. The manager keeps its list so, and a save that took
// in another program's presets writes them so, in one write.
class PresetOrder {
public:
    PresetOrder() = delete;

    template <typename T>
    static void Sort(std::vector<std::shared_ptr<T>>& presets)
    {
        SortBy(presets, [](const std::shared_ptr<T>& preset) { return preset->Name(); });
    }

    // Items that stand for presets (their places in a list, say), by the preset's name.
    template <typename Item, typename NameOf>
    static void SortBy(std::vector<Item>& items, NameOf nameOf)
    {
        QCollator collator;
        std::stable_sort(items.begin(), items.end(), [&collator, &nameOf](const Item& left, const Item& right) {
            return collator.compare(nameOf(left), nameOf(right)) < 0;
        });
    }
};

}  // namespace orbalt
