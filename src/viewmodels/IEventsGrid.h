#pragma once

// How to use
// ----------
// What the layout manager needs of an events grid: its columns in logical (model) order, each
// with an identifier ("DateTime", "EventTypeName", "EventMetrics[i]"; empty for a column that
// takes no part in layouts), a display index and a visibility. The study form implements it
// over its QTableView's horizontal header (logical index = column, visual index = display
// index, hidden sections = invisible columns); tests implement it over a plain list.
// Setting a display index moves the other columns the way the grid does.

#include <QString>

namespace orbalt {

class IEventsGrid {
public:
    virtual ~IEventsGrid() = default;

    virtual int ColumnCount() const = 0;
    virtual QString ColumnIdentifier(int column) const = 0;
    virtual int DisplayIndex(int column) const = 0;
    virtual void SetDisplayIndex(int column, int displayIndex) = 0;
    virtual bool IsColumnVisible(int column) const = 0;
    virtual void SetColumnVisible(int column, bool visible) = 0;
};

}  // namespace orbalt
