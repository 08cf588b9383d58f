/*
 * Builds the events of three transiting bodies, with or without a natal body. The flag given to
 * the constructor decides the columns, and the derived factory must then call the matching method:
 * BuildConfigurationEvent without the natal block, BuildActivationEvent with it. Both start from
 * TriadValues for the row and TriadText for the sentence, so the triad looks the same in either
 * kind.
 */
#include "events/factories/ConfigurationEventFactoryBase.h"

#include <vector>

#include "ephemeris/ZodiacMath.h"

namespace orbalt {

ConfigurationEventFactoryBase::ConfigurationEventFactoryBase(orbalt::ReferencePlane plane, bool withNatalBody)
    : BaseEventFactory(plane)
{
    AddBodyColumns("Body1");
    AddColumn("Separation Body(1-2)", EventMetric::Separation);
    AddBodyColumns("Body2");
    AddColumn("Separation Body(2-3)", EventMetric::Separation);
    AddBodyColumns("Body3");
    AddColumn("Separation Body(3-1)", EventMetric::Separation);
    // The natal block sits after the third separation, where BuildActivationEvent appends it. With
    // it the list has 28 columns, without it 22, Event Interval included.
    if (withNatalBody)
        AddBodyColumns("Natal Body");
    AddEventIntervalColumn();
}

Event ConfigurationEventFactoryBase::BuildConfigurationEvent(const DateTimeUTC& dateTimeUtc,
                                                             const std::string& timeZoneId, orbalt::EventType eventType,
                                                             const char* openingWords, const Body& body1,
                                                             const BodyPosition& position1, double angle12,
                                                             const Body& body2, const BodyPosition& position2,
                                                             double angle23, const Body& body3,
                                                             const BodyPosition& position3, double angle31) const
{
    std::vector<std::string> values =
        TriadValues(body1, position1, angle12, body2, position2, angle23, body3, position3, angle31);
    // Nothing is put between the opening words and the first body's name, so the caller's words
    // must end with their own blank. They must not be null, as they are joined to a std::string.
    std::string description = openingWords + TriadText(body1, position1, body2, position2, body3, position3) + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

Event ConfigurationEventFactoryBase::BuildActivationEvent(
    const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId, orbalt::EventType eventType,
    const char* openingWords, const Body& body1, const BodyPosition& position1, double angle12, const Body& body2,
    const BodyPosition& position2, double angle23, const Body& body3, const BodyPosition& position3, double angle31,
    const Body& natalBody, const BodyPosition& natalPosition) const
{
    std::vector<std::string> values =
        TriadValues(body1, position1, angle12, body2, position2, angle23, body3, position3, angle31);
    // Has to follow TriadValues directly, since the natal columns come right after the triad's.
    // This brings the row from 21 values to 27.
    AppendBodyValues(values, natalBody, natalPosition);
    std::string description = openingWords + TriadText(body1, position1, body2, position2, body3, position3) +
                              " activates natal " + BodyWithSign(natalBody, natalPosition) + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

std::vector<std::string> ConfigurationEventFactoryBase::TriadValues(const Body& body1, const BodyPosition& position1,
                                                                    double angle12, const Body& body2,
                                                                    const BodyPosition& position2, double angle23,
                                                                    const Body& body3, const BodyPosition& position3,
                                                                    double angle31) const
{
    std::vector<std::string> values;
    // Sized from the full column list, so the natal values added later by BuildActivationEvent fit
    // without a reallocation.
    values.reserve(Metrics().size());
    AppendBodyValues(values, body1, position1);
    // Folding drops the direction: a directed angle of 240 and one of 120 are both written
    // "120.00000". Each separation stands between the two bodies it measures.
    values.push_back(AngleText(ZodiacMath::Separation(angle12)));
    AppendBodyValues(values, body2, position2);
    values.push_back(AngleText(ZodiacMath::Separation(angle23)));
    AppendBodyValues(values, body3, position3);
    // The third separation closes the circle back to body 1, so it comes after the last body and
    // not between two of them.
    values.push_back(AngleText(ZodiacMath::Separation(angle31)));
    return values;
}

// Gives neither an opening nor a period, because one caller ends the sentence here and the other
// goes on with the natal body.
std::string ConfigurationEventFactoryBase::TriadText(const Body& body1, const BodyPosition& position1,
                                                     const Body& body2, const BodyPosition& position2,
                                                     const Body& body3, const BodyPosition& position3)
{
    return BodyWithSign(body1, position1) + ", " + BodyWithSign(body2, position2) + ", and " +
           BodyWithSign(body3, position3);
}

}  // namespace orbalt
