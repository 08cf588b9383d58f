#pragma once

// How to use
// ----------
// A study's own arrangement of its events-grid columns, stored with the study: one entry per
// column identifier with its display index and visibility. Every change of the list emits
// ColumnLayoutsChanged (the study view model marks itself dirty on it), clearing an empty
// list included.

#include <vector>

#include <QObject>

#include "viewmodels/ColumnLayout.h"

namespace orbalt {

class DataGridLayout final : public QObject {
    Q_OBJECT

public:
    explicit DataGridLayout(QObject* parent = nullptr) : QObject(parent) {}
    Q_DISABLE_COPY_MOVE(DataGridLayout)

    const std::vector<ColumnLayout>& ColumnLayouts() const { return columnLayouts_; }
    bool IsEmpty() const { return columnLayouts_.empty(); }

    void Clear()
    {
        columnLayouts_.clear();
        emit ColumnLayoutsChanged();
    }
    void Append(ColumnLayout layout)
    {
        columnLayouts_.push_back(std::move(layout));
        emit ColumnLayoutsChanged();
    }
    // Replaces the whole list with one notification.
    void Assign(std::vector<ColumnLayout> layouts)
    {
        columnLayouts_ = std::move(layouts);
        emit ColumnLayoutsChanged();
    }

signals:
    void ColumnLayoutsChanged();

private:
    std::vector<ColumnLayout> columnLayouts_;
};

}  // namespace orbalt
