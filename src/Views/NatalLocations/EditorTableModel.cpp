#include "Views/NatalLocations/EditorTableModel.h"

#include "controls/ItemsEditorDelegate.h"
#include "services/Collections/ObservableListModel.h"
#include "services/ShownText.h"

namespace orbalt {

EditorTableModel::EditorTableModel(ObservableListModel& rows, std::vector<EditorColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), rows_(&rows), columns_(std::move(columns))
{
    Follow();
}

void EditorTableModel::Follow()
{
    ObservableListModel* rows = rows_;
    connect(rows, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertRows(QModelIndex(), first, last); });
    connect(rows, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { beginRemoveRows(QModelIndex(), first, last); });
    connect(rows, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(rows, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                beginMoveRows(QModelIndex(), first, last, QModelIndex(), destination);
            });
    connect(rows, &QAbstractItemModel::rowsMoved, this, [this] { endMoveRows(); });
    connect(rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    connect(rows, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& first, const QModelIndex& last) {
        if (!columns_.empty())
            emit dataChanged(index(first.row(), 0), index(last.row(), static_cast<int>(columns_.size()) - 1));
    });
}

QString EditorTableModel::EditText(const EditorColumn& column, const QObject& row)
{
    return column.EditText ? column.EditText(row) : column.Display(row);
}

QObject* EditorTableModel::RowObject(int row) const
{
    if (rows_ == nullptr || row < 0 || row >= rows_->rowCount())
        return nullptr;
    return rows_->data(rows_->index(row), ObservableListModel::ItemRole).value<QObject*>();
}

int EditorTableModel::RowOf(const QObject* object) const
{
    for (int row = 0; row < rowCount(); ++row)
        if (RowObject(row) == object)
            return row;
    return -1;
}

int EditorTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || rows_ == nullptr ? 0 : rows_->rowCount();
}

int EditorTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant EditorTableModel::data(const QModelIndex& index, int role) const
{
    QObject* row = RowObject(index.row());
    if (row == nullptr || index.column() < 0 || index.column() >= columnCount())
        return {};
    const EditorColumn& column = columns_[static_cast<std::size_t>(index.column())];
    switch (role) {
    // A cell shows a long stored text cut (laying out megabytes holds the window); its editor
    // starts with the whole text, so that an edit changes only what the user changed. Only a
    // text longer than an editor holds is edited cut: setData keeps the stored text while the
    // cut one comes back unchanged.
    case Qt::DisplayRole:
        return ShownText::Bounded(column.Display(*row));
    case Qt::EditRole:
        return ShownText::Editable(EditText(column, *row));
    case ObservableListModel::ItemRole:
        return QVariant::fromValue(row);
    // A value kept as stored that its rule refuses: the cell is framed and says why.
    case ItemsEditorDelegate::StoredRefusalRole:
    case Qt::ToolTipRole: {
        const QString refused = column.StoredRefusal ? column.StoredRefusal(*row) : QString();
        return refused.isEmpty() ? QVariant() : QVariant(refused);
    }
    default:
        return {};
    }
}

bool EditorTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    QObject* row = RowObject(index.row());
    if (role != Qt::EditRole || row == nullptr || index.column() < 0 || index.column() >= columnCount())
        return false;
    const EditorColumn& column = columns_[static_cast<std::size_t>(index.column())];
    const QString stored = EditText(column, *row);
    // While the rows are read-only, an editor left open (its edit handed over before the save
    // began) may hand over again what the cell holds: that changes nothing, and is no refusal.
    if (IsReadOnly())
        return value.toString() == ShownText::Editable(stored);
    if (!ShownText::IsWhole(stored, ShownText::MostEditable) && value.toString() == ShownText::Editable(stored))
        return true;
    if (!column.Write || !column.Write(*row, value.toString()))
        return false;
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

Qt::ItemFlags EditorTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return IsReadOnly() ? flags : flags | Qt::ItemIsEditable;
}

QVariant EditorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return columns_[static_cast<std::size_t>(section)].Header;
}

QHash<int, QByteArray> EditorTableModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    names.insert(ObservableListModel::ItemRole, "item");
    return names;
}

}  // namespace orbalt
