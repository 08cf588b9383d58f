/*
 * Keeps the snippet menu's content in constant tables: one array of items per group, and a group
 * table that points into those arrays. The menu is built from Groups, and a chosen item comes back
 * to TextToInsert as its caption alone, so captions serve as lookup keys. The tables have static
 * storage, so the spans and views handed out stay valid while the program runs.
 */
#include "Views/Controls/FilterSnippets.h"

#include <array>

namespace orbalt {

namespace {

// Each caption is a whole sample call, arguments included, and is inserted as it stands. The array
// size is written out: an extra entry fails to compile, but a missing one leaves a blank item at
// the end, so change both together.
constexpr std::array<FilterSnippet, 21> Functions{{
    {"IsAspecting(Body1,Body2,90,3)", {}},
    {"IsParallel(Body1,Body2,1)", {}},
    {"IsContraParallel(Body1,Body2,1)", {}},
    {"InRange(Body,85,95)", {}},
    {"IsOutOfBounds(Body)", {}},
    {"IsRetrograde(Body)", {}},
    {"IsDirect(Body)", {}},
    {"InQuadrant(Body,1)", {}},
    {"InSign(Body,Aries)", {}},
    {"InFireSign(Body)", {}},
    {"InEarthSign(Body)", {}},
    {"InAirSign(Body)", {}},
    {"InWaterSign(Body)", {}},
    {"InCardinalSign(Body)", {}},
    {"InFixedSign(Body)", {}},
    {"InMutableSign(Body)", {}},
    {"InDomicile(Body)", {}},
    {"InDetriment(Body)", {}},
    {"InExaltation(Body)", {}},
    {"InFall(Body)", {}},
    {"IsBodyPresent(Jupiter,Body1,Body2)", {}},
}};

constexpr std::array<FilterSnippet, 4> GenericBodies{{{"Body", {}}, {"Body1", {}}, {"Body2", {}}, {"Body3", {}}}};

constexpr std::array<FilterSnippet, 15> Bodies{{
    {"Sun", {}},
    {"Moon", {}},
    {"Mercury", {}},
    {"Venus", {}},
    {"Earth", {}},
    {"Mars", {}},
    {"Jupiter", {}},
    {"Saturn", {}},
    {"Uranus", {}},
    {"Neptune", {}},
    {"Pluto", {}},
    {"NorthNode", {}},
    {"MeanNode", {}},
    {"LunarApogee", {}},
    {"MeanApogee", {}},
}};

// The leading dot lets a property go in straight after a body: Moon followed by .Longitude gives
// Moon.Longitude.
constexpr std::array<FilterSnippet, 6> BodyProperties{{
    {".Longitude", {}},
    {".Latitude", {}},
    {".Distance", {}},
    {".LongitudeSpeed", {}},
    {".LatitudeSpeed", {}},
    {".DistanceSpeed", {}},
}};

constexpr std::array<FilterSnippet, 12> ZodiacSigns{{
    {"Aries", {}},
    {"Taurus", {}},
    {"Gemini", {}},
    {"Cancer", {}},
    {"Leo", {}},
    {"Virgo", {}},
    {"Libra", {}},
    {"Scorpio", {}},
    {"Sagittarius", {}},
    {"Capricorn", {}},
    {"Aquarius", {}},
    {"Pisces", {}},
}};

// Here the caption is a description and the second string is what goes into the filter.
constexpr std::array<FilterSnippet, 4> ComparisonOperators{{
    {"Greater Than", " > "},
    {"Greater Than Or Equal To", " >= "},
    {"Less Than", " < "},
    {"Less Than Or Equal To", " <= "},
}};

constexpr std::array<FilterSnippet, 2> LogicalOperators{{{"And", " && "}, {"Or", " || "}}};

// The spans do not own their items, so the arrays must outlive this table.
constexpr std::array<FilterSnippetGroup, 7> GroupTable{{
    {"Functions", Functions},
    {"Generic Bodies", GenericBodies},
    {"Bodies", Bodies},
    {"Body Properties", BodyProperties},
    {"Zodiac Signs", ZodiacSigns},
    {"Comparison Operators", ComparisonOperators},
    {"Logical Operators", LogicalOperators},
}};

QString SnippetFromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::span<const FilterSnippetGroup> FilterSnippets::Groups()
{
    return GroupTable;
}

// "Greater Than" finds an entry with inserted text and gives " > "; "Aries" has none, so the loop
// passes over it and the caption itself comes back. A caption found in no group is returned
// unchanged too. The first match wins, so two operators must not share a caption.
QString FilterSnippets::TextToInsert(const QString& caption)
{
    for (const FilterSnippetGroup& group : GroupTable)
        for (const FilterSnippet& item : group.Items)
            if (!item.Inserted.empty() && SnippetFromView(item.Caption) == caption)
                return SnippetFromView(item.Inserted);
    return caption;
}

}  // namespace orbalt
