#pragma once

#include "events/generators/HeliacalPhenomenonGeneratorBase.h"

namespace orbalt {

// Reports heliacal settings only; a rising still moves the search past it.
class HeliacalSettingGenerator : public HeliacalPhenomenonGeneratorBase {
public:
    using HeliacalPhenomenonGeneratorBase::HeliacalPhenomenonGeneratorBase;

    void ProcessHeliacalEvent(const Body& body, const HeliacalTiming& timing,
                              const HeliacalPhenomenonEventFactory& factory, std::vector<Event>& events) override;
};

}  // namespace orbalt
