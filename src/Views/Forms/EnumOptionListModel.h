#pragma once

#include <vector>

#include <QAbstractListModel>

#include "viewmodels/EnumOption.h"

namespace orbalt {

// The choices of an enumeration drop-down as rows (display text the option's name), for a
// Dropdown's items. Replacing the options renames the rows in place when their count stays,
// so an open list and its selection keep their place.
class EnumOptionListModel final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EnumOptionListModel)

public:
    explicit EnumOptionListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    void SetOptions(std::vector<EnumOption> options);
    const std::vector<EnumOption>& Options() const { return options_; }
    // The row of a value, -1 when no option has it.
    int RowOf(int value) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<EnumOption> options_;
};

}  // namespace orbalt
