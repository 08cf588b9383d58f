/*
 * Feeds a grid with events, one row each, under columns that are chosen at run time and tied to
 * the data by identifier strings. A column's identifier travels from the column list through
 * data() into CellText, which picks the event's date, type name, description or an indexed metric.
 * Rows and columns change independently, and each change is bracketed by the begin and end calls
 * Qt requires, so attached views stay in step. CountChanged follows the closing call, when the new
 * rows are already readable.
 */
#include "viewmodels/EventsTableModel.h"

#include "base/Localization.h"
#include "events/MetricText.h"
#include "services/ShownText.h"

namespace orbalt {

namespace {

const QString DateTimeIdentifier = QStringLiteral("DateTime");
const QString EventTypeNameIdentifier = QStringLiteral("EventTypeName");
const QString MetricPrefix = QStringLiteral("EventMetrics[");

// The metric index of an "EventMetrics[i]" identifier, or -1.
int MetricIndex(const QString& identifier)
{
    // For "EventMetrics[12]" the prefix takes 13 of the 16 characters, so mid(13, 2) yields "12"
    // and the result is 12. "EventMetrics[]" leaves an empty text, which toInt rejects, giving -1.
    if (!identifier.startsWith(MetricPrefix) || !identifier.endsWith(QLatin1Char(']')))
        return -1;
    bool ok = false;
    const int index = identifier.mid(MetricPrefix.size(), identifier.size() - MetricPrefix.size() - 1).toInt(&ok);
    return ok && index >= 0 ? index : -1;
}

}  // namespace

EventsTableModel::EventsTableModel(QObject* parent) : QAbstractTableModel(parent)
{
    columns_ = {{DateTimeIdentifier, QStringLiteral("Date Time")},
                {EventTypeNameIdentifier, QStringLiteral("Event Type")}};
}

// Metric i lands in column i + 2, behind the two fixed columns, while its identifier keeps the
// zero-based i that CellText reads back.
std::vector<EventsColumn> EventsTableModel::MetricColumns(const std::vector<EventMetric>& metrics)
{
    std::vector<EventsColumn> columns{{DateTimeIdentifier, QStringLiteral("Date Time")},
                                      {EventTypeNameIdentifier, QStringLiteral("Event Type")}};
    for (std::size_t i = 0; i < metrics.size(); ++i)
        columns.push_back({MetricPrefix + QString::number(i) + QLatin1Char(']'),
                           QString::fromStdString(metrics[i].Header)});
    return columns;
}

void EventsTableModel::SetColumns(std::vector<EventsColumn> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

// Renames in place without a model reset, so views keep their selection and scroll position. True
// means the column exists, even when the header already had that text and no signal was sent.
bool EventsTableModel::SetColumnHeader(int column, const QString& header)
{
    if (column < 0 || column >= static_cast<int>(columns_.size()))
        return false;
    QString& current = columns_[static_cast<std::size_t>(column)].Header;
    if (current != header) {
        current = header;
        emit headerDataChanged(Qt::Horizontal, column, column);
    }
    return true;
}

void EventsTableModel::AddRange(const EventList& events, std::size_t first, std::size_t count)
{
    // An empty range must stop here, because beginInsertRows takes an inclusive last row and would
    // get one before the first. It also keeps the subtraction below from wrapping.
    if (first >= events.size() || count == 0)
        return;
    // With 250 events, first 200 and count 100, count becomes 50; a grid already holding 200 rows
    // then announces rows 200 to 249.
    count = std::min(count, events.size() - first);
    const int row = Count();
    beginInsertRows(QModelIndex(), row, row + static_cast<int>(count) - 1);
    events_.insert(events_.end(), events.begin() + static_cast<std::ptrdiff_t>(first),
                   events.begin() + static_cast<std::ptrdiff_t>(first + count));
    endInsertRows();
    emit CountChanged();
}

void EventsTableModel::Assign(EventList events)
{
    beginResetModel();
    events_ = std::move(events);
    endResetModel();
    emit CountChanged();
}

// Does nothing on an empty grid, not even a signal, unlike Assign. Swapping with a temporary
// releases the list's capacity, which clear() would keep.
void EventsTableModel::Clear()
{
    if (events_.empty())
        return;
    beginResetModel();
    // The row list of a long run is large too: it goes with its rows.
    EventList().swap(events_);
    endResetModel();
    emit CountChanged();
}

int EventsTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : Count();
}

int EventsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QString EventsTableModel::CellText(const Event& event, const QString& identifier)
{
    if (identifier == DateTimeIdentifier)
        return QString::fromStdString(Localization::LongDateTimeText(event.DateTime()));
    if (identifier == EventTypeNameIdentifier)
        return QString::fromStdString(event.EventTypeName());
    if (identifier == QLatin1String("EventDescription"))
        return QString::fromStdString(event.EventDescription());
    const int index = MetricIndex(identifier);
    // An event with fewer metrics than the grid has metric columns shows blank cells there, as
    // does an unknown identifier, whose index is -1.
    if (index < 0 || static_cast<std::size_t>(index) >= event.EventMetrics().size())
        return {};
    return QString::fromStdString(MetricText::Shown(event.EventMetrics()[static_cast<std::size_t>(index)]));
}

QVariant EventsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count() || index.column() >= columnCount())
        return {};
    const auto& event = events_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // A stored text of megabytes (a sentence, a value) is shown cut, and copied whole:
        // laid out in a cell it would hold the window for a minute.
        return ShownText::Bounded(CellText(*event, columns_[static_cast<std::size_t>(index.column())].Identifier));
    case EventRole:
        // Hands out the list's own element rather than text, so a caller gets the event behind a
        // row from any of its cells.
        return QVariant::fromValue(event);
    default:
        return {};
    }
}

QVariant EventsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and out-of-range sections fall back to Qt's default, which numbers sections from
    // 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const EventsColumn& column = columns_[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole)
        return column.Header;
    if (role == IdentifierRole)
        return column.Identifier;
    return {};
}

QHash<int, QByteArray> EventsTableModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    names.insert(IdentifierRole, "identifier");
    names.insert(EventRole, "event");
    return names;
}

}  // namespace orbalt
