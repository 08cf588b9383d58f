#include "filter_script/FilterMethodCache.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "filter_script/FilterBodyPositions.h"

namespace orbalt {

namespace {

using Type = FilterParameterType;
using Arguments = std::span<const FilterArgument>;
using Sky = const FilterSky&;
using F = FilterBodyPositions;

constexpr Type position[] = {Type::BodyPosition};
constexpr Type twoPositions[] = {Type::BodyPosition, Type::BodyPosition};
constexpr Type threePositions[] = {Type::BodyPosition, Type::BodyPosition, Type::BodyPosition};
constexpr Type fourPositions[] = {Type::BodyPosition, Type::BodyPosition, Type::BodyPosition, Type::BodyPosition};
constexpr Type fivePositions[] = {Type::BodyPosition, Type::BodyPosition, Type::BodyPosition, Type::BodyPosition,
                                  Type::BodyPosition};
constexpr Type aspect[] = {Type::BodyPosition, Type::BodyPosition, Type::Double, Type::Double};
constexpr Type parallel[] = {Type::BodyPosition, Type::BodyPosition, Type::Double};
constexpr Type range[] = {Type::BodyPosition, Type::Double, Type::Double};
constexpr Type sign[] = {Type::BodyPosition, Type::SignRange};
constexpr Type quadrant[] = {Type::BodyPosition, Type::Int32};

// The public static functions of FilterBodyPositions, in their declaration order.
constexpr FilterFunction functions[] = {
    {"IsAspecting", aspect, [](Arguments a, Sky) { return F::IsAspecting(a[0].Position, a[1].Position, a[2].Number, a[3].Number); }},
    {"IsParallel", parallel, [](Arguments a, Sky) { return F::IsParallel(a[0].Position, a[1].Position, a[2].Number); }},
    {"IsContraParallel", parallel,
     [](Arguments a, Sky) { return F::IsContraParallel(a[0].Position, a[1].Position, a[2].Number); }},
    {"InRange", range, [](Arguments a, Sky) { return F::InRange(a[0].Position, a[1].Number, a[2].Number); }},
    {"IsRetrograde", position, [](Arguments a, Sky) { return F::IsRetrograde(a[0].Position); }},
    {"IsDirect", position, [](Arguments a, Sky) { return F::IsDirect(a[0].Position); }},
    {"IsOutOfBounds", position, [](Arguments a, Sky sky) { return F::IsOutOfBounds(a[0].Position, sky); }},
    {"InSign", sign, [](Arguments a, Sky) { return F::InSign(a[0].Position, a[1].Sign); }},
    {"InQuadrant", quadrant, [](Arguments a, Sky) { return F::InQuadrant(a[0].Position, a[1].Integer); }},
    {"InFireSign", position, [](Arguments a, Sky) { return F::InFireSign(a[0].Position); }},
    {"InEarthSign", position, [](Arguments a, Sky) { return F::InEarthSign(a[0].Position); }},
    {"InAirSign", position, [](Arguments a, Sky) { return F::InAirSign(a[0].Position); }},
    {"InWaterSign", position, [](Arguments a, Sky) { return F::InWaterSign(a[0].Position); }},
    {"InCardinalSign", position, [](Arguments a, Sky) { return F::InCardinalSign(a[0].Position); }},
    {"InFixedSign", position, [](Arguments a, Sky) { return F::InFixedSign(a[0].Position); }},
    {"InMutableSign", position, [](Arguments a, Sky) { return F::InMutableSign(a[0].Position); }},
    {"InDomicile", position, [](Arguments a, Sky) { return F::InDomicile(a[0].Position); }},
    {"InDetriment", position, [](Arguments a, Sky) { return F::InDetriment(a[0].Position); }},
    {"InExaltation", position, [](Arguments a, Sky) { return F::InExaltation(a[0].Position); }},
    {"InFall", position, [](Arguments a, Sky) { return F::InFall(a[0].Position); }},
    {"IsBodyPresent", twoPositions, [](Arguments a, Sky) { return F::IsBodyPresent(a[0].Position, a[1].Position); }},
    {"IsBodyPresent", threePositions,
     [](Arguments a, Sky) { return F::IsBodyPresent(a[0].Position, a[1].Position, a[2].Position); }},
    {"IsBodyPresent", fourPositions,
     [](Arguments a, Sky) { return F::IsBodyPresent(a[0].Position, a[1].Position, a[2].Position, a[3].Position); }},
    {"IsBodyPresent", fivePositions,
     [](Arguments a, Sky) {
         return F::IsBodyPresent(a[0].Position, a[1].Position, a[2].Position, a[3].Position, a[4].Position);
     }},
};

// The public static fields of FilterBodyPositions.
struct Constant {
    std::string_view Name;
    const SignRange* Value;
};
constexpr Constant constants[] = {
    {"Aries", &F::Aries},         {"Taurus", &F::Taurus},           {"Gemini", &F::Gemini},
    {"Cancer", &F::Cancer},       {"Leo", &F::Leo},                 {"Virgo", &F::Virgo},
    {"Libra", &F::Libra},         {"Scorpio", &F::Scorpio},         {"Sagittarius", &F::Sagittarius},
    {"Capricorn", &F::Capricorn}, {"Aquarius", &F::Aquarius},       {"Pisces", &F::Pisces},
};

struct Tables {
    std::unordered_map<std::string_view, std::vector<const FilterFunction*>> Functions;
    std::unordered_map<std::string_view, FilterValue> Constants;
};

const Tables& GetTables()
{
    static const Tables tables = [] {
        Tables built;
        for (const FilterFunction& function : functions)
            built.Functions[function.Name].push_back(&function);
        for (const Constant& constant : constants)
            if (constant.Value)
                built.Constants.emplace(constant.Name, FilterValue(constant.Value));
        return built;
    }();
    return tables;
}

bool Fits(FilterParameterType type, const FilterValue& value)
{
    switch (type) {
    case Type::BodyPosition: return value.GetKind() == FilterValue::Kind::BodyPosition;
    case Type::Double: return value.GetKind() == FilterValue::Kind::Double;
    case Type::Int32: return value.GetKind() == FilterValue::Kind::Int32;
    case Type::SignRange: return value.IsNull() || value.GetKind() == FilterValue::Kind::SignRange;
    }
    return false;
}

}  // namespace

std::string_view FilterParameterTypeName(FilterParameterType type)
{
    switch (type) {
    case Type::BodyPosition: return "BodyPosition";
    case Type::Double: return "Double";
    case Type::Int32: return "Int32";
    case Type::SignRange: return "SignRange";
    }
    return "";
}

void FilterMethodCache::InitializeCache() { GetTables(); }

bool FilterMethodCache::TryGetMethod(std::string_view name, std::span<const FilterValue> arguments,
                                     const FilterFunction*& function)
{
    const Tables& tables = GetTables();
    auto found = tables.Functions.find(name);
    if (found == tables.Functions.end())
        return false;
    const std::vector<const FilterFunction*>& overloads = found->second;
    function = overloads.front();
    if (overloads.size() == 1)
        return true;
    for (const FilterFunction* overload : overloads) {
        if (overload->Parameters.size() != arguments.size())
            continue;
        bool fits = true;
        for (std::size_t i = 0; i < arguments.size() && fits; ++i)
            fits = Fits(overload->Parameters[i], arguments[i]);
        if (fits) {
            function = overload;
            return true;
        }
    }
    return true;
}

std::span<const FilterFunction* const> FilterMethodCache::Overloads(std::string_view name)
{
    const Tables& tables = GetTables();
    auto found = tables.Functions.find(name);
    if (found == tables.Functions.end())
        return {};
    return found->second;
}

const FilterValue* FilterMethodCache::TryGetConstant(std::string_view name)
{
    const Tables& tables = GetTables();
    auto found = tables.Constants.find(name);
    return found == tables.Constants.end() ? nullptr : &found->second;
}

std::span<const FilterFunction> FilterMethodCache::Functions() { return functions; }

}  // namespace orbalt
