/*
 * Builds the row and sentence for a Moon phase, including exact phases and angles in between. One
 * table gives both the short name for the row and the opening words of the sentence, looked up by
 * the angle rounded to a whole degree. BuildEvent looks both up with the same formatted angle, so
 * they settle on the same phase. The static helpers give the name and the description as text
 * without building an event.
 */
#include "events/factories/LunarPhaseEventFactory.h"

#include <array>
#include <vector>

#include "base/NumberFormat.h"
#include "ephemeris/Format.h"
#include "ephemeris/ZodiacMath.h"
#include "events/SentenceText.h"

namespace orbalt {

namespace {

// Angle is a whole number of degrees, compared for exact equality with a rounded angle. Name goes
// into the Phase cell, and Description opens the sentence.
struct PhaseText {
    double Angle;
    const char* Name;
    const char* Description;
};

constexpr std::array<PhaseText, 8> phaseTexts{{
    {0.0, "New Moon", "New Moon"},
    {45.0, "Waxing Crescent", "The Moon is Waxing Crescent"},
    {90.0, "First Quarter", "The Moon is at First Quarter"},
    {135.0, "Waxing Gibbous", "The Moon is Waxing Gibbous"},
    {180.0, "Full Moon", "Full Moon"},
    {225.0, "Waning Gibbous", "The Moon is Waning Gibbous"},
    {270.0, "Last Quarter", "The Moon is at Last Quarter"},
    {315.0, "Waning Crescent", "The Moon is Waning Crescent"},
}};

// The named phase the angle rounds to, or none.
const PhaseText* FindPhase(double angle)
{
    // Rounding gives each name a window of about half a degree either side: 44.7 becomes 45 and
    // finds "Waxing Crescent", while 46.2 becomes 46 and finds nothing.
    double rounded = Rounding::RoundToEven(angle);
    for (const PhaseText& phase : phaseTexts)
        if (phase.Angle == rounded)
            return &phase;
    // Callers take null to mean an angle between the named phases and write the angle itself.
    return nullptr;
}

// The sentence form of a phase's name: its angle, where it has no name, as a field.
std::string LunarPhaseDescriptionForm(double angle)
{
    if (const PhaseText* phase = FindPhase(angle))
        return phase->Description;
    return "The Moon is at " + SentenceText::Number(angle, "0.0") + "°";
}

}  // namespace

// The Moon and Sun are fixed, so they get position columns in place of the body columns used for a
// variable body. BuildEvent must push its cells in this order.
LunarPhaseEventFactory::LunarPhaseEventFactory(orbalt::ReferencePlane plane) : BaseEventFactory(plane)
{
    AddPositionColumns("Moon");
    AddColumn("Cycle Angle", EventMetric::Separation);
    AddColumn("Phase", EventMetric::LunarPhaseName);
    AddColumn("Separation", EventMetric::Separation);
    AddPositionColumns("Sun");
    AddColumn("Illum %", EventMetric::Measure);
    AddColumn("Apparent Diameter", EventMetric::Measure);
    AddColumn("Apparent Magnitude", EventMetric::Measure);
    AddColumn("Moon Type", EventMetric::LunarPhaseKind);
    AddColumn("Moon Name", EventMetric::LunarPhaseKind);
    AddEventIntervalColumn();
}

Event LunarPhaseEventFactory::BuildEvent(const DateTimeUTC& dateTimeUtc, const std::string& timeZoneId,
                                         orbalt::EventType eventType, const BodyPosition& moon, double phaseAngle,
                                         const BodyPosition& sun, double illuminatedFraction,
                                         double apparentDiameter, double apparentMagnitude,
                                         const std::string& moonType, const std::string& moonName) const
{
    // The name and the sentence use this formatted angle; the Cycle Angle and Separation cells
    // start from the raw one.
    double shownAngle = Format::Longitude(phaseAngle);

    std::vector<std::string> values;
    values.reserve(Metrics().size());
    AppendPositionValuesNoDirection(values, moon);
    values.push_back(AngleText(phaseAngle));
    values.push_back(GetLunarPhaseName(shownAngle));
    values.push_back(AngleText(ZodiacMath::Separation(phaseAngle)));
    AppendPositionValuesNoDirection(values, sun);
    // The phenomena are not rounded beforehand: their pattern alone rounds them.
    values.push_back(ValueNumber(illuminatedFraction * 100.0, "0.0"));
    values.push_back(ValueNumber(apparentDiameter, "0.00"));
    values.push_back(ValueNumber(apparentMagnitude, "0.00"));
    values.push_back(moonType);
    values.push_back(moonName);

    std::string description = LunarPhaseDescriptionForm(shownAngle);
    // The brackets adapt to what is given: "Supermoon" and "Harvest Moon" add " (Supermoon -
    // Harvest Moon)", either one alone appears without the dash, and two empty strings add
    // nothing.
    if (!moonType.empty() || !moonName.empty()) {
        description += " (" + moonType;
        if (!moonType.empty() && !moonName.empty())
            description += " - ";
        description += moonName + ")";
    }
    // The Moon's place is at index 1 here, not 2 as in rows that open with a body block.
    description += " at " + values[1] + ".";
    return Event(dateTimeUtc, timeZoneId, eventType, std::move(description), std::move(values));
}

// An angle with no name is written straight into the text, so 100 gives "Phase at 100.0°", with no
// sentence field as in the description form.
std::string LunarPhaseEventFactory::GetLunarPhaseName(double angle)
{
    if (const PhaseText* phase = FindPhase(angle))
        return phase->Name;
    return "Phase at " + NumberFormat::Format(angle, "0.0") + "°";
}

std::string LunarPhaseEventFactory::GetLunarPhaseDescription(double angle)
{
    // BuildEvent keeps the form with fields in the event; here Shown converts it for callers that
    // want the text to display.
    return SentenceText::Shown(LunarPhaseDescriptionForm(angle));
}

}  // namespace orbalt
