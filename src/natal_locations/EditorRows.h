#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QList>
#include <QObject>

#include "services/Collections/ObservableCollection.h"
#include "services/Mvvm/ObservableObject.h"

namespace orbalt {

// The rows of a list editor (locations, natal records) and the bookkeeping that both editors
// share: every row is followed for property changes from the moment it is added until it is
// removed; additions are announced (the grid then scrolls to the last row); deletions choose
// the row to select next. The rows remember what the shared list held when they were filled or
// last saved, so that the editor asks about closing only where something would be lost.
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
        TakeAsSaved(false);
    }

    // A new row, blank: it holds nothing to lose until it is edited.
    void AppendBlank(const RowPointer& row)
    {
        blank_[row.get()] = row->CurrentValues();
        Append({row});
    }

    // Whether closing now would lose something: a row the shared list holds is deleted or
    // holds other values, or a row was added that holds anything (imported, or a new row
    // edited). A new row left blank, deleted or not, and a value edited back are no change.
    bool HoldsUnsavedChanges() const
    {
        if (savedRemoved_ > 0 || !addedFilled_.empty())
            return true;
        for (const Row* row : touched_) {
            const auto saved = saved_.find(row);
            const auto blank = blank_.find(row);
            if (saved == saved_.end() && blank == blank_.end())
                return true;
            if (row->CurrentValues() != (saved != saved_.end() ? saved->second.second : blank->second))
                return true;
        }
        return false;
    }

    // The rows as they are now are what the shared list holds (a save wrote them). A row without
    // a name, which the list cannot hold, was left out with the user's consent: deleting it loses
    // nothing, editing it is a change.
    void MarkSaved() { TakeAsSaved(true); }

    // Appends the rows as one change; announces the addition when there was any. Unless they
    // came blank (AppendBlank), they hold what closing would lose.
    void Append(const std::vector<RowPointer>& rows)
    {
        for (const auto& row : rows) {
            Follow(row.get());
            if (!blank_.contains(row.get()))
                addedFilled_.insert(row.get());
        }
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
            if (std::find(removed.begin(), removed.end(), row.get()) == removed.end()) {
                kept.push_back(row);
            } else {
                QObject::disconnect(row.get(), nullptr, context_, nullptr);
                Forget(row.get());
            }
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
        QObject::connect(row, &ObservableObject::PropertyChanged, context_, [this, row] {
            touched_.insert(row);
            changed_();
        });
    }

    // What the list holds: the rows as they are now, but for those without a name where a save
    // left them out.
    void TakeAsSaved(bool unnamedLeftOut)
    {
        saved_.clear();
        blank_.clear();
        addedFilled_.clear();
        touched_.clear();
        savedRemoved_ = 0;
        for (const auto& row : rows_) {
            if (unnamedLeftOut && row->Name().isEmpty())
                blank_.emplace(row.get(), row->CurrentValues());
            else
                saved_.emplace(row.get(), std::make_pair(row, row->CurrentValues()));
        }
    }

    // A row deleted: a row of the shared list is lost, an added one is no longer.
    void Forget(const Row* row)
    {
        if (saved_.contains(row))
            ++savedRemoved_;
        blank_.erase(row);
        addedFilled_.erase(row);
        touched_.erase(row);
    }

    using Values = typename Row::Values;

    QObject* context_;
    std::function<void()> changed_;
    std::function<void()> added_;
    ObservableCollection<RowPointer> rows_;
    // The rows the shared list holds, with their values there; held, so that a row deleted is
    // never taken for a new one made at its address.
    std::unordered_map<const Row*, std::pair<RowPointer, Values>> saved_;
    // How many of them are deleted.
    int savedRemoved_ = 0;
    // The blank rows added since, as they were made, and the rows added with values.
    std::unordered_map<const Row*, Values> blank_;
    std::unordered_set<const Row*> addedFilled_;
    // The rows changed since (perhaps back to their values).
    std::unordered_set<const Row*> touched_;
};

}  // namespace orbalt
