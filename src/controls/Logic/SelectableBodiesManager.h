#pragma once

#include "controls/Logic/ISelectableBodiesManager.h"

namespace orbalt {

class SelectableBodiesManager : public ISelectableBodiesManager {
public:
    void PopulateSelectableBodies(SelectableBodyList& target, const std::vector<Body>& bodies) const override;
    void AssignBodySelections(const std::vector<Body>& savedBodies,
                              const std::vector<SelectableBody*>& rows) const override;
    void UpdateSelectedBodies(const std::vector<SelectableBody*>& rows, std::vector<Body>& target) const override;
};

}  // namespace orbalt
