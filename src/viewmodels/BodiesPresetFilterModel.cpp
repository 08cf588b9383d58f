/*
 * Filters the presets model down to one category, reading the preset object behind each row
 * through ItemRole.
 */
#include "viewmodels/BodiesPresetFilterModel.h"

#include "services/Collections/ObservableListModel.h"
#include "services/Presets/SelectableBodiesPreset.h"

namespace orbalt {

BodiesPresetFilterModel::BodiesPresetFilterModel(BodyListCategory category, QAbstractItemModel* presets,
                                                 QObject* parent)
    : QSortFilterProxyModel(parent), category_(category)
{
    setDynamicSortFilter(true);
    setSourceModel(presets);
}

bool BodiesPresetFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    auto* preset = qobject_cast<SelectableBodiesPreset*>(
        sourceModel()->data(index, ObservableListModel::ItemRole).value<QObject*>());
    // A row whose object is missing or of another type fails the cast and is hidden.
    return preset != nullptr && preset->Category() == category_;
}

}  // namespace orbalt
