#pragma once

#include <QIdentityProxyModel>

namespace orbalt {

// Shows a list of ticked rows (a model with check states of its own) as the check-lists show
// them. While locked the rows are disabled and cannot be ticked, so no tick changes while a
// study holds events.
class CheckableItemsProxyModel : public QIdentityProxyModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckableItemsProxyModel)

public:
    explicit CheckableItemsProxyModel(QObject* parent = nullptr);

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    bool isLocked_ = false;
};

}  // namespace orbalt
