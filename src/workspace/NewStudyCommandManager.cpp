/*
 * Builds a new study from the workspace's default settings and adds it to the workspace.
 * CreateStudy resolves a type name to a kind and then to a catalogue row, which says which orb is
 * set through the view model and which preset steps run, in what order. The model has its defaults
 * before the view model is made over it, and the presets come after, so they can replace those
 * defaults. Preset lookups run inside Guarded, so one that fails is reported and the later steps
 * still run. The study joins the workspace last, once it is prepared.
 */
#include "workspace/NewStudyCommandManager.h"

#include <initializer_list>

#include "base/Errors.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "viewmodels/StudyKindTable.h"
#include "workspace/IDefaultPresets.h"
#include "workspace/StudyWorkspaceBase.h"
#include "workspace/TimelineStudyViewModel.h"
#include "models/StudyKind.h"
#include "models/StudyKinds.h"

namespace orbalt {

namespace {

// What a new study takes through its view model, beyond what its model takes itself.
enum class ViewModelSetting { None, AspectOrb, TransitOrb, OrbFromAspectOrb };

// The default-preset steps between the ephemeris preset (always first) and the filter
// script (always last), in their order.
enum class Step {
    SingleBodies,
    DualBodies,
    TripleBodies,
    DualNatalBodies,
    TripleNatalBodies,
    TransitNatalBodies,
    SingleNatalBodies,
    // Kept apart from DualBodies, which it follows in the MidpointParallels row, so that it can
    // fail and be reported without undoing the inner and outer lists.
    MidpointTransitingBodies,
    Aspects,
    Hotspots,
    // This step and EclipseTypes read no preset: they give the study a fixed starting state.
    StartTimeNoon,
    Arcs,
    EclipseTypes,
};

// Stem must match the stem in StudyKind exactly, or CreateStudy rejects the kind. Steps does not
// own its elements; it stays valid because the rows are brace-initialised at namespace scope,
// which keeps the arrays behind them alive as long as the catalogue.
struct KindRow {
    std::string_view Stem;
    ViewModelSetting Setting;
    std::initializer_list<Step> Steps;
};

using enum Step;
using enum ViewModelSetting;

// The catalogue, one row per event-generating kind, by the kind's stem.
const KindRow Catalogue[] = {
    {"MundaneStations", None, {SingleBodies}},
    {"NodalTransits", None, {SingleBodies}},
    {"LatitudeExtrema", None, {SingleBodies}},
    {"SpeedExtrema", None, {SingleBodies}},
    {"SolarLimitTransits", None, {SingleBodies}},
    {"HeliacalPhenomenon", None, {SingleBodies}},
    {"MaximumElongations", None, {SingleBodies}},
    {"MundaneAspects", None, {DualBodies, Aspects}},
    {"AspectHotspots", TransitOrb, {DualBodies, Aspects, Hotspots}},
    {"LunarPhases", None, {}},
    {"GrandTrines", AspectOrb, {TripleBodies}},
    {"Stelliums", AspectOrb, {TripleBodies}},
    {"TSquares", AspectOrb, {TripleBodies}},
    {"Yods", AspectOrb, {TripleBodies}},
    {"TransitingAspects", None, {TransitNatalBodies, Aspects}},
    {"TransitingParallels", None, {TransitNatalBodies}},
    {"StationActivations", None, {TransitNatalBodies}},
    {"HouseIngresses", None, {SingleBodies}},
    {"AspectActivations", None, {DualNatalBodies, Aspects}},
    {"ConjunctionActivations", None, {DualNatalBodies, Aspects}},
    {"ParallelActivations", None, {DualNatalBodies}},
    {"TransitingMidpointParallels", None, {DualNatalBodies}},
    {"GrandTrineActivations", None, {TripleNatalBodies}},
    {"StelliumActivations", None, {TripleNatalBodies}},
    {"TSquareActivations", None, {TripleNatalBodies}},
    {"YodActivations", None, {TripleNatalBodies}},
    {"SignIngresses", None, {SingleBodies}},
    {"HotspotTransits", None, {SingleBodies, Hotspots}},
    {"StationHotspots", TransitOrb, {SingleBodies, Hotspots}},
    {"MundaneArcs", None, {SingleBodies, StartTimeNoon, Arcs}},
    {"RetrogradeCycles", None, {SingleBodies}},
    {"InferiorPlanetaryCycles", None, {SingleBodies}},
    {"SuperiorPlanetaryCycles", None, {SingleBodies}},
    {"SolarEclipses", None, {EclipseTypes}},
    {"LunarEclipses", None, {EclipseTypes}},
    {"SolarEclipseHotspots", TransitOrb, {EclipseTypes, Hotspots}},
    {"LunarEclipseHotspots", TransitOrb, {EclipseTypes, Hotspots}},
    {"SolarEclipseActivations", None, {SingleNatalBodies, EclipseTypes, Aspects}},
    {"LunarEclipseActivations", None, {SingleNatalBodies, EclipseTypes, Aspects}},
    {"MundaneParallels", None, {DualBodies}},
    {"BalancedParallels", OrbFromAspectOrb, {DualBodies}},
    {"MidpointParallels", OrbFromAspectOrb, {DualBodies, MidpointTransitingBodies}},
};

// Compares stems exactly, case included, and returns null when no row matches. The pointer leads
// into the constant catalogue, so callers may keep it.
const KindRow* FindRow(std::string_view stem)
{
    for (const KindRow& row : Catalogue)
        if (row.Stem == stem)
            return &row;
    return nullptr;
}

// Used for the steps that fill more than one list, hence the plural "presets".
const QString BodiesText = QStringLiteral("An error occurred while assigning the bodies from the default presets:");

// A body list's presets, looked up first and then applied in order.
struct BodyStep {
    BodyListRole Role;
    BodyPresetCategory Category;
};

// Pairs each list a step fills with the preset category it is filled from. The two need not share
// a name: TransitNatalBodies fills the Transiting list from the Single category and the Natal list
// from Natal.
std::vector<BodyStep> BodyStepsOf(Step step)
{
    using enum BodyPresetCategory;
    switch (step) {
    case SingleBodies:
        return {{BodyListRole::Single, Single}};
    case DualBodies:
        return {{BodyListRole::Inner, DualInner}, {BodyListRole::Outer, DualOuter}};
    case TripleBodies:
        return {{BodyListRole::Inner, TripleInner}, {BodyListRole::Middle, TripleMiddle}, {BodyListRole::Outer, TripleOuter}};
    case DualNatalBodies:
        return {{BodyListRole::Inner, DualInner}, {BodyListRole::Outer, DualOuter}, {BodyListRole::Natal, Natal}};
    case TripleNatalBodies:
        return {{BodyListRole::Inner, TripleInner}, {BodyListRole::Middle, TripleMiddle},
                {BodyListRole::Outer, TripleOuter}, {BodyListRole::Natal, Natal}};
    case TransitNatalBodies:
        return {{BodyListRole::Transiting, Single}, {BodyListRole::Natal, Natal}};
    case SingleNatalBodies:
        return {{BodyListRole::Natal, Natal}};
    case MidpointTransitingBodies:
        return {{BodyListRole::Transiting, Single}};
    // Steps that fill no body list give an empty result. A new body step needs its own case here,
    // or it would quietly apply nothing.
    default:
        return {};
    }
}

QString BodyStepText(Step step)
{
    switch (step) {
    case SingleBodies:
        return QStringLiteral("An error occurred while assigning the bodies from the default preset:");
    case SingleNatalBodies:
        return QStringLiteral("An error occurred while assigning the natal bodies from the default preset:");
    case MidpointTransitingBodies:
        return QStringLiteral("An error occurred while assigning the transiting bodies from the default preset:");
    default:
        return BodiesText;
    }
}

}  // namespace

// The workspace is held by reference, so it must outlive this object.
NewStudyCommandManager::NewStudyCommandManager(StudyWorkspaceBase& workspace,
                                               std::shared_ptr<const IDefaultPresets> defaultPresets,
                                               StudyServices services)
    : workspace_(workspace), defaultPresets_(std::move(defaultPresets)), services_(std::move(services))
{
}

// The list is built on the first call and kept in a static, so the returned span stays valid
// between calls.
std::span<const StudyKindEntry> NewStudyCommandManager::Kinds()
{
    static const std::vector<StudyKindEntry> kinds = [] {
        std::vector<StudyKindEntry> entries;
        for (const StudyKind& kind : StudyKind::GeneratorKinds()) {
            // A throwaway model with empty values is made just to ask for its default name. The
            // orbalt:: prefix is needed because the member CreateStudy hides the free function.
            const auto model = orbalt::CreateStudy(kind.ModelTypeName(), {}, {}, {}, {}, {}, {}, {});
            entries.push_back({QString::fromStdString(kind.ModelTypeName()), QString::fromStdString(kind.CommandName()),
                               QString::fromStdString(model->DefaultName())});
        }
        return entries;
    }();
    return kinds;
}

// CreateStudy does not ask this itself, so a command has to check it before running.
bool NewStudyCommandManager::CanExecuteNewStudyCmd() const
{
    return !workspace_.IsWorkspaceLocked();
}

// Catches whatever the step throws, of any type. Nothing is rolled back: changes the step made
// before it threw stay on the study.
template <typename StepFunction>
void NewStudyCommandManager::Guarded(const QString& errorText, StepFunction&& step)
{
    try {
        step();
    } catch (...) {
        const QString message = errorText + QStringLiteral("\r\n") + ApplicationErrorSink::Describe(std::current_exception());
        // The task object is dropped at once, and the dialog carries on without it while creation
        // continues. With no dialog service the failure is not shown.
        if (services_.Dialogs)
            [[maybe_unused]] QCoro::Task<> shown = services_.Dialogs->ShowErrorDialogAsync(QStringLiteral("Error"), message);
    }
}

// Throws ArgumentError before anything is created when the name cannot be used. The returned
// pointer does not own the study.
KindStudyViewModel* NewStudyCommandManager::CreateStudy(const QString& typeName)
{
    const StudyKind* kind = StudyKind::ByModelTypeName(typeName.toStdString());
    // A timeline kind is refused here even when its name is known, since it has no catalogue row
    // and is made by CreateTimelineStudy.
    const KindRow* row = kind != nullptr && !kind->IsTimeline ? FindRow(kind->Stem) : nullptr;
    if (!row)
        throw ArgumentError("No study kind is named " + typeName.toStdString() + ".", "typeName");
    const DefaultSettingsModel& d = workspace_.DefaultSettings();

    std::shared_ptr<EventGeneratorStudy> model =
        orbalt::CreateStudy(kind->ModelTypeName(), std::string(), Location(d.Location), d.ZodiacSystem, d.CoordinateOrigin,
                            d.ReferencePlane, d.StartDateTime, d.EndDateTime);
    // The natal chart (a copy of the default record) and the settings the kind keeps on its model.
    model->AssignModelDefaults(d);
    std::unique_ptr<KindStudyViewModel> study = StudyKindTable::CreateViewModel(model, services_);
    // The model was created with an empty name, so the kind's default name is set here.
    study->SetName(study->DefaultName());
    switch (row->Setting) {
    case AspectOrb:
        study->SetAspectOrb(d.AspectOrb);
        break;
    case TransitOrb:
        study->SetTransitOrb(d.TransitOrb);
        break;
    // These kinds take a single orb, which starts from the default aspect orb.
    case OrbFromAspectOrb:
        study->SetOrb(d.AspectOrb);
        break;
    // None does not mean that a kind has no orb: GrandTrineActivations has this setting, yet its
    // search reads both AspectOrb and TransitOrb from the model.
    case None:
        break;
    }

    KindStudyViewModel& vm = *study;
    // Without a default preset the study keeps the location, zodiac, origin and plane it took from
    // the workspace settings.
    Guarded(QStringLiteral("An error occurred while assigning the ephemeris settings from the default preset:"), [&] {
        if (auto preset = defaultPresets_->DefaultEphemeris())
            vm.ApplyEphemerisPreset(*preset);
    });
    // Steps run in the row's order: MundaneArcs fills its body list, then sets noon, then replaces
    // its arcs.
    for (Step step : row->Steps) {
        switch (step) {
        case Aspects:
            Guarded(QStringLiteral("An error occurred while assigning the aspects from the default preset:"), [&] {
                // Nothing happens when there is no default or the view model has no such list. A
                // default that exists but is empty is still passed to Replace. Hotspots and arcs
                // follow the same rule.
                if (auto items = defaultPresets_->DefaultAspects(); items && vm.Aspects())
                    vm.Aspects()->Replace(*items);
            });
            break;
        case Hotspots:
            Guarded(QStringLiteral("An error occurred while assigning the hotspots from the default preset:"), [&] {
                if (auto items = defaultPresets_->DefaultHotspots(); items && vm.HotspotDegrees())
                    vm.HotspotDegrees()->Replace(*items);
            });
            break;
        case Arcs:
            Guarded(QStringLiteral("An error occurred while assigning the arcs from the default preset:"), [&] {
                if (auto items = defaultPresets_->DefaultArcs(); items && vm.Arcs())
                    vm.Arcs()->Replace(*items);
            });
            break;
        case StartTimeNoon:
            // Runs outside Guarded, so an exception here would end the creation instead of being
            // reported in a dialog.
            vm.SetStartTime(std::chrono::hours(12));
            break;
        case EclipseTypes:
            if (vm.EclipseTypeSelections())
                vm.EclipseTypeSelections()->SelectAll();
            break;
        default:
            Guarded(BodyStepText(step), [&] {
                // Every list's preset is looked up before any is applied.
                std::vector<std::pair<BodyListRole, std::optional<std::vector<int>>>> found;
                // A lookup that throws leaves every list of the step as it was: if the fourth
                // lookup of TripleNatalBodies fails, the three presets already found are not
                // applied either.
                for (const BodyStep& bodyStep : BodyStepsOf(step))
                    found.emplace_back(bodyStep.Role, defaultPresets_->DefaultBodies(bodyStep.Category));
                // A missing default skips only its own list. A throw while applying keeps the
                // lists already changed and skips the rest.
                for (const auto& [role, numbers] : found)
                    if (numbers)
                        vm.ApplyBodiesPreset(role, *numbers);
            });
            break;
        }
    }
    Guarded(QStringLiteral("An error occurred while assigning the filter script from the default preset:"), [&] {
        if (auto script = defaultPresets_->DefaultFilterScript())
            vm.SetFilterScript(QString::fromStdString(*script));
    });

    // Taken before the move, which leaves study empty.
    KindStudyViewModel* created = study.get();
    AddStudyToWorkspace(std::move(study));
    return created;
}

// A timeline takes no default settings or presets. Its workspace is set before it is added, so it
// is already in place when AddStudy runs.
TimelineStudyViewModel* NewStudyCommandManager::CreateTimelineStudy()
{
    auto model = std::make_shared<TimelineStudy>("Timeline");
    auto timeline = std::make_unique<TimelineStudyViewModel>(model, services_);
    TimelineStudyViewModel* created = timeline.get();
    timeline->SetWorkspace(&workspace_);
    AddStudyToWorkspace(std::move(timeline));
    return created;
}

// Both creation paths end here and hand ownership to the workspace. The status message follows
// AddStudy, so it does not appear if adding throws.
void NewStudyCommandManager::AddStudyToWorkspace(std::unique_ptr<StudyViewModel> study)
{
    workspace_.AddStudy(std::move(study));
    services_.Transient(QStringLiteral("Study Created"));
}

}  // namespace orbalt
