#pragma once

#include "services/Collections/ObservableCollection.h"

namespace orbalt {

// The observable list of a study's events: AddRange appends a batch with one reset, so a grid
// bound to it refreshes once per batch.
template <typename T>
using PerformantCollection = ObservableCollection<T>;

}  // namespace orbalt
