#pragma once

// How to use
// ----------
// The Add and Delete commands of a study's number list (aspect angles and hotspot degrees:
// ZodiacDegreesCommandManager; arcs: ArcsCommandManager). The Add command takes the number
// typed in the entry box, the Delete command the highlighted rows:
//
//     addAspectCmd_ = new RelayCommand([this](const QVariant& x) { aspects_.ExecuteAddItemCmd(x.toDouble()); },
//                                      [this](const QVariant& x) { return aspects_.CanExecuteAddItemCmd(x.toDouble()); }, this);
//     deleteAspectsCmd_ = new RelayCommand([this](const QVariant& rows) { aspects_.ExecuteDeleteItemCmd(rows); },
//                                          [this](const QVariant& rows) { return aspects_.CanExecuteDeleteItemCmd(rows); }, this);

#include <functional>

#include <QVariant>

#include "services/Collections/INumericItemsManager.h"

namespace orbalt {

class NumericItemsCommandManager {
public:
    NumericItemsCommandManager(std::function<bool()> isLocked, NumericItems& items);
    virtual ~NumericItemsCommandManager() = default;
    NumericItemsCommandManager(const NumericItemsCommandManager&) = delete;
    NumericItemsCommandManager& operator=(const NumericItemsCommandManager&) = delete;

    // False while the study is locked, for a number out of the list's range, and for a number
    // the list holds already.
    bool CanExecuteAddItemCmd(double value) const;
    // Appends the number at the end (the list is sorted when a preset is applied or saved).
    void ExecuteAddItemCmd(double value);

    // True for at least one highlighted row while the study is not locked.
    bool CanExecuteDeleteItemCmd(const QVariant& entries) const;
    void ExecuteDeleteItemCmd(const QVariant& entries);

protected:
    virtual bool IsInRange(double value) const = 0;

private:
    std::function<bool()> isLocked_;
    NumericItems& items_;
};

}  // namespace orbalt
