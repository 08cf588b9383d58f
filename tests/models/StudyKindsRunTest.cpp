#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Errors.h"
#include "ephemeris/DateTimeUTC.h"
#include "models/StudyKinds.h"

// Every kind runs end to end on the real engine: its model hands its members to its
// generator and keeps what the search found. Each case looks for an event that the almanacs
// publish (times in UT; the studies are seen from Greenwich in UTC), or for an expected
// absence where the members would be handed over in the wrong order.
namespace orbalt {
namespace {

using test::JulianDay;
using test::Local;
using namespace EventTypeEnums;

constexpr int Sun = 0, Moon = 1, Mercury = 2, Venus = 3, Mars = 4, Jupiter = 5, Saturn = 6, Uranus = 7, Neptune = 8,
              Pluto = 9;

std::vector<Body> Bodies(const GeneratorStudy& study, std::initializer_list<int> numbers)
{
    std::vector<Body> bodies;
    for (int number : numbers)
        bodies.push_back(study.EphemerisBodies()->BodiesByNbr().at(number));
    return bodies;
}

NatalRecord BornAt(const LocalDateTime& birth)
{
    return NatalRecord("Native", birth, "Etc/UTC", "Greenwich", 51.4769, 0.0, 0.0);
}

// What a case expects of the events: one of the type within the tolerance of the instant
// (the type alone when no instant is given), and how many events in all (any when -1).
struct Expected {
    EventType Type;
    double JulianDay = 0.0;
    double ToleranceDays = 0.0;
    int Count = -1;
    bool OnlyThisType = false;
};

struct KindCase {
    std::string Name;
    std::string Kind;
    LocalDateTime Start, End;
    std::function<void(EventGeneratorStudy&)> Setup;
    std::vector<Expected> Events;  // empty: the run finds nothing
    ReferencePlane Plane = ReferencePlane::Ecliptic;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.Name; }

template <class Kind>
std::function<void(EventGeneratorStudy&)> Set(std::function<void(Kind&)> setup)
{
    return [setup](EventGeneratorStudy& study) { setup(dynamic_cast<Kind&>(study)); };
}

Expected Near(EventType type, double julianDay, double toleranceDays, int count = -1)
{
    return {type, julianDay, toleranceDays, count};
}
Expected Only(EventType type, int count = -1) { return {type, 0.0, 0.0, count, true}; }

const KindCase Cases[] = {
    // Single-body kinds. Mercury 2024: retrograde 1 April 22:14, direct 25 April 12:54 UT.
    {"MundaneStations", "MundaneStationsStudy", Local(2024, 3, 15), Local(2024, 5, 15),
     Set<MundaneStationsStudy>([](auto& s) { s.Bodies = Bodies(s, {Mercury}); }),
     {Near(EventType::RetrogradeStation, JulianDay(2024, 4, 1, 22, 14), 0.05, 2),
      Near(EventType::DirectStation, JulianDay(2024, 4, 25, 12, 54), 0.05)}},
    {"MundaneStationsDirectOnly", "MundaneStationsStudy", Local(2024, 3, 15), Local(2024, 5, 15),
     Set<MundaneStationsStudy>([](auto& s) {
         s.Bodies = Bodies(s, {Mercury});
         s.EventType = StationType::DirectStation;
     }),
     {Only(EventType::DirectStation, 1)}},
    // Solar eclipses come with the Moon at a node: 2024-04-08 18:17 UT at the ascending node.
    {"NodalTransits", "NodalTransitsStudy", Local(2024, 4, 1), Local(2024, 4, 29),
     Set<NodalTransitsStudy>([](auto& s) { s.Bodies = Bodies(s, {Moon}); }),
     {Near(EventType::AscendingNodeTransit, JulianDay(2024, 4, 8, 18, 17), 1.0, 2)}},
    // The Sun's declination peaks at the June solstice, 2024-06-20 20:51 UT.
    {"LatitudeExtrema", "LatitudeExtremaStudy", Local(2024, 6, 1), Local(2024, 7, 1),
     Set<LatitudeExtremaStudy>([](auto& s) { s.Bodies = Bodies(s, {Sun}); }),
     {Near(EventType::DeclinationMaximum, JulianDay(2024, 6, 20, 20, 51), 0.1, 1)},
     ReferencePlane::Equatorial},
    // Jupiter retrogrades fastest at its opposition of 2024-12-07.
    {"SpeedExtremaMinimumOnly", "SpeedExtremaStudy", Local(2024, 11, 15), Local(2025, 1, 1),
     Set<SpeedExtremaStudy>([](auto& s) {
         s.Bodies = Bodies(s, {Jupiter});
         s.EventType = SpeedExtremumType::SpeedMinimum;
     }),
     {Near(EventType::SpeedMinimum, JulianDay(2024, 12, 7, 12), 1.5, 1)}},
    // Created on the ecliptic, the study still searches the equatorial plane: the Moon
    // reaches the Sun's greatest declinations about four times a month.
    {"SolarLimitTransits", "SolarLimitTransitsStudy", Local(2024, 1, 1), Local(2024, 2, 1),
     Set<SolarLimitTransitsStudy>([](auto& s) { s.Bodies = Bodies(s, {Moon}); }),
     {Only(EventType::NorthernTransit), Only(EventType::NorthernReturn), Only(EventType::SouthernTransit),
      Only(EventType::SouthernReturn)}},
    // Venus at its inferior conjunction of 2025-03-23 (USNO): set in the evening a few days
    // before, rose in the morning a few days after.
    {"HeliacalPhenomenon", "HeliacalPhenomenonStudy", Local(2025, 3, 1), Local(2025, 4, 30),
     Set<HeliacalPhenomenonStudy>([](auto& s) { s.Bodies = Bodies(s, {Venus}); }),
     {Near(EventType::HeliacalSetting, JulianDay(2025, 3, 19), 5.0, 2),
      Near(EventType::HeliacalRising, JulianDay(2025, 3, 27), 5.0)}},
    // Mercury's greatest eastern elongation, 2024-03-24.
    {"MaximumElongations", "MaximumElongationsStudy", Local(2024, 3, 1), Local(2024, 4, 15),
     Set<MaximumElongationsStudy>([](auto& s) { s.Bodies = Bodies(s, {Mercury}); }),
     {Near(EventType::MaxEasternElongation, JulianDay(2024, 3, 24, 12), 1.0, 1)}},
    // Planetary cycles. Mercury's spring shadow of 2024 opened on 18 March.
    {"RetrogradeCycles", "RetrogradeCyclesStudy", Local(2024, 3, 1), Local(2024, 6, 1),
     Set<RetrogradeCyclesStudy>([](auto& s) { s.Bodies = Bodies(s, {Mercury}); }),
     {Near(EventType::RetrogradeCycle, JulianDay(2024, 3, 18, 12), 1.0, 1)}},
    // An inferior cycle is dated by its retrograde station and closes at the next one
    // (Mercury, 2024-08-05).
    {"InferiorPlanetaryCycles", "InferiorPlanetaryCyclesStudy", Local(2024, 3, 25), Local(2024, 8, 10),
     Set<InferiorPlanetaryCyclesStudy>([](auto& s) { s.Bodies = Bodies(s, {Mercury}); }),
     {Near(EventType::InferiorPlanetaryCycle, JulianDay(2024, 4, 1, 22, 14), 0.05, 1)}},
    // Jupiter: retrograde 2024-10-09 07:05 UT, conjunction with the Sun 2025-06-24,
    // retrograde again 2025-11-11.
    {"SuperiorPlanetaryCycles", "SuperiorPlanetaryCyclesStudy", Local(2024, 10, 1), Local(2025, 11, 20),
     Set<SuperiorPlanetaryCyclesStudy>([](auto& s) { s.Bodies = Bodies(s, {Jupiter}); }),
     {Near(EventType::SuperiorPlanetaryCycle, JulianDay(2024, 10, 9, 7, 5), 0.1, 1)}},
    // Aspects. Jupiter met Uranus at 21°49' Taurus on 2024-04-20/21.
    {"MundaneAspects", "MundaneAspectsStudy", Local(2024, 4, 1), Local(2024, 5, 1),
     Set<MundaneAspectsStudy>([](auto& s) {
         s.InnerBodies = Bodies(s, {Jupiter});
         s.OuterBodies = Bodies(s, {Uranus});
         s.Aspects = {0.0};
     }),
     {Near(EventType::MundaneAspect, JulianDay(2024, 4, 21), 1.0, 1)}},
    {"AspectHotspots", "AspectHotspotsStudy", Local(2024, 4, 1), Local(2024, 5, 1),
     Set<AspectHotspotsStudy>([](auto& s) {
         s.TransitOrb = 1.0;
         s.InnerBodies = Bodies(s, {Jupiter});
         s.OuterBodies = Bodies(s, {Uranus});
         s.Aspects = {0.0};
         s.HotspotDegrees = {51.8};
     }),
     {Near(EventType::AspectHotspot, JulianDay(2024, 4, 21), 1.0, 1)}},
    // The same conjunction far from the hotspot: nothing. Aspects and hotspots handed over
    // the other way round would find the hotspot 0 at the aspect 231.8 instead.
    {"AspectHotspotsAway", "AspectHotspotsStudy", Local(2024, 4, 1), Local(2024, 5, 1),
     Set<AspectHotspotsStudy>([](auto& s) {
         s.TransitOrb = 1.0;
         s.InnerBodies = Bodies(s, {Jupiter});
         s.OuterBodies = Bodies(s, {Uranus});
         s.Aspects = {0.0};
         s.HotspotDegrees = {231.8};
     }),
     {}},
    // Full Moon 2024-01-25 17:54 UT; the New Moon of 11 January is not asked for.
    {"LunarPhases", "LunarPhasesStudy", Local(2024, 1, 1), Local(2024, 2, 1),
     Set<LunarPhasesStudy>([](auto& s) { s.MoonPhaseTypes = {MoonPhaseType::FullMoon}; }),
     {Near(EventType::LunarPhase, JulianDay(2024, 1, 25, 17, 54), 0.01, 1)}},
    {"LunarPhasesNone", "LunarPhasesStudy", Local(2024, 1, 1), Local(2024, 2, 1),
     Set<LunarPhasesStudy>([](auto& s) { s.MoonPhaseTypes = {}; }), {}},
    // Parallels. At the total eclipse of 2024-04-08 (18:16 UT) the Moon's declination
    // passed the Sun's. Pairs are formed in rising rank: the Moon comes before the Sun.
    {"MundaneParallels", "MundaneParallelsStudy", Local(2024, 4, 7), Local(2024, 4, 10),
     Set<MundaneParallelsStudy>([](auto& s) {
         s.InnerBodies = Bodies(s, {Moon});
         s.OuterBodies = Bodies(s, {Sun});
         s.EventType = MundaneParallelType::Parallel;
     }),
     {Near(EventType::Parallel, JulianDay(2024, 4, 8, 18, 16), 0.125, 1)},
     ReferencePlane::Equatorial},
    // The same days asked for contraparallels only: none.
    {"MundaneParallelsContraOnly", "MundaneParallelsStudy", Local(2024, 4, 7), Local(2024, 4, 10),
     Set<MundaneParallelsStudy>([](auto& s) {
         s.InnerBodies = Bodies(s, {Moon});
         s.OuterBodies = Bodies(s, {Sun});
         s.EventType = MundaneParallelType::Contraparallel;
     }),
     {},
     ReferencePlane::Equatorial},
    // Moon and Sun near the March equinox of 2008: both declinations near zero, the Moon's
    // latitude carrying it south.
    {"BalancedParallels", "BalancedParallelsStudy", Local(2008, 3, 1), Local(2008, 4, 20),
     Set<BalancedParallelsStudy>([](auto& s) {
         s.InnerBodies = Bodies(s, {Moon});
         s.OuterBodies = Bodies(s, {Sun});
         s.Orb = 5.0;
         s.EventType = BalancedParallelType::BalancedContraparallel;
     }),
     {Only(EventType::BalancedContraparallel)},
     ReferencePlane::Equatorial},
    // At that parallel the Sun and the Moon stood near 19° Aries, retrograde Mercury a few
    // degrees beyond, on their midpoint.
    {"MidpointParallels", "MidpointParallelsStudy", Local(2024, 4, 7), Local(2024, 4, 10),
     Set<MidpointParallelsStudy>([](auto& s) {
         s.InnerBodies = Bodies(s, {Moon});
         s.OuterBodies = Bodies(s, {Sun});
         s.TransitingBodies = Bodies(s, {Mercury});
         s.Orb = 6.0;
         s.EventType = MidpointParallelType::MidpointParallel;
     }),
     {Near(EventType::MidpointParallel, JulianDay(2024, 4, 8, 18, 16), 0.125, 1)},
     ReferencePlane::Equatorial},
    // Configurations: the grand water trine of July 2013 (exact 17 July), the cardinal
    // T-square of August 2010 (16 August), the Capricorn stellium of January 2020, the yod
    // of Mars and Jupiter to Pluto in February 2010.
    {"GrandTrines", "GrandTrinesStudy", Local(2013, 6, 1), Local(2013, 9, 1),
     Set<GrandTrinesStudy>([](auto& s) {
         s.AspectOrb = 3.0;
         s.InnerBodies = Bodies(s, {Jupiter});
         s.MiddleBodies = Bodies(s, {Saturn});
         s.OuterBodies = Bodies(s, {Neptune});
     }),
     {Near(EventType::GrandTrine, JulianDay(2013, 7, 17, 18), 20.0)}},
    {"TSquares", "TSquaresStudy", Local(2010, 6, 1), Local(2010, 10, 1),
     Set<TSquaresStudy>([](auto& s) {
         s.AspectOrb = 3.0;
         s.InnerBodies = Bodies(s, {Jupiter});
         s.MiddleBodies = Bodies(s, {Saturn});
         s.OuterBodies = Bodies(s, {Pluto});
     }),
     {Near(EventType::TSquare, JulianDay(2010, 8, 16, 12), 20.0)}},
    {"Stelliums", "StelliumsStudy", Local(2019, 12, 1), Local(2020, 2, 15),
     Set<StelliumsStudy>([](auto& s) {
         s.AspectOrb = 3.0;
         s.InnerBodies = Bodies(s, {Sun});
         s.MiddleBodies = Bodies(s, {Saturn});
         s.OuterBodies = Bodies(s, {Pluto});
     }),
     {Near(EventType::Stellium, JulianDay(2020, 1, 13), 5.0)}},
    {"Yods", "YodsStudy", Local(2010, 1, 1), Local(2010, 4, 1),
     Set<YodsStudy>([](auto& s) {
         s.AspectOrb = 1.0;
         s.InnerBodies = Bodies(s, {Mars});
         s.MiddleBodies = Bodies(s, {Jupiter});
         s.OuterBodies = Bodies(s, {Pluto});
     }),
     {Only(EventType::Yod)}},
    // The same figures falling on natal bodies; the aspect orb goes first, the transit orb
    // after the natal moment.
    {"GrandTrineActivations", "GrandTrineActivationsStudy", Local(2013, 5, 1), Local(2013, 10, 1),
     Set<GrandTrineActivationsStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(1990, 6, 26, 12)));
         s.AspectOrb = 3.0;
         s.TransitOrb = 1.0;
         s.InnerBodies = Bodies(s, {Jupiter});
         s.MiddleBodies = Bodies(s, {Saturn});
         s.OuterBodies = Bodies(s, {Neptune});
         s.NatalBodies = Bodies(s, {Sun});
     }),
     {Only(EventType::GrandTrineActivation)}},
    {"GrandTrineActivationsTightAspectOrb", "GrandTrineActivationsStudy", Local(2013, 5, 1), Local(2013, 10, 1),
     Set<GrandTrineActivationsStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(1990, 6, 26, 12)));
         s.AspectOrb = 0.001;
         s.TransitOrb = 30.0;
         s.InnerBodies = Bodies(s, {Jupiter});
         s.MiddleBodies = Bodies(s, {Saturn});
         s.OuterBodies = Bodies(s, {Neptune});
         s.NatalBodies = Bodies(s, {Sun});
     }),
     {}},
    {"TSquareActivations", "TSquareActivationsStudy", Local(2010, 4, 1), Local(2010, 11, 1),
     Set<TSquareActivationsStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(2000, 12, 24, 12)));
         s.AspectOrb = 3.0;
         s.TransitOrb = 1.0;
         s.InnerBodies = Bodies(s, {Jupiter});
         s.MiddleBodies = Bodies(s, {Saturn});
         s.OuterBodies = Bodies(s, {Pluto});
         s.NatalBodies = Bodies(s, {Sun});
     }),
     {Only(EventType::TSquareActivation)}},
    {"YodActivations", "YodActivationsStudy", Local(2010, 1, 1), Local(2010, 4, 1),
     Set<YodActivationsStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(2000, 12, 26, 12)));
         s.AspectOrb = 1.0;
         s.TransitOrb = 1.0;
         s.InnerBodies = Bodies(s, {Mars});
         s.MiddleBodies = Bodies(s, {Jupiter});
         s.OuterBodies = Bodies(s, {Pluto});
         s.NatalBodies = Bodies(s, {Sun});
     }),
     {Only(EventType::YodActivation)}},
    {"StelliumActivations", "StelliumActivationsStudy", Local(2019, 12, 1), Local(2020, 2, 15),
     Set<StelliumActivationsStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(2019, 1, 13, 12)));
         s.AspectOrb = 3.0;
         s.TransitOrb = 1.0;
         s.InnerBodies = Bodies(s, {Sun});
         s.MiddleBodies = Bodies(s, {Saturn});
         s.OuterBodies = Bodies(s, {Pluto});
         s.NatalBodies = Bodies(s, {Sun});
     }),
     {Only(EventType::StelliumActivation)}},
    // Degree transits. March equinox 2024-03-20 03:06 UT, June solstice 06-20 20:51 UT.
    {"SignIngresses", "SignIngressesStudy", Local(2024, 3, 1), Local(2024, 4, 1),
     Set<SignIngressesStudy>([](auto& s) { s.Bodies = Bodies(s, {Sun}); }),
     {Near(EventType::SignIngress, JulianDay(2024, 3, 20, 3, 6), 0.01, 1)}},
    {"HotspotTransits", "HotspotTransitsStudy", Local(2024, 3, 1), Local(2024, 4, 1),
     Set<HotspotTransitsStudy>([](auto& s) {
         s.Bodies = Bodies(s, {Sun});
         s.HotspotDegrees = {0.0};
     }),
     {Near(EventType::HotspotTransit, JulianDay(2024, 3, 20, 3, 6), 0.01, 1)}},
    // Mercury turned retrograde at 27°13' Aries and direct at 15°58' Aries: only the first
    // lies within a degree of the hotspot.
    {"StationHotspots", "StationHotspotsStudy", Local(2024, 3, 15), Local(2024, 5, 15),
     Set<StationHotspotsStudy>([](auto& s) {
         s.Bodies = Bodies(s, {Mercury});
         s.HotspotDegrees = {27.2};
         s.TransitOrb = 1.0;
     }),
     {Near(EventType::RetrogradeStationHotspot, JulianDay(2024, 4, 1, 22, 14), 0.05, 1)}},
    // From the March equinox (the start date at the start time) the Sun's quarter arcs fall
    // on the solstice and the equinox.
    {"MundaneArcs", "MundaneArcsStudy", Local(2024, 3, 20), Local(2024, 10, 1),
     Set<MundaneArcsStudy>([](auto& s) {
         s.Bodies = Bodies(s, {Sun});
         s.Arcs = {90.0};
         s.StartTime = std::chrono::hours(3) + std::chrono::minutes(6);
     }),
     {Near(EventType::MundaneArc, JulianDay(2024, 6, 20, 20, 51), 0.05, 2),
      Near(EventType::MundaneArc, JulianDay(2024, 9, 22, 12, 44), 0.05)}},
    // Eclipses of 2024: total solar 8 April 18:17 UT at 19°24' Aries (the annular one of
    // 2 October is not asked for); penumbral lunar 25 March 07:13 UT (the partial one of
    // 18 September is not asked for).
    {"SolarEclipses", "SolarEclipsesStudy", Local(2024, 1, 1), Local(2025, 1, 1),
     Set<SolarEclipsesStudy>([](auto& s) { s.SolarEclipseTypes = {SolarEclipseType::Total}; }),
     {Near(EventType::SolarEclipse, JulianDay(2024, 4, 8, 18, 17), 0.01, 1)}},
    {"LunarEclipses", "LunarEclipsesStudy", Local(2024, 1, 1), Local(2025, 1, 1),
     Set<LunarEclipsesStudy>([](auto& s) { s.LunarEclipseTypes = {LunarEclipseType::Penumbral}; }),
     {Near(EventType::LunarEclipse, JulianDay(2024, 3, 25, 7, 13), 0.01, 1)}},
    {"SolarEclipseHotspots", "SolarEclipseHotspotsStudy", Local(2024, 1, 1), Local(2025, 1, 1),
     Set<SolarEclipseHotspotsStudy>([](auto& s) {
         s.TransitOrb = 1.0;
         s.SolarEclipseTypes = {SolarEclipseType::Total, SolarEclipseType::Annular};
         s.HotspotDegrees = {19.4};
     }),
     {Near(EventType::SolarEclipseHotspot, JulianDay(2024, 4, 8, 18, 17), 0.01, 1)}},
    {"LunarEclipseHotspots", "LunarEclipseHotspotsStudy", Local(2024, 1, 1), Local(2025, 1, 1),
     Set<LunarEclipseHotspotsStudy>([](auto& s) {
         s.TransitOrb = 1.0;
         s.LunarEclipseTypes = {LunarEclipseType::Penumbral, LunarEclipseType::Partial};
         s.HotspotDegrees = {5.1, 185.1};
     }),
     {Near(EventType::LunarEclipseHotspot, JulianDay(2024, 3, 25, 7, 13), 0.01, 1)}},
    // Natal transits: charts born at the moments of the published events put a natal body
    // where the transit comes back to it.
    {"SolarEclipseActivations", "SolarEclipseActivationsStudy", Local(2024, 1, 1), Local(2025, 1, 1),
     Set<SolarEclipseActivationsStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(2024, 4, 8, 18, 17)));
         s.TransitOrb = 1.0;
         s.SolarEclipseTypes = {SolarEclipseType::Total, SolarEclipseType::Annular};
         s.TransitingAspects = {0.0};
         s.NatalBodies = Bodies(s, {Sun});
     }),
     {Near(EventType::SolarEclipseActivation, JulianDay(2024, 4, 8, 18, 17), 0.01, 1)}},
    {"LunarEclipseActivations", "LunarEclipseActivationsStudy", Local(2024, 1, 1), Local(2025, 1, 1),
     Set<LunarEclipseActivationsStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(2024, 3, 25, 7, 13)));
         s.TransitOrb = 1.0;
         s.LunarEclipseTypes = {LunarEclipseType::Penumbral};
         s.TransitingAspects = {0.0, 180.0};
         s.NatalBodies = Bodies(s, {Sun});
     }),
     {Near(EventType::LunarEclipseActivation, JulianDay(2024, 3, 25, 7, 13), 0.01, 1)}},
    // Born at the March equinox: the transiting Sun opposes the natal Sun at the September
    // equinox, 2024-09-22 12:44 UT.
    {"TransitingAspects", "TransitingAspectsStudy", Local(2024, 9, 1), Local(2024, 10, 1),
     Set<TransitingAspectsStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(2024, 3, 20, 3, 6)));
         s.TransitOrb = 1.0;
         s.TransitingBodies = Bodies(s, {Sun});
         s.NatalBodies = Bodies(s, {Sun});
         s.TransitingAspects = {180.0};
     }),
     {Near(EventType::TransitingAspect, JulianDay(2024, 9, 22, 12, 44), 0.05, 1)}},
    // Born at the June solstice: the Moon of 2024, near its major standstill, reaches the
    // natal Sun's declination every month.
    {"TransitingParallels", "TransitingParallelsStudy", Local(2024, 7, 1), Local(2024, 8, 1),
     Set<TransitingParallelsStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(2024, 6, 20, 20, 51)));
         s.TransitBodies = Bodies(s, {Moon});
         s.NatalBodies = Bodies(s, {Sun});
         s.EventType = TransitingParallelType::TransitingParallel;
     }),
     {Only(EventType::TransitingParallel)},
     ReferencePlane::Equatorial},
    // Born at Mercury's retrograde station: the station falls on natal Mercury; the orb goes
    // first, before the body lists.
    {"StationActivations", "StationActivationsStudy", Local(2024, 3, 15), Local(2024, 5, 15),
     Set<StationActivationsStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(2024, 4, 1, 22, 14)));
         s.TransitingBodies = Bodies(s, {Mercury});
         s.NatalBodies = Bodies(s, {Mercury});
         s.TransitOrb = 1.0;
     }),
     {Near(EventType::RetrogradeStationActivation, JulianDay(2024, 4, 1, 22, 14), 0.05, 1)}},
    // Whole-sign houses begin at the sign boundaries, whatever the chart: in March 2024 the
    // Sun crosses one, at the equinox.
    {"HouseIngresses", "HouseIngressesStudy", Local(2024, 3, 1), Local(2024, 4, 1),
     Set<HouseIngressesStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(2000, 1, 1, 12)));
         s.HouseSystem = HouseSystem::WholeSign;
         s.TransitingBodies = Bodies(s, {Sun});
     }),
     {Near(EventType::HouseIngress, JulianDay(2024, 3, 20, 3, 6), 0.01, 1)}},
    // The great conjunction of 2020-12-21 at 0°29' Aquarius over a natal Sun there.
    {"AspectActivations", "AspectActivationsStudy", Local(2020, 12, 1), Local(2021, 1, 10),
     Set<AspectActivationsStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(2021, 1, 20, 8)));
         s.TransitOrb = 2.0;
         s.InnerBodies = Bodies(s, {Jupiter});
         s.OuterBodies = Bodies(s, {Saturn});
         s.NatalBodies = Bodies(s, {Sun});
         s.Aspects = {0.0};
     }),
     {Near(EventType::AspectActivation, JulianDay(2020, 12, 21, 18, 20), 0.1, 1)}},
    {"ConjunctionActivations", "ConjunctionActivationsStudy", Local(2020, 12, 1), Local(2021, 1, 10),
     Set<ConjunctionActivationsStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(2021, 1, 20, 8)));
         s.TransitOrb = 2.0;
         s.InnerBodies = Bodies(s, {Jupiter});
         s.OuterBodies = Bodies(s, {Saturn});
         s.TransitingAspects = {0.0};
         s.NatalBodies = Bodies(s, {Sun});
     }),
     {Near(EventType::ConjunctionActivation, JulianDay(2020, 12, 21, 18, 20), 0.1, 1)}},
    // The fast bodies of a month against a chart: the kinds of each selection only.
    {"ParallelActivations", "ParallelActivationsStudy", Local(2024, 1, 1), Local(2024, 2, 1),
     Set<ParallelActivationsStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(1990, 6, 15, 12)));
         s.InnerBodies = Bodies(s, {Moon});
         s.OuterBodies = Bodies(s, {Sun, Mercury, Venus});
         s.NatalBodies = Bodies(s, {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn});
         s.TransitOrb = 1.0;
         s.EventType = ParallelActivationType::ParallelActivation;
     }),
     {Only(EventType::ParallelActivation)},
     ReferencePlane::Equatorial},
    {"TransitingMidpointParallels", "TransitingMidpointParallelsStudy", Local(2024, 1, 1), Local(2024, 2, 1),
     Set<TransitingMidpointParallelsStudy>([](auto& s) {
         s.AssignNatalRecord(BornAt(Local(1990, 6, 15, 12)));
         s.InnerBodies = Bodies(s, {Moon});
         s.OuterBodies = Bodies(s, {Sun, Mercury, Venus});
         s.NatalBodies = Bodies(s, {Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn});
         s.Orb = 3.0;
         s.EventType = TransitingMidpointParallelType::TransitingMidpointContraparallel;
     }),
     {Only(EventType::TransitingMidpointContraparallel)},
     ReferencePlane::Equatorial},
};

class StudyKindsRunTest : public testing::TestWithParam<KindCase> {
protected:
    static void SetUpTestSuite() { test::EnsurePool(); }
};

TEST_P(StudyKindsRunTest, FindsWhatTheAlmanacsPublish)
{
    const KindCase& c = GetParam();
    auto study = CreateStudy(c.Kind, c.Name, test::Greenwich(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                             c.Plane, c.Start, c.End);
    ASSERT_NE(study, nullptr);
    c.Setup(*study);
    study->GenerateEvents([](int) {}, {});

    const EventList& events = study->Events();
    if (c.Events.empty()) {
        EXPECT_TRUE(events.empty()) << events.size() << " events, the first: " << events[0]->EventDescription();
        return;
    }
    ASSERT_FALSE(events.empty());
    std::set<EventType> onlyTypes;
    for (const Expected& expected : c.Events) {
        if (expected.Count >= 0) {
            EXPECT_EQ(static_cast<int>(events.size()), expected.Count);
        }
        if (expected.OnlyThisType) {
            onlyTypes.insert(expected.Type);
            continue;
        }
        bool found = false;
        for (const auto& event : events)
            found |= event->EventType() == expected.Type &&
                     std::abs(event->DateTimeUtc().JulianDayNbr() - expected.JulianDay) <= expected.ToleranceDays;
        EXPECT_TRUE(found) << "no event of type " << static_cast<int>(expected.Type) << " near JD "
                           << expected.JulianDay << "; first found: " << events[0]->DateTimeUtc().ToString() << " "
                           << events[0]->EventDescription();
    }
    // The kinds the selection asks for, and no other.
    if (!onlyTypes.empty()) {
        for (const auto& event : events)
            EXPECT_TRUE(onlyTypes.contains(event->EventType())) << event->EventDescription();
    }
    for (std::size_t i = 1; i < events.size(); ++i)
        EXPECT_LE(events[i - 1]->DateTimeUtc().JulianDayNbr(), events[i]->DateTimeUtc().JulianDayNbr());
    // Each event fills every column of its kind: the grid, the export and the document rely on it.
    const std::size_t columns = study->ExportMetrics().size();
    for (const auto& event : events)
        EXPECT_EQ(event->EventMetrics().size(), columns) << event->EventDescription();
}

INSTANTIATE_TEST_SUITE_P(Kinds, StudyKindsRunTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<KindCase>& info) { return info.param.Name; });

TEST(StudyKindsRunTableTest, EveryKindHasACase)
{
    std::set<std::string> covered;
    for (const KindCase& c : Cases)
        covered.insert(c.Kind);
    StudyKinds::ForEach([&]<class Kind>(std::type_identity<Kind>) {
        EXPECT_TRUE(covered.contains(std::string(Kind::TypeName))) << Kind::TypeName;
    });
    EXPECT_EQ(covered.size(), StudyKinds::Count);
}

}  // namespace
}  // namespace orbalt
