#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/LocalDateTime.h"
#include "ephemeris/EphemerisEnums.h"
#include "ephemeris/Location.h"
#include "models/AspectActivationsStudy.h"
#include "models/AspectHotspotsStudy.h"
#include "models/BalancedParallelsStudy.h"
#include "models/ConjunctionActivationsStudy.h"
#include "models/GrandTrineActivationsStudy.h"
#include "models/GrandTrinesStudy.h"
#include "models/HeliacalPhenomenonStudy.h"
#include "models/HotspotTransitsStudy.h"
#include "models/HouseIngressesStudy.h"
#include "models/InferiorPlanetaryCyclesStudy.h"
#include "models/LatitudeExtremaStudy.h"
#include "models/LunarEclipseActivationsStudy.h"
#include "models/LunarEclipseHotspotsStudy.h"
#include "models/LunarEclipsesStudy.h"
#include "models/LunarPhasesStudy.h"
#include "models/MaximumElongationsStudy.h"
#include "models/MidpointParallelsStudy.h"
#include "models/MundaneArcsStudy.h"
#include "models/MundaneAspectsStudy.h"
#include "models/MundaneParallelsStudy.h"
#include "models/MundaneStationsStudy.h"
#include "models/NodalTransitsStudy.h"
#include "models/ParallelActivationsStudy.h"
#include "models/RetrogradeCyclesStudy.h"
#include "models/SignIngressesStudy.h"
#include "models/SolarEclipseActivationsStudy.h"
#include "models/SolarEclipseHotspotsStudy.h"
#include "models/SolarEclipsesStudy.h"
#include "models/SolarLimitTransitsStudy.h"
#include "models/SpeedExtremaStudy.h"
#include "models/StationActivationsStudy.h"
#include "models/StationHotspotsStudy.h"
#include "models/StelliumActivationsStudy.h"
#include "models/StelliumsStudy.h"
#include "models/SuperiorPlanetaryCyclesStudy.h"
#include "models/TSquareActivationsStudy.h"
#include "models/TSquaresStudy.h"
#include "models/TransitingAspectsStudy.h"
#include "models/TransitingMidpointParallelsStudy.h"
#include "models/TransitingParallelsStudy.h"
#include "models/YodActivationsStudy.h"
#include "models/YodsStudy.h"

namespace orbalt {

// The 42 event-generating study kinds, in one list: whatever must be done for every kind
// (write or read its document form, create it by its type name, run each in a test) goes
// through this list instead of 42 hand-written cases. A new kind joins here; StudyKind makes
// the names the other layers know it by from its model's type name.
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
