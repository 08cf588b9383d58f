#pragma once

// How to use
// ----------
// The collection an events grid shows: a Qt table model over the study's shared, immutable
// events. The study's run appends its events in ranges; the timeline shows the very same
// event objects, merged, without copying them.
//
//     view->setModel(study->Events());
//     std::shared_ptr<const Event> event = study->Events()->EventAt(row);
//
// Columns are described by a table of (identifier, header): "DateTime", "EventTypeName" and
// "EventMetrics[i]" for a study kind's metric list (SetMetricColumns), or any other list the
// form sets (SetColumns). The identifier of a column is its header data in IdentifierRole;
// the layout manager and the export address columns by it.

#include <memory>
#include <vector>

#include <QAbstractTableModel>
#include <QString>

#include "events/EventMetric.h"
#include "models/GeneratorStudy.h"

namespace orbalt {

struct EventsColumn {
    QString Identifier;
    QString Header;
};

class EventsTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Roles {
        // The column's identifier (header data) or the row's event (data, as EventPointer).
        IdentifierRole = Qt::UserRole + 1,
        EventRole,
    };

    explicit EventsTableModel(QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(EventsTableModel)

    // "Date Time", "Event Type", then one column per metric, identified as the grid does.
    static std::vector<EventsColumn> MetricColumns(const std::vector<EventMetric>& metrics);
    void SetColumns(std::vector<EventsColumn> columns);
    void SetMetricColumns(const std::vector<EventMetric>& metrics) { SetColumns(MetricColumns(metrics)); }
    const std::vector<EventsColumn>& Columns() const { return columns_; }
    // Relabels one column without a reset, so the grid keeps its selection and scroll
    // position; false for a column that does not exist.
    bool SetColumnHeader(int column, const QString& header);

    const EventList& Events() const { return events_; }
    int Count() const { return static_cast<int>(events_.size()); }
    bool IsEmpty() const { return events_.empty(); }
    const std::shared_ptr<const Event>& EventAt(int row) const { return events_.at(static_cast<std::size_t>(row)); }

    // Appends events[first, first + count) as one range: one insertion notification.
    void AddRange(const EventList& events, std::size_t first, std::size_t count);
    void AddRange(const EventList& events) { AddRange(events, 0, events.size()); }
    // Replaces the whole content with one reset.
    void Assign(EventList events);
    // Empties the collection with one reset; nothing when already empty.
    void Clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The text a cell shows: the local date-time in the culture's long pattern, the type
    // name, or the metric as the reader sees it (MetricText::Shown; "" beyond the event's
    // metrics).
    static QString CellText(const Event& event, const QString& identifier);

signals:
    // After every change of the content (a range added, a reset).
    void CountChanged();

private:
    std::vector<EventsColumn> columns_;
    EventList events_;
};

}  // namespace orbalt

Q_DECLARE_METATYPE(std::shared_ptr<const orbalt::Event>)
