/*
 * Passes the source rows through unchanged until locked, then withholds the flags that allow
 * ticking and refuses writes.
 */
#include "controls/CheckableItemsProxyModel.h"

namespace orbalt {

CheckableItemsProxyModel::CheckableItemsProxyModel(QObject* parent) : QIdentityProxyModel(parent) {}

void CheckableItemsProxyModel::SetIsLocked(bool locked)
{
    if (isLocked_ == locked)
        return;
    isLocked_ = locked;
    // Views learn of the changed flags only through this signal; without rows there is no valid
    // index to send.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

Qt::ItemFlags CheckableItemsProxyModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
    if (isLocked_)
        flags &= ~(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    return flags;
}

bool CheckableItemsProxyModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Also stops writes from code that bypasses the flags.
    if (isLocked_)
        return false;
    return QIdentityProxyModel::setData(index, value, role);
}

}  // namespace orbalt
