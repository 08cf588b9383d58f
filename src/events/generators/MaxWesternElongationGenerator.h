/*
 * Narrows the base class's scan to bottoms of the body-minus-Sun difference, where the relative
 * speed turns from negative or zero to positive.
 */
#pragma once

#include "events/generators/MaximumElongationsGeneratorBase.h"

namespace orbalt {

// Reports greatest western elongations only.
class MaxWesternElongationGenerator : public MaximumElongationsGeneratorBase {
public:
    using MaximumElongationsGeneratorBase::MaximumElongationsGeneratorBase;

protected:
    SideSelection Selection() const override { return SideSelection::WesternOnly; }
};

}  // namespace orbalt
