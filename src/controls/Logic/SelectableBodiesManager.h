/*
 * Declares the ISelectableBodiesManager implementation, which has no data members: its const
 * methods work on the rows and bodies passed in, and the caller keeps both lists.
 */
#pragma once

#include "controls/Logic/ISelectableBodiesManager.h"

namespace orbalt {

class SelectableBodiesManager : public ISelectableBodiesManager {
public:
    void PopulateSelectableBodies(ObservableCollection<std::shared_ptr<SelectableBody>>& target,
                                  const std::vector<Body>& bodies) const override;
    void AssignBodySelections(const std::vector<Body>& savedBodies, const Rows& rows) const override;
    void UpdateSelectedBodies(const Rows& rows, std::vector<Body>& target) const override;
};

}  // namespace orbalt
