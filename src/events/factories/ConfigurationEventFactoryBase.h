#pragma once

#include <string>
#include <vector>

#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// What the configuration factories share: three transiting bodies with the separations
// between them, optionally followed by the natal body they activate. The factories differ
// only in the opening words of their sentence.
class ConfigurationEventFactoryBase : public BaseEventFactory {
protected:
    ConfigurationEventFactoryBase(orbalt::ReferencePlane plane, bool withNatalBody);

    // The angles are directed (body 1 from body 2, body 2 from body 3, body 3 from body 1),
    // in [0, 360); their columns show them folded into [0, 180].
    Event BuildConfigurationEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                  orbalt::EventType eventType, const char* openingWords, const Body& body1,
                                  const BodyPosition& position1, double angle12, const Body& body2,
                                  const BodyPosition& position2, double angle23, const Body& body3,
                                  const BodyPosition& position3, double angle31) const;

    Event BuildActivationEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                               orbalt::EventType eventType, const char* openingWords, const Body& body1,
                               const BodyPosition& position1, double angle12, const Body& body2,
                               const BodyPosition& position2, double angle23, const Body& body3,
                               const BodyPosition& position3, double angle31, const Body& natalBody,
                               const BodyPosition& natalPosition) const;

private:
    std::vector<std::string> TriadValues(const Body& body1, const BodyPosition& position1, double angle12,
                                         const Body& body2, const BodyPosition& position2, double angle23,
                                         const Body& body3, const BodyPosition& position3, double angle31) const;
    // "Mars 15°Ari23'D, Venus 15°Leo23'D, and Saturn 15°Sag23'R"
    static std::string TriadText(const Body& body1, const BodyPosition& position1, const Body& body2,
                                 const BodyPosition& position2, const Body& body3, const BodyPosition& position3);
};

}  // namespace orbalt
