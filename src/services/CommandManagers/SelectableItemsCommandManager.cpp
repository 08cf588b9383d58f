/*
 * Turns a command's parameter back into list entries, to test whether the command may run and to
 * set their ticks.
 */
#include "services/CommandManagers/SelectableItemsCommandManager.h"

#include "services/Collections/SelectableItem.h"
#include "services/Mvvm/CommandParameter.h"

namespace orbalt {

bool SelectableItemsCommandManager::CanExecute(const QVariant& entries) const
{
    std::optional<QList<SelectableItem*>> items = CommandParameter::ObjectsAs<SelectableItem>(entries);
    // isLocked_ is tested before it is called, because calling an empty std::function throws;
    // without one, the list counts as unlocked.
    return items && !items->isEmpty() && !(isLocked_ && isLocked_());
}

void SelectableItemsCommandManager::SetSelected(const QVariant& entries, bool selected)
{
    std::optional<QList<SelectableItem*>> items = CommandParameter::ObjectsAs<SelectableItem>(entries);
    if (!items)
        return;
    for (SelectableItem* item : *items)
        item->SetIsSelected(selected);
}

}  // namespace orbalt
