/*
 * Defines the choices that steer position, house, eclipse and phase calculations, and pairs each
 * enumeration with an EnumTraits table of its values and names. Some table entries add a third
 * string, a wording for display. The integer values are fixed by the library or by stored
 * documents, so existing ones must not be renumbered. A new enumerator also needs an entry in its
 * table.
 */
#pragma once

#include "base/EnumExtensions.h"

namespace orbalt {

// The enumerations that select how positions are computed and which kinds of eclipse or
// phase are meant. Values carrying Swiss Ephemeris codes go to the library unchanged; all
// are stored in documents by their integer values.

enum class BodyType { Undefined = -1, CardinalPoint = 0, Planet = 1, SmallerBody = 2, LunarAxis = 3 };

// Sidereal makes Ephemeris ask the library for the ayanamsa; for Tropical it uses 0.
enum class ZodiacSystem { Tropical = 0, Sidereal = 1 };

// Only Heliocentric has a body table of its own; the other two share one.
enum class CoordinateOrigin { Geocentric = 0, Topocentric = 1, Heliocentric = 2 };

// On the equatorial plane, right ascension and declination take the place of longitude and
// latitude.
enum class ReferencePlane { Ecliptic = 0, Equatorial = 1 };

// Values are the library's house-system letters.
enum class HouseSystem {
    // The letter's character code is the stored integer, so Equal is 65. The first house begins at
    // the Ascendant.
    Equal = 'A',
    Alcabitus = 'B',
    Campanus = 'C',
    Koch = 'K',
    Morinus = 'M',
    Porphyry = 'O',
    Placidus = 'P',
    Regiomontanus = 'R',
    PolichPage = 'T',
    // Equal houses too, but with the Ascendant in the middle of the first house, 15 degrees after
    // its cusp.
    VehlowEqual = 'V',
    // Houses coincide with zodiac signs, so the cusps change with the choice of zodiac.
    WholeSign = 'W',
};

// The phase angle of the Moon from the Sun is the value times 45 degrees.
enum class MoonPhaseType {
    // Counting from 0 in steps of one makes the angle a plain product: FullMoon is 4 * 45 = 180
    // degrees and WaningCrescent 7 * 45 = 315.
    NewMoon = 0,
    WaxingCrescent = 1,
    FirstQuarter = 2,
    WaxingGibbous = 3,
    FullMoon = 4,
    WaningGibbous = 5,
    LastQuarter = 6,
    WaningCrescent = 7,
};

// The library's eclipse-type bits.
enum class SolarEclipseType { Total = 4, Annular = 8, Partial = 16, Hybrid = 32 };
// Total and Partial have the same bits as for solar eclipses, so a flag can be read only when the
// kind of eclipse is known. Bit 64 occurs for lunar eclipses alone.
enum class LunarEclipseType { Total = 4, Partial = 16, Penumbral = 64 };

namespace SwissEphemeris {
// The library's heliacal event-type numbers.
enum class HeliacalPhenomenonType { HeliacalRising = 1, HeliacalSetting = 2, EveningFirst = 3, MorningLast = 4 };
}  // namespace SwissEphemeris

template <>
struct EnumTraits<BodyType> {
    // Undefined is listed like the others, so -1 has a name too.
    static constexpr EnumEntry<BodyType> Entries[] = {
        {BodyType::Undefined, "Undefined"},     {BodyType::CardinalPoint, "CardinalPoint"},
        {BodyType::Planet, "Planet"},           {BodyType::SmallerBody, "SmallerBody"},
        {BodyType::LunarAxis, "LunarAxis"},
    };
};

template <>
struct EnumTraits<ZodiacSystem> {
    static constexpr EnumEntry<ZodiacSystem> Entries[] = {
        {ZodiacSystem::Tropical, "Tropical"},
        {ZodiacSystem::Sidereal, "Sidereal"},
    };
};

template <>
struct EnumTraits<CoordinateOrigin> {
    static constexpr EnumEntry<CoordinateOrigin> Entries[] = {
        {CoordinateOrigin::Geocentric, "Geocentric"},
        {CoordinateOrigin::Topocentric, "Topocentric"},
        {CoordinateOrigin::Heliocentric, "Heliocentric"},
    };
};

template <>
struct EnumTraits<ReferencePlane> {
    static constexpr EnumEntry<ReferencePlane> Entries[] = {
        {ReferencePlane::Ecliptic, "Ecliptic"},
        {ReferencePlane::Equatorial, "Equatorial"},
    };
};

template <>
struct EnumTraits<HouseSystem> {
    // The third string is given only where the display wording differs from the identifier, as in
    // "Whole Sign" for WholeSign.
    static constexpr EnumEntry<HouseSystem> Entries[] = {
        {HouseSystem::Equal, "Equal", "Equal (Ascendant)"},
        {HouseSystem::Alcabitus, "Alcabitus"},
        {HouseSystem::Campanus, "Campanus"},
        {HouseSystem::Koch, "Koch"},
        {HouseSystem::Morinus, "Morinus"},
        {HouseSystem::Porphyry, "Porphyry"},
        {HouseSystem::Placidus, "Placidus"},
        {HouseSystem::Regiomontanus, "Regiomontanus"},
        {HouseSystem::PolichPage, "PolichPage", "Topocentric (Polich/Page)"},
        {HouseSystem::VehlowEqual, "VehlowEqual", "Vehlow Equal"},
        {HouseSystem::WholeSign, "WholeSign", "Whole Sign"},
    };
};

template <>
struct EnumTraits<MoonPhaseType> {
    static constexpr EnumEntry<MoonPhaseType> Entries[] = {
        {MoonPhaseType::NewMoon, "NewMoon", "New Moon"},
        {MoonPhaseType::WaxingCrescent, "WaxingCrescent", "Waxing Crescent"},
        {MoonPhaseType::FirstQuarter, "FirstQuarter", "First Quarter"},
        {MoonPhaseType::WaxingGibbous, "WaxingGibbous", "Waxing Gibbous"},
        {MoonPhaseType::FullMoon, "FullMoon", "Full Moon"},
        {MoonPhaseType::WaningGibbous, "WaningGibbous", "Waning Gibbous"},
        {MoonPhaseType::LastQuarter, "LastQuarter", "Last Quarter"},
        {MoonPhaseType::WaningCrescent, "WaningCrescent", "Waning Crescent"},
    };
};

template <>
struct EnumTraits<SolarEclipseType> {
    // Entries stand for single bits. A combination such as Total with Annular, 4 | 8 = 12, has no
    // entry.
    static constexpr EnumEntry<SolarEclipseType> Entries[] = {
        {SolarEclipseType::Total, "Total"},
        {SolarEclipseType::Annular, "Annular"},
        {SolarEclipseType::Partial, "Partial"},
        {SolarEclipseType::Hybrid, "Hybrid"},
    };
};

template <>
struct EnumTraits<LunarEclipseType> {
    static constexpr EnumEntry<LunarEclipseType> Entries[] = {
        {LunarEclipseType::Total, "Total"},
        {LunarEclipseType::Partial, "Partial"},
        {LunarEclipseType::Penumbral, "Penumbral"},
    };
};

template <>
struct EnumTraits<SwissEphemeris::HeliacalPhenomenonType> {
    using Type = SwissEphemeris::HeliacalPhenomenonType;
    // GetHeliacalTiming casts these values straight to the library's event number, so they have to
    // stay 1 to 4.
    static constexpr EnumEntry<Type> Entries[] = {
        {Type::HeliacalRising, "HeliacalRising", "Heliacal Rising"},
        {Type::HeliacalSetting, "HeliacalSetting", "Heliacal Setting"},
        {Type::EveningFirst, "EveningFirst", "Evening First"},
        {Type::MorningLast, "MorningLast", "Morning Last"},
    };
};

}  // namespace orbalt
