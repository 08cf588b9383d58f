/*
 * Holds the tickable study rows for a Qt view and reports tick changes. Ticks set by a view
 * through setData and those set by code both end in SetSelected, which emits SelectionChanged for
 * a real change. Assign swaps the whole list under a model reset and emits no SelectionChanged, so
 * its caller must bring dependent state in line itself.
 */
#include "workspace/SelectableStudyList.h"

namespace orbalt {

void SelectableStudyList::Assign(std::vector<Item> items)
{
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

bool SelectableStudyList::SetSelected(int row, bool selected)
{
    if (row < 0 || row >= Count() || items_[static_cast<std::size_t>(row)].IsSelected == selected)
        return false;
    items_[static_cast<std::size_t>(row)].IsSelected = selected;
    emit dataChanged(index(row), index(row), {Qt::CheckStateRole});
    emit SelectionChanged(row);
    return true;
}

int SelectableStudyList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant SelectableStudyList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const Item& item = At(index.row());
    if (role == Qt::DisplayRole)
        return item.Name;
    if (role == Qt::CheckStateRole)
        return item.IsSelected ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::UserRole)
        return item.Id;
    return {};
}

bool SelectableStudyList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    // The edit counts as accepted even when the tick already had that value; SelectionChanged then
    // stays silent.
    SetSelected(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags SelectableStudyList::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}

}  // namespace orbalt
