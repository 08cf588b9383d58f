#include "controls/Logic/SelectableBodiesManager.h"

#include "controls/Logic/SelectableBody.h"
#include "controls/Logic/SelectableBodyList.h"

namespace orbalt {

void SelectableBodiesManager::PopulateSelectableBodies(SelectableBodyList& target, const std::vector<Body>& bodies) const
{
    target.Clear();
    for (const Body& body : bodies)
        target.Add(body);
}

void SelectableBodiesManager::AssignBodySelections(const std::vector<Body>& savedBodies,
                                                   const std::vector<SelectableBody*>& rows) const
{
    for (const Body& saved : savedBodies) {
        for (SelectableBody* row : rows) {
            if (row != nullptr && row->Body().Nbr() == saved.Nbr()) {
                row->SetIsSelected(true);
                break;
            }
        }
    }
}

void SelectableBodiesManager::UpdateSelectedBodies(const std::vector<SelectableBody*>& rows, std::vector<Body>& target) const
{
    target.clear();
    for (const SelectableBody* row : rows)
        if (row != nullptr && row->IsSelected())
            target.push_back(row->Body());
}

}  // namespace orbalt
