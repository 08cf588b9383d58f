#include "controls/CheckableItemsProxyModel.h"

#include "controls/Logic/ModelItems.h"

namespace orbalt {

namespace {

constexpr const char* TickProperty = "IsSelected";

}  // namespace

CheckableItemsProxyModel::CheckableItemsProxyModel(QObject* parent) : QIdentityProxyModel(parent) {}

void CheckableItemsProxyModel::SetIsLocked(bool locked)
{
    if (isLocked_ == locked)
        return;
    isLocked_ = locked;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

QObject* CheckableItemsProxyModel::ItemOf(const QModelIndex& index) const
{
    if (sourceModel() == nullptr || !index.isValid())
        return nullptr;
    QObject* item = ModelItems::ObjectOf(*sourceModel(), mapToSource(index).row());
    return item != nullptr && item->property(TickProperty).isValid() ? item : nullptr;
}

QVariant CheckableItemsProxyModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::CheckStateRole) {
        if (const QObject* item = ItemOf(index))
            return item->property(TickProperty).toBool() ? Qt::Checked : Qt::Unchecked;
    }
    return QIdentityProxyModel::data(index, role);
}

Qt::ItemFlags CheckableItemsProxyModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
    if (ItemOf(index) != nullptr)
        flags |= Qt::ItemIsUserCheckable;
    if (isLocked_)
        flags &= ~(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    return flags;
}

bool CheckableItemsProxyModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (isLocked_)
        return false;
    if (role == Qt::CheckStateRole) {
        if (QObject* item = ItemOf(index))
            return item->setProperty(TickProperty, value.toInt() == Qt::Checked);
    }
    return QIdentityProxyModel::setData(index, value, role);
}

}  // namespace orbalt
