/*
 * Serves views with row counts, length-bounded display text and change signals for a list whose
 * storage a subclass keeps behind Count, ItemData and RowOf. A watched item's property change runs
 * the lambda set up in Watch, which finds the item's row and passes it to ItemPropertyChanged, and
 * that emits dataChanged.
 */
#include "services/Collections/ObservableListModel.h"

#include "services/Mvvm/ObservableObject.h"
#include "services/ShownText.h"

namespace orbalt {

int ObservableListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant ObservableListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= Count())
        return {};
    QVariant value = ItemData(index.row(), role);
    // A view lays out every name it lists (a drop-down measures them all for its width).
    if (role == Qt::DisplayRole && value.typeId() == QMetaType::QString)
        return ShownText::Bounded(value.toString());
    return value;
}

QHash<int, QByteArray> ObservableListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ItemRole, "item");
    return names;
}

void ObservableListModel::Watch(ObservableObject* item)
{
    if (item == nullptr)
        return;
    // The row is looked up when the signal arrives, since it may have shifted after Watch was
    // called; a negative row is ignored.
    connect(item, &ObservableObject::PropertyChanged, this, [this, item] {
        int row = RowOf(item);
        if (row >= 0)
            ItemPropertyChanged(row);
    });
}

void ObservableListModel::Unwatch(ObservableObject* item)
{
    if (item != nullptr)
        disconnect(item, &ObservableObject::PropertyChanged, this, nullptr);
}

void ObservableListModel::ItemPropertyChanged(int row)
{
    QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

}  // namespace orbalt
