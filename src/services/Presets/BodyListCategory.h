#pragma once

#include "base/EnumExtensions.h"

namespace orbalt {

// The body list of a study that a body-list preset serves; each list shows only the presets of
// its own category.
enum class BodyListCategory {
    Single = 0,
    DualInner = 1,
    DualOuter = 2,
    TripleInner = 3,
    TripleMiddle = 4,
    TripleOuter = 5,
    QuadInner = 6,
    QuadInnerMiddle = 7,
    QuadOuterMiddle = 8,
    QuadOuter = 9,
    Natal = 10,
};

template <>
struct EnumTraits<BodyListCategory> {
    using E = BodyListCategory;
    static constexpr EnumEntry<E> Entries[] = {
        {E::Single, "Single"},           {E::DualInner, "DualInner"},       {E::DualOuter, "DualOuter"},
        {E::TripleInner, "TripleInner"}, {E::TripleMiddle, "TripleMiddle"}, {E::TripleOuter, "TripleOuter"},
        {E::QuadInner, "QuadInner"},     {E::QuadInnerMiddle, "QuadInnerMiddle"},
        {E::QuadOuterMiddle, "QuadOuterMiddle"}, {E::QuadOuter, "QuadOuter"}, {E::Natal, "Natal"},
    };
};

}  // namespace orbalt
