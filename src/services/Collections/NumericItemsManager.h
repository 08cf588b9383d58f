#pragma once

// How to use
// ----------
// The bridge between a study model's list of degrees and the editable list its form shows:
//
//     manager.PopulateNumericItems(model.Aspects(), aspectItems_);        // when the view model is built
//     connect(&aspectItems_, &ObservableListModel::CollectionChanged, this, [this] {
//         manager_.UpdateNumericItems360(aspectItems_, model_.Aspects());   // after every edit
//     });
//
// UpdateNumericItems360 brings every item into [0, 360) as it copies it back; the change it
// makes to an item announces the list again, and that nested call is ignored (the outer call
// is still copying), so an edit is never copied twice.

#include "services/Collections/INumericItemsManager.h"

namespace orbalt {

class NumericItemsManager final : public INumericItemsManager {
public:
    // Appends one item per value, in order (the items are not cleared first).
    void PopulateNumericItems(const std::vector<double>& values, NumericItems& items) override;

    // Clears values, then for each item in order: an item below 0 or at 360 or more is set to
    // its angle in [0, 360); its value is appended to values.
    void UpdateNumericItems360(const NumericItems& items, std::vector<double>& values) override;

    // x modulo 360 in [0, 360): -30 gives 330, 725 gives 5; NaN and the infinities give NaN.
    static double Normalize360(double x);

    // Whether an item of the list holds exactly value (a NaN never counts as present).
    static bool ContainsValue(const NumericItems& items, double value);

private:
    bool updating_ = false;
};

}  // namespace orbalt
