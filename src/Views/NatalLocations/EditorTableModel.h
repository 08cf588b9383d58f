#pragma once

#include <functional>
#include <vector>

#include <QAbstractTableModel>
#include <QPointer>

#include "Views/NatalLocations/EditorColumn.h"

namespace orbalt {

class ObservableListModel;

// The grid of a list editor: the rows of the editor's observable list, one column per
// descriptor. It follows the list (rows added, removed, moved, reset, a row's property
// changed) and offers each row's object under the role "item", which the grid hands to the
// editor's delete command.
class EditorTableModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditorTableModel)

public:
    EditorTableModel(ObservableListModel& rows, std::vector<EditorColumn> columns, QObject* parent = nullptr);

    const std::vector<EditorColumn>& Columns() const { return columns_; }
    // While this holds, no cell takes an edit (the editor's rows are being saved).
    void SetReadOnlyWhile(std::function<bool()> readOnly) { readOnly_ = std::move(readOnly); }
    QObject* RowObject(int row) const;
    // The row of an object, or -1.
    int RowOf(const QObject* object) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void Follow();
    // The whole text an editor of the cell would start with.
    static QString EditText(const EditorColumn& column, const QObject& row);

    bool IsReadOnly() const { return readOnly_ && readOnly_(); }

    QPointer<ObservableListModel> rows_;
    std::vector<EditorColumn> columns_;
    std::function<bool()> readOnly_;
};

}  // namespace orbalt
