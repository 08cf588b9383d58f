/*
 * Numbers the twelve signs in zodiac order and pairs each with its name for the enum helpers.
 */
#pragma once

#include "base/EnumExtensions.h"

namespace orbalt {

// The numbers are used in arithmetic: ZodiacMath takes the boundary at 30 * k degrees as the start
// of sign k + 1, and steps back by subtracting 1.
enum class ZodiacSign {
    Aries = 1,
    Taurus = 2,
    Gemini = 3,
    Cancer = 4,
    Leo = 5,
    Virgo = 6,
    Libra = 7,
    Scorpio = 8,
    Sagittarius = 9,
    Capricorn = 10,
    Aquarius = 11,
    Pisces = 12,
};

template <>
struct EnumTraits<ZodiacSign> {
    static constexpr EnumEntry<ZodiacSign> Entries[] = {
        {ZodiacSign::Aries, "Aries"},         {ZodiacSign::Taurus, "Taurus"},   {ZodiacSign::Gemini, "Gemini"},
        {ZodiacSign::Cancer, "Cancer"},       {ZodiacSign::Leo, "Leo"},         {ZodiacSign::Virgo, "Virgo"},
        {ZodiacSign::Libra, "Libra"},         {ZodiacSign::Scorpio, "Scorpio"}, {ZodiacSign::Sagittarius, "Sagittarius"},
        {ZodiacSign::Capricorn, "Capricorn"}, {ZodiacSign::Aquarius, "Aquarius"}, {ZodiacSign::Pisces, "Pisces"},
    };
};

}  // namespace orbalt
