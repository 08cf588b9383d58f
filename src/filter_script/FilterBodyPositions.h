#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "filter_script/IFilterBodyPositions.h"

namespace orbalt {

// A body whose position the globals offer under a fixed name.
struct FilterBody {
    std::string_view Name;
    int BodyNbr;
};

// Base of the globals objects: the positions of a fixed set of named bodies at the event's
// instant (rounded to 5 places, as the event columns show them) and the event's own
// positions as Body1 to Body7, with Body the same as Body1. Absent values are empty.
class FilterBodyPositions : public IFilterBodyPositions {
public:
    static constexpr std::size_t EventBodyCount = 7;

    void ComputeBodyPositions(double julDayNbr, Ephemeris& ephemeris, const ILocation& observer,
                              std::span<const BodyPosition> positions) override;

    // The position a name of the globals stands for ("Sun", "Body", "Body3"...), or null
    // when the globals have no such name.
    const std::optional<BodyPosition>* Find(std::string_view name) const;

    std::span<const FilterBody> FixedBodies() const { return fixedBodies_; }

protected:
    explicit FilterBodyPositions(std::span<const FilterBody> fixedBodies);

private:
    std::span<const FilterBody> fixedBodies_;
    std::vector<std::optional<BodyPosition>> fixedPositions_;
    std::array<std::optional<BodyPosition>, EventBodyCount> eventPositions_;
};

}  // namespace orbalt
