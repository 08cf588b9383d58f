#pragma once

#include "events/generators/NodalTransitsGeneratorBase.h"

namespace orbalt {

// Reports both ascending and descending node transits.
class NodalTransitsGenerator : public NodalTransitsGeneratorBase {
public:
    using NodalTransitsGeneratorBase::NodalTransitsGeneratorBase;

protected:
    NodeSelection Selection() const override { return NodeSelection::Both; }
};

}  // namespace orbalt
