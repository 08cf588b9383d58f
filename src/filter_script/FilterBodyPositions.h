#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "ephemeris/BodyPosition.h"
#include "filter_script/FilterGlobalsType.h"
#include "filter_script/FilterSky.h"
#include "filter_script/IFilterBodyPositions.h"
#include "filter_script/SignRange.h"

namespace orbalt {

// Base of the filter globals: the positions a filter reads by name (the class's named
// bodies at the event's instant, and the event's own positions as Body1 to Body7, Body
// being Body1), the twelve sign constants and the filter functions.
//
// The functions never fail for a position: a body without dignities simply has none, and
// an absent body reaches them as the all-zero position.
class FilterBodyPositions : public IFilterBodyPositions {
public:
    static constexpr std::size_t EventBodyCount = 7;

    static constexpr SignRange Aries{0, 30};
    static constexpr SignRange Taurus{30, 60};
    static constexpr SignRange Gemini{60, 90};
    static constexpr SignRange Cancer{90, 120};
    static constexpr SignRange Leo{120, 150};
    static constexpr SignRange Virgo{150, 180};
    static constexpr SignRange Libra{180, 210};
    static constexpr SignRange Scorpio{210, 240};
    static constexpr SignRange Sagittarius{240, 270};
    static constexpr SignRange Capricorn{270, 300};
    static constexpr SignRange Aquarius{300, 330};
    static constexpr SignRange Pisces{330, 360};

    // The filter functions, in the order the function table keeps.
    static bool IsAspecting(const BodyPosition& innerBody, const BodyPosition& outerBody, double aspect, double orb);
    static bool IsParallel(const BodyPosition& innerBody, const BodyPosition& outerBody, double orb);
    static bool IsContraParallel(const BodyPosition& innerBody, const BodyPosition& outerBody, double orb);
    static bool InRange(const BodyPosition& body, double startLongitude, double endLongitude);
    static bool IsRetrograde(const BodyPosition& body);
    static bool IsDirect(const BodyPosition& body);
    // Whether the body's declination lies beyond the Sun's greatest, the obliquity of date;
    // on the ecliptic plane the declination is turned from the longitude and latitude.
    static bool IsOutOfBounds(const BodyPosition& body, const FilterSky& sky);
    // A null sign range raises a NullReferenceError.
    static bool InSign(const BodyPosition& body, const SignRange* signRange);
    static bool InQuadrant(const BodyPosition& body, int quadrantNumber);
    static bool InFireSign(const BodyPosition& body);
    static bool InEarthSign(const BodyPosition& body);
    static bool InAirSign(const BodyPosition& body);
    static bool InWaterSign(const BodyPosition& body);
    static bool InCardinalSign(const BodyPosition& body);
    static bool InFixedSign(const BodyPosition& body);
    static bool InMutableSign(const BodyPosition& body);
    static bool InDomicile(const BodyPosition& body);
    static bool InDetriment(const BodyPosition& body);
    static bool InExaltation(const BodyPosition& body);
    static bool InFall(const BodyPosition& body);
    static bool IsBodyPresent(const BodyPosition& body1, const BodyPosition& body2);
    static bool IsBodyPresent(const BodyPosition& body1, const BodyPosition& body2, const BodyPosition& body3);
    static bool IsBodyPresent(const BodyPosition& body1, const BodyPosition& body2, const BodyPosition& body3,
                              const BodyPosition& body4);
    static bool IsBodyPresent(const BodyPosition& body1, const BodyPosition& body2, const BodyPosition& body3,
                              const BodyPosition& body4, const BodyPosition& body5);

    // The position at an index of the event's positions, or none past their end.
    static std::optional<BodyPosition> GetOrDefault(std::span<const BodyPosition> positions, std::size_t index);

    FilterBodyPositions(const FilterBodyPositions&) = delete;
    FilterBodyPositions& operator=(const FilterBodyPositions&) = delete;

    // Resets, then fills every named body with Ephemeris::GetFormattedBodyPos at the Julian
    // day for the observer, in property order, then Body1 to Body7 from the event's
    // positions (unrounded) and Body as Body1; takes the sky of the instant.
    void ComputeBodyPositions(double julDayNbr, Ephemeris& ephemeris, const ILocation& observer,
                              std::span<const BodyPosition> positions) override;
    // Makes every property absent.
    void Reset();

    // The plane and the equator of the last computed instant.
    const FilterSky& Sky() const { return sky_; }

    // The class's name and properties, in declaration order.
    const FilterGlobalsType& GlobalsType() const { return type_; }
    // The value of a property, by its index in GlobalsType().Properties.
    const std::optional<BodyPosition>& Property(std::size_t index) const { return values_[index]; }
    std::optional<BodyPosition>& Property(std::size_t index) { return values_[index]; }
    // The property of that name, or null when the class has none.
    const std::optional<BodyPosition>* Find(std::string_view name) const;

protected:
    // `values` holds one slot per property of `type`, owned by the derived class.
    FilterBodyPositions(const FilterGlobalsType& type, std::span<std::optional<BodyPosition>> values);

private:
    // The sign of a longitude: 0 (Aries) to 11 (Pisces).
    static int GetSign(double longitude);

    const FilterGlobalsType& type_;
    std::span<std::optional<BodyPosition>> values_;
    FilterSky sky_;
};

}  // namespace orbalt
