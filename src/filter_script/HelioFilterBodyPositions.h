/*
 * Holds the positions a heliocentric filter reads, as one array of optional slots with a named
 * accessor pair for each. The same array is handed to the base class together with the property
 * table, so named access and access through the base meet in the same storage. Slot numbers, table
 * rows and array size have to change together.
 */
#pragma once

#include <array>
#include <optional>

#include "filter_script/FilterBodyPositions.h"

namespace orbalt {

// The globals of heliocentric filters: the Earth, and no Sun, Moon, nodes or apogees.
class HelioFilterBodyPositions : public FilterBodyPositions {
public:
    HelioFilterBodyPositions();

    // The class's name and properties, in declaration order.
    static const FilterGlobalsType& Type();

    // The mutable overload returns the optional itself, so a caller can set or reset a position in
    // place; an empty optional means the body has no position. Slots 0 to 8 are the fixed bodies.
    std::optional<BodyPosition>& Mercury() { return slots_[0]; }
    const std::optional<BodyPosition>& Mercury() const { return slots_[0]; }
    std::optional<BodyPosition>& Venus() { return slots_[1]; }
    const std::optional<BodyPosition>& Venus() const { return slots_[1]; }
    std::optional<BodyPosition>& Earth() { return slots_[2]; }
    const std::optional<BodyPosition>& Earth() const { return slots_[2]; }
    std::optional<BodyPosition>& Mars() { return slots_[3]; }
    const std::optional<BodyPosition>& Mars() const { return slots_[3]; }
    std::optional<BodyPosition>& Jupiter() { return slots_[4]; }
    const std::optional<BodyPosition>& Jupiter() const { return slots_[4]; }
    std::optional<BodyPosition>& Saturn() { return slots_[5]; }
    const std::optional<BodyPosition>& Saturn() const { return slots_[5]; }
    std::optional<BodyPosition>& Uranus() { return slots_[6]; }
    const std::optional<BodyPosition>& Uranus() const { return slots_[6]; }
    std::optional<BodyPosition>& Neptune() { return slots_[7]; }
    const std::optional<BodyPosition>& Neptune() const { return slots_[7]; }
    std::optional<BodyPosition>& Pluto() { return slots_[8]; }
    const std::optional<BodyPosition>& Pluto() const { return slots_[8]; }
    // Body and Body1 are separate slots, so assigning one through its accessor leaves the other as
    // it was.
    std::optional<BodyPosition>& Body() { return slots_[9]; }
    const std::optional<BodyPosition>& Body() const { return slots_[9]; }
    std::optional<BodyPosition>& Body1() { return slots_[10]; }
    const std::optional<BodyPosition>& Body1() const { return slots_[10]; }
    // The numbered bodies sit at 9 plus their number: Body2 is slot 11, Body7 slot 16.
    std::optional<BodyPosition>& Body2() { return slots_[11]; }
    const std::optional<BodyPosition>& Body2() const { return slots_[11]; }
    std::optional<BodyPosition>& Body3() { return slots_[12]; }
    const std::optional<BodyPosition>& Body3() const { return slots_[12]; }
    std::optional<BodyPosition>& Body4() { return slots_[13]; }
    const std::optional<BodyPosition>& Body4() const { return slots_[13]; }
    std::optional<BodyPosition>& Body5() { return slots_[14]; }
    const std::optional<BodyPosition>& Body5() const { return slots_[14]; }
    std::optional<BodyPosition>& Body6() { return slots_[15]; }
    const std::optional<BodyPosition>& Body6() const { return slots_[15]; }
    std::optional<BodyPosition>& Body7() { return slots_[16]; }
    const std::optional<BodyPosition>& Body7() const { return slots_[16]; }

private:
    // Nine fixed bodies, Body, and Body1 to Body7 make 17. The accessors index without a bounds
    // check, so a slot added there needs a larger array here.
    std::array<std::optional<BodyPosition>, 17> slots_;
};

}  // namespace orbalt
