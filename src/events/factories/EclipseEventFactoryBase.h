#pragma once

#include <string>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/BaseEventFactory.h"

namespace orbalt {

// What the six eclipse factories share. Solar and lunar factories of one layout have the
// same columns and values; their sentences differ only in "solar"/"lunar" and the article.
class EclipseEventFactoryBase : public BaseEventFactory {
public:
    // The number the library gives when it has no Saros data for an eclipse.
    static constexpr int NoSarosData = -99999999;

    // "0", or "Unknown" for NoSarosData.
    static std::string SarosText(int sarosNumber);

protected:
    enum class Layout {
        Plain,       // the eclipse block
        Hotspot,     // eclipse block, hotspot degree
        Activation,  // eclipse block, cycle angle to a natal body, natal body block
    };

    // The eclipse as it stands in the row and the sentence; TypeText is the display text
    // of the SolarEclipseType or LunarEclipseType.
    struct Eclipse {
        std::string TypeText;
        bool Solar;
        int SarosSeries;
        int SarosMember;
        double Longitude;
        double Latitude;
    };

    EclipseEventFactoryBase(orbalt::ReferencePlane plane, Layout layout);

    Event BuildPlain(const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type,
                     const Eclipse& eclipse) const;
    Event BuildHotspot(const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type,
                       const Eclipse& eclipse, double hotspot) const;
    Event BuildActivation(const DateTimeUTC& time, const std::string& timeZoneId, orbalt::EventType type,
                          const Eclipse& eclipse, double cycleAngle, const Body& natalBody,
                          const BodyPosition& natalPosition) const;

private:
    std::vector<std::string> EclipseValues(const Eclipse& eclipse) const;
    // "A total solar eclipse", "An annular solar eclipse", "A penumbral lunar eclipse".
    static std::string Subject(const Eclipse& eclipse);
};

}  // namespace orbalt
