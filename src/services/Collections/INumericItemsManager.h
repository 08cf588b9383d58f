/*
 * Declares the copy in both directions between a plain vector of numbers and an observable list of
 * shared items, so that callers need not know the implementing class.
 */
#pragma once

#include <memory>
#include <vector>

#include "services/Collections/ObservableDouble.h"
#include "services/Collections/ObservantCollection.h"

namespace orbalt {

using NumericItems = ObservantCollection<std::shared_ptr<ObservableDouble>>;

class INumericItemsManager {
public:
    virtual ~INumericItemsManager() = default;

    virtual void PopulateNumericItems(const std::vector<double>& values, NumericItems& items) = 0;
    virtual void UpdateNumericItems360(const NumericItems& items, std::vector<double>& values) = 0;
};

}  // namespace orbalt
