/*
 * Presents owned SelectableBody rows as a flat, checkable list model. Add appends a row and
 * listens to it, so a tick set through setData or directly on the row takes the same path: the
 * row's signal, then dataChanged, then SelectionsChanged.
 */
#include "controls/Logic/SelectableBodyList.h"

#include <algorithm>

namespace orbalt {

SelectableBodyList::SelectableBodyList(QObject* parent) : QAbstractListModel(parent) {}

SelectableBodyList::~SelectableBodyList() = default;

// The pointers stay owned by the list and dangle once Clear destroys the rows.
std::vector<SelectableBody*> SelectableBodyList::Rows() const
{
    std::vector<SelectableBody*> rows;
    rows.reserve(rows_.size());
    for (const auto& row : rows_)
        rows.push_back(row.get());
    return rows;
}

// Removing ticked rows this way does not emit SelectionsChanged.
void SelectableBodyList::Clear()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

SelectableBody* SelectableBodyList::Add(const Body& body)
{
    const int row = Count();
    // Views must be told before rows_ grows; for an append, first and last are both the old count.
    beginInsertRows({}, row, row);
    rows_.push_back(std::make_unique<SelectableBody>(body));
    SelectableBody* added = rows_.back().get();
    endInsertRows();
    // The position is looked up when the signal arrives, so no index is stored that could go
    // stale. The captured pointer survives growth of rows_, because the vector moves the owning
    // pointers and not the rows.
    connect(added, &SelectableBody::IsSelectedChanged, this, [this, added] {
        auto found = std::find_if(rows_.begin(), rows_.end(), [added](const auto& r) { return r.get() == added; });
        if (found == rows_.end())
            return;
        const QModelIndex changed = index(static_cast<int>(found - rows_.begin()));
        emit dataChanged(changed, changed, {Qt::CheckStateRole, IsSelectedRole});
        emit SelectionsChanged();
    });
    return added;
}

int SelectableBodyList::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : Count();
}

QVariant SelectableBodyList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const SelectableBody* row = At(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row->Name();
    case Qt::CheckStateRole:
        return row->IsSelected() ? Qt::Checked : Qt::Unchecked;
    case IsSelectedRole:
        return row->IsSelected();
    case BodyNbrRole:
        return row->Body().Nbr();
    default:
        return {};
    }
}

bool SelectableBodyList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= Count())
        return false;
    // Only Checked ticks the row; PartiallyChecked unticks it.
    if (role == Qt::CheckStateRole)
        At(index.row())->SetIsSelected(value.toInt() == Qt::Checked);
    else if (role == IsSelectedRole)
        At(index.row())->SetIsSelected(value.toBool());
    else
        return false;
    // True also when the tick already had this value; no signal follows then. Otherwise
    // dataChanged comes from the connection made in Add.
    return true;
}

Qt::ItemFlags SelectableBodyList::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

QHash<int, QByteArray> SelectableBodyList::roleNames() const
{
    // CheckStateRole gets no name here, so access by role name goes through "IsSelected".
    return {{Qt::DisplayRole, "Name"}, {IsSelectedRole, "IsSelected"}, {BodyNbrRole, "BodyNbr"}};
}

}  // namespace orbalt
