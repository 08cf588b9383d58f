/*
 * Narrows the base class's scan to tops of the body-minus-Sun difference, where the relative speed
 * turns from positive or zero to negative.
 */
#pragma once

#include "events/generators/MaximumElongationsGeneratorBase.h"

namespace orbalt {

// Reports greatest eastern elongations only.
class MaxEasternElongationGenerator : public MaximumElongationsGeneratorBase {
public:
    using MaximumElongationsGeneratorBase::MaximumElongationsGeneratorBase;

protected:
    SideSelection Selection() const override { return SideSelection::EasternOnly; }
};

}  // namespace orbalt
