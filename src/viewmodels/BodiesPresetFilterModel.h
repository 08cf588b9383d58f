#pragma once

#include <QSortFilterProxyModel>

#include "services/Presets/BodyListCategory.h"

namespace orbalt {

// The body-list presets one list's presets menu shows: those of the list's category, in the
// manager's order. It follows the manager's list (adds, deletes, renames) as it changes.
class BodiesPresetFilterModel final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    BodiesPresetFilterModel(BodyListCategory category, QAbstractItemModel* presets, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(BodiesPresetFilterModel)

    BodyListCategory Category() const { return category_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    BodyListCategory category_;
};

}  // namespace orbalt
