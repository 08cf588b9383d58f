/*
 * Lays out and tells one retrograde cycle in four stages, from entering the shadow to leaving it.
 * The search's 18 texts keep a fixed order that the columns, the moment indexes and the sentence
 * share. A change to one of these must be made in all three.
 */
#include "events/factories/RetrogradeCycleEventFactory.h"

#include "events/SentenceText.h"
#include "events/factories/CycleEventValues.h"

namespace orbalt {

RetrogradeCycleEventFactory::RetrogradeCycleEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    // A place takes three columns: degree, sign position and polar angle. The sentence quotes the
    // middle one, hence indexes 1, 6, 11 and 16.
    auto addPlace = [this](const std::string& prefix) {
        AddPointColumns(prefix);
        AddColumn(prefix + " " + GetPolarAngleName(), EventMetric::PolarAngle);
    };
    AddColumn("Body", EventMetric::BodyName);
    // No date column goes with the entry, because its moment is the event's own time.
    addPlace("Pre-Shadow Entry");
    AddColumn("Pre-Shadow Period (days)", EventMetric::Days);
    AddColumn("Retrograde Station Date Time", EventMetric::DateTime);
    addPlace("Retrograde Station");
    AddColumn("Retrograde Period (days)", EventMetric::Days);
    AddColumn("Direct Station Date Time", EventMetric::DateTime);
    addPlace("Direct Station");
    AddColumn("Post-Shadow Period (days)", EventMetric::Days);
    AddColumn("Post-Shadow Exit Date Time", EventMetric::DateTime);
    addPlace("Post-Shadow Exit");
    AddEventIntervalColumn();
}

Event RetrogradeCycleEventFactory::BuildEvent(const DateTimeUTC& time, const std::string& timeZoneId,
                                              orbalt::EventType type, const Body& body,
                                              const std::vector<std::string>& values) const
{
    // After the first place at 0-2, each stage adds days, moment and place: 3, 4, 5-7, then 8, 9,
    // 10-12, then 13, 14, 15-17. The moments are therefore 4, 9 and 14.
    std::vector<std::string> row = CycleEventValues::Row(body, values, ValueCount, {4, 9, 14}, timeZoneId);
    // The periods and moments are fields of the sentence, which each reader sees in their culture.
    auto days = [&values](std::size_t valueIndex) { return SentenceText::Field(values[valueIndex]); };
    auto shown = [&](std::size_t valueIndex) { return CycleEventValues::SentenceTime(values[valueIndex], timeZoneId); };

    // The entry moment comes from the time argument, the other three from values.
    std::string sentence = body.Name() + " enters its pre-retrograde shadow at " + values[1] + " on " +
                           SentenceText::DateTime(time.ToDateTime(timeZoneId)) + ". After " + days(3) +
                           " days, it stations retrograde at " + values[6] + " on " + shown(4) +
                           ". Following a retrograde period of " + days(8) + " days, it stations direct at " +
                           values[11] + " on " + shown(9) + ". The post-retrograde shadow is cleared on " + shown(14) +
                           " at " + values[16] + ", after " + days(13) + " days.";
    return Event(time, timeZoneId, type, std::move(sentence), std::move(row));
}

}  // namespace orbalt
