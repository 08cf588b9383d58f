#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QList>
#include <QObject>

#include "services/Collections/ObservableCollection.h"
#include "services/Mvvm/ObservableObject.h"

namespace orbalt {

// The rows of a list editor (locations, natal records) and the bookkeeping that both editors
// share: every row is followed for property changes from the moment it is added until it is
// removed; additions are announced (the grid then scrolls to the last row); deletions choose
// the row to select next.
template <typename Row>
class EditorRows {
public:
    using RowPointer = std::shared_ptr<Row>;

    // changed: a row's property or the list changed. added: rows were added.
    EditorRows(QObject* context, std::function<void()> changed, std::function<void()> added)
        : context_(context), changed_(std::move(changed)), added_(std::move(added))
    {
    }

    ObservableCollection<RowPointer>& Rows() { return rows_; }
    const ObservableCollection<RowPointer>& Rows() const { return rows_; }

    // The editor's rows afresh (its first ones, or the list as a save left it): followed, but
    // no change. The rows they replace are no longer followed.
    void Fill(std::vector<RowPointer> rows)
    {
        for (const auto& row : rows_)
            QObject::disconnect(row.get(), nullptr, context_, nullptr);
        for (const auto& row : rows)
            Follow(row.get());
        rows_.ResetTo(std::move(rows));
    }

    // Appends the rows as one change; announces the addition when there was any.
    void Append(const std::vector<RowPointer>& rows)
    {
        for (const auto& row : rows)
            Follow(row.get());
        if (rows.size() == 1)
            rows_.Append(rows.front());
        else
            rows_.AddRange(rows);
        changed_();
        if (!rows.empty())
            added_();
    }

    // Removes the given rows and returns the row to select afterwards: the one now at the
    // place of the selected row (or of the last row when none was selected), or the new last
    // row when that place is past the end; none when the list is empty or the selected row was
    // not in it.
    Row* Remove(const std::vector<Row*>& removed, Row* selected)
    {
        int position = static_cast<int>(rows_.size()) - 1;
        if (selected != nullptr)
            position = IndexOf(selected);
        std::vector<RowPointer> kept;
        for (const auto& row : rows_) {
            if (std::find(removed.begin(), removed.end(), row.get()) == removed.end())
                kept.push_back(row);
            else
                QObject::disconnect(row.get(), nullptr, context_, nullptr);
        }
        rows_.ResetTo(kept);
        changed_();
        const int next = std::min(position, static_cast<int>(rows_.size()) - 1);
        return next < 0 ? nullptr : rows_.at(next).get();
    }

    int IndexOf(const Row* row) const
    {
        for (int index = 0; index < rows_.size(); ++index)
            if (rows_.at(index).get() == row)
                return index;
        return -1;
    }

    // The rows without a name (an empty one; a name of blanks is a name), which cannot be stored.
    int UnnamedCount() const
    {
        return static_cast<int>(
            std::count_if(rows_.begin(), rows_.end(), [](const RowPointer& row) { return row->Name().isEmpty(); }));
    }

    // The records of the named rows, in grid order.
    template <typename Record, typename ToRecord>
    std::vector<Record> NamedRecords(ToRecord toRecord) const
    {
        std::vector<Record> records;
        for (const auto& row : rows_)
            if (!row->Name().isEmpty())
                records.push_back(toRecord(*row));
        return records;
    }

    // The records in the order of their names, character code by character code ("A" before
    // "b" before "c"); equal names keep their order.
    template <typename Record>
    static void SortByName(std::vector<Record>& records)
    {
        std::stable_sort(records.begin(), records.end(),
                         [](const Record& left, const Record& right) { return left.CompareTo(&right) < 0; });
    }

private:
    void Follow(Row* row)
    {
        QObject::connect(row, &ObservableObject::PropertyChanged, context_, [this] { changed_(); });
    }

    QObject* context_;
    std::function<void()> changed_;
    std::function<void()> added_;
    ObservableCollection<RowPointer> rows_;
};

}  // namespace orbalt
