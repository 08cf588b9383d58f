/*
 * Supplies the wording for the inferior and superior conjunction cycle and leaves the row and
 * sentence to the base class. The constructor and BuildEvent pass the same word set, which keeps
 * headings and sentences in agreement.
 */
#include "events/factories/InferiorPlanetaryCycleEventFactory.h"


namespace orbalt {

namespace {

// An inner planet meets the Sun twice: in front of it (inferior) and behind it (superior).
const PlanetaryCycleEventFactoryBase::Words& InferiorWords()
{
    // The initialisers are positional, so their order must follow the fields of Words. Being a
    // function-local static, the set is built on first use and the returned reference stays valid
    // afterwards. The last two phrases keep their trailing space.
    static const PlanetaryCycleEventFactoryBase::Words words{
        "Inferior Conjunction",
        "Pre Inferior Conjunction Period (days)",
        "Post Inferior Conjunction Period (days)",
        "Superior Conjunction",
        "Pre Superior Conjunction Period (days)",
        "Post Superior Conjunction Period (days)",
        "inferior solar conjunction ",
        "superior solar conjunction ",
    };
    return words;
}

}  // namespace

InferiorPlanetaryCycleEventFactory::InferiorPlanetaryCycleEventFactory(orbalt::ReferencePlane plane)
    : PlanetaryCycleEventFactoryBase(plane, InferiorWords())
{
}

Event InferiorPlanetaryCycleEventFactory::BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId,
                                                     orbalt::EventType type, const Body& body,
                                                     const std::vector<std::string>& values) const
{
    return BuildCycleEvent(time, timeZoneId, type, body, values, InferiorWords());
}

}  // namespace orbalt
