/*
 * Narrows the shared nodal transit search to ascending crossings through its answer to Selection,
 * and inherits its constructors.
 */
#pragma once

#include "events/generators/NodalTransitsGeneratorBase.h"

namespace orbalt {

// Reports ascending node transits only.
class AscendingNodeTransitsGenerator : public NodalTransitsGeneratorBase {
public:
    using NodalTransitsGeneratorBase::NodalTransitsGeneratorBase;

protected:
    NodeSelection Selection() const override { return NodeSelection::AscendingOnly; }
};

}  // namespace orbalt
