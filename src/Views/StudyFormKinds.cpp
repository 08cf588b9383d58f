/*
 * Holds a constant table with one row per study kind and answers lookups over it. A row ties a
 * kind's stem to the names used for its view model, its form template and its icon, so code
 * holding one name can reach the others. The three searches walk the table from the top and return
 * a pointer to the matching row, or null when none matches. Nothing is built at run time or
 * changed afterwards, so the calls need no set-up or order, and returned pointers and references
 * stay valid for the life of the program.
 */
#include "Views/StudyFormKinds.h"

#include <array>

namespace orbalt {

namespace {

// The row order is visible to callers through All(), and it is not strictly alphabetical
// (MaximumElongations stands before LunarEclipseActivations), so don't sort the rows or search
// them by bisection. Change the 43 along with the rows: one row too many fails to compile, but one
// too few compiles and leaves a blank row at the end, which ByStem would return for an empty stem.
// A row that omits the fifth value gets IsTimeline false; the Timeline row alone sets it. The
// template key is written out because it can't always be formed from the stem, as the
// HeliacalPhenomenon row shows.
constexpr std::array<StudyFormKind, 43> Kinds{{
    {"AspectActivations", "AspectActivationsStudyViewModel", "AspectActivationsDataTemplate", "AspectActivationsStudyGeometry"},
    {"AspectHotspots", "AspectHotspotsStudyViewModel", "AspectHotspotsDataTemplate", "AspectHotspotsStudyGeometry"},
    {"BalancedParallels", "BalancedParallelsStudyViewModel", "BalancedParallelsDataTemplate", "BalancedParallelsStudyGeometry"},
    {"ConjunctionActivations", "ConjunctionActivationsStudyViewModel", "ConjunctionActivationsDataTemplate", "ConjunctionActivationsStudyGeometry"},
    {"GrandTrineActivations", "GrandTrineActivationsStudyViewModel", "GrandTrineActivationsDataTemplate", "GrandTrineActivationsStudyGeometry"},
    {"GrandTrines", "GrandTrinesStudyViewModel", "GrandTrinesDataTemplate", "GrandTrinesStudyGeometry"},
    {"HeliacalPhenomenon", "HeliacalPhenomenonStudyViewModel", "HeliacalEventsDataTemplate", "HeliacalPhenomenonStudyGeometry"},
    {"HotspotTransits", "HotspotTransitsStudyViewModel", "HotspotTransitsDataTemplate", "HotspotTransitsStudyGeometry"},
    {"HouseIngresses", "HouseIngressesStudyViewModel", "HouseIngressesDataTemplate", "HouseIngressesStudyGeometry"},
    {"InferiorPlanetaryCycles", "InferiorPlanetaryCyclesStudyViewModel", "InferiorPlanetaryCyclesDataTemplate", "InferiorPlanetaryCyclesStudyGeometry"},
    {"LatitudeExtrema", "LatitudeExtremaStudyViewModel", "LatitudeExtremaDataTemplate", "LatitudeExtremaStudyGeometry"},
    {"MaximumElongations", "MaximumElongationsStudyViewModel", "MaximumElongationsDataTemplate", "MaximumElongationsStudyGeometry"},
    {"LunarEclipseActivations", "LunarEclipseActivationsStudyViewModel", "LunarEclipseActivationsDataTemplate", "LunarEclipseActivationsStudyGeometry"},
    {"LunarEclipseHotspots", "LunarEclipseHotspotsStudyViewModel", "LunarEclipseHotspotsDataTemplate", "LunarEclipseHotspotsStudyGeometry"},
    {"LunarEclipses", "LunarEclipsesStudyViewModel", "LunarEclipsesDataTemplate", "LunarEclipsesStudyGeometry"},
    {"LunarPhases", "LunarPhasesStudyViewModel", "LunarPhasesDataTemplate", "LunarPhasesStudyGeometry"},
    {"MundaneArcs", "MundaneArcsStudyViewModel", "MundaneArcsDataTemplate", "MundaneArcsStudyGeometry"},
    {"MundaneAspects", "MundaneAspectsStudyViewModel", "MundaneAspectsDataTemplate", "MundaneAspectsStudyGeometry"},
    {"MundaneParallels", "MundaneParallelsStudyViewModel", "MundaneParallelsDataTemplate", "MundaneParallelsStudyGeometry"},
    {"MundaneStations", "MundaneStationsStudyViewModel", "MundaneStationsDataTemplate", "MundaneStationsStudyGeometry"},
    {"MidpointParallels", "MidpointParallelsStudyViewModel", "MidpointParallelsDataTemplate", "MidpointParallelsStudyGeometry"},
    {"NodalTransits", "NodalTransitsStudyViewModel", "NodalTransitsDataTemplate", "NodalTransitsStudyGeometry"},
    {"ParallelActivations", "ParallelActivationsStudyViewModel", "ParallelActivationsDataTemplate", "ParallelActivationsStudyGeometry"},
    {"RetrogradeCycles", "RetrogradeCyclesStudyViewModel", "RetrogradeCyclesDataTemplate", "RetrogradeCyclesStudyGeometry"},
    {"SignIngresses", "SignIngressesStudyViewModel", "SignIngressesDataTemplate", "SignIngressesStudyGeometry"},
    {"SuperiorPlanetaryCycles", "SuperiorPlanetaryCyclesStudyViewModel", "SuperiorPlanetaryCyclesDataTemplate", "SuperiorPlanetaryCyclesStudyGeometry"},
    {"SolarEclipseActivations", "SolarEclipseActivationsStudyViewModel", "SolarEclipseActivationsDataTemplate", "SolarEclipseActivationsStudyGeometry"},
    {"SolarEclipseHotspots", "SolarEclipseHotspotsStudyViewModel", "SolarEclipseHotspotsDataTemplate", "SolarEclipseHotspotsStudyGeometry"},
    {"SolarEclipses", "SolarEclipsesStudyViewModel", "SolarEclipsesDataTemplate", "SolarEclipsesStudyGeometry"},
    {"SolarLimitTransits", "SolarLimitTransitsStudyViewModel", "SolarLimitTransitsDataTemplate", "SolarLimitTransitsStudyGeometry"},
    {"SpeedExtrema", "SpeedExtremaStudyViewModel", "SpeedExtremaDataTemplate", "SpeedExtremaStudyGeometry"},
    {"StationActivations", "StationActivationsStudyViewModel", "StationActivationsDataTemplate", "StationActivationsStudyGeometry"},
    {"StationHotspots", "StationHotspotsStudyViewModel", "StationHotspotsDataTemplate", "StationHotspotsStudyGeometry"},
    {"StelliumActivations", "StelliumActivationsStudyViewModel", "StelliumActivationsDataTemplate", "StelliumActivationsStudyGeometry"},
    {"Stelliums", "StelliumsStudyViewModel", "StelliumsDataTemplate", "StelliumsStudyGeometry"},
    {"TSquareActivations", "TSquareActivationsStudyViewModel", "TSquareActivationsDataTemplate", "TSquareActivationsStudyGeometry"},
    {"TSquares", "TSquaresStudyViewModel", "TSquaresDataTemplate", "TSquaresStudyGeometry"},
    {"Timeline", "TimelineStudyViewModel", "TimelineDataTemplate", "TimelineStudyGeometry", true},
    {"TransitingAspects", "TransitingAspectsStudyViewModel", "TransitingAspectsDataTemplate", "TransitingAspectsStudyGeometry"},
    {"TransitingMidpointParallels", "TransitingMidpointParallelsStudyViewModel", "TransitingMidpointParallelsDataTemplate", "TransitingMidpointParallelsStudyGeometry"},
    {"TransitingParallels", "TransitingParallelsStudyViewModel", "TransitingParallelsDataTemplate", "TransitingParallelsStudyGeometry"},
    {"YodActivations", "YodActivationsStudyViewModel", "YodActivationsDataTemplate", "YodActivationsStudyGeometry"},
    {"Yods", "YodsStudyViewModel", "YodsDataTemplate", "YodsStudyGeometry"},
}};

}  // namespace

std::span<const StudyFormKind> StudyFormKinds::All()
{
    // The span views the static array without copying it, so callers may keep it.
    return Kinds;
}

// The match is exact and case-sensitive: "Yods" finds the last row, while "yods" gives null, which
// the caller has to check for.
const StudyFormKind* StudyFormKinds::ByStem(std::string_view stem)
{
    for (const StudyFormKind& kind : Kinds)
        if (kind.Stem == stem)
            return &kind;
    return nullptr;
}

const StudyFormKind* StudyFormKinds::ByModelTypeName(const QString& typeName)
{
    // The type name isn't stored; each row tested builds it from its stem plus "Study", so
    // "YodsStudy" is found only after 43 temporary strings. Look it up once and keep the pointer
    // rather than calling this in a tight loop.
    for (const StudyFormKind& kind : Kinds)
        if (kind.ModelTypeName() == typeName)
            return &kind;
    return nullptr;
}

// Compares against the stored view model column, so the whole name is needed: "YodsStudyViewModel"
// matches, "YodsStudy" gives null.
const StudyFormKind* StudyFormKinds::ByViewModelName(std::string_view name)
{
    for (const StudyFormKind& kind : Kinds)
        if (kind.ViewModelName == name)
            return &kind;
    return nullptr;
}

const StudyFormKind& StudyFormKinds::Timeline()
{
    // The result of ByStem is dereferenced with no null check, so this relies on the table keeping
    // a row whose stem is exactly "Timeline". Renaming that stem means changing this literal too.
    return *ByStem("Timeline");
}

}  // namespace orbalt
