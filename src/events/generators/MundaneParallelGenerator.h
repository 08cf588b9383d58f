#pragma once

#include "events/generators/MundaneParallelsGeneratorBase.h"
#include "events/generators/ParallelSelection.h"

namespace orbalt {

// Parallels only: the first declination minus the second changes sign.
class MundaneParallelGenerator : public MundaneParallelsGeneratorBase {
public:
    using MundaneParallelsGeneratorBase::MundaneParallelsGeneratorBase;

protected:
    ParallelSelection Selection() const override { return ParallelSelection::ParallelsOnly; }
};

}  // namespace orbalt
