/*
 * Declares the heliacal generator that keeps both kinds of phenomenon; the walk, its split into
 * pieces and the building of events are inherited from the base.
 */
#pragma once

#include "events/generators/HeliacalPhenomenonGeneratorBase.h"

namespace orbalt {

// Reports heliacal risings and settings alike.
class HeliacalPhenomenonGenerator : public HeliacalPhenomenonGeneratorBase {
public:
    using HeliacalPhenomenonGeneratorBase::HeliacalPhenomenonGeneratorBase;

    void ProcessHeliacalEvent(const Body& body, const HeliacalTiming& timing,
                              const HeliacalPhenomenonEventFactory& factory, std::vector<Event>& events) override;
};

}  // namespace orbalt
