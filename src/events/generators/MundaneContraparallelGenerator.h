#pragma once

#include "events/generators/MundaneParallelsGeneratorBase.h"
#include "events/generators/ParallelSelection.h"

namespace orbalt {

// Contraparallels only: the sum of the two declinations changes sign.
class MundaneContraparallelGenerator : public MundaneParallelsGeneratorBase {
public:
    using MundaneParallelsGeneratorBase::MundaneParallelsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::ContraparallelsOnly; }
};

}  // namespace orbalt
