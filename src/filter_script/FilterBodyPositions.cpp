/*
 * Holds the positions a filter can read at one instant and answers the filter's questions about
 * them. ComputeBodyPositions fills one slot per property of the globals type and records the sky;
 * Find then looks a slot up by name. The filter functions are static and work only on their
 * arguments, so they do not depend on that state. The sign groups compare a longitude with the
 * sign ranges, while the dignities turn it into a sign number and look that up in a table by body
 * number.
 */
#include "filter_script/FilterBodyPositions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Errors.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/ZodiacMath.h"

namespace orbalt {

namespace {

// Fills the unused second sign in the dignity table. It can never match, because GetSign returns 0
// to 11.
constexpr int none = -1;

// The Sun's greatest declination is the obliquity of date and a hair more: its latitude
// (under 1") and, seen from a place, its parallax (under 9") carry it that far past the
// obliquity at a solstice. The Sun itself is never out of bounds.
constexpr double SunReachPastObliquity = 0.003;

// The order must follow the zodiac, since GetSign yields the longitude divided by 30: 125 gives 4,
// which is leo.
enum Sign { aries, taurus, gemini, cancer, leo, virgo, libra, scorpio, sagittarius, capricorn, aquarius, pisces };

// The essential dignities of the classical planets and of the three modern ones, by body
// number. Other bodies have none.
struct Dignity {
    int BodyNbr;
    std::array<int, 2> Domicile;
    std::array<int, 2> Detriment;
    int Exaltation;
    int Fall;
};

// In each row the detriments lie opposite the domiciles and the fall opposite the exaltation, six
// signs away: Mars has capricorn (9) and cancer (3). A changed row should keep to this.
constexpr Dignity dignities[] = {
    {0, {leo, none}, {aquarius, none}, aries, libra},                       // Sun
    {1, {cancer, none}, {capricorn, none}, taurus, scorpio},                // Moon
    {2, {gemini, virgo}, {sagittarius, pisces}, virgo, pisces},             // Mercury
    {3, {taurus, libra}, {aries, scorpio}, pisces, virgo},                  // Venus
    {4, {aries, scorpio}, {taurus, libra}, capricorn, cancer},              // Mars
    {5, {sagittarius, pisces}, {gemini, virgo}, cancer, capricorn},         // Jupiter
    {6, {capricorn, aquarius}, {cancer, leo}, libra, aries},                // Saturn
    {7, {aquarius, none}, {leo, none}, scorpio, taurus},                    // Uranus
    {8, {pisces, none}, {virgo, none}, cancer, capricorn},                  // Neptune
    {9, {scorpio, none}, {taurus, none}, pisces, virgo},                    // Pluto
};

const Dignity* FindDignity(int bodyNbr)
{
    for (const Dignity& dignity : dignities)
        if (dignity.BodyNbr == bodyNbr)
            return &dignity;
    // Callers test for null first, so a body without a row is in none of the four dignities.
    return nullptr;
}

bool Contains(const std::array<int, 2>& signs, int sign) { return signs[0] == sign || signs[1] == sign; }

bool InAnySign(const BodyPosition& body, std::initializer_list<const SignRange*> signs)
{
    return std::any_of(signs.begin(), signs.end(),
                       [&](const SignRange* sign) { return FilterBodyPositions::InSign(body, sign); });
}

}  // namespace

// Keeps only a reference and a view, so the type and the slots must outlive this object. No slot
// may be touched here: the base is constructed before the members of the derived class that owns
// them.
FilterBodyPositions::FilterBodyPositions(const FilterGlobalsType& type, std::span<std::optional<BodyPosition>> values)
    : type_(type), values_(values)
{
}

bool FilterBodyPositions::IsAspecting(const BodyPosition& innerBody, const BodyPosition& outerBody, double aspect,
                                      double orb)
{
    return ZodiacMath::IsAspecting(innerBody.Longitude, outerBody.Longitude, aspect, orb);
}

bool FilterBodyPositions::IsParallel(const BodyPosition& innerBody, const BodyPosition& outerBody, double orb)
{
    // The Latitude field is compared as it stands; it holds the declination when the positions are
    // on the equatorial plane. A difference of exactly the orb still counts.
    return std::fabs(innerBody.Latitude - outerBody.Latitude) <= orb;
}

bool FilterBodyPositions::IsContraParallel(const BodyPosition& innerBody, const BodyPosition& outerBody, double orb)
{
    // Opposite declinations cancel in the sum: 12.0 and -12.3 give 0.3, which is within an orb of
    // 0.5.
    return std::fabs(innerBody.Latitude + outerBody.Latitude) <= orb;
}

bool FilterBodyPositions::InRange(const BodyPosition& body, double startLongitude, double endLongitude)
{
    return ZodiacMath::IsInRange(body.Longitude, startLongitude, endLongitude);
}

bool FilterBodyPositions::IsRetrograde(const BodyPosition& body) { return body.LongitudeSpeed < 0; }

// A speed of exactly 0 counts as direct, so a stationary body is not retrograde.
bool FilterBodyPositions::IsDirect(const BodyPosition& body) { return body.LongitudeSpeed >= 0; }

bool FilterBodyPositions::IsOutOfBounds(const BodyPosition& body, const FilterSky& sky)
{
    // An ecliptic latitude says nothing of the bounds: near the solstices a body at latitude
    // 0 stands at the Sun's greatest declination, near the equinoxes one far above the
    // ecliptic may stand near the equator.
    const double declination = sky.Plane == ReferencePlane::Equatorial
                                   ? body.Latitude
                                   : sky.Equator.Declination(body.Longitude, body.Latitude);
    // The absolute value covers north and south alike. With an obliquity of 23.44 the limit is
    // 23.443, so -23.5 is out of bounds and 23.442 is not.
    return std::fabs(declination) > sky.Equator.Obliquity() + SunReachPastObliquity;
}

bool FilterBodyPositions::InSign(const BodyPosition& body, const SignRange* signRange)
{
    if (!signRange)
        throw NullReferenceError();
    // The start belongs to the sign and the end to the next one: 30 is in Taurus, not Aries. The
    // longitude is not reduced here, so 360 or a negative value lies in none of the signs.
    return signRange->Start <= body.Longitude && body.Longitude < signRange->End;
}

bool FilterBodyPositions::InQuadrant(const BodyPosition& body, int quadrantNumber)
{
    // Numbers outside 1 to 4 are taken as the nearest quadrant: 0 becomes 1 and 7 becomes 4.
    // Quadrant 2 then covers 90 up to but not including 180.
    const int quadrant = std::clamp(quadrantNumber, 1, 4);
    const double start = (quadrant - 1) * 90.0;
    return start <= body.Longitude && body.Longitude < start + 90.0;
}

bool FilterBodyPositions::InFireSign(const BodyPosition& body) { return InAnySign(body, {&Aries, &Leo, &Sagittarius}); }

bool FilterBodyPositions::InEarthSign(const BodyPosition& body)
{
    return InAnySign(body, {&Taurus, &Virgo, &Capricorn});
}

bool FilterBodyPositions::InAirSign(const BodyPosition& body) { return InAnySign(body, {&Gemini, &Libra, &Aquarius}); }

bool FilterBodyPositions::InWaterSign(const BodyPosition& body)
{
    return InAnySign(body, {&Cancer, &Scorpio, &Pisces});
}

bool FilterBodyPositions::InCardinalSign(const BodyPosition& body)
{
    return InAnySign(body, {&Aries, &Cancer, &Libra, &Capricorn});
}

bool FilterBodyPositions::InFixedSign(const BodyPosition& body)
{
    return InAnySign(body, {&Taurus, &Leo, &Scorpio, &Aquarius});
}

bool FilterBodyPositions::InMutableSign(const BodyPosition& body)
{
    return InAnySign(body, {&Gemini, &Virgo, &Sagittarius, &Pisces});
}

bool FilterBodyPositions::InDomicile(const BodyPosition& body)
{
    const Dignity* dignity = FindDignity(body.BodyNbr);
    // GetSign reduces the longitude to one turn first, unlike the range test in InSign.
    return dignity && Contains(dignity->Domicile, GetSign(body.Longitude));
}

bool FilterBodyPositions::InDetriment(const BodyPosition& body)
{
    const Dignity* dignity = FindDignity(body.BodyNbr);
    return dignity && Contains(dignity->Detriment, GetSign(body.Longitude));
}

bool FilterBodyPositions::InExaltation(const BodyPosition& body)
{
    const Dignity* dignity = FindDignity(body.BodyNbr);
    return dignity && dignity->Exaltation == GetSign(body.Longitude);
}

bool FilterBodyPositions::InFall(const BodyPosition& body)
{
    const Dignity* dignity = FindDignity(body.BodyNbr);
    return dignity && dignity->Fall == GetSign(body.Longitude);
}

bool FilterBodyPositions::IsBodyPresent(const BodyPosition& body1, const BodyPosition& body2)
{
    // Compares body numbers only, not positions. In the longer overloads body1 is looked for among
    // the others, which are not compared with each other.
    return body1.BodyNbr == body2.BodyNbr;
}

bool FilterBodyPositions::IsBodyPresent(const BodyPosition& body1, const BodyPosition& body2,
                                        const BodyPosition& body3)
{
    return body1.BodyNbr == body2.BodyNbr || body1.BodyNbr == body3.BodyNbr;
}

bool FilterBodyPositions::IsBodyPresent(const BodyPosition& body1, const BodyPosition& body2,
                                        const BodyPosition& body3, const BodyPosition& body4)
{
    return IsBodyPresent(body1, body2, body3) || body1.BodyNbr == body4.BodyNbr;
}

bool FilterBodyPositions::IsBodyPresent(const BodyPosition& body1, const BodyPosition& body2,
                                        const BodyPosition& body3, const BodyPosition& body4,
                                        const BodyPosition& body5)
{
    return IsBodyPresent(body1, body2, body3, body4) || body1.BodyNbr == body5.BodyNbr;
}

std::optional<BodyPosition> FilterBodyPositions::GetOrDefault(std::span<const BodyPosition> positions,
                                                              std::size_t index)
{
    if (index < positions.size())
        return positions[index];
    // An event with three positions leaves the slots for indexes 3 to 6 absent.
    return std::nullopt;
}

int FilterBodyPositions::GetSign(double longitude)
{
    // The remainder keeps the sign of the longitude, so negative values need a turn added: -10
    // becomes 350, which is sign 11.
    double reduced = std::fmod(longitude, 360.0);
    if (reduced < 0)
        reduced += 360.0;
    // An infinite longitude also ends up here, as its remainder is not a number. Converting such a
    // value to int would be undefined, so it is caught before the division.
    if (std::isnan(reduced))
        return 0;
    // A longitude a hair below 0 reduces to 360 itself; it still lies in Pisces.
    return std::min(static_cast<int>(reduced / 30.0), 11);
}

void FilterBodyPositions::Reset()
{
    for (auto& value : values_)
        value.reset();
}

void FilterBodyPositions::ComputeBodyPositions(double julDayNbr, Ephemeris& ephemeris, const ILocation& observer,
                                               std::span<const BodyPosition> positions)
{
    // Clearing first means that a failure further down cannot leave positions of an earlier
    // instant in the slots.
    Reset();
    // The equator is that of the same Julian day as the positions, so IsOutOfBounds measures
    // against the obliquity of that date.
    sky_ = FilterSky{ephemeris.ReferencePlane(), ephemeris.GetEquatorOfDate(julDayNbr)};
    // A negative body number marks a property that is not a named body. Property i and slot i
    // belong together, so the slots must be at least as many as the properties.
    for (std::size_t i = 0; i < type_.Properties.size(); ++i)
        if (type_.Properties[i].BodyNbr >= 0)
            values_[i] = ephemeris.GetFormattedBodyPos(type_.Properties[i].BodyNbr, julDayNbr, observer);
    // Several properties may share an event index, as Body and Body1 do; each gets its own copy.
    for (std::size_t i = 0; i < type_.Properties.size(); ++i)
        if (type_.Properties[i].EventIndex >= 0)
            values_[i] = GetOrDefault(positions, static_cast<std::size_t>(type_.Properties[i].EventIndex));
}

const std::optional<BodyPosition>* FilterBodyPositions::Find(std::string_view name) const
{
    // Names must match exactly. A null result means an unknown name, whereas a known but absent
    // body gives a pointer to an empty slot. The pointer refers to the live slot, so its value
    // changes with the next computation.
    for (std::size_t i = 0; i < type_.Properties.size(); ++i)
        if (type_.Properties[i].Name == name)
            return &values_[i];
    return nullptr;
}

}  // namespace orbalt
