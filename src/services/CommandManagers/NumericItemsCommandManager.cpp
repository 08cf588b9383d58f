/*
 * Adds numbers to, and deletes rows from, a number list that is held by reference. The CanExecute
 * methods carry the lock, range and duplicate tests; the Execute methods do not repeat them, so
 * callers ask first.
 */
#include "services/CommandManagers/NumericItemsCommandManager.h"

#include <memory>

#include "services/Collections/NumericItemsManager.h"
#include "services/Mvvm/CommandParameter.h"

namespace orbalt {

NumericItemsCommandManager::NumericItemsCommandManager(std::function<bool()> isLocked, NumericItems& items)
    : isLocked_(std::move(isLocked)), items_(items)
{
}

bool NumericItemsCommandManager::CanExecuteAddItemCmd(double value) const
{
    // An empty isLocked_ counts as unlocked; calling it without this test would throw
    // std::bad_function_call.
    if (isLocked_ && isLocked_())
        return false;
    return IsInRange(value) && !NumericItemsManager::ContainsValue(items_, value);
}

void NumericItemsCommandManager::ExecuteAddItemCmd(double value)
{
    items_.Append(std::make_shared<ObservableDouble>(value));
}

bool NumericItemsCommandManager::CanExecuteDeleteItemCmd(const QVariant& entries) const
{
    std::optional<QList<ObservableDouble*>> rows = CommandParameter::ObjectsAs<ObservableDouble>(entries);
    return rows && !rows->isEmpty() && !(isLocked_ && isLocked_());
}

void NumericItemsCommandManager::ExecuteDeleteItemCmd(const QVariant& entries)
{
    // The highlighted rows are taken first: removing rows changes the highlight.
    std::optional<QList<ObservableDouble*>> rows = CommandParameter::ObjectsAs<ObservableDouble>(entries);
    if (!rows)
        return;
    // Rows are matched by object identity, not by value, and one that is no longer in the list is
    // skipped. The search stops at the first match, because RemoveAt shifts the later indexes.
    for (ObservableDouble* row : *rows)
        for (int index = 0; index < items_.size(); ++index)
            if (items_[index].get() == row) {
                items_.RemoveAt(index);
                break;
            }
}

}  // namespace orbalt
