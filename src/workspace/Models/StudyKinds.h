#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/LocalDateTime.h"
#include "ephemeris/EphemerisEnums.h"
#include "ephemeris/Location.h"
#include "workspace/Models/AspectActivationsStudy.h"
#include "workspace/Models/AspectHotspotsStudy.h"
#include "workspace/Models/BalancedParallelsStudy.h"
#include "workspace/Models/ConjunctionActivationsStudy.h"
#include "workspace/Models/GrandTrineActivationsStudy.h"
#include "workspace/Models/GrandTrinesStudy.h"
#include "workspace/Models/HeliacalPhenomenonStudy.h"
#include "workspace/Models/HotspotTransitsStudy.h"
#include "workspace/Models/HouseIngressesStudy.h"
#include "workspace/Models/InferiorPlanetaryCyclesStudy.h"
#include "workspace/Models/LatitudeExtremaStudy.h"
#include "workspace/Models/LunarEclipseActivationsStudy.h"
#include "workspace/Models/LunarEclipseHotspotsStudy.h"
#include "workspace/Models/LunarEclipsesStudy.h"
#include "workspace/Models/LunarPhasesStudy.h"
#include "workspace/Models/MaximumElongationsStudy.h"
#include "workspace/Models/MidpointParallelsStudy.h"
#include "workspace/Models/MundaneArcsStudy.h"
#include "workspace/Models/MundaneAspectsStudy.h"
#include "workspace/Models/MundaneParallelsStudy.h"
#include "workspace/Models/MundaneStationsStudy.h"
#include "workspace/Models/NodalTransitsStudy.h"
#include "workspace/Models/ParallelActivationsStudy.h"
#include "workspace/Models/RetrogradeCyclesStudy.h"
#include "workspace/Models/SignIngressesStudy.h"
#include "workspace/Models/SolarEclipseActivationsStudy.h"
#include "workspace/Models/SolarEclipseHotspotsStudy.h"
#include "workspace/Models/SolarEclipsesStudy.h"
#include "workspace/Models/SolarLimitTransitsStudy.h"
#include "workspace/Models/SpeedExtremaStudy.h"
#include "workspace/Models/StationActivationsStudy.h"
#include "workspace/Models/StationHotspotsStudy.h"
#include "workspace/Models/StelliumActivationsStudy.h"
#include "workspace/Models/StelliumsStudy.h"
#include "workspace/Models/SuperiorPlanetaryCyclesStudy.h"
#include "workspace/Models/TSquareActivationsStudy.h"
#include "workspace/Models/TSquaresStudy.h"
#include "workspace/Models/TransitingAspectsStudy.h"
#include "workspace/Models/TransitingMidpointParallelsStudy.h"
#include "workspace/Models/TransitingParallelsStudy.h"
#include "workspace/Models/YodActivationsStudy.h"
#include "workspace/Models/YodsStudy.h"

namespace orbalt {

// The 42 event-generating study kinds, in one list: whatever must be done for every kind
// (write or read its document form, create it by its type name, run each in a test) goes
// through this list instead of 42 hand-written cases. A new kind joins here.
template <class... Kinds>
struct StudyKindList {
    static constexpr std::size_t Count = sizeof...(Kinds);

    // Calls f(std::type_identity<Kind>{}) for each kind, in list order.
    template <class F>
    static void ForEach(F&& f)
    {
        (f(std::type_identity<Kinds>{}), ...);
    }

    // Calls f(kind&) with the study seen as its own kind. False when the study is of no
    // kind of the list.
    template <class F>
    static bool Visit(EventGeneratorStudy& study, F&& f)
    {
        return ((typeid(study) == typeid(Kinds) ? (f(static_cast<Kinds&>(study)), true) : false) || ...);
    }
};

using StudyKinds = StudyKindList<
    AspectActivationsStudy,
    AspectHotspotsStudy,
    BalancedParallelsStudy,
    ConjunctionActivationsStudy,
    GrandTrineActivationsStudy,
    GrandTrinesStudy,
    HeliacalPhenomenonStudy,
    HotspotTransitsStudy,
    HouseIngressesStudy,
    InferiorPlanetaryCyclesStudy,
    LatitudeExtremaStudy,
    LunarEclipseActivationsStudy,
    LunarEclipseHotspotsStudy,
    LunarEclipsesStudy,
    LunarPhasesStudy,
    MaximumElongationsStudy,
    MidpointParallelsStudy,
    MundaneArcsStudy,
    MundaneAspectsStudy,
    MundaneParallelsStudy,
    MundaneStationsStudy,
    NodalTransitsStudy,
    ParallelActivationsStudy,
    RetrogradeCyclesStudy,
    SignIngressesStudy,
    SolarEclipseActivationsStudy,
    SolarEclipseHotspotsStudy,
    SolarEclipsesStudy,
    SolarLimitTransitsStudy,
    SpeedExtremaStudy,
    StationActivationsStudy,
    StationHotspotsStudy,
    StelliumActivationsStudy,
    StelliumsStudy,
    SuperiorPlanetaryCyclesStudy,
    TSquareActivationsStudy,
    TSquaresStudy,
    TransitingAspectsStudy,
    TransitingMidpointParallelsStudy,
    TransitingParallelsStudy,
    YodActivationsStudy,
    YodsStudy>;

// A new model of the kind whose type name ("SignIngressesStudy") is given, through the
// kind's one constructor; none for a name of no kind.
std::unique_ptr<EventGeneratorStudy> CreateStudy(std::string_view typeName, std::string name, Location location,
                                                 ZodiacSystem zodiacSystem, CoordinateOrigin coordinateOrigin,
                                                 ReferencePlane referencePlane, const LocalDateTime& startDateTime,
                                                 const LocalDateTime& endDateTime);

}  // namespace orbalt
