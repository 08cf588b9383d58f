#pragma once

#include <memory>
#include <vector>

#include "ephemeris/Body.h"
#include "services/Collections/ObservableCollection.h"
#include "services/Collections/SelectableBody.h"

namespace orbalt {

// Fills a study's body rows, ticks a saved selection in them and writes the ticks back
// into the study model's body list.
class ISelectableBodiesManager {
public:
    using Rows = std::vector<std::shared_ptr<SelectableBody>>;

    virtual ~ISelectableBodiesManager() = default;

    // Replaces the rows (one reset) with one unticked row per body, in order (one addition each).
    virtual void PopulateSelectableBodies(ObservableCollection<std::shared_ptr<SelectableBody>>& target,
                                          const std::vector<Body>& bodies) const = 0;
    // Ticks the first row of each saved body's number; never unticks; unknown numbers are passed over.
    virtual void AssignBodySelections(const std::vector<Body>& savedBodies, const Rows& rows) const = 0;
    // The ticked rows' bodies, in list order (not in the order they were ticked).
    virtual void UpdateSelectedBodies(const Rows& rows, std::vector<Body>& target) const = 0;
};

}  // namespace orbalt
