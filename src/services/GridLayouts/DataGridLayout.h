#pragma once

#include <vector>

#include "services/GridLayouts/ColumnLayout.h"

namespace orbalt {

// The saved column layout of one events grid, kept in every study and in the default layout
// file of each study kind: {"ColumnLayouts": [{"Identifier", "DisplayIndex", "IsVisible"}]}.
class DataGridLayout {
public:
    std::vector<ColumnLayout>& ColumnLayouts() { return columnLayouts_; }
    const std::vector<ColumnLayout>& ColumnLayouts() const { return columnLayouts_; }
    void SetColumnLayouts(std::vector<ColumnLayout> columnLayouts) { columnLayouts_ = std::move(columnLayouts); }

    bool operator==(const DataGridLayout& other) const = default;

private:
    std::vector<ColumnLayout> columnLayouts_;
};

}  // namespace orbalt
