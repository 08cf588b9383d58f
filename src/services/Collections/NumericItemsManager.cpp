/*
 * Fills an observable list from plain numbers and copies it back with its angles normalized.
 */
#include "services/Collections/NumericItemsManager.h"

#include <cmath>

namespace orbalt {

void NumericItemsManager::PopulateNumericItems(const std::vector<double>& values, NumericItems& items)
{
    for (double value : values)
        items.Append(std::make_shared<ObservableDouble>(value));
}

void NumericItemsManager::UpdateNumericItems360(const NumericItems& items, std::vector<double>& values)
{
    if (updating_)
        return;
    updating_ = true;
    values.clear();
    for (const auto& item : items) {
        // Values already in range are not set again, which spares a change notice. A NaN fails
        // both comparisons and is copied as it is.
        if (item->Value() < 0.0 || item->Value() >= 360.0)
            item->SetValue(Normalize360(item->Value()));
        values.push_back(item->Value());
    }
    updating_ = false;
}

double NumericItemsManager::Normalize360(double x)
{
    // fmod keeps the sign of x: -390 leaves -30, which the addition turns into 330.
    double remainder = std::fmod(x, 360.0);
    if (remainder < 0.0)
        remainder += 360.0;
    // A tiny negative angle would round up to 360 itself.
    return remainder >= 360.0 ? 0.0 : remainder;
}

bool NumericItemsManager::ContainsValue(const NumericItems& items, double value)
{
    for (const auto& item : items)
        if (item->Value() == value)
            return true;
    return false;
}

}  // namespace orbalt
