/*
 * Lays out and fills the row for a whole planetary cycle, from one retrograde station to the next.
 * Derived factories supply the names through Words, and the cycle search supplies 15 texts whose
 * positions are fixed. The constructor's columns, the moment indexes and the sentence all depend
 * on that one layout.
 */
#include "events/factories/PlanetaryCycleEventFactoryBase.h"

#include "events/SentenceText.h"
#include "events/factories/CycleEventValues.h"

namespace orbalt {

PlanetaryCycleEventFactoryBase::PlanetaryCycleEventFactoryBase(orbalt::ReferencePlane plane, const Words& words)
    : BaseEventFactory(plane)
{
    AddColumn("Body", EventMetric::BodyName);
    // The 15 texts follow the body: place 0-1, days 2, then three groups of moment, place and days
    // at 3-6, 7-10 and 11-14.
    AddPointColumns("Retrograde Station");
    AddColumn(words.PreFirstPeriod, EventMetric::Days);
    AddColumn(std::string(words.FirstEvent) + " Date Time", EventMetric::DateTime);
    AddPointColumns(words.FirstEvent);
    AddColumn(words.PostFirstPeriod, EventMetric::Days);
    AddColumn("Direct Station Date Time", EventMetric::DateTime);
    AddPointColumns("Direct Station");
    AddColumn(words.PreSecondPeriod, EventMetric::Days);
    AddColumn(std::string(words.SecondEvent) + " Date Time", EventMetric::DateTime);
    AddPointColumns(words.SecondEvent);
    AddColumn(words.PostSecondPeriod, EventMetric::Days);
    AddEventIntervalColumn();
}

// Words is not stored, so pass the same one given to the constructor or headings and sentence will
// disagree. The two phrases need a trailing space, since the place follows directly.
Event PlanetaryCycleEventFactoryBase::BuildCycleEvent(const DateTimeUTC& time, const std::string& timeZoneId,
                                                      orbalt::EventType type, const Body& body,
                                                      const std::vector<std::string>& values,
                                                      const Words& words) const
{
    // 3, 7 and 11 are the moments, counted in values without the leading body.
    std::vector<std::string> row = CycleEventValues::Row(body, values, ValueCount, {3, 7, 11}, timeZoneId);
    // The periods and moments are fields of the sentence, which each reader sees in their culture.
    auto days = [&values](std::size_t valueIndex) { return SentenceText::Field(values[valueIndex]); };
    auto shown = [&](std::size_t valueIndex) { return CycleEventValues::SentenceTime(values[valueIndex], timeZoneId); };

    // The opening station is named by its place only; its date is the event's own.
    std::string sentence = body.Name() + " stations retrograde " + values[1] + " → " + days(2) + " days → " +
                           words.FirstEventPhrase + values[5] + " on " + shown(3) + " → " + days(6) + " days → " +
                           "stations direct " + values[9] + " on " + shown(7) + " → " + days(10) + " days → " +
                           words.SecondEventPhrase + values[13] + " on " + shown(11) + " → " + days(14) +
                           " days stations retrograde.";
    return Event(time, timeZoneId, type, std::move(sentence), std::move(row));
}

}  // namespace orbalt
