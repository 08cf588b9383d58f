/*
 * Narrows the shared nodal transit base to descending nodes by fixing its node selection; the
 * constructors are inherited unchanged.
 */
#pragma once

#include "events/generators/NodalTransitsGeneratorBase.h"

namespace orbalt {

// Reports descending node transits only.
class DescendingNodeTransitsGenerator : public NodalTransitsGeneratorBase {
public:
    using NodalTransitsGeneratorBase::NodalTransitsGeneratorBase;

protected:
    NodeSelection Selection() const override { return NodeSelection::DescendingOnly; }
};

}  // namespace orbalt
