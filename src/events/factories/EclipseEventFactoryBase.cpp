/*
 * Builds the rows and sentences for solar and lunar eclipses in three layouts: the eclipse alone,
 * with a critical degree, or in aspect to a natal body. EclipseValues writes the shared first six
 * cells, and each Build method appends its own cells before composing the sentence from the
 * finished ones. The sentences pick cells by fixed index, so the column order, the push order and
 * the index constants have to change together.
 */
#include "events/factories/EclipseEventFactoryBase.h"

#include "base/NumberFormat.h"
#include "ephemeris/Format.h"
#include "ephemeris/ZodiacMath.h"
#include "events/MetricText.h"

namespace orbalt {

namespace {

// Value indexes of the eclipse block.
constexpr std::size_t EclipseSignIndex = 4;
// Also the index of the first cell after the block: a hotspot's sign is at 6 + 1 = 7, and a natal
// body block that follows three aspect cells starts at 9.
constexpr std::size_t EclipseBlockSize = 6;

}  // namespace

// Used for both the series and the member number, so a whole-number column can hold the word
// "Unknown" instead of digits.
std::string EclipseEventFactoryBase::SarosText(int sarosNumber)
{
    return sarosNumber == NoSarosData ? "Unknown" : MetricText::Integer(sarosNumber);
}

// The layout given here must match the Build method the derived class calls, Hotspot with
// BuildHotspot for instance; nothing here checks the pairing, and a mismatch would leave the cells
// out of step with the columns.
EclipseEventFactoryBase::EclipseEventFactoryBase(orbalt::ReferencePlane plane, Layout layout) : BaseEventFactory(plane)
{
    AddColumn("Eclipse Type", EventMetric::EclipseType);
    AddColumn("Saros Series", EventMetric::WholeNumber);
    AddColumn("Member Number", EventMetric::WholeNumber);
    AddPointColumns("Eclipse");
    AddColumn("Eclipse " + GetPolarAngleName(), EventMetric::PolarAngle);
    if (layout == Layout::Hotspot)
        AddPointColumns("Hotspot");
    if (layout == Layout::Activation) {
        AddColumn("Cycle Angle", EventMetric::Separation);
        AddColumn("Phase", EventMetric::AspectPhase);
        AddColumn("Separation", EventMetric::Separation);
        AddBodyColumns("Natal Body");
    }
    AddEventIntervalColumn();
}

// Six pushes, matching EclipseBlockSize, with the sign fifth to match EclipseSignIndex. The
// reserve covers the whole layout, so the caller's further cells fit the same buffer.
std::vector<std::string> EclipseEventFactoryBase::EclipseValues(const Eclipse& eclipse) const
{
    std::vector<std::string> values;
    values.reserve(Metrics().size());
    values.push_back(eclipse.TypeText);
    values.push_back(SarosText(eclipse.SarosSeries));
    values.push_back(SarosText(eclipse.SarosMember));
    values.push_back(AngleText(eclipse.Longitude));
    values.push_back(PointSign(eclipse.Longitude));
    values.push_back(FiveDecimals(eclipse.Latitude));
    return values;
}

std::string EclipseEventFactoryBase::Subject(const Eclipse& eclipse)
{
    std::string type = LowerCase(eclipse.TypeText);
    // The type is compared after lower-casing, so "Annular" with Solar set gives "An annular solar
    // eclipse", while "Total" without it gives "A total lunar eclipse".
    const char* article = eclipse.Solar && type == "annular" ? "An " : "A ";
    return article + type + (eclipse.Solar ? " solar eclipse" : " lunar eclipse");
}

Event EclipseEventFactoryBase::BuildPlain(const DateTimeUTC& time, const std::string& timeZoneId,
                                          orbalt::EventType type, const Eclipse& eclipse) const
{
    std::vector<std::string> values = EclipseValues(eclipse);
    // values[1] is the Saros series as already written, so missing data reads "(Saros Unknown)".
    // The sentence must be complete before values is moved into the event.
    std::string sentence =
        Subject(eclipse) + " (Saros " + values[1] + ")" + " occurs at " + values[EclipseSignIndex] + ".";
    return Event(time, timeZoneId, type, std::move(sentence), std::move(values));
}

Event EclipseEventFactoryBase::BuildHotspot(const DateTimeUTC& time, const std::string& timeZoneId,
                                            orbalt::EventType type, const Eclipse& eclipse, double hotspot) const
{
    std::vector<std::string> values = EclipseValues(eclipse);
    values.push_back(AngleText(hotspot));
    values.push_back(PointSign(hotspot));
    // The critical degree is quoted from cell 7, the sign text pushed just above, not from the
    // angle in cell 6.
    std::string sentence = Subject(eclipse) + " at " + values[EclipseSignIndex] + " (Saros " + values[1] + ")" +
                           ", activates the critical degree at " + values[EclipseBlockSize + 1] + ".";
    return Event(time, timeZoneId, type, std::move(sentence), std::move(values));
}

Event EclipseEventFactoryBase::BuildActivation(const DateTimeUTC& time, const std::string& timeZoneId,
                                               orbalt::EventType type, const Eclipse& eclipse, double cycleAngle,
                                               const Body& natalBody, const BodyPosition& natalPosition) const
{
    std::vector<std::string> values = EclipseValues(eclipse);
    // One separation serves both places: five decimals in the row, three in the sentence.
    double separation = Format::Longitude(ZodiacMath::Separation(cycleAngle));
    values.push_back(AngleText(cycleAngle));
    values.push_back(GetPhase(Format::Longitude(cycleAngle)));
    values.push_back(ValueNumber(separation, "0.00000"));
    AppendBodyValues(values, natalBody, natalPosition);
    // Index 11: six eclipse cells, three aspect cells, then the third cell of the natal body
    // block. The reference is taken after the last append because a later push_back could
    // reallocate the vector and leave it dangling.
    const std::string& natalSign = values[EclipseBlockSize + 3 + 2];

    // The wording follows the raw angle, the phase word the written one: they can disagree
    // for an angle a hair below 360.
    std::string sentence = Subject(eclipse) + " at " + values[EclipseSignIndex] + " (Saros " + values[1] + ")" +
                           GetAspectDescription(cycleAngle) + Number(separation, "0.000") + "° to natal " +
                           natalBody.Name() + " " + natalSign + ".";
    return Event(time, timeZoneId, type, std::move(sentence), std::move(values));
}

}  // namespace orbalt
