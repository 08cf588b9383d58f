#pragma once

#include "events/generators/ParallelSelection.h"
#include "events/generators/TransitingParallelsGeneratorBase.h"

namespace orbalt {

// Transiting contraparallels only: the transiting declination reaches the natal one's
// negative.
class TransitingContraparallelGenerator : public TransitingParallelsGeneratorBase {
public:
    using TransitingParallelsGeneratorBase::TransitingParallelsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::ContraparallelsOnly; }
};

}  // namespace orbalt
