/*
 * Serves an enumeration's options as list rows: SetOptions swaps them, data hands out their names,
 * and RowOf turns a value back into its row.
 */
#include "Views/Forms/EnumOptionListModel.h"

namespace orbalt {

void EnumOptionListModel::SetOptions(std::vector<EnumOption> options)
{
    if (options.size() == options_.size()) {
        options_ = std::move(options);
        // With no options the last row would be 0 - 1 = -1, so replacing an empty list by an empty
        // one signals nothing.
        if (!options_.empty())
            emit dataChanged(index(0), index(static_cast<int>(options_.size()) - 1), {Qt::DisplayRole});
        return;
    }
    beginResetModel();
    options_ = std::move(options);
    endResetModel();
}

int EnumOptionListModel::RowOf(int value) const
{
    for (std::size_t row = 0; row < options_.size(); ++row)
        if (options_[row].Value == value)
            return static_cast<int>(row);
    return -1;
}

int EnumOptionListModel::rowCount(const QModelIndex& parent) const
{
    // Options have no children, so a valid parent has zero rows.
    return parent.isValid() ? 0 : static_cast<int>(options_.size());
}

QVariant EnumOptionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return options_[static_cast<std::size_t>(index.row())].Name;
}

}  // namespace orbalt
