/*
 * Keeps one body table in several forms: a list in table order, copies keyed by number and by
 * name, and pointers to the rows of constants. The constructor fills them all, and the constants
 * are then read through Row, which answers for unlisted numbers with the fallback. Rows and
 * fallback are referenced and not copied, so the tables a derived class passes in must outlive the
 * object.
 */
#include "ephemeris/EphemerisBodies.h"

#include <stdexcept>

namespace orbalt {

EphemerisBodies::EphemerisBodies(std::span<const BodyConstants> rows, const BodyConstants& fallback)
    : fallback_(fallback)
{
    bodies_.reserve(rows.size());
    for (const BodyConstants& row : rows)
        bodies_.emplace_back(row.Nbr, row.Name, row.ShortName, row.Type, row.GoesRetrograde);
    // emplace keeps the existing entry and reports false for a repeated key, so a duplicate stops
    // construction instead of being silently dropped.
    for (const Body& body : bodies_)
        if (!bodiesByNbr_.emplace(body.Nbr(), body).second)
            throw std::logic_error("A body number occurs twice in a body table.");
    for (const Body& body : bodies_)
        if (!bodiesByName_.emplace(body.Name(), body).second)
            throw std::logic_error("A body name occurs twice in a body table.");
    for (const BodyConstants& row : rows)
        rowsByNbr_.emplace(row.Nbr, &row);
}

const BodyConstants& EphemerisBodies::Row(int bodyNbr) const
{
    auto found = rowsByNbr_.find(bodyNbr);
    return found == rowsByNbr_.end() ? fallback_ : *found->second;
}

double EphemerisBodies::SpeedCyclePeriod(int bodyNbr) const { return Row(bodyNbr).SpeedCyclePeriod; }
double EphemerisBodies::ZodiacCyclePeriod(int bodyNbr) const { return Row(bodyNbr).ZodiacCyclePeriod; }
double EphemerisBodies::MaxAbsDegPerDay(int bodyNbr) const { return Row(bodyNbr).MaxAbsDegPerDay; }

double EphemerisBodies::MaxLatitudeRange(int bodyNbr, ReferencePlane plane) const
{
    const BodyConstants& row = Row(bodyNbr);
    return plane == ReferencePlane::Equatorial ? row.LatitudeRangeEquatorial : row.LatitudeRangeEcliptic;
}

int EphemerisBodies::AspectRank(int bodyNbr) const { return Row(bodyNbr).AspectRank; }

// The type switches add up, while retrogradeOnly narrows the outcome. Bodies of type Undefined are
// never selected.
std::vector<Body> EphemerisBodies::FilterBodies(const EphemerisBodies& table, bool planets, bool smallerBodies,
                                                bool cardinalPoints, bool lunarAxis, bool retrogradeOnly)
{
    std::vector<Body> result;
    for (const Body& body : table.Bodies()) {
        bool selected = (planets && body.BodyType() == BodyType::Planet) ||
                        (smallerBodies && body.BodyType() == BodyType::SmallerBody) ||
                        (cardinalPoints && body.BodyType() == BodyType::CardinalPoint) ||
                        (lunarAxis && body.BodyType() == BodyType::LunarAxis);
        if (selected && (!retrogradeOnly || body.GoesRetrograde()))
            result.push_back(body);
    }
    return result;
}

// Geocentric to topocentric gives false, as both use the same table; geocentric to heliocentric
// gives true.
bool EphemerisBodies::IsUpdateNeeded(CoordinateOrigin oldOrigin, CoordinateOrigin newOrigin)
{
    return (oldOrigin == CoordinateOrigin::Heliocentric) != (newOrigin == CoordinateOrigin::Heliocentric);
}

}  // namespace orbalt
