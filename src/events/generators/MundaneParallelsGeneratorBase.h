#pragma once

#include "events/EventType.h"
#include "events/factories/MundaneParallelEventFactory.h"
#include "events/generators/PairParallelsGeneratorBase.h"

namespace orbalt {

// Parallels and contraparallels between the pairs formed from an inner and an outer list
// of moving bodies (each pair once, lower aspect rank first).
class MundaneParallelsGeneratorBase
    : public PairParallelsGeneratorBase<MundaneParallelEventFactory, EventType::Parallel, EventType::Contraparallel> {
public:
    using PairParallelsGeneratorBase::PairParallelsGeneratorBase;
};

}  // namespace orbalt
