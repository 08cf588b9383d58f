/*
 * Holds the column list that derived constructors build up and the static writers that BuildEvent
 * methods use to fill a row. Headers and values are joined by position only, so each Add method
 * that lays down a block has to be matched by the same number of values in the same order. Numbers
 * for a row go through MetricText and stay bare, while numbers for a sentence go through
 * SentenceText and become fields.
 */
#include "events/factories/BaseEventFactory.h"

#include "base/NumberFormat.h"
#include "ephemeris/Format.h"
#include "events/MetricText.h"
#include "events/SentenceText.h"

namespace orbalt {

std::string BaseEventFactory::GetAzimuthalAngleName() const
{
    return plane_ == orbalt::ReferencePlane::Ecliptic ? "Longitude" : "Right Asc";
}

std::string BaseEventFactory::GetPolarAngleName() const
{
    return plane_ == orbalt::ReferencePlane::Ecliptic ? "Latitude" : "Declination";
}

std::string BaseEventFactory::GetPolarAngleWord() const { return LowerCase(GetPolarAngleName()); }

std::string BaseEventFactory::LowerCase(std::string text)
{
    // Works on the by-value copy, so the caller's text is untouched. Bytes outside 'A' to 'Z' pass
    // through, which leaves multi-byte characters whole.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string BaseEventFactory::GetAspectDescription(double angle)
{
    // The comparison is exact, with no tolerance: 180.000001 counts as waning even though its
    // folded separation prints as 180.000.
    if (angle == 0.0 || angle == 180.0)
        return " forms an aspect of ";
    return angle > 180.0 ? " forms a waning aspect of " : " forms a waxing aspect of ";
}

std::string BaseEventFactory::GetPhase(double angle)
{
    if (angle == 0.0)
        return "New";
    if (angle == 180.0)
        return "Full";
    return angle > 180.0 ? "Waning" : "Waxing";
}

std::string BaseEventFactory::AngleText(double angle) { return MetricText::Number(Format::Longitude(angle), "0.00000"); }

std::string BaseEventFactory::FiveDecimals(double value)
{
    return MetricText::Number(Rounding::Round(value, 5), "0.00000");
}

std::string BaseEventFactory::ValueNumber(double value, const char* pattern) { return MetricText::Number(value, pattern); }

// The result carries braces, 90 with "0.000" giving "{90.000}", so it belongs in a sentence and
// not in a row.
std::string BaseEventFactory::Number(double value, const char* pattern) { return SentenceText::Number(value, pattern); }

std::string BaseEventFactory::BodySign(double longitude, double speed)
{
    // Both inputs are rounded as their columns are, so the sign and direction match the numbers
    // beside them. A speed of 0.000004 is judged as 0, just as the row shows it.
    return Format::SignPosition(Format::Longitude(longitude), Rounding::Round(speed, 5));
}

std::string BaseEventFactory::PointSign(double longitude)
{
    return Format::SignPositionNoDirection(Format::Longitude(longitude));
}

std::string BaseEventFactory::BodyWithSign(const Body& body, const BodyPosition& position)
{
    return body.Name() + " " + BodySign(position.Longitude, position.LongitudeSpeed);
}

// Order and count mirror AddBodyColumns; a change to one has to be made in the other, or the
// values after it slide under wrong headers.
void BaseEventFactory::AppendBodyValues(std::vector<std::string>& values, const Body& body,
                                        const BodyPosition& position)
{
    values.push_back(body.Name());
    values.push_back(AngleText(position.Longitude));
    values.push_back(BodySign(position.Longitude, position.LongitudeSpeed));
    values.push_back(FiveDecimals(position.Latitude));
    values.push_back(FiveDecimals(position.Distance));
    values.push_back(FiveDecimals(position.LongitudeSpeed));
}

// The counterpart of AddPositionColumns: five values and no name.
void BaseEventFactory::AppendPositionValuesNoDirection(std::vector<std::string>& values,
                                                       const BodyPosition& position)
{
    values.push_back(AngleText(position.Longitude));
    values.push_back(PointSign(position.Longitude));
    values.push_back(FiveDecimals(position.Latitude));
    values.push_back(FiveDecimals(position.Distance));
    values.push_back(FiveDecimals(position.LongitudeSpeed));
}

void BaseEventFactory::AddColumn(std::string header, int kind) { metrics_.push_back({std::move(header), kind}); }

void BaseEventFactory::AddBodyColumns(const std::string& prefix)
{
    // The name column is headed by the bare prefix: "Inner Body" comes first, then "Inner Body
    // Longitude", "Inner Body Sign" and so on.
    AddColumn(prefix, EventMetric::BodyName);
    AddPositionColumns(prefix);
}

void BaseEventFactory::AddPositionColumns(const std::string& prefix)
{
    // The header is fixed from the plane at this moment, which works because the base constructor
    // has set plane_ before a derived constructor adds columns.
    AddColumn(prefix + " " + GetAzimuthalAngleName(), EventMetric::AzimuthalAngle);
    AddColumn(prefix + " Sign", EventMetric::SignPosition);
    AddColumn(prefix + " " + GetPolarAngleName(), EventMetric::PolarAngle);
    AddColumn(prefix + " Distance", EventMetric::Distance);
    AddColumn(prefix + " Speed", EventMetric::Speed);
}

void BaseEventFactory::AddPointColumns(const std::string& prefix)
{
    AddColumn(prefix + " " + GetAzimuthalAngleName(), EventMetric::AzimuthalAngle);
    AddColumn(prefix + " Sign", EventMetric::SignPosition);
}

void BaseEventFactory::AddEventIntervalColumn() { AddColumn("Event Interval", EventMetric::Days); }

}  // namespace orbalt
