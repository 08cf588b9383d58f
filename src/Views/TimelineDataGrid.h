#pragma once

// How to use
// ----------
// The grid of the timeline study: the merged events in two read-only columns, "Date Time"
// (the long display format; copies and drags use the culture's general pattern) and "Event"
// (the description). Everything else is the events grid's (EventsDataGridBase): the row
// menu's five copies, the search date and FindNearestEventCmd, the drag-out of rows.
//
//     auto* grid = new TimelineDataGrid;
//     grid->SetItemsSource(timeline->Events());
//     grid->SetCopyEventDateCmd(ControlCommand::From(timeline->CopyEventDateCmd()));
//
// Clicking a header sorts nothing; "Date Time" stays the first column; each column keeps
// its width between its limits (160 to 175, 500 to 1200 pixels).

#include "Views/EventsDataGridBase.h"

namespace orbalt {

class TimelineDataGrid final : public EventsDataGridBase {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimelineDataGrid)

public:
    struct ColumnLimits {
        int Min;
        int Width;  // 0: fitted to the contents within the limits
        int Max;
    };
    // "Date Time" takes the application's date-time column limits (160 to 175).
    static ColumnLimits DateTimeLimits();
    static constexpr ColumnLimits EventLimits{500, 730, 1200};

    explicit TimelineDataGrid(QWidget* parent = nullptr);

    void SetItemsSource(EventsTableModel* events);

    // The event's text in a column by the column's identifier: the general date-time for
    // "DateTime", the description for "EventDescription", nothing for any other.
    QString GetValueForColumn(const Event& event, int column) const override;
    static QString ValueForIdentifier(const Event& event, const QString& identifier);

protected:
    WidthLimits ColumnWidthLimits(int column) const override;

private:
    void ApplyWidths();
    void KeepTimeColumnFirst();
    ColumnLimits LimitsOf(int column) const;

    bool arranging_ = false;
    QMetaObject::Connection resetConnection_;
};

}  // namespace orbalt
