/*
 * Computes column widths from the grid's inner width and sets them, once on construction and again
 * whenever the viewport is resized. WidthsFor does the arithmetic alone, Apply hands its result to
 * the grid, and the event filter calls Apply.
 */
#include "Views/NatalLocations/EditorColumnSizer.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace orbalt {

EditorColumnSizer::EditorColumnSizer(QTableView& grid, const std::vector<EditorColumn>& columns)
    : QObject(&grid), grid_(grid), viewport_(grid.viewport()), columns_(columns)
{
    // In a stretch mode the header would size the sections itself and override the widths set in
    // Apply.
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid.horizontalHeader()->setStretchLastSection(false);
    viewport_->installEventFilter(this);
    Apply();
}

std::vector<int> EditorColumnSizer::WidthsFor(const std::vector<EditorColumn>& columns, int available)
{
    std::vector<int> widths(columns.size(), 0);
    double totalWeight = 0.0;
    int left = available;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].FixedWidth > 0) {
            widths[i] = columns[i].FixedWidth;
            left -= widths[i];
        } else {
            totalWeight += columns[i].StretchWeight;
        }
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const EditorColumn& column = columns[i];
        if (column.FixedWidth > 0)
            continue;
        // With 500 available, one fixed column of 100 and weights 2 and 1, the shares of 400 are
        // 266 and 133. What rounding or a maximum leaves over stays unused, and minimums can push
        // the sum past the available width.
        int width = totalWeight > 0 ? static_cast<int>(std::floor(left * column.StretchWeight / totalWeight)) : 0;
        width = std::max(width, column.MinWidth);
        if (column.MaxWidth > 0)
            width = std::min(width, column.MaxWidth);
        widths[i] = width;
    }
    return widths;
}

void EditorColumnSizer::Apply()
{
    const std::vector<int> widths = WidthsFor(columns_, viewport_->width());
    for (std::size_t i = 0; i < widths.size(); ++i)
        grid_.setColumnWidth(static_cast<int>(i), widths[i]);
}

bool EditorColumnSizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport_ && event->type() == QEvent::Resize)
        Apply();
    return QObject::eventFilter(watched, event);
}

}  // namespace orbalt
