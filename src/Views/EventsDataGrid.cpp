/*
 * Shows a study's events in columns that the form defines, and keeps the user's arrangement of
 * them. The definitions stay in columns_, while the model holds only identifiers and headers;
 * SetColumns copies them over and SetItemsSource repeats this for a new model, so the two may be
 * called in either order. A column number is the logical index shared by both, and dragging
 * changes only the display index. Dragging a header or closing the column chooser leads to
 * SaveLayout, while arranging_ marks the grid's own moves so that they are not taken for the
 * user's.
 */
#include "Views/EventsDataGrid.h"

#include <algorithm>

#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QWidgetAction>

#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/StyleClass.h"
#include "events/Event.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "Views/EventColumnValue.h"
#include "Views/Styles/StudyFormStyles.h"
#include "Views/Styles/ThemedStyleSheet.h"
#include "viewmodels/DataGridLayoutManager.h"
#include "viewmodels/EventGeneratorStudyViewModel.h"
#include "viewmodels/EventsTableModel.h"
#include "viewmodels/GeneratorStudyViewModel.h"

namespace orbalt {

namespace {

const QString GridDateTimeIdentifier = QStringLiteral("DateTime");
// The header's padding (left and right, top and bottom) and its bottom line.
constexpr int HeaderHorizontalPadding = 20;
constexpr int HeaderVerticalPadding = 10;

// Aligns each cell as its column says: text to the left, numbers to the right.
class EventsGridDelegate final : public QStyledItemDelegate {
public:
    // The grid is also the Qt parent, so the delegate is deleted with it and the plain pointer
    // does not outlive the grid.
    explicit EventsGridDelegate(EventsDataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base fills the option from the model first, alignment included; set before this
        // call, the column's alignment could be overwritten.
        QStyledItemDelegate::initStyleOption(option, index);
        const auto& columns = grid_->Columns();
        const auto column = static_cast<std::size_t>(index.column());
        const bool right = column < columns.size() && columns[column].Alignment == CellAlignment::Right;
        option->displayAlignment = Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft);
    }

private:
    EventsDataGrid* grid_;
};

}  // namespace

EventsDataGrid::EventsDataGrid(QWidget* parent) : EventsDataGridBase(parent)
{
    setObjectName(QStringLiteral("EventsDataGridControl"));
    setAccessibleName(QStringLiteral("EventsDataGrid"));
    StyleClass::Set(this, QStringLiteral("eventsDataGrid"));
    ThemedStyleSheet::Append(this, StudyFormStyles::EventsDataGrid());
    setItemDelegate(new EventsGridDelegate(this));
    setShowGrid(true);
    setDragEnabled(false);

    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap));
    header->setMinimumHeight(ControlSizes::DataGridHeaderHeight);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // Mouse events of a scroll area arrive at its viewport, so a filter on the header itself would
    // miss the presses.
    header->viewport()->installEventFilter(this);
    // exec returns only once the menu has closed, and by then its aboutToHide has saved the
    // layout, so the chooser can be deleted at once.
    connect(header, &QHeaderView::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* chooser = CreateColumnChooser();
        chooser->exec(horizontalHeader()->viewport()->mapToGlobal(at));
        delete chooser;
    });
    // Queued, so that OnColumnMoved, which may move a section itself, runs after the header has
    // finished the user's move. Without the arranging_ test, that second move would queue yet
    // another save.
    connect(header, &QHeaderView::sectionMoved, this, [this] {
        if (!arranging_)
            QMetaObject::invokeMethod(this, &EventsDataGrid::OnColumnMoved, Qt::QueuedConnection);
    });
    // A narrower column wraps its title onto more lines, so each change of width may change the
    // height the header needs.
    connect(header, &QHeaderView::sectionResized, this, &EventsDataGrid::UpdateHeaderHeight);

}

void EventsDataGrid::SetColumns(std::vector<EventsGridColumn> columns, ReferencePlane plane)
{
    columns_ = std::move(columns);
    plane_ = plane;
    if (auto* events = ItemsSource()) {
        std::vector<EventsColumn> modelColumns;
        for (const EventsGridColumn& column : columns_)
            modelColumns.push_back({column.Identifier, column.HeaderOn(plane)});
        events->SetColumns(std::move(modelColumns));
    }
    // Visibility is set after the model has its new columns, because the header can hide only
    // sections that exist.
    for (std::size_t column = 0; column < columns_.size(); ++column)
        setColumnHidden(static_cast<int>(column), !columns_[column].Visible);
    ApplyWidths();
}

void EventsDataGrid::SetItemsSource(EventsTableModel* events)
{
    EventsDataGridBase::SetItemsSource(events);
    fittedToContent_ = false;
    // Without this, the previous model's count changes would go on triggering fits here.
    disconnect(fitConnection_);
    if (events != nullptr)
        fitConnection_ = connect(events, &EventsTableModel::CountChanged, this, &EventsDataGrid::FitColumnsToContent);
    // The definitions are passed by value, so SetColumns receives a copy and can safely move it
    // back into columns_.
    SetColumns(columns_, plane_);
    FitColumnsToContent();
}

void EventsDataGrid::RelabelColumns(ReferencePlane plane)
{
    plane_ = plane;
    auto* events = ItemsSource();
    if (events == nullptr)
        return;
    // Headers only: the model's columns are replaced only when a header differs, and then
    // with the same identifiers, so the columns keep their places and visibility.
    std::vector<EventsColumn> modelColumns = events->Columns();
    bool changed = false;
    for (std::size_t column = 0; column < columns_.size() && column < modelColumns.size(); ++column) {
        const QString header = columns_[column].HeaderOn(plane);
        if (modelColumns[column].Header != header) {
            modelColumns[column].Header = header;
            changed = true;
        }
    }
    if (!changed)
        return;
    // The selected event is remembered before the model's columns are replaced and selected again
    // afterwards, so that new headers do not cost the user the selection.
    const std::shared_ptr<const Event> selected = SelectedEvent();
    arranging_ = true;
    events->SetColumns(std::move(modelColumns));
    arranging_ = false;
    SetSelectedEvent(selected);
    UpdateHeaderHeight();
}

// Both are kept as given, without ownership taken here. With a null study, neither a column move
// nor the closing chooser saves anything.
void EventsDataGrid::SetStudy(GeneratorStudyViewModel* study, DataGridLayoutManager* layoutManager)
{
    study_ = study;
    layoutManager_ = layoutManager;
}

QString EventsDataGrid::ColumnHeader(int column) const
{
    // From the form's columns, so that the header is known with or without a study shown.
    return column >= 0 && column < static_cast<int>(columns_.size()) ? columns_[static_cast<std::size_t>(column)].HeaderOn(plane_)
                                                                       : QString();
}

QString EventsDataGrid::GetValueForColumn(const Event& event, int column) const
{
    return EventColumnValue::Of(event, ColumnIdentifier(column));
}

// Counts the model's columns, 0 without a model. This can differ from the size of columns_, which
// is why the loops over widths check both.
int EventsDataGrid::ColumnCount() const
{
    return model() == nullptr ? 0 : model()->columnCount();
}

QString EventsDataGrid::ColumnIdentifier(int column) const
{
    return model() == nullptr ? QString()
                              : model()->headerData(column, Qt::Horizontal, EventsTableModel::IdentifierRole).toString();
}

int EventsDataGrid::DisplayIndex(int column) const
{
    return horizontalHeader()->visualIndex(column);
}

// Takes a logical column and the place it should have on screen. The place is clamped: with five
// columns, 9 means 4. Nothing is saved here; that is left to the caller.
void EventsDataGrid::SetDisplayIndex(int column, int displayIndex)
{
    const int count = ColumnCount();
    if (column < 0 || column >= count)
        return;
    arranging_ = true;
    horizontalHeader()->moveSection(horizontalHeader()->visualIndex(column), std::clamp(displayIndex, 0, count - 1));
    arranging_ = false;
}

bool EventsDataGrid::IsColumnVisible(int column) const
{
    return !isColumnHidden(column);
}

// Applies the change at once but does not save it; the column chooser saves once, when it closes.
void EventsDataGrid::SetColumnVisible(int column, bool visible)
{
    if (column < 0 || column >= ColumnCount())
        return;
    setColumnHidden(column, !visible);
    UpdateHeaderHeight();
}

int EventsDataGrid::TimeColumn() const
{
    for (int column = 0; column < ColumnCount(); ++column)
        if (ColumnIdentifier(column) == GridDateTimeIdentifier)
            return column;
    return -1;
}

// Puts the time column back in front before saving, so the stored layout has it first. If another
// column is dropped at place 0, time slides to 1; moving it back to 0 leaves the dropped column at
// 1.
void EventsDataGrid::OnColumnMoved()
{
    if (study_ == nullptr)
        return;
    const int time = TimeColumn();
    if (time >= 0 && DisplayIndex(time) != 0)
        SetDisplayIndex(time, 0);
    SaveLayout();
}

// Returns true when the layout was saved or there is no study to save it for, and false after a
// failure, which has then been reported to the user. No exception from the saving leaves this
// method.
bool EventsDataGrid::SaveLayout()
{
    if (study_ == nullptr)
        return true;
    try {
        // Thrown into the handler below, so a missing manager is reported just like a failed save.
        if (layoutManager_ == nullptr)
            throw std::logic_error("The grid has no layout manager.");
        layoutManager_->SaveLayout(*this, *study_);
        return true;
    } catch (...) {
        ShowError(QStringLiteral("Error"), QString::fromLatin1(SaveLayoutError));
        return false;
    }
}

// Starts the dialog and returns without waiting for it to close. Without a dialog service the
// message is dropped.
void EventsDataGrid::ShowError(const QString& title, const QString& text)
{
    if (Services().Dialogs)
        ApplicationErrorSink::RunDetached(Services().Dialogs->ShowErrorDialogAsync(title, text));
}

// The menu is a child of the grid, but the caller should delete it after use, or the menus pile up
// until the grid goes. Hidden columns are listed too, unchecked, so that they can be brought back.
QMenu* EventsDataGrid::CreateColumnChooser()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ColumnSelectionContextMenu"));
    menu->setContentsMargins(0, 3, 0, 3);
    for (int column = 0; column < ColumnCount(); ++column) {
        auto* box = new QCheckBox(ColumnHeader(column), menu);
        box->setObjectName(QStringLiteral("ColumnSelectionCheckBox"));
        box->setChecked(IsColumnVisible(column));
        box->setContentsMargins(12, 0, 5, 0);
        // Connected after setChecked, so setting the initial state does not count as a change by
        // the user.
        connect(box, &QCheckBox::toggled, this, [this, column](bool checked) { SetColumnVisible(column, checked); });
        auto* entry = new QWidgetAction(menu);
        entry->setDefaultWidget(box);
        menu->addAction(entry);
    }
    // Closing the chooser saves the layout, whether or not a box was changed.
    connect(menu, &QMenu::aboutToHide, this, [this] { SaveLayout(); });
    return menu;
}

// Gives each column the width of its title, before any rows are measured. A title of 100 pixels
// asks for 100 + 20 + 2 = 122, which is then held within the column's limits.
void EventsDataGrid::ApplyWidths()
{
    const QFontMetrics metrics(font());
    for (std::size_t i = 0; i < columns_.size() && static_cast<int>(i) < ColumnCount(); ++i) {
        const ColumnWidthLimit limits = columns_[i].Limits();
        const int header = metrics.horizontalAdvance(columns_[i].Header) + HeaderHorizontalPadding + 2;
        // Without a maximum, the upper bound is the larger of the minimum and the wanted width, as
        // std::clamp needs bounds in order: minimum 50 and wanted 30 give 50, wanted 122 gives
        // 122.
        horizontalHeader()->resizeSection(static_cast<int>(i), std::clamp(header, limits.Min, limits.Max.value_or(std::max(limits.Min, header))));
    }
    UpdateHeaderHeight();
}

// Runs on every change of the event count but fits only once per filling, so later events do not
// undo widths the user has set. An empty list arms it again for the next run.
void EventsDataGrid::FitColumnsToContent()
{
    auto* events = ItemsSource();
    if (events == nullptr || events->IsEmpty()) {
        fittedToContent_ = false;
        return;
    }
    if (fittedToContent_)
        return;
    fittedToContent_ = true;
    // Only the rows on screen are measured, so this costs the same for any number of events.
    for (std::size_t i = 0; i < columns_.size() && static_cast<int>(i) < ColumnCount(); ++i) {
        const int column = static_cast<int>(i);
        if (isColumnHidden(column))
            continue;
        const ColumnWidthLimit limits = columns_[i].Limits();
        // Starts from the present width, so a fit narrows a column only when it exceeds its
        // maximum. With a section of 122, content of 180 and a maximum of 150, the column becomes
        // 150.
        const int wanted = std::max(sizeHintForColumn(column), horizontalHeader()->sectionSize(column));
        horizontalHeader()->resizeSection(column, std::clamp(wanted, limits.Min, limits.Max.value_or(std::max(limits.Min, wanted))));
    }
    UpdateHeaderHeight();
}

EventsDataGrid::WidthLimits EventsDataGrid::ColumnWidthLimits(int column) const
{
    if (column < 0 || static_cast<std::size_t>(column) >= columns_.size())
        return {};
    const ColumnWidthLimit limits = columns_[static_cast<std::size_t>(column)].Limits();
    return {limits.Min, limits.Max};
}

void EventsDataGrid::UpdateHeaderHeight()
{
    // Long headers wrap within their column; the header is as high as its tallest title.
    const QFontMetrics metrics(horizontalHeader()->font());
    int height = ControlSizes::DataGridHeaderHeight;
    for (int column = 0; column < ColumnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        // The padding is taken off before wrapping and the floor of 10 keeps the width positive. A
        // section of 100 wraps its title at 80; a text 45 high then asks for 45 + 10 + 1 = 56.
        const int width = std::max(10, horizontalHeader()->sectionSize(column) - HeaderHorizontalPadding);
        const QRect text = metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, ColumnHeader(column));
        height = std::max(height, text.height() + HeaderVerticalPadding + 1);
    }
    horizontalHeader()->setFixedHeight(height);
}

bool EventsDataGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The time column cannot be dragged: the header's sections stop moving while it is pressed.
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const int column = horizontalHeader()->logicalIndexAt(press->position().toPoint());
            // A press beside all sections gives -1 and counts as not fixed.
            const bool fixed = column >= 0 && static_cast<std::size_t>(column) < columns_.size()
                               && !columns_[static_cast<std::size_t>(column)].Reorderable;
            // The filter sees the press before the header does, so the setting already holds when
            // the header decides whether a drag may begin.
            horizontalHeader()->setSectionsMovable(!fixed);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Movement is allowed again on release, whichever column was pressed, so one press on
            // a fixed column does not block later drags.
            horizontalHeader()->setSectionsMovable(true);
        }
    }
    return EventsDataGridBase::eventFilter(watched, event);
}

}  // namespace orbalt
