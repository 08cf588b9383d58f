#pragma once

#include <vector>

#include <QObject>

#include "Views/NatalLocations/EditorColumn.h"

class QTableView;
class QWidget;

namespace orbalt {

// Keeps a list editor's columns at their widths whenever the grid is resized: fixed columns
// at their width, the stretch columns sharing what is left in proportion to their weights,
// each within its minimum and maximum.
class EditorColumnSizer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditorColumnSizer)

public:
    EditorColumnSizer(QTableView& grid, const std::vector<EditorColumn>& columns);

    // The widths for a grid of the given inner width.
    static std::vector<int> WidthsFor(const std::vector<EditorColumn>& columns, int available);

    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView& grid_;
    // Kept from the start: the grid's own members must not be called from the filter, which
    // also sees the viewport's events while the grid is being destroyed.
    QWidget* viewport_;
    std::vector<EditorColumn> columns_;
};

}  // namespace orbalt
