#pragma once

#include "services/CommandManagers/SelectableItemsCommandManager.h"

namespace orbalt {

// Select and Deselect of a body list's highlighted bodies. They do not look at the study's
// lock: the body list control has its own.
class SelectableBodiesCommandManager final {
public:
    bool CanExecuteSelectBodiesCmd(const QVariant& entries) const { return items_.CanExecuteSelectItemsCmd(entries); }
    void ExecuteSelectBodiesCmd(const QVariant& entries) { items_.ExecuteSelectItemsCmd(entries); }
    bool CanExecuteDeselectBodiesCmd(const QVariant& entries) const { return items_.CanExecuteDeselectItemsCmd(entries); }
    void ExecuteDeselectBodiesCmd(const QVariant& entries) { items_.ExecuteDeselectItemsCmd(entries); }

private:
    SelectableItemsCommandManager items_;
};

}  // namespace orbalt
