#pragma once

// How to use
// ----------
// Select and Deselect of a check-box list's highlighted entries: the body lists
// (SelectableBodiesCommandManager), the timeline's source studies
// (SelectableStudiesCommandManager) and the eclipse-type and moon-phase lists (this class,
// with the study's lock). The entries are SelectableItem objects passed as
// CommandParameter::FromObjects(rows); an entry whose tick already matches raises nothing.

#include <functional>

#include <QVariant>

namespace orbalt {

class SelectableItemsCommandManager {
public:
    // isLocked: the study's lock; none for lists that do not look at a lock.
    explicit SelectableItemsCommandManager(std::function<bool()> isLocked = {}) : isLocked_(std::move(isLocked)) {}
    virtual ~SelectableItemsCommandManager() = default;

    bool CanExecuteSelectItemsCmd(const QVariant& entries) const { return CanExecute(entries); }
    void ExecuteSelectItemsCmd(const QVariant& entries) { SetSelected(entries, true); }
    bool CanExecuteDeselectItemsCmd(const QVariant& entries) const { return CanExecute(entries); }
    void ExecuteDeselectItemsCmd(const QVariant& entries) { SetSelected(entries, false); }

private:
    bool CanExecute(const QVariant& entries) const;
    static void SetSelected(const QVariant& entries, bool selected);

    std::function<bool()> isLocked_;
};

}  // namespace orbalt
