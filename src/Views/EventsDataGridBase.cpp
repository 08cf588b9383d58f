/*
 * Implements the shared behaviour of an events table on top of Qt's selection model.
 * SetItemsSource binds the model and refreshes the commands; later selection changes arrive in
 * selectionChanged, which refreshes the copy commands, announces a multi-row range and signals the
 * selected event. Clipboard copies and row drags both turn a list of row numbers into text through
 * the same builders, which ask the derived grid for each cell. The three mouse handlers work as
 * one state machine over pressedRow_, pressPoint_ and collapseOnRelease_, so a change to one has
 * to be checked against the other two.
 */
#include "Views/EventsDataGridBase.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <QDate>
#include <QDrag>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include "controls/Styles/IconLibrary.h"
#include "controls/Styles/StyleClass.h"
#include "events/Event.h"
#include "services/Dialogs/IClipboardService.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/Messenger.h"
#include "services/Mvvm/RelayCommand.h"
#include "viewmodels/EventRangeSelectedMessage.h"
#include "viewmodels/EventsTableModel.h"

namespace orbalt {

namespace {

// Setting the mime data hands its ownership to the QDrag, which Qt disposes of once the drag is
// over. exec returns after the drop or the cancel, and events may reach the source widget in the
// meantime.
void PlatformDragOut(QWidget* source, QMimeData* data)
{
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

}  // namespace

EventsDataGridBase::EventsDataGridBase(QWidget* parent)
    : QTableView(parent), services_(ViewServices::FromRegistry()), dragOut_(PlatformDragOut)
{
    copyEventsAsMarkdownCmd_ = new AsyncRelayCommand([this] { return CopyEventsAsMarkdown(); },
                                                     [this] { return CanCopyEvents(); }, this);
    copyEventsAsTabDelimitedCmd_ = new AsyncRelayCommand([this] { return CopyEventsAsTabDelimited(); },
                                                         [this] { return CanCopyEvents(); }, this);
    // The search date is read when the command runs, not when it is built, so a new date needs no
    // more than a can-execute notification.
    findNearestEventCmd_ = new RelayCommand([this] { ScrollToNearestEvent(searchDateTime_); },
                                            [this] { return searchDateTime_ && events_ && !events_->IsEmpty(); }, this);
    searchDateTime_ = Today();

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setSortingEnabled(false);
    verticalHeader()->hide();
    // Every row is as high as every other, so a grid of any length scrolls as quickly as a short one.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(RowHeight);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int newSize) { KeepColumnWithinLimits(column, newSize); });

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A right click below the last row has no index and opens no menu. For a scroll area the
        // signal's position is in viewport coordinates, which is why it goes straight to indexAt
        // and is mapped through the viewport.
        if (!indexAt(at).isValid())
            return;
        QMenu* menu = CreateRowMenu();
        menu->exec(viewport()->mapToGlobal(at));
        delete menu;
    });
}

// The selection is read once, while the menu is built: both the enabled state and the parameter of
// each entry come from that moment. A menu kept open or reused does not follow later selection
// changes.
QMenu* EventsDataGridBase::CreateRowMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("EventsRowContextMenu"));
    StyleClass::Set(menu, QStringLiteral("contextMenuItem"));
    const QVariant selectedItem = QVariant::fromValue(SelectedEvent());
    const QVariant selectedItems = QVariant::fromValue(SelectedEvents());
    const QIcon icon = IconLibrary::Icon("CopyItemGeometry", ThemeColor::TextFillColorPrimary);
    const auto add = [&](const char* header, const ControlCommand& command, const QVariant& parameter) {
        QAction* action = menu->addAction(icon, QString::fromLatin1(header));
        action->setEnabled(command.CanRun(parameter));
        // The command and its parameter are captured by value because the references held by the
        // add lambda end with this method, while the action fires later.
        connect(action, &QAction::triggered, menu, [command, parameter] { command.TryExecute(parameter); });
    };
    add("Date", CopyEventDateCmd(), selectedItem);
    add("Date and Time", CopyEventDateTimeCmd(), selectedItem);
    add("Event Descriptions", CopyEventDescriptionsCmd(), selectedItems);
    // These two commands ignore the parameter when they run: CopyEvents reads the selected rows
    // again.
    add("As Markdown", ControlCommand::From(CopyEventsAsMarkdownCmd()), selectedItems);
    add("As Tab-Delimited", ControlCommand::From(CopyEventsAsTabDelimitedCmd()), selectedItems);
    return menu;
}

EventsDataGridBase::~EventsDataGridBase() = default;

// The static is initialised on the first call, so grids created later in the same process share
// that date, even after midnight has passed.
LocalDateTime EventsDataGridBase::Today()
{
    static const LocalDateTime today = [] {
        const QDate date = QDate::currentDate();
        return LocalDateTime::FromFields(date.year(), date.month(), date.day());
    }();
    return today;
}

// Rebinding first drops the connections to the old model, so its changes no longer reach this
// grid. setModel gives the view a fresh selection model, so no selection carries over. Null is
// accepted and leaves the grid unbound; the closing OnEventsChanged call then lets the commands
// disable themselves.
void EventsDataGridBase::SetItemsSource(EventsTableModel* events)
{
    for (const QMetaObject::Connection& connection : eventsConnections_)
        disconnect(connection);
    eventsConnections_.clear();
    events_ = events;
    setModel(events);
    if (events != nullptr) {
        eventsConnections_.push_back(connect(events, &EventsTableModel::CountChanged, this, &EventsDataGridBase::OnEventsChanged));
        eventsConnections_.push_back(connect(events, &QAbstractItemModel::rowsRemoved, this, &EventsDataGridBase::OnEventsChanged));
    }
    OnEventsChanged();
}

void EventsDataGridBase::OnEventsChanged()
{
    findNearestEventCmd_->NotifyCanExecuteChanged();
    copyEventsAsMarkdownCmd_->NotifyCanExecuteChanged();
    copyEventsAsTabDelimitedCmd_->NotifyCanExecuteChanged();
}

// Setting the value already held emits nothing, which keeps a two-way binding from looping. An
// empty value disables the nearest-event command.
void EventsDataGridBase::SetSearchDateTime(std::optional<LocalDateTime> value)
{
    if (value == searchDateTime_)
        return;
    searchDateTime_ = value;
    findNearestEventCmd_->NotifyCanExecuteChanged();
    emit SearchDateTimeChanged();
}

std::vector<int> EventsDataGridBase::SelectedRows() const
{
    std::vector<int> rows;
    // A view has no selection model until its first setModel, hence this check here and in the
    // other selection methods.
    if (selectionModel() == nullptr)
        return rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    // Ranges come in no guaranteed row order, and one row can lie in several ranges that cover
    // different columns. Ranges 5 to 7 and 2 to 3 become 2, 3, 5, 6, 7.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

EventList EventsDataGridBase::SelectedEvents() const
{
    EventList selected;
    if (!events_)
        return selected;
    for (int row : SelectedRows())
        if (row < events_->Count())
            selected.push_back(events_->EventAt(row));
    return selected;
}

std::shared_ptr<const Event> EventsDataGridBase::SelectedEvent() const
{
    if (!events_ || selectionModel() == nullptr || !selectionModel()->hasSelection())
        return nullptr;
    const int current = currentIndex().row();
    // The current row can be unselected. With rows 3 to 6 selected, a Ctrl+click on row 5
    // deselects it but leaves it current, so the search below falls back to row 3.
    if (current >= 0 && current < events_->Count() && selectionModel()->isRowSelected(current, QModelIndex()))
        return events_->EventAt(current);
    int first = std::numeric_limits<int>::max();
    for (const QItemSelectionRange& range : selectionModel()->selection())
        first = std::min(first, range.top());
    return first < events_->Count() ? events_->EventAt(first) : nullptr;
}

void EventsDataGridBase::SetSelectedEvent(const std::shared_ptr<const Event>& event)
{
    // Events are compared by pointer, so an equal event held in another object counts as absent.
    // When the event is already the selected one, the early return also leaves a selection of
    // several rows untouched.
    if (!events_ || selectionModel() == nullptr || event == SelectedEvent())
        return;
    const EventList& all = events_->Events();
    const auto found = event ? std::find(all.begin(), all.end(), event) : all.end();
    // selectionChanged runs inside the calls below. The flag suppresses its SelectedEventChanged
    // signal, while the command refresh and the range announcement still happen.
    settingSelection_ = true;
    if (found == all.end()) {
        selectionModel()->clearSelection();
    } else {
        const int row = static_cast<int>(found - all.begin());
        selectionModel()->setCurrentIndex(events_->index(row, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    settingSelection_ = false;
}

void EventsDataGridBase::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    copyEventsAsMarkdownCmd_->NotifyCanExecuteChanged();
    copyEventsAsTabDelimitedCmd_->NotifyCanExecuteChanged();
    AnnounceSelectedRange();
    if (!settingSelection_)
        emit SelectedEventChanged(SelectedEvent());
}

// The message spans the topmost to the bottommost selected row, gaps included. Rows 2 to 4 plus
// row 9 give first 2, last 9 and count 4, so the dates of rows 2 and 9 are sent.
void EventsDataGridBase::AnnounceSelectedRange()
{
    if (!events_ || selectionModel() == nullptr)
        return;
    const QItemSelection selection = selectionModel()->selection();
    int first = std::numeric_limits<int>::max();
    int last = -1;
    long long count = 0;
    for (const QItemSelectionRange& range : selection) {
        first = std::min(first, range.top());
        last = std::max(last, range.bottom());
        count += range.height();
    }
    if (count < 2 || last >= events_->Count())
        return;
    Messenger::Default().Send(EventRangeSelectedMessage(
        EventRangeSelection{events_->EventAt(first)->DateTime(), events_->EventAt(last)->DateTime()}));
}

bool EventsDataGridBase::CanCopyEvents() const
{
    return events_ && selectionModel() != nullptr && selectionModel()->hasSelection();
}

// These are model column numbers, not screen positions, so moving a column leaves the copy order
// alone. With column 1 of three hidden the result is 0, 2.
std::vector<int> EventsDataGridBase::CopyColumns() const
{
    std::vector<int> columns;
    if (model() == nullptr)
        return columns;
    for (int column = 0; column < model()->columnCount(); ++column)
        if (!isColumnHidden(column))
            columns.push_back(column);
    return columns;
}

std::vector<CopyColumn> EventsDataGridBase::CopyColumnsWithHeaders() const
{
    std::vector<CopyColumn> columns;
    for (int column : CopyColumns())
        columns.push_back({model()->headerData(column, Qt::Horizontal, EventsTableModel::IdentifierRole).toString(),
                           model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()});
    return columns;
}

// The callback receives positions in the copied table, not model indexes. With rows 4, 7 and
// columns 0, 2, cell (1, 1) is column 2 of the event in row 7. The caller must have checked that
// events_ is bound and the rows are in range.
QString EventsDataGridBase::GetMarkdownTableEvents(const std::vector<int>& rows) const
{
    const std::vector<int> columns = CopyColumns();
    return EventsCopyText::Markdown(CopyColumnsWithHeaders(), static_cast<int>(rows.size()), [&](int row, int column) {
        return GetValueForColumn(*events_->EventAt(rows[static_cast<std::size_t>(row)]), columns[static_cast<std::size_t>(column)]);
    });
}

QString EventsDataGridBase::GetTabDelimitedEvents(const std::vector<int>& rows) const
{
    const std::vector<int> columns = CopyColumns();
    return EventsCopyText::TabDelimited(CopyColumnsWithHeaders(), static_cast<int>(rows.size()), [&](int row, int column) {
        return GetValueForColumn(*events_->EventAt(rows[static_cast<std::size_t>(row)]), columns[static_cast<std::size_t>(column)]);
    });
}

QCoro::Task<> EventsDataGridBase::CopyEventsAsMarkdown()
{
    QCoro::Task<> copying = CopyEvents(true);
    co_await std::move(copying);
}

QCoro::Task<> EventsDataGridBase::CopyEventsAsTabDelimited()
{
    QCoro::Task<> copying = CopyEvents(false);
    co_await std::move(copying);
}

QCoro::Task<> EventsDataGridBase::CopyEvents(bool markdown)
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() || !events_)
        co_return;
    // The text is complete before the first suspension, so a selection change during the clipboard
    // write cannot alter what is copied.
    const QString text = markdown ? GetMarkdownTableEvents(rows) : GetTabDelimitedEvents(rows);
    if (text.isEmpty() || !services_.Clipboard)
        co_return;
    // The services are held for the whole copy: the grid may be gone before the clipboard answers.
    const ViewServices services = services_;
    // C++ does not allow co_await inside a catch handler, so the exception is kept here and the
    // dialog is awaited after the block.
    std::exception_ptr failure;
    try {
        QCoro::Task<> writing = services.Clipboard->SetTextAsync(text);
        co_await std::move(writing);
        services.Transient(QStringLiteral("Events Copied"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && services.Dialogs) {
        QCoro::Task<> shown = services.Dialogs->ShowErrorDialogAsync(
            QStringLiteral("Error"),
            QStringLiteral("Failed to copy to clipboard: ") + ApplicationErrorSink::Describe(failure));
        co_await std::move(shown);
    }
}

// Scans the whole list, so the events need not be sorted. The strict comparison keeps the first of
// a tie: for a noon target, events at 10:00 and 14:00 are both two hours away and the 10:00 one
// wins if it comes first.
int EventsDataGridBase::NearestEventIndex(const EventList& events, const LocalDateTime& target)
{
    int best = -1;
    std::uint64_t bestDistance = std::numeric_limits<std::uint64_t>::max();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::int64_t difference = (events[i]->DateTime().Time() - target.Time()).count();
        // Negating in unsigned arithmetic gives the magnitude even for the most negative 64-bit
        // value, where a signed negation would overflow. A difference of -5 becomes 5.
        const std::uint64_t distance = difference < 0 ? 0 - static_cast<std::uint64_t>(difference)
                                                      : static_cast<std::uint64_t>(difference);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void EventsDataGridBase::ScrollToNearestEvent(const std::optional<LocalDateTime>& search)
{
    if (!search || !events_ || events_->IsEmpty())
        return;
    // Noon favours events of the searched day. One at 23:00 the evening before is 13 hours away
    // and one at 20:00 on the day is 8; measured from midnight it would be 1 against 20 and the
    // wrong day would win.
    const LocalDateTime target(search->Time() + std::chrono::hours(12));
    const int row = NearestEventIndex(events_->Events(), target);
    if (row < 0)
        return;
    // Unlike SetSelectedEvent, this leaves settingSelection_ unset, so listeners hear of the new
    // selected event.
    selectionModel()->setCurrentIndex(events_->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    CentreRow(row);
}

void EventsDataGridBase::CentreRow(int row)
{
    if (model() == nullptr || row < 0 || row >= model()->rowCount())
        return;
    // scrollTo ignores a cell in a hidden column, so the first visible one is used. If all are
    // hidden, the min below keeps the index within the model.
    int column = 0;
    while (column < model()->columnCount() && isColumnHidden(column))
        ++column;
    scrollTo(model()->index(row, std::min(column, model()->columnCount() - 1)), QAbstractItemView::PositionAtCenter);
}

// The zero timer fires once control is back in the event loop, so the selection is looked up again
// at that point. With the grid as its context, the call is dropped if the grid is destroyed first.
void EventsDataGridBase::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // Once laid out, the selected event is brought back to the middle of the view.
    QTimer::singleShot(0, this, [this] {
        if (!events_ || !SelectedEvent())
            return;
        const EventList& all = events_->Events();
        const auto found = std::find(all.begin(), all.end(), SelectedEvent());
        if (found != all.end())
            CentreRow(static_cast<int>(found - all.begin()));
    });
}

EventsDataGridBase::WidthLimits EventsDataGridBase::ColumnWidthLimits(int) const
{
    return {};
}

void EventsDataGridBase::KeepColumnWithinLimits(int column, int newSize)
{
    // The header hides a section by first sizing it to nothing. Widened to its minimum then,
    // the hidden column would keep that room: an empty strip in the header and in every row.
    if (newSize == 0 || isColumnHidden(column))
        return;
    const WidthLimits limits = ColumnWidthLimits(column);
    // The minimum is applied last and wins if the limits conflict. With limits 60 to 200, a width
    // of 250 becomes 200; resizeSection then signals again, and that nested call finds 200
    // unchanged and stops.
    const int kept = std::max(limits.Min, limits.Max ? std::min(*limits.Max, newSize) : newSize);
    if (kept != newSize)
        horizontalHeader()->resizeSection(column, kept);
}

bool EventsDataGridBase::IsBeyondDragThreshold(const QPointF& from, const QPointF& to)
{
    // The axes are tested separately and strictly: a move of (4, 4) is not yet a drag, while (5,
    // 0) is.
    return std::abs(to.x() - from.x()) > DragThreshold || std::abs(to.y() - from.y()) > DragThreshold;
}

std::vector<int> EventsDataGridBase::RowsToDrag(int pressedRow) const
{
    // An out-of-range row gives an empty list, which StartRowDrag ignores.
    if (!events_ || pressedRow < 0 || pressedRow >= events_->Count())
        return {};
    if (selectionModel() != nullptr && selectionModel()->isRowSelected(pressedRow, QModelIndex()))
        return SelectedRows();
    return {pressedRow};
}

void EventsDataGridBase::mousePressEvent(QMouseEvent* event)
{
    pressedRow_ = -1;
    const QModelIndex index = indexAt(event->position().toPoint());
    // Presses with Ctrl or Shift go to Qt below, so they still toggle or extend the selection.
    const bool plainLeft = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
    if (plainLeft && index.isValid() && selectionModel()->isRowSelected(index.row(), QModelIndex())
        && SelectedRows().size() > 1) {
        // A press on one of several selected rows keeps them selected, so that they can be
        // dragged out together; a click without a drag selects that row alone on release.
        pressedRow_ = index.row();
        pressPoint_ = event->position();
        collapseOnRelease_ = true;
        event->accept();
        return;
    }
    collapseOnRelease_ = false;
    // Qt applies the press to the selection first, so that RowsToDrag later judges the pressed row
    // by the updated selection.
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && index.isValid()) {
        pressedRow_ = index.row();
        pressPoint_ = event->position();
    }
}

void EventsDataGridBase::mouseMoveEvent(QMouseEvent* event)
{
    // While a row press is pending, moves do not reach the base class, which would otherwise
    // extend the selection over the rows passed.
    if (pressedRow_ >= 0 && (event->buttons() & Qt::LeftButton)) {
        if (IsBeyondDragThreshold(pressPoint_, event->position())) {
            const int pressed = pressedRow_;
            // Cleared before the drag starts: moves that arrive during it start nothing.
            pressedRow_ = -1;
            collapseOnRelease_ = false;
            StartRowDrag(RowsToDrag(pressed));
        }
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void EventsDataGridBase::mouseReleaseEvent(QMouseEvent* event)
{
    // A drag clears both fields, so this runs only for a click that never became one. The
    // selection change is signalled like any other.
    if (collapseOnRelease_ && pressedRow_ >= 0 && model() != nullptr) {
        selectionModel()->setCurrentIndex(model()->index(pressedRow_, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    collapseOnRelease_ = false;
    pressedRow_ = -1;
    QTableView::mouseReleaseEvent(event);
}

void EventsDataGridBase::StartRowDrag(const std::vector<int>& rows)
{
    if (rows.empty() || !events_ || !dragOut_)
        return;
    // Building the text or running the drag function may throw, and an exception must not escape
    // into Qt's event dispatch, which does not support it.
    try {
        auto* data = new QMimeData;
        data->setText(DragText(rows));
        dragOut_(this, data);
    } catch (...) {
        // A mouse handler cannot await, so the dialog task is started detached.
        if (services_.Dialogs)
            ApplicationErrorSink::RunDetached(services_.Dialogs->ShowErrorDialogAsync(
                QString::fromLatin1(DragErrorTitle), QString::fromLatin1(DragErrorText)));
    }
}

}  // namespace orbalt
