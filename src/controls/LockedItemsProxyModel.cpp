/*
 * Passes a model through and, while locked, strips the flags that allow changes and refuses
 * writes.
 */
#include "controls/LockedItemsProxyModel.h"

namespace orbalt {

LockedItemsProxyModel::LockedItemsProxyModel(QObject* parent) : QIdentityProxyModel(parent) {}

void LockedItemsProxyModel::SetIsLocked(bool locked)
{
    if (isLocked_ == locked)
        return;
    isLocked_ = locked;
    // An empty model has no index to name, so the signal is skipped.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

Qt::ItemFlags LockedItemsProxyModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
    if (isLocked_)
        flags &= ~(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    return flags;
}

bool LockedItemsProxyModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Flags guide views, but code can call setData directly, so writes are refused here too.
    if (isLocked_)
        return false;
    return QIdentityProxyModel::setData(index, value, role);
}

}  // namespace orbalt
