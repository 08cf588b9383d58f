#include "filter_script/FilterBodyPositions.h"

#include "ephemeris/Ephemeris.h"

namespace orbalt {

FilterBodyPositions::FilterBodyPositions(std::span<const FilterBody> fixedBodies)
    : fixedBodies_(fixedBodies), fixedPositions_(fixedBodies.size())
{
}

void FilterBodyPositions::ComputeBodyPositions(double julDayNbr, Ephemeris& ephemeris, const ILocation& observer,
                                               std::span<const BodyPosition> positions)
{
    for (auto& position : fixedPositions_)
        position.reset();
    for (auto& position : eventPositions_)
        position.reset();
    for (std::size_t i = 0; i < fixedBodies_.size(); ++i)
        fixedPositions_[i] = ephemeris.GetFormattedBodyPos(fixedBodies_[i].BodyNbr, julDayNbr, observer);
    for (std::size_t i = 0; i < EventBodyCount && i < positions.size(); ++i)
        eventPositions_[i] = positions[i];
}

const std::optional<BodyPosition>* FilterBodyPositions::Find(std::string_view name) const
{
    for (std::size_t i = 0; i < fixedBodies_.size(); ++i)
        if (fixedBodies_[i].Name == name)
            return &fixedPositions_[i];
    if (name == "Body")
        return &eventPositions_[0];
    if (name.size() == 5 && name.substr(0, 4) == "Body" && name[4] >= '1' && name[4] <= '7')
        return &eventPositions_[name[4] - '1'];
    return nullptr;
}

}  // namespace orbalt
