#pragma once

// How to use
// ----------
// A check-list of event kinds a study searches (solar or lunar eclipse types, moon phases):
// one row per kind of the enumeration (in the enumeration's order, or in the row order given),
// ticked when the model's list holds it, written back to the model's list (in row order) on
// every change. A form shows it with
// Qt::CheckStateRole; SelectAll ticks every row (a new eclipse study). Opening a study leaves
// the model's list as stored (its order, kinds the list does not offer) until the user changes
// a tick. Edits are refused while locked.

#include <functional>
#include <vector>

#include <QAbstractListModel>

#include "viewmodels/EnumOption.h"

namespace orbalt {

class TypeSelectionList final : public QAbstractListModel {
    Q_OBJECT

public:
    // read: the model's values; write: stores the ticked values into the model.
    TypeSelectionList(std::vector<EnumOption> options, std::function<std::vector<int>()> read,
                      std::function<void(const std::vector<int>&)> write, std::function<bool()> isLocked,
                      QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TypeSelectionList)

    // rowOrder: the kinds in the order the list shows them; empty: the enumeration's order.
    template <typename E>
    static TypeSelectionList* Over(std::vector<E>& values, std::function<bool()> isLocked, QObject* parent,
                                   const std::vector<E>& rowOrder = {})
    {
        std::vector<EnumOption> options;
        if (rowOrder.empty())
            options = EnumOption::All<E>();
        for (E value : rowOrder)
            options.push_back({static_cast<int>(value), EnumOption::NameOf(value)});
        return new TypeSelectionList(
            std::move(options),
            [&values] {
                std::vector<int> read;
                for (E value : values)
                    read.push_back(static_cast<int>(value));
                return read;
            },
            [&values](const std::vector<int>& ticked) {
                values.clear();
                for (int value : ticked)
                    values.push_back(static_cast<E>(value));
            },
            std::move(isLocked), parent);
    }

    int Count() const { return static_cast<int>(options_.size()); }
    const EnumOption& OptionAt(int row) const { return options_.at(static_cast<std::size_t>(row)); }
    bool IsSelected(int row) const { return ticks_.at(static_cast<std::size_t>(row)); }
    std::vector<int> SelectedValues() const;
    // Why the list keeps the study from running while no type is ticked: the stored types the
    // list does not offer; empty while a type is ticked or nothing such is stored.
    QString SelectionProblem() const;
    // What the list needs before the study can run while it holds no type at all; empty
    // otherwise.
    QString SelectionNeed() const;

    bool SetSelected(int row, bool selected);
    // Ticks every row; only rows that change notify.
    void SelectAll();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void SelectionChanged();

private:
    void Write();

    std::vector<EnumOption> options_;
    std::vector<bool> ticks_;
    // The stored types the list does not offer, kept until the user changes a tick.
    std::vector<int> unoffered_;
    std::function<void(const std::vector<int>&)> write_;
    std::function<bool()> isLocked_;
};

}  // namespace orbalt
