/*
 * Moves body selections between a study's saved list and its rows, matching by body number.
 * Populate the rows before assigning, since ticks are set on existing rows.
 */
#include "controls/Logic/SelectableBodiesManager.h"

namespace orbalt {

void SelectableBodiesManager::PopulateSelectableBodies(ObservableCollection<std::shared_ptr<SelectableBody>>& target,
                                                       const std::vector<Body>& bodies) const
{
    target.Clear();
    for (const Body& body : bodies)
        target.Append(std::make_shared<SelectableBody>(body));
}

void SelectableBodiesManager::AssignBodySelections(const std::vector<Body>& savedBodies, const Rows& rows) const
{
    for (const Body& saved : savedBodies) {
        for (const auto& row : rows) {
            if (row != nullptr && row->Body().Nbr() == saved.Nbr()) {
                row->SetIsSelected(true);
                // Where two rows share a number, the later one stays as it was.
                break;
            }
        }
    }
}

void SelectableBodiesManager::UpdateSelectedBodies(const Rows& rows, std::vector<Body>& target) const
{
    // Emptying first makes the result replace the former selection; with no ticked row the target
    // ends empty.
    target.clear();
    for (const auto& row : rows)
        if (row != nullptr && row->IsSelected())
            target.push_back(row->Body());
}

}  // namespace orbalt
