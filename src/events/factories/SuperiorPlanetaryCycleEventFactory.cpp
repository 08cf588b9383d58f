/*
 * Supplies the opposition and conjunction wording for outer planets and leaves the columns and the
 * sentence to the planetary cycle base class. The constructor and BuildEvent take the same Words
 * object, so headings and sentence cannot drift apart.
 */
#include "events/factories/SuperiorPlanetaryCycleEventFactory.h"


namespace orbalt {

namespace {

// An outer planet stands opposite the Sun mid-retrograde and behind it between retrogrades.
const PlanetaryCycleEventFactoryBase::Words& SuperiorWords()
{
    // Entries fill by position, so their order must follow the fields of Words. Being local and
    // static, the object is built on first use and the returned reference stays valid afterwards.
    static const PlanetaryCycleEventFactoryBase::Words words{
        "Solar Opposition",
        "Pre Opposition Period (days)",
        "Post Opposition Period (days)",
        "Solar Conjunction",
        "Pre Conjunction Period (days)",
        "Post Conjunction Period (days)",
        "solar opposition ",
        "solar conjunction ",
    };
    return words;
}

}  // namespace

SuperiorPlanetaryCycleEventFactory::SuperiorPlanetaryCycleEventFactory(orbalt::ReferencePlane plane)
    : PlanetaryCycleEventFactoryBase(plane, SuperiorWords())
{
}

Event SuperiorPlanetaryCycleEventFactory::BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId,
                                                     orbalt::EventType type, const Body& body,
                                                     const std::vector<std::string>& values) const
{
    return BuildCycleEvent(time, timeZoneId, type, body, values, SuperiorWords());
}

}  // namespace orbalt
