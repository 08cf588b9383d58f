#pragma once

#include <memory>
#include <vector>

#include <QAbstractListModel>

#include "controls/Logic/SelectableBody.h"

namespace orbalt {

// The rows of a body list, as the list control shows them: the name as display text and
// the tick as a check state the user can change. A tick changed through a row itself
// (a command, a preset) is reported as a change of that row's data, so views keep their
// highlighted rows.
class SelectableBodyList : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectableBodyList)

public:
    enum Role { IsSelectedRole = Qt::UserRole + 1, BodyNbrRole };

    explicit SelectableBodyList(QObject* parent = nullptr);
    ~SelectableBodyList() override;

    int Count() const { return static_cast<int>(rows_.size()); }
    SelectableBody* At(int row) const { return rows_.at(static_cast<std::size_t>(row)).get(); }
    std::vector<SelectableBody*> Rows() const;

    // Drops every row (one reset).
    void Clear();
    // Appends a row (one insertion).
    SelectableBody* Add(const Body& body);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // Any row's tick changed.
    void SelectionsChanged();

private:
    std::vector<std::unique_ptr<SelectableBody>> rows_;
};

}  // namespace orbalt
