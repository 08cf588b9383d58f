#pragma once

#include "events/generators/MaximumElongationsGeneratorBase.h"

namespace orbalt {

// Reports greatest elongations on both sides of the Sun.
class MaximumElongationsGenerator : public MaximumElongationsGeneratorBase {
public:
    using MaximumElongationsGeneratorBase::MaximumElongationsGeneratorBase;

protected:
    SideSelection Selection() const override { return SideSelection::Both; }
};

}  // namespace orbalt
