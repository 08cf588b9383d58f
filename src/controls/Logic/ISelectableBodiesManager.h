#pragma once

#include <vector>

#include "ephemeris/Body.h"

namespace orbalt {

class SelectableBody;
class SelectableBodyList;

// Fills a body list, ticks a saved selection in it and writes the ticks back to a model.
class ISelectableBodiesManager {
public:
    virtual ~ISelectableBodiesManager() = default;

    // Replaces the rows with one unticked row per body, in order.
    virtual void PopulateSelectableBodies(SelectableBodyList& target, const std::vector<Body>& bodies) const = 0;
    // Ticks the first row of each saved body's number; never unticks.
    virtual void AssignBodySelections(const std::vector<Body>& savedBodies,
                                      const std::vector<SelectableBody*>& rows) const = 0;
    // The ticked rows' bodies, in list order.
    virtual void UpdateSelectedBodies(const std::vector<SelectableBody*>& rows, std::vector<Body>& target) const = 0;
};

}  // namespace orbalt
