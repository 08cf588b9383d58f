#pragma once

// How to use
// ----------
// An ordered list that tells its listeners about every change: a Qt list model (rows inserted,
// removed, moved, changed, reset) for the views, and CollectionChanged(action) for view models.
// Items are usually shared objects:
//
//     ObservableCollection<std::shared_ptr<AspectsPreset>> presets;
//     presets.Append(preset);                  // Add
//     presets.ReplaceAt(2, other);             // Replace: one changed row
//     presets.ResetTo(sorted);                 // Reset: the whole list at once
//     for (const auto& preset : presets) ...   // read like a vector
//
// When the items are observable objects (ObservableObject), a property change of an item shows
// as a change of its row in the views. The display text of a row is the item's "Name" property
// (objects) or the value itself (texts and numbers); SetDisplayText chooses another. The item
// role (ObservableListModel::ItemRole) gives an object item as a QObject pointer, which is what
// the commands of a list's entries take as their parameter.
//
// The collection belongs to the UI thread, like the views bound to it.

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QVariant>

#include "base/Errors.h"
#include "services/Collections/ObservableListModel.h"
#include "services/Mvvm/ObservableObject.h"

namespace orbalt {

namespace detail {

template <typename T>
struct SharedObjectItem : std::false_type {};
template <typename U>
struct SharedObjectItem<std::shared_ptr<U>> : std::is_base_of<QObject, U> {};

}  // namespace detail

template <typename T>
class ObservableCollection : public ObservableListModel {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    explicit ObservableCollection(QObject* parent = nullptr) : ObservableListModel(parent) {}
    ~ObservableCollection() override = default;

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    const T& at(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return at(index); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const std::vector<T>& Items() const { return items_; }

    int IndexOf(const T& item) const
    {
        auto found = std::find(items_.begin(), items_.end(), item);
        return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Append(T item) { Insert(size(), std::move(item)); }

    void Insert(int index, T item)
    {
        CheckIndex(index, size() + 1, "index");
        beginInsertRows(QModelIndex(), index, index);
        items_.insert(items_.begin() + index, item);
        WatchAdded(item);
        endInsertRows();
        emit CollectionChanged(Action::Add);
    }

    void RemoveAt(int index)
    {
        CheckIndex(index, size(), "index");
        beginRemoveRows(QModelIndex(), index, index);
        T removed = std::move(items_[static_cast<std::size_t>(index)]);
        items_.erase(items_.begin() + index);
        UnwatchRemoved(removed);
        endRemoveRows();
        emit CollectionChanged(Action::Remove);
    }

    // Removes the first equal item; false when there is none.
    bool Remove(const T& item)
    {
        int index = IndexOf(item);
        if (index < 0)
            return false;
        RemoveAt(index);
        return true;
    }

    // Puts item at index in place of the one there: one changed row.
    void ReplaceAt(int index, T item)
    {
        CheckIndex(index, size(), "index");
        T old = std::exchange(items_[static_cast<std::size_t>(index)], item);
        UnwatchRemoved(old);
        WatchAdded(item);
        QModelIndex changed = this->index(index);
        emit dataChanged(changed, changed);
        emit CollectionChanged(Action::Replace);
    }

    void Move(int from, int to)
    {
        CheckIndex(from, size(), "from");
        CheckIndex(to, size(), "to");
        if (from == to)
            return;
        beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
        T moving = std::move(items_[static_cast<std::size_t>(from)]);
        items_.erase(items_.begin() + from);
        items_.insert(items_.begin() + to, std::move(moving));
        endMoveRows();
        emit CollectionChanged(Action::Move);
    }

    void Clear() { ResetTo({}); }

    // Replaces the whole content with one reset.
    void ResetTo(std::vector<T> items)
    {
        beginResetModel();
        std::vector<T> old = std::exchange(items_, std::move(items));
        if constexpr (detail::SharedObjectItem<T>::value) {
            for (ObservableObject* observable : Distinct(old))
                Unwatch(observable);
            for (ObservableObject* observable : Distinct(items_))
                Watch(observable);
        }
        endResetModel();
        emit CollectionChanged(Action::Reset);
    }

    // Appends every item, then one reset: a thousand events cost the views one refresh.
    void AddRange(const std::vector<T>& items)
    {
        std::vector<T> all = items_;
        all.insert(all.end(), items.begin(), items.end());
        ResetTo(std::move(all));
    }

    void SetDisplayText(std::function<QVariant(const T&)> displayText) { displayText_ = std::move(displayText); }

protected:
    int Count() const override { return size(); }

    QVariant ItemData(int row, int role) const override
    {
        const T& item = at(row);
        if (role == Qt::DisplayRole) {
            if (displayText_)
                return displayText_(item);
            if constexpr (detail::SharedObjectItem<T>::value)
                return item ? item->property("Name") : QVariant();
            else if constexpr (std::is_constructible_v<QVariant, T>)
                return QVariant(item);
            else
                return {};
        }
        if (role == ItemRole) {
            if constexpr (detail::SharedObjectItem<T>::value)
                return QVariant::fromValue(static_cast<QObject*>(item.get()));
        }
        return {};
    }

    int RowOf(const QObject* object) const override
    {
        if constexpr (detail::SharedObjectItem<T>::value) {
            for (std::size_t index = 0; index < items_.size(); ++index)
                if (items_[index].get() == object)
                    return static_cast<int>(index);
        }
        return -1;
    }

private:
    static void CheckIndex(int index, int limit, const char* name)
    {
        if (index < 0 || index >= limit)
            throw ArgumentOutOfRangeError(
                "Index was out of range. Must be non-negative and less than the size of the collection.", name,
                std::to_string(index));
    }

    // An item listed twice is watched once: from its first entry to the removal of its last.
    void WatchAdded(const T& item)
    {
        if constexpr (detail::SharedObjectItem<T>::value) {
            if (auto* observable = ObservableOf(item); observable != nullptr && Occurrences(item) == 1)
                Watch(observable);
        }
    }

    void UnwatchRemoved(const T& item)
    {
        if constexpr (detail::SharedObjectItem<T>::value) {
            if (auto* observable = ObservableOf(item); observable != nullptr && Occurrences(item) == 0)
                Unwatch(observable);
        }
    }

    static ObservableObject* ObservableOf(const T& item)
    {
        if constexpr (detail::SharedObjectItem<T>::value)
            return qobject_cast<ObservableObject*>(item.get());
        else
            return nullptr;
    }

    // In order of first listing; a hash set, as a list of 200,000 rows is reset at once.
    static std::vector<ObservableObject*> Distinct(const std::vector<T>& items)
    {
        std::vector<ObservableObject*> distinct;
        std::unordered_set<ObservableObject*> seen;
        seen.reserve(items.size());
        for (const T& item : items)
            if (auto* observable = ObservableOf(item); observable != nullptr && seen.insert(observable).second)
                distinct.push_back(observable);
        return distinct;
    }

    int Occurrences(const T& item) const { return static_cast<int>(std::count(items_.begin(), items_.end(), item)); }

    std::vector<T> items_;
    std::function<QVariant(const T&)> displayText_;
};

}  // namespace orbalt
