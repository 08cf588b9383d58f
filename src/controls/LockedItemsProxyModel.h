#pragma once

#include <QIdentityProxyModel>

namespace orbalt {

// Shows a model's rows as they are, or, while locked, as rows that cannot be changed:
// disabled and not checkable, so no tick changes while a study holds events.
class LockedItemsProxyModel : public QIdentityProxyModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LockedItemsProxyModel)

public:
    explicit LockedItemsProxyModel(QObject* parent = nullptr);

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    bool isLocked_ = false;
};

}  // namespace orbalt
