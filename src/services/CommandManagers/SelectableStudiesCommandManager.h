#pragma once

#include "services/CommandManagers/SelectableItemsCommandManager.h"

namespace orbalt {

// Select and Deselect of the timeline study's highlighted source studies. They do not look at
// any lock.
class SelectableStudiesCommandManager final {
public:
    bool CanExecuteSelectStudiesCmd(const QVariant& entries) const { return items_.CanExecuteSelectItemsCmd(entries); }
    void ExecuteSelectStudiesCmd(const QVariant& entries) { items_.ExecuteSelectItemsCmd(entries); }
    bool CanExecuteDeselectStudiesCmd(const QVariant& entries) const { return items_.CanExecuteDeselectItemsCmd(entries); }
    void ExecuteDeselectStudiesCmd(const QVariant& entries) { items_.ExecuteDeselectItemsCmd(entries); }

private:
    SelectableItemsCommandManager items_;
};

}  // namespace orbalt
