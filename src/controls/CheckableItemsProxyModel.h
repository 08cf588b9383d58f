#pragma once

#include <QIdentityProxyModel>

namespace orbalt {

// Shows a list of ticked items with check boxes: rows whose object (role "item") has an
// IsSelected property show it as their check state and take a click on the box as a change
// of it; rows of a model with check states of its own keep them. While locked the rows are
// disabled and cannot be ticked, so no tick changes while a study holds events.
class CheckableItemsProxyModel : public QIdentityProxyModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckableItemsProxyModel)

public:
    explicit CheckableItemsProxyModel(QObject* parent = nullptr);

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QObject* ItemOf(const QModelIndex& index) const;

    bool isLocked_ = false;
};

}  // namespace orbalt
