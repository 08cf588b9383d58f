#pragma once

// How to use
// ----------
// The timeline's list of candidate sources: one row per event-generating study of the
// workspace (name as it was when the row was made, identifier, ticked or not). A form shows
// it with Qt::CheckStateRole or binds its select/deselect buttons to the timeline's commands
// with the selected rows (a QList<int>). SelectionChanged(row) follows every real change.

#include <vector>

#include <QAbstractListModel>
#include <QUuid>

namespace orbalt {

class SelectableStudyList final : public QAbstractListModel {
    Q_OBJECT

public:
    struct Item {
        QString Name;
        QUuid Id;
        bool IsSelected = false;
    };

    explicit SelectableStudyList(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    Q_DISABLE_COPY_MOVE(SelectableStudyList)

    int Count() const { return static_cast<int>(items_.size()); }
    const Item& At(int row) const { return items_.at(static_cast<std::size_t>(row)); }
    void Assign(std::vector<Item> items);
    // Changes the row's tick; false when it already had that value.
    bool SetSelected(int row, bool selected);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void SelectionChanged(int row);

private:
    std::vector<Item> items_;
};

}  // namespace orbalt
