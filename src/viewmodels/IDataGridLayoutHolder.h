#pragma once

namespace orbalt {

class DataGridLayout;

// A study whose events grid keeps its own column layout; the layout manager reads and fills
// it through this.
class IDataGridLayoutHolder {
public:
    virtual ~IDataGridLayoutHolder() = default;

    virtual orbalt::DataGridLayout& DataGridLayout() = 0;
};

}  // namespace orbalt
