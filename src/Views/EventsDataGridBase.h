#pragma once

// How to use
// ----------
// The table on which every list of events stands (the study forms' events grid, the
// timeline's grid): a QTableView over a study's EventsTableModel, which holds the events
// shared with the study; the grid copies nothing. It adds what an events list needs whatever
// its columns:
//   - two copies of the selected events, as a Markdown table and as tab-delimited text
//     (CopyEventsAsMarkdownCmd, CopyEventsAsTabDelimitedCmd), "Events Copied" on success, an
//     error dialog on failure; three more copy commands the form takes from the view model;
//   - a search date and FindNearestEventCmd, which selects the event nearest noon of that
//     date (the first of equally near ones) and centres it;
//   - the selected event centred again whenever the grid is shown;
//   - an EventRangeSelectedMessage whenever two or more events are selected;
//   - a copy menu on every row ("Date", "Date and Time", "Event Descriptions", "As Markdown",
//     "As Tab-Delimited"), each entry enabled while its command can run on the selection;
//   - rows dragged out as tab-delimited text: a move of more than 4 pixels along either axis
//     after a left press on a row drags the selected rows when the pressed one is selected,
//     else that row alone; a press on one of several selected rows keeps them selected.
//   - each column's width held within its limits after every resize, the user's or Qt's;
//     a hidden column takes no room, in the header and the rows alike.
// Derived grids say what a cell's text is for the copies (GetValueForColumn) and the
// limits of each column's width (ColumnWidthLimits).
//
//     grid->SetItemsSource(study->Events());
//     grid->SetCopyEventDateCmd(ControlCommand::From(study->CopyEventDateCmd()));
//     connect(grid, &EventsDataGridBase::SelectedEventChanged, study, &...::SetSelectedEvent);
//
// Rows are handled as ranges of the selection model, never one index object per row, so
// selecting or copying many thousands of rows stays quick.

#include <memory>
#include <optional>
#include <vector>

#include <functional>

#include <QCoro/QCoroTask>
#include <QPoint>
#include <QPointer>
#include <QTableView>

#include "base/LocalDateTime.h"
#include "controls/Logic/ControlCommand.h"
#include "Views/EventsCopyText.h"
#include "Views/ViewServices.h"
#include "models/GeneratorStudy.h"
#include "viewmodels/EventsTableModel.h"

class QMenu;
class QMimeData;

namespace orbalt {

class AsyncRelayCommand;
class Event;
class ICommand;
class RelayCommand;

class EventsDataGridBase : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EventsDataGridBase)

public:
    static constexpr int RowHeight = 24;
    // Movement, in pixels along either axis, beyond which a press on a row starts a drag.
    static constexpr int DragThreshold = 4;
    static constexpr const char* DragErrorTitle = "Drag & Drop Error";
    static constexpr const char* DragErrorText =
        "A common cause of this error is holding down the SHIFT key while dropping events into the target "
        "application. Release the SHIFT key before dropping.";
    // Carries the dragged text to wherever the user drops it; a failure is shown in the
    // error dialog. The function takes the data. The grid's own starts the platform's drag and
    // drop (copy only).
    using DragOutFunction = std::function<void(QWidget* source, QMimeData* data)>;

    ~EventsDataGridBase() override;

    void SetItemsSource(EventsTableModel* events);
    EventsTableModel* ItemsSource() const { return events_; }

    // The copy commands of the study view model, run by the row menu.
    void SetCopyEventDateCmd(ControlCommand command) { copyEventDateCmd_ = std::move(command); }
    void SetCopyEventDateTimeCmd(ControlCommand command) { copyEventDateTimeCmd_ = std::move(command); }
    void SetCopyEventDescriptionsCmd(ControlCommand command) { copyEventDescriptionsCmd_ = std::move(command); }
    const ControlCommand& CopyEventDateCmd() const { return copyEventDateCmd_; }
    const ControlCommand& CopyEventDateTimeCmd() const { return copyEventDateTimeCmd_; }
    const ControlCommand& CopyEventDescriptionsCmd() const { return copyEventDescriptionsCmd_; }

    // The grid's own commands.
    AsyncRelayCommand* CopyEventsAsMarkdownCmd() const { return copyEventsAsMarkdownCmd_; }
    AsyncRelayCommand* CopyEventsAsTabDelimitedCmd() const { return copyEventsAsTabDelimitedCmd_; }
    RelayCommand* FindNearestEventCmd() const { return findNearestEventCmd_; }

    // Today at midnight until set (read from the clock once).
    const std::optional<LocalDateTime>& SearchDateTime() const { return searchDateTime_; }
    void SetSearchDateTime(std::optional<LocalDateTime> value);
    static LocalDateTime Today();

    // The selection, in row order. SelectedEvent: the current row when it is selected, else
    // the first selected row.
    std::vector<int> SelectedRows() const;
    EventList SelectedEvents() const;
    std::shared_ptr<const Event> SelectedEvent() const;
    // Selects the event's row alone (none, or an event not in the grid: clears the selection);
    // emits nothing.
    void SetSelectedEvent(const std::shared_ptr<const Event>& event);

    bool CanCopyEvents() const;
    // The copies' columns: the visible ones in the order the form defined them.
    std::vector<int> CopyColumns() const;
    std::vector<CopyColumn> CopyColumnsWithHeaders() const;
    QString GetMarkdownTableEvents(const std::vector<int>& rows) const;
    QString GetTabDelimitedEvents(const std::vector<int>& rows) const;
    QCoro::Task<> CopyEventsAsMarkdown();
    QCoro::Task<> CopyEventsAsTabDelimited();

    // The index of the event nearest `target` (the first of equally near ones); -1 for none.
    static int NearestEventIndex(const EventList& events, const LocalDateTime& target);
    // Selects and centres the event nearest noon of the search day (the search value plus 12 hours).
    void ScrollToNearestEvent(const std::optional<LocalDateTime>& search);

    // The row menu as a right click on a row shows it (the caller owns it).
    QMenu* CreateRowMenu();

    // The rows a drag started on `pressedRow` carries, and their text (the tab-delimited copy).
    std::vector<int> RowsToDrag(int pressedRow) const;
    QString DragText(const std::vector<int>& rows) const { return GetTabDelimitedEvents(rows); }
    static bool IsBeyondDragThreshold(const QPointF& from, const QPointF& to);
    void SetDragOut(DragOutFunction dragOut) { dragOut_ = std::move(dragOut); }

    // The text of a row's event in a column, for the copies.
    virtual QString GetValueForColumn(const Event& event, int column) const = 0;

    const ViewServices& Services() const { return services_; }

signals:
    // The user changed the selection; the new selected event (none when nothing is selected).
    void SelectedEventChanged(std::shared_ptr<const Event> event);
    void SearchDateTimeChanged();

protected:
    // The narrowest and widest a column may be (no maximum: any width above the minimum).
    struct WidthLimits {
        int Min = 0;
        std::optional<int> Max;
    };

    explicit EventsDataGridBase(QWidget* parent = nullptr);

    // By default any width.
    virtual WidthLimits ColumnWidthLimits(int column) const;

    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

    // Centres a row in the view.
    void CentreRow(int row);

private:
    QCoro::Task<> CopyEvents(bool markdown);
    void OnEventsChanged();
    void AnnounceSelectedRange();
    void StartRowDrag(const std::vector<int>& rows);
    void KeepColumnWithinLimits(int column, int newSize);

    QPointer<EventsTableModel> events_;
    ViewServices services_;
    ControlCommand copyEventDateCmd_;
    ControlCommand copyEventDateTimeCmd_;
    ControlCommand copyEventDescriptionsCmd_;
    AsyncRelayCommand* copyEventsAsMarkdownCmd_;
    AsyncRelayCommand* copyEventsAsTabDelimitedCmd_;
    RelayCommand* findNearestEventCmd_;
    std::optional<LocalDateTime> searchDateTime_;
    std::vector<QMetaObject::Connection> eventsConnections_;
    bool settingSelection_ = false;
    DragOutFunction dragOut_;
    int pressedRow_ = -1;
    QPointF pressPoint_;
    bool collapseOnRelease_ = false;
};

}  // namespace orbalt
