/*
 * Fits the shared events grid to the timeline's two columns, which it recognises by the model's
 * identifiers and not by their position. LimitsOf gives the limits of a column both to
 * ApplyWidths, which sets the widths, and to ColumnWidthLimits, which answers the base class.
 * SetItemsSource applies the widths for a new model and again after each of its resets. When a
 * header is dragged, KeepTimeColumnFirst puts the date-time column back in front.
 */
#include "Views/TimelineDataGrid.h"

#include <algorithm>

#include <QHeaderView>

#include "controls/Styles/ColumnWidths.h"
#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/StyleClass.h"
#include "events/Event.h"
#include "Views/EventColumnValue.h"
#include "Views/Styles/StudyFormStyles.h"
#include "Views/Styles/ThemedStyleSheet.h"

namespace orbalt {

namespace {

const QString TimelineDateTimeIdentifier = QStringLiteral("DateTime");
const QString EventDescriptionIdentifier = QStringLiteral("EventDescription");
// The header's padding, left and right, around its title.
constexpr int TimelineHeaderPadding = 20;

}  // namespace

TimelineDataGrid::TimelineDataGrid(QWidget* parent) : EventsDataGridBase(parent)
{
    setObjectName(QStringLiteral("TimelineDataGridControl"));
    setAccessibleName(QStringLiteral("TimelineDataGrid"));
    // The same look as the study forms' events grids.
    StyleClass::Set(this, QStringLiteral("eventsDataGrid"));
    ThemedStyleSheet::Append(this, StudyFormStyles::EventsDataGrid());
    setShowGrid(true);
    setDragEnabled(false);

    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap));
    header->setFixedHeight(ControlSizes::DataGridHeaderHeight);
    // The correction is queued so that it runs from the event loop, after the header has finished
    // the move it is reporting. KeepTimeColumnFirst's own move emits this signal too; arranging_
    // is true during it and stops a second round.
    connect(header, &QHeaderView::sectionMoved, this, [this] {
        if (!arranging_)
            QMetaObject::invokeMethod(this, &TimelineDataGrid::KeepTimeColumnFirst, Qt::QueuedConnection);
    });
}

TimelineDataGrid::ColumnLimits TimelineDataGrid::DateTimeLimits()
{
    const ColumnWidthLimit& limits = ColumnWidths(GridColumnKind::DateTime);
    // The width 0 makes ApplyWidths measure the contents. A column kind without a maximum takes
    // its minimum for both ends, which fixes its width.
    return {limits.Min, 0, limits.Max.value_or(limits.Min)};
}

TimelineDataGrid::ColumnLimits TimelineDataGrid::LimitsOf(int column) const
{
    const QString identifier = model() != nullptr
                                   ? model()->headerData(column, Qt::Horizontal, EventsTableModel::IdentifierRole).toString()
                                   : QString();
    // Without a model the identifier is empty, so that case, like an unknown column, gets the
    // event column's limits.
    return identifier == TimelineDateTimeIdentifier ? DateTimeLimits() : EventLimits;
}

void TimelineDataGrid::SetItemsSource(EventsTableModel* events)
{
    // Without this, a reset of the previous model would go on resizing the columns of a grid that
    // no longer shows it.
    disconnect(resetConnection_);
    EventsDataGridBase::SetItemsSource(events);
    // A merge replaces the rows with one reset, which gives the header its default widths.
    if (events != nullptr)
        resetConnection_ = connect(events, &QAbstractItemModel::modelReset, this, &TimelineDataGrid::ApplyWidths);
    ApplyWidths();
}

QString TimelineDataGrid::ValueForIdentifier(const Event& event, const QString& identifier)
{
    if (identifier == TimelineDateTimeIdentifier)
        return EventColumnValue::GeneralDateTime(event.DateTime());
    if (identifier == EventDescriptionIdentifier)
        return QString::fromStdString(event.EventDescription());
    return {};
}

QString TimelineDataGrid::GetValueForColumn(const Event& event, int column) const
{
    if (model() == nullptr)
        return {};
    return ValueForIdentifier(event,
                              model()->headerData(column, Qt::Horizontal, EventsTableModel::IdentifierRole).toString());
}

void TimelineDataGrid::ApplyWidths()
{
    if (model() == nullptr)
        return;
    for (int column = 0; column < model()->columnCount(); ++column) {
        const ColumnLimits limits = LimitsOf(column);
        int width = limits.Width;
        if (width == 0) {
            // Fitted to the header and the long date-time of a typical event.
            const QFontMetrics metrics(font());
            const QString header = model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            // The wider of title and cells counts, and with no rows the title alone. With limits
            // of 160 to 175, contents of 190 end at 175 and an empty grid with a title of 80 + 20
            // ends at 160; the event column's fixed 730 already lies within 500 to 1200.
            width = std::max(metrics.horizontalAdvance(header) + TimelineHeaderPadding,
                             model()->rowCount() > 0 ? sizeHintForColumn(column) : 0);
        }
        horizontalHeader()->resizeSection(column, std::clamp(width, limits.Min, limits.Max));
    }
}

EventsDataGridBase::WidthLimits TimelineDataGrid::ColumnWidthLimits(int column) const
{
    if (model() == nullptr || column < 0 || column >= model()->columnCount())
        return {};
    const ColumnLimits limits = LimitsOf(column);
    return {limits.Min, limits.Max};
}

void TimelineDataGrid::KeepTimeColumnFirst()
{
    if (model() == nullptr)
        return;
    for (int column = 0; column < model()->columnCount(); ++column) {
        if (model()->headerData(column, Qt::Horizontal, EventsTableModel::IdentifierRole).toString() != TimelineDateTimeIdentifier)
            continue;
        // The loop's column is the model's index, and the header maps it to the place on screen.
        // Dragged to second place, the date-time column is at 1 and moves back to 0; the model's
        // own order never changes.
        const int at = horizontalHeader()->visualIndex(column);
        if (at != 0) {
            arranging_ = true;
            horizontalHeader()->moveSection(at, 0);
            arranging_ = false;
        }
        return;
    }
}

}  // namespace orbalt
