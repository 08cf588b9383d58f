/*
 * Turns a study model into the view model of its form. CreateViewModel finds the model's concrete
 * kind, constructs a KindStudyViewModel for it, and lets overload resolution pick the Configure
 * function that registers the body lists, degree lists, orbs and choices of that kind. The filters
 * and small helpers at the top say which bodies a list offers, and the Configure functions share
 * them. Registration works on the members of the model itself, so the lists and orbs of a form
 * belong to the study it was created for. Configure has to run between construction and
 * Complete().
 */
#include "viewmodels/StudyKindTable.h"

#include "base/Errors.h"
#include "models/StudyKinds.h"

namespace orbalt {

namespace {

using enum BodyListRole;

// What a body list offers, by the kinds of body of the study's table.
const BodyFilter RetrogradingBodies{OfferedOn::Always, OfferedOn::Always, OfferedOn::Never, OfferedOn::Never,
                                    OfferedOn::GeoOnly};
// Differs from RetrogradingBodies in the last place alone. The values are matched to the fields by
// position, so reordering the fields of BodyFilter would change what these constants offer.
const BodyFilter PlanetsAndSmallerBodies{OfferedOn::Always, OfferedOn::Always, OfferedOn::Never, OfferedOn::Never,
                                         OfferedOn::Never};
// Opens the fourth place, the lunar axis, for geocentric origins; the third place, the house
// angles, stays closed.
const BodyFilter WithLunarAxis{OfferedOn::Always, OfferedOn::Always, OfferedOn::Never, OfferedOn::GeoOnly,
                               OfferedOn::Never};
// Adds the third place to WithLunarAxis, which makes this the one filter here that offers the
// house angles.
const BodyFilter EveryPoint{OfferedOn::Always, OfferedOn::Always, OfferedOn::GeoOnly, OfferedOn::GeoOnly,
                            OfferedOn::Never};

// Works on a copy, so the shared constant stays as it is. Only({2, 3}) keeps the five settings of
// PlanetsAndSmallerBodies and sets OnlyNumbers to 2 and 3.
BodyFilter Only(std::vector<int> numbers)
{
    BodyFilter filter = PlanetsAndSmallerBodies;
    filter.OnlyNumbers = std::move(numbers);
    return filter;
}

// The filter comes by value, so the constant passed in is not changed. The numbers replace
// exclusions the filter already had: Except(Except(f, {0}), {1}) would exclude 1 alone.
BodyFilter Except(BodyFilter filter, std::vector<int> numbers)
{
    filter.ExcludedNumbers = std::move(numbers);
    return filter;
}

// On the equatorial plane the latitude is the declination, and the choices say so.
QString LatitudeExtremumName(int value, ReferencePlane plane)
{
    using enum EventTypeEnums::LatitudeExtremumType;
    // The choice arrives as a plain int and is cast back to its enum, which both the general names
    // and the switch below need.
    const auto type = static_cast<EventTypeEnums::LatitudeExtremumType>(value);
    if (plane == ReferencePlane::Ecliptic)
        return EnumOption::NameOf(type);
    // Reached for each plane other than the ecliptic. The default branch covers the choice of all
    // extrema and also a value outside the enum, so this path has a name for whatever int it is
    // given.
    switch (type) {
    case LatitudeMinimum:
        return QStringLiteral("Declination Minimums");
    case LatitudeMaximum:
        return QStringLiteral("Declination Maximums");
    default:
        return QStringLiteral("All Declination Extrema");
    }
}

// The solar eclipse types as their check-list shows them: the hybrid eclipse, part total and
// part annular, beside the total and annular ones, before the partial.
const std::vector<SolarEclipseType> SolarEclipseRows{SolarEclipseType::Total, SolarEclipseType::Annular,
                                                     SolarEclipseType::Hybrid, SolarEclipseType::Partial};

// Starts from a copy of RetrogradingBodies and narrows it by rank. The kinds that use that filter,
// directly or through this function, also call RestrictToGeocentricOrigins, which suits its last
// place, open for geocentric origins alone.
BodyFilter Ranked(BodyFilter::Rank rank)
{
    BodyFilter filter = RetrogradingBodies;
    filter.PlanetRank = rank;
    return filter;
}

// One overload per kind: its parts, in the order its form shows them.
void Configure(KindStudyViewModel& vm, MundaneStationsStudy& m)
{
    vm.RestrictToGeocentricOrigins();
    vm.AddBodyList(Single, m.Bodies, RetrogradingBodies);
    vm.SetEventTypeChoice(m.EventType);
}
void Configure(KindStudyViewModel& vm, NodalTransitsStudy& m)
{
    vm.AddBodyList(Single, m.Bodies, WithLunarAxis);
    vm.SetEventTypeChoice(m.EventType);
}
void Configure(KindStudyViewModel& vm, LatitudeExtremaStudy& m)
{
    vm.AddBodyList(Single, m.Bodies, PlanetsAndSmallerBodies);
    vm.SetEventTypeChoice(m.EventType);
    // The names of these choices depend on the reference plane, so this kind supplies its own
    // namer: LatitudeMinimum reads "Declination Minimums" once the plane is not the ecliptic.
    vm.SetEventTypeNamer(LatitudeExtremumName);
}
void Configure(KindStudyViewModel& vm, SpeedExtremaStudy& m)
{
    vm.AddBodyList(Single, m.Bodies, WithLunarAxis);
    vm.SetEventTypeChoice(m.EventType);
}
void Configure(KindStudyViewModel& vm, SolarLimitTransitsStudy& m)
{
    vm.RestrictToGeocentricOrigins();
    // The Sun has no declination limit of its own to cross.
    vm.AddBodyList(Single, m.Bodies, Except(PlanetsAndSmallerBodies, {0}));
    vm.SetEventTypeChoice(m.EventType);
}
void Configure(KindStudyViewModel& vm, HeliacalPhenomenonStudy& m)
{
    vm.RestrictToGeocentricOrigins();
    // An explicit list of numbers on top of PlanetsAndSmallerBodies: a body added to the study's
    // table is not offered here until its number is added too.
    vm.AddBodyList(Single, m.Bodies, Only({2, 3, 4, 5, 6, 7}));
    vm.SetEventTypeChoice(m.EventType);
}
void Configure(KindStudyViewModel& vm, MaximumElongationsStudy& m)
{
    vm.RestrictToGeocentricOrigins();
    // A narrower list than the heliacal kind's: 2 and 3 out of its 2 to 7.
    vm.AddBodyList(Single, m.Bodies, Only({2, 3}));
    vm.SetEventTypeChoice(m.EventType);
}
void Configure(KindStudyViewModel& vm, MundaneAspectsStudy& m)
{
    vm.AddBodyList(Inner, m.InnerBodies, EveryPoint);
    // With the house angles left out of the outer list, a pair holds at most one of them, in the
    // inner place. The other kinds that pair an inner list of EveryPoint with an outer one follow
    // the same rule.
    vm.AddBodyList(Outer, m.OuterBodies, WithLunarAxis);
    vm.AddDegreeList(DegreeListRole::Aspects, m.Aspects);
}
void Configure(KindStudyViewModel& vm, AspectHotspotsStudy& m)
{
    vm.AddBodyList(Inner, m.InnerBodies, EveryPoint);
    vm.AddBodyList(Outer, m.OuterBodies, WithLunarAxis);
    vm.AddDegreeList(DegreeListRole::Aspects, m.Aspects);
    vm.AddDegreeList(DegreeListRole::HotspotDegrees, m.HotspotDegrees);
    vm.AddOrb(OrbRole::Transit, m.TransitOrb);
}
void Configure(KindStudyViewModel& vm, LunarPhasesStudy& m)
{
    vm.RestrictToGeocentricOrigins();
    // This kind has no body list, and its type list is registered without rows of its own, unlike
    // the solar eclipse kinds, which pass SolarEclipseRows.
    vm.SetTypeSelections(m.MoonPhaseTypes, false);
}
// The house angles are offered in the inner list only, so a figure is never made of them alone.
void ConfigureFigures(KindStudyViewModel& vm, ConfigurationFiguresStudy& m)
{
    vm.AddBodyList(Inner, m.InnerBodies, EveryPoint);
    vm.AddBodyList(Middle, m.MiddleBodies, WithLunarAxis);
    vm.AddBodyList(Outer, m.OuterBodies, WithLunarAxis);
    vm.AddOrb(OrbRole::Aspect, m.AspectOrb);
}
// The shared part has a name of its own rather than being a Configure overload for the base type.
// A new figure kind without its own line here therefore fails to compile instead of quietly taking
// the base form.
void Configure(KindStudyViewModel& vm, GrandTrinesStudy& m) { ConfigureFigures(vm, m); }
void Configure(KindStudyViewModel& vm, StelliumsStudy& m) { ConfigureFigures(vm, m); }
void Configure(KindStudyViewModel& vm, TSquaresStudy& m) { ConfigureFigures(vm, m); }
void Configure(KindStudyViewModel& vm, YodsStudy& m) { ConfigureFigures(vm, m); }
void Configure(KindStudyViewModel& vm, TransitingAspectsStudy& m)
{
    vm.AddBodyList(Transiting, m.TransitingBodies, EveryPoint);
    // Both lists offer every point, so a transiting house angle can be paired with a natal one,
    // which the inner and outer lists of the mundane kinds rule out.
    vm.AddBodyList(Natal, m.NatalBodies, EveryPoint);
    vm.AddDegreeList(DegreeListRole::Aspects, m.TransitingAspects);
    // The search finds the exact aspects whatever the orb: 0 is as good as any.
    vm.AddOrb(OrbRole::Transit, m.TransitOrb, true);
}
void Configure(KindStudyViewModel& vm, TransitingParallelsStudy& m)
{
    // Declinations of bodies only: the house angles and the nodes have no parallels to offer.
    vm.AddBodyList(Transiting, m.TransitBodies, PlanetsAndSmallerBodies);
    vm.AddBodyList(Natal, m.NatalBodies, PlanetsAndSmallerBodies);
    vm.SetEventTypeChoice(m.EventType);
}
void Configure(KindStudyViewModel& vm, StationActivationsStudy& m)
{
    vm.RestrictToGeocentricOrigins();
    // The two lists differ on purpose: the transiting body has to be one that makes stations,
    // while the natal point it activates may be a house angle or a node.
    vm.AddBodyList(Transiting, m.TransitingBodies, RetrogradingBodies);
    vm.AddBodyList(Natal, m.NatalBodies, EveryPoint);
    vm.AddOrb(OrbRole::Transit, m.TransitOrb);
    vm.SetEventTypeChoice(m.EventType);
}
void Configure(KindStudyViewModel& vm, HouseIngressesStudy& m)
{
    // The member is called TransitingBodies, but the form has one body list, so it is registered
    // in the Single role.
    vm.AddBodyList(Single, m.TransitingBodies, EveryPoint);
    vm.SetHouseSystemMember(m.HouseSystem);
}
void Configure(KindStudyViewModel& vm, AspectActivationsStudy& m)
{
    vm.AddBodyList(Inner, m.InnerBodies, EveryPoint);
    vm.AddBodyList(Outer, m.OuterBodies, WithLunarAxis);
    vm.AddBodyList(Natal, m.NatalBodies, EveryPoint);
    vm.AddDegreeList(DegreeListRole::Aspects, m.Aspects);
    vm.AddOrb(OrbRole::Transit, m.TransitOrb);
}
void Configure(KindStudyViewModel& vm, ConjunctionActivationsStudy& m)
{
    vm.AddBodyList(Inner, m.InnerBodies, EveryPoint);
    vm.AddBodyList(Outer, m.OuterBodies, WithLunarAxis);
    vm.AddBodyList(Natal, m.NatalBodies, EveryPoint);
    // The member is named TransitingAspects here and Aspects in the aspect activations; both fill
    // the same Aspects role, so the form treats them alike.
    vm.AddDegreeList(DegreeListRole::Aspects, m.TransitingAspects);
    vm.AddOrb(OrbRole::Transit, m.TransitOrb);
}
void Configure(KindStudyViewModel& vm, ParallelActivationsStudy& m)
{
    vm.AddBodyList(Inner, m.InnerBodies, WithLunarAxis);
    vm.AddBodyList(Outer, m.OuterBodies, WithLunarAxis);
    // The natal list leaves out the house angles as well, where the other activation kinds offer
    // every natal point.
    vm.AddBodyList(Natal, m.NatalBodies, WithLunarAxis);
    vm.AddOrb(OrbRole::Transit, m.TransitOrb);
    vm.SetEventTypeChoice(m.EventType);
}
void Configure(KindStudyViewModel& vm, TransitingMidpointParallelsStudy& m)
{
    vm.AddBodyList(Inner, m.InnerBodies, WithLunarAxis);
    vm.AddBodyList(Outer, m.OuterBodies, WithLunarAxis);
    vm.AddBodyList(Natal, m.NatalBodies, EveryPoint);
    // One orb, which the form shows as the transit orb.
    vm.AddOrb(OrbRole::Transit, m.Orb);
    // The same member again, under the role that the balanced and midpoint parallels use, so a
    // lookup by either role leads to m.Orb. Giving one role a different member would split the
    // single orb in two.
    vm.AddOrb(OrbRole::Orb, m.Orb);
    vm.SetEventTypeChoice(m.EventType);
}
// Figures as in ConfigureFigures, plus a natal list and a second orb. The aspect orb and the
// transit orb are separate members, so each needs its own role.
void ConfigureActivations(KindStudyViewModel& vm, ConfigurationActivationsStudy& m)
{
    vm.AddBodyList(Inner, m.InnerBodies, EveryPoint);
    vm.AddBodyList(Middle, m.MiddleBodies, WithLunarAxis);
    vm.AddBodyList(Outer, m.OuterBodies, WithLunarAxis);
    vm.AddBodyList(Natal, m.NatalBodies, EveryPoint);
    vm.AddOrb(OrbRole::Aspect, m.AspectOrb);
    vm.AddOrb(OrbRole::Transit, m.TransitOrb);
}
void Configure(KindStudyViewModel& vm, GrandTrineActivationsStudy& m) { ConfigureActivations(vm, m); }
void Configure(KindStudyViewModel& vm, StelliumActivationsStudy& m) { ConfigureActivations(vm, m); }
void Configure(KindStudyViewModel& vm, TSquareActivationsStudy& m) { ConfigureActivations(vm, m); }
void Configure(KindStudyViewModel& vm, YodActivationsStudy& m) { ConfigureActivations(vm, m); }
void Configure(KindStudyViewModel& vm, SignIngressesStudy& m)
{
    // The body list is all this kind adds: it has no event type choice, degree list or orb.
    vm.AddBodyList(Single, m.Bodies, EveryPoint);
}
void Configure(KindStudyViewModel& vm, HotspotTransitsStudy& m)
{
    vm.AddBodyList(Single, m.Bodies, EveryPoint);
    vm.AddDegreeList(DegreeListRole::HotspotDegrees, m.HotspotDegrees);
}
void Configure(KindStudyViewModel& vm, StationHotspotsStudy& m)
{
    // Stations are seen from the Earth.
    vm.RestrictToGeocentricOrigins();
    vm.AddBodyList(Single, m.Bodies, RetrogradingBodies);
    vm.AddDegreeList(DegreeListRole::HotspotDegrees, m.HotspotDegrees);
    // An orb of 0 asks for stations exactly on a hotspot degree.
    vm.AddOrb(OrbRole::Transit, m.TransitOrb, true);
    vm.SetEventTypeChoice(m.EventType);
}
void Configure(KindStudyViewModel& vm, MundaneArcsStudy& m)
{
    vm.AddBodyList(Single, m.Bodies, EveryPoint);
    // The one kind that registers a start time, next to the arcs in its degree list.
    vm.SetStartTimeMember(m.StartTime);
    vm.AddDegreeList(DegreeListRole::Arcs, m.Arcs);
}
void Configure(KindStudyViewModel& vm, RetrogradeCyclesStudy& m)
{
    vm.RestrictToGeocentricOrigins();
    vm.AddBodyList(Single, m.Bodies, RetrogradingBodies);
}
// A planetary cycle runs from station to conjunction with the Sun as seen from the Earth.
void Configure(KindStudyViewModel& vm, InferiorPlanetaryCyclesStudy& m)
{
    vm.RestrictToGeocentricOrigins();
    // The inferior and superior cycles share one base filter and differ in the rank alone, so a
    // change to RetrogradingBodies reaches both.
    vm.AddBodyList(Single, m.Bodies, Ranked(BodyFilter::Rank::Inferior));
}
void Configure(KindStudyViewModel& vm, SuperiorPlanetaryCyclesStudy& m)
{
    vm.RestrictToGeocentricOrigins();
    vm.AddBodyList(Single, m.Bodies, Ranked(BodyFilter::Rank::Superior));
}
void Configure(KindStudyViewModel& vm, SolarEclipsesStudy& m)
{
    // SolarEclipseRows fixes the order of the check-list as total, annular, hybrid, partial. The
    // three solar kinds pass the same list, so their forms agree; the lunar kinds pass none.
    vm.SetTypeSelections(m.SolarEclipseTypes, true, SolarEclipseRows);
}
void Configure(KindStudyViewModel& vm, LunarEclipsesStudy& m)
{
    vm.SetTypeSelections(m.LunarEclipseTypes, true);
}
void Configure(KindStudyViewModel& vm, SolarEclipseHotspotsStudy& m)
{
    vm.SetTypeSelections(m.SolarEclipseTypes, true, SolarEclipseRows);
    vm.AddDegreeList(DegreeListRole::HotspotDegrees, m.HotspotDegrees);
    // The zero flag is left out here, unlike in the station hotspots, where an orb of 0 is a
    // meaningful request.
    vm.AddOrb(OrbRole::Transit, m.TransitOrb);
}
void Configure(KindStudyViewModel& vm, LunarEclipseHotspotsStudy& m)
{
    vm.SetTypeSelections(m.LunarEclipseTypes, true);
    vm.AddDegreeList(DegreeListRole::HotspotDegrees, m.HotspotDegrees);
    vm.AddOrb(OrbRole::Transit, m.TransitOrb);
}
void Configure(KindStudyViewModel& vm, SolarEclipseActivationsStudy& m)
{
    // The natal points are the sole body list: the eclipse side of the pair is chosen by type, not
    // by body.
    vm.AddBodyList(Natal, m.NatalBodies, EveryPoint);
    vm.SetTypeSelections(m.SolarEclipseTypes, true, SolarEclipseRows);
    vm.AddDegreeList(DegreeListRole::Aspects, m.TransitingAspects);
    vm.AddOrb(OrbRole::Transit, m.TransitOrb);
}
void Configure(KindStudyViewModel& vm, LunarEclipseActivationsStudy& m)
{
    vm.AddBodyList(Natal, m.NatalBodies, EveryPoint);
    vm.SetTypeSelections(m.LunarEclipseTypes, true);
    vm.AddDegreeList(DegreeListRole::Aspects, m.TransitingAspects);
    vm.AddOrb(OrbRole::Transit, m.TransitOrb);
}
void Configure(KindStudyViewModel& vm, MundaneParallelsStudy& m)
{
    // Neither list offers house angles or nodes, as in the transiting parallels; the balanced
    // parallels below use the same pair of filters.
    vm.AddBodyList(Inner, m.InnerBodies, PlanetsAndSmallerBodies);
    vm.AddBodyList(Outer, m.OuterBodies, PlanetsAndSmallerBodies);
    vm.SetEventTypeChoice(m.EventType);
}
void Configure(KindStudyViewModel& vm, BalancedParallelsStudy& m)
{
    vm.AddBodyList(Inner, m.InnerBodies, PlanetsAndSmallerBodies);
    vm.AddBodyList(Outer, m.OuterBodies, PlanetsAndSmallerBodies);
    vm.AddOrb(OrbRole::Orb, m.Orb);
    vm.SetEventTypeChoice(m.EventType);
}
void Configure(KindStudyViewModel& vm, MidpointParallelsStudy& m)
{
    vm.AddBodyList(Inner, m.InnerBodies, PlanetsAndSmallerBodies);
    vm.AddBodyList(Outer, m.OuterBodies, PlanetsAndSmallerBodies);
    // The midpoint is made from the two lists above, which exclude the lunar axis, while the body
    // that meets it may be on that axis.
    vm.AddBodyList(Transiting, m.TransitingBodies, WithLunarAxis);
    vm.AddOrb(OrbRole::Orb, m.Orb);
    vm.SetEventTypeChoice(m.EventType);
}

}  // namespace

std::unique_ptr<KindStudyViewModel> StudyKindTable::CreateViewModel(std::shared_ptr<EventGeneratorStudy> model,
                                                                    const StudyServices& services)
{
    // Checked first because the visit below dereferences the model.
    if (!model)
        throw ArgumentNullError("Value cannot be null. (Parameter 'model')", "model");
    std::unique_ptr<KindStudyViewModel> viewModel;
    // The lambda is generic, so it is compiled for each kind the visit can pass, and a kind
    // without a matching Configure stops the build.
    const bool known = StudyKinds::Visit(*model, [&]<class Kind>(Kind& kind) {
        viewModel = std::make_unique<KindStudyViewModel>(model, StudyKind::Of<Kind>(), services);
        // Overloads in an unnamed namespace are not found by argument-dependent lookup, so a new
        // one must be declared above this function to be seen here.
        Configure(*viewModel, kind);
        // Comes last, once the parts are registered. If Configure throws, this is skipped and the
        // unique_ptr frees the half-configured view model.
        viewModel->Complete();
    });
    // Without a match the lambda did not run and viewModel is still null; throwing keeps that null
    // from reaching the caller.
    if (!known)
        throw ArgumentError("The study is of no known kind.", "model");
    return viewModel;
}

}  // namespace orbalt
