#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "filter_script/FilterSky.h"
#include "filter_script/FilterValue.h"

namespace orbalt {

// The names a filter evaluation can read and their values: one entry per member of the
// globals object, and the sky the positions are measured against. Names compare exactly;
// setting a name again replaces its value. The names are not copied: they must outlive the
// context (they come from static tables).
class FilterContext {
public:
    const FilterSky& Sky() const { return sky_; }
    void SetSky(const FilterSky& sky) { sky_ = sky; }

    void Reserve(std::size_t count) { entries_.reserve(count); }

    void Set(std::string_view name, FilterValue value)
    {
        for (auto& entry : entries_) {
            if (entry.first == name) {
                entry.second = std::move(value);
                return;
            }
        }
        entries_.emplace_back(name, std::move(value));
    }

    // Appends without looking for the name: for a caller that knows its names are distinct.
    void Add(std::string_view name, FilterValue value) { entries_.emplace_back(name, std::move(value)); }

    // The value of the name, or null when the context has no such name.
    const FilterValue* Find(std::string_view name) const
    {
        for (const auto& entry : entries_)
            if (entry.first == name)
                return &entry.second;
        return nullptr;
    }

    std::size_t Size() const { return entries_.size(); }
    const std::vector<std::pair<std::string_view, FilterValue>>& Entries() const { return entries_; }

private:
    // Few entries (at most a couple of dozen): a linear search beats hashing here.
    std::vector<std::pair<std::string_view, FilterValue>> entries_;
    FilterSky sky_;
};

}  // namespace orbalt
