#pragma once

// How to use
// ----------
// The view model of each of the 42 event-generating study kinds. What differs from kind to
// kind is data (StudyKindTable): its body lists and which bodies each offers, its angle
// lists, its orbs, its choice of event type, its eclipse-type or phase check-list, its start
// time or house system, whether it offers the heliocentric origin, and whether it has a natal
// chart. Everything else is the bases'. Made through StudyKindTable::CreateViewModel.
//
// A form asks for what its kind has and binds to it:
//     BodySelectionList* inner = study->BodyList(BodyListRole::Inner);   // null: no such list
//     DegreeListModel* aspects = study->Aspects();                       // null: no aspects
//     if (study->HasOrb(OrbRole::Transit)) box->setValue(study->TransitOrb());
//     combo->setModel(...EventTypeItems()); study->SetEventType(value);
// The catalogue applies default presets through ApplyBodiesPreset and the lists' Replace.
//
// Each list has its presets menu: BodiesPresets(role) (the presets of the list's category),
// AspectsPresets(), HotspotsPresets(), ArcsPresets(); the bases add EphemerisPresets() and
// FilterScriptPresets(). Each is null when the kind has no such list.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/LocalDateTime.h"
#include "ephemeris/NatalRecord.h"
#include "services/Presets/ArcsPreset.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/HotspotsPreset.h"
#include "services/Presets/SelectableBodiesPreset.h"
#include "viewmodels/BodyListRole.h"
#include "viewmodels/BodySelectionList.h"
#include "viewmodels/DegreeListModel.h"
#include "viewmodels/TypeSelectionList.h"
#include "models/NatalStudy.h"
#include "models/OrbRules.h"
#include "models/StudyKind.h"
#include "viewmodels/EventGeneratorStudyViewModel.h"

namespace orbalt {

enum class OrbRole { Aspect, Transit, Orb };

class KindStudyViewModel final : public EventGeneratorStudyViewModel {
    Q_OBJECT
    Q_PROPERTY(double AspectOrb READ AspectOrb WRITE SetAspectOrb NOTIFY AspectOrbChanged)
    Q_PROPERTY(double TransitOrb READ TransitOrb WRITE SetTransitOrb NOTIFY TransitOrbChanged)
    Q_PROPERTY(double Orb READ Orb WRITE SetOrb NOTIFY OrbChanged)
    Q_PROPERTY(int EventType READ EventType WRITE SetEventType NOTIFY EventTypeChanged)
    Q_PROPERTY(QString EventTypeName READ EventTypeName NOTIFY EventTypeChanged)
    Q_PROPERTY(int SelectedNatalRecordRow READ SelectedNatalRecordRow WRITE SetSelectedNatalRecordRow NOTIFY
                   SelectedNatalRecordChanged)

public:
    // The largest orb a box accepts.
    static constexpr double MaximumOrb = OrbRules::MaximumOrb;

    const StudyKind& Kind() const { return kind_; }
    // The kind's model type name ("SignIngressesStudy") and its view-model name.
    const QString& TypeName() const { return typeName_; }
    QString ViewModelName() const;
    // The key of the kind's default grid layout ("SignIngressesDataGridLayout").
    QString LayoutKey() const;
    // The kind in words ("Sign Ingresses").
    QString DefaultName() const { return QString::fromStdString(Model().DefaultName()); }

    // Body lists.
    BodySelectionList* BodyList(BodyListRole role) const;
    // Why the body list keeps the study from running: a list the kind needs with no body
    // ticked, whose stored bodies are none the list offers; empty otherwise.
    QString BodyListProblem(BodyListRole role) const;
    // What the body list needs before the study can run: a list the kind needs that holds no
    // body at all; empty otherwise.
    QString BodyListNeed(BodyListRole role) const;
    std::vector<BodySelectionList*> BodyLists() const;
    // Ticks exactly the preset's bodies in that list; false when the kind has no such list.
    bool ApplyBodiesPreset(BodyListRole role, const std::vector<int>& bodyNumbers);

    // The presets menu of a body list; null when the kind has no such list.
    PresetCommandSet<SelectableBodiesPreset>* BodiesPresets(BodyListRole role) const;

    // Angle lists; null when the kind has none of that role.
    DegreeListModel* DegreeList(DegreeListRole role) const;
    DegreeListModel* Aspects() const { return DegreeList(DegreeListRole::Aspects); }
    DegreeListModel* HotspotDegrees() const { return DegreeList(DegreeListRole::HotspotDegrees); }
    DegreeListModel* Arcs() const { return DegreeList(DegreeListRole::Arcs); }
    // Their presets menus; null when the kind has no such list.
    PresetCommandSet<AspectsPreset>* AspectsPresets() const { return aspectsPresets_.get(); }
    PresetCommandSet<HotspotsPreset>* HotspotsPresets() const { return hotspotsPresets_.get(); }
    PresetCommandSet<ArcsPreset>* ArcsPresets() const { return arcsPresets_.get(); }
    // What the angle list needs before the study can run: an angle, in a list the kind needs
    // that holds none; empty otherwise. (A value it holds and refuses is the list's own
    // StoredRefusal.)
    QString DegreeListNeed(DegreeListRole role) const;

    // Eclipse types or moon phases; null when the kind has none.
    TypeSelectionList* TypeSelections() const { return typeSelections_; }
    TypeSelectionList* EclipseTypeSelections() const { return isEclipseKind_ ? typeSelections_ : nullptr; }
    TypeSelectionList* MoonPhaseSelections() const { return isEclipseKind_ ? nullptr : typeSelections_; }

    // Orbs: a finite number above 0 (or 0 itself, where the kind takes an exact orb) and not
    // above MaximumOrb lets the study run; anything else is kept (the box shows it) but keeps
    // Run disabled. Two roles may name one orb of the model (the transiting midpoint
    // parallels' orb is also their transit orb); each notifies under its own name.
    bool HasOrb(OrbRole role) const { return orbs_.count(role) != 0; }
    // Whether the study's orb of that role lets it run (true for a role it has not).
    bool IsOrbValid(OrbRole role) const;
    double AspectOrb() const { return OrbValue(OrbRole::Aspect); }
    void SetAspectOrb(double value) { SetOrbValue(OrbRole::Aspect, value); }
    double TransitOrb() const { return OrbValue(OrbRole::Transit); }
    void SetTransitOrb(double value) { SetOrbValue(OrbRole::Transit, value); }
    double Orb() const { return OrbValue(OrbRole::Orb); }
    void SetOrb(double value) { SetOrbValue(OrbRole::Orb, value); }
    static bool IsValidOrb(double value, bool zeroAllowed = false);
    // Why the orb of that role keeps Run disabled, with the values it may take; empty when
    // it does not. The reason ends with the orb as `shown` (the text its box was given), or in
    // its own form without one, so that a long quote cuts nothing of the rule.
    QString OrbProblem(OrbRole role, const QString& shown = {}) const;
    // The rule of the orb of that role (the orb rule where the study has no such orb).
    const NumberRule& OrbRule(OrbRole role) const;

    // Event-type choice (All and two single kinds); empty items when the kind has none. A
    // kind whose choices are named by the reference plane renames them when the plane
    // changes (EventTypeItemsChanged, then EventTypeChanged for EventTypeName); the values
    // and their order stay.
    const std::vector<EnumOption>& EventTypeItems() const { return eventTypeItems_; }
    int EventType() const { return eventTypeGet_ ? eventTypeGet_() : 0; }
    void SetEventType(int value);
    QString EventTypeName() const;

    // The mundane-arcs start time (a time of day).
    bool HasStartTime() const { return startTime_ != nullptr; }
    Ticks StartTime() const { return startTime_ ? *startTime_ : Ticks{0}; }
    void SetStartTime(Ticks value);

    // The house system of the house-ingresses study.
    bool HasHouseSystem() const { return houseSystem_ != nullptr; }
    const std::vector<EnumOption>& HouseSystemItems() const { return houseSystemItems_; }
    orbalt::HouseSystem HouseSystem() const { return houseSystem_ ? *houseSystem_ : orbalt::HouseSystem{}; }
    void SetHouseSystem(orbalt::HouseSystem value);
    // The same as a drop-down holds it: the value of HouseSystemItems() and its name.
    int HouseSystemValue() const { return static_cast<int>(HouseSystem()); }
    void SetHouseSystemValue(int value) { SetHouseSystem(static_cast<orbalt::HouseSystem>(value)); }
    // Empty for a house system the list does not know (a study read so is not ready to run).
    QString HouseSystemName() const;

    // The natal chart of the natal kinds: the study's own copy of a record, read in the
    // record's time zone at NatalDate plus NatalTime. A study without a record is not ready.
    bool IsNatal() const { return natalModel_ != nullptr; }
    bool HasNatalRecord() const { return natalModel_ && natalModel_->HasNatalRecord(); }
    std::optional<orbalt::NatalRecord> NatalRecord() const;
    QString NatalRecordText() const;
    // Why the natal chart keeps the study from running: no record, or a birth place with a
    // value outside its rule; empty otherwise (the natal date's box says itself when its day
    // lies outside the ephemeris's). The record is kept, and written back, as stored.
    QString NatalRecordProblem() const;
    // Why the natal moment (NatalDate plus NatalTime in the record's zone) keeps the study
    // from running though its day is one the date box takes: the instant in universal time
    // lies outside the ephemeris, as the run would find. Empty otherwise.
    QString NatalMomentProblem() const;
    // Takes a copy of the record and its birth date and time of day; announces, and marks the
    // study changed by, only what took another value.
    void SetNatalRecord(const orbalt::NatalRecord& record);
    LocalDateTime NatalDate() const { return natalModel_ ? natalModel_->NatalDate() : LocalDateTime(); }
    void SetNatalDate(const LocalDateTime& value);
    Ticks NatalTime() const { return natalModel_ ? natalModel_->NatalTime() : Ticks{0}; }
    void SetNatalTime(Ticks value);
    // The shared natal records a form offers (the study services' list); null without one.
    ObservableCollection<orbalt::NatalRecord>* NatalRecords() const { return Services().NatalRecords.get(); }
    // The row of NatalRecords() last picked; -1 for none (a form opens without a pick and
    // names the study's own record). Every pick, also of the row picked before or of the
    // record the study holds, takes a copy of the record with its birth date and time
    // (SetNatalRecord), and so takes back a natal date or time edited since; an emptied pick
    // changes nothing. Nothing changes while the study is locked. A change of the shared list
    // forgets the pick.
    int SelectedNatalRecordRow() const { return selectedNatalRecordRow_; }
    void SetSelectedNatalRecordRow(int row);

    bool ParametersAreDefined() const override;
    QString DateRangeProblem() const override;

    // Building blocks for the kind table, used while the view model is made.
    void AddBodyList(BodyListRole role, std::vector<Body>& bodies, BodyFilter filter, bool required = true);
    void AddDegreeList(DegreeListRole role, std::vector<double>& values, bool required = true);
    // zeroAllowed: an orb of 0 (an exact hit) is a question the kind can answer.
    void AddOrb(OrbRole role, double& value, bool zeroAllowed = false);
    template <typename E>
    void SetEventTypeChoice(E& value)
    {
        eventTypeItems_ = EnumOption::All<E>();
        eventTypeGet_ = [&value] { return static_cast<int>(value); };
        eventTypeSet_ = [&value](int chosen) { value = static_cast<E>(chosen); };
    }
    // Names the event-type choices by the plane (a kind whose texts depend on it).
    void SetEventTypeNamer(std::function<QString(int value, orbalt::ReferencePlane plane)> namer);
    // rowOrder: the order of the check-list's rows when it is not the enumeration's.
    template <typename E>
    void SetTypeSelections(std::vector<E>& values, bool eclipseKind, const std::vector<E>& rowOrder = {})
    {
        typeSelections_ = TypeSelectionList::Over(values, [this] { return IsLocked(); }, this, rowOrder);
        typeTarget_ = &values;
        writeRunTypes_ = [](void* member, const std::vector<int>& ticked) {
            auto& runValues = *static_cast<std::vector<E>*>(member);
            runValues.clear();
            for (int value : ticked)
                runValues.push_back(static_cast<E>(value));
        };
        isEclipseKind_ = eclipseKind;
        connect(typeSelections_, &TypeSelectionList::SelectionChanged, this, &KindStudyViewModel::OnSettingEdited);
    }
    void SetStartTimeMember(Ticks& value) { startTime_ = &value; }
    void SetHouseSystemMember(orbalt::HouseSystem& value);
    void RestrictToGeocentricOrigins() { geocentricOnly_ = true; }

    // Made by StudyKindTable only.
    KindStudyViewModel(std::shared_ptr<EventGeneratorStudy> model, const StudyKind& kind, StudyServices services);
    // Fills the lists from the model once the kind's parts are added.
    void Complete();

signals:
    void AspectOrbChanged();
    void TransitOrbChanged();
    void OrbChanged();
    void EventTypeChanged();
    void EventTypeItemsChanged();
    void StartTimeChanged();
    void HouseSystemChanged();
    void NatalRecordChanged();
    void NatalDateChanged();
    void NatalTimeChanged();
    void SelectedNatalRecordChanged();

protected:
    QCoro::Task<> ExecuteGenerateEventsCmd() override;
    std::vector<orbalt::CoordinateOrigin> GetCoordinateOrigins() const override;
    // A copy of the study whose body lists and eclipse-type or phase list hold what the form
    // shows ticked: entries the lists do not offer, kept in the study as stored, never reach
    // the run.
    std::shared_ptr<EventGeneratorStudy> PrepareRunModel() override;
    void OnEphemerisModelChanged() override;
    void OnDispose() override;

private:
    double OrbValue(OrbRole role) const;
    void SetOrbValue(OrbRole role, double value);
    void OnSettingEdited();
    void OnLockChanged();
    void RenameEventTypeItems();
    void ForgetNatalRecordPick();
    void CreatePresetCommands();
    template <typename T>
    std::unique_ptr<PresetCommandSet<T>> DegreePresetCommands(DegreeListRole role,
                                                              const std::shared_ptr<IPresetManager<T>>& presets);

    const StudyKind& kind_;
    QString typeName_;
    NatalStudy* natalModel_ = nullptr;
    bool geocentricOnly_ = false;
    bool isEclipseKind_ = false;
    bool completed_ = false;
    struct BodyListEntry {
        BodySelectionList* List;
        bool Required;
    };
    std::vector<BodyListEntry> bodyLists_;
    struct DegreeListEntry {
        DegreeListModel* List;
        bool Required;
    };
    std::vector<DegreeListEntry> degreeLists_;
    struct OrbEntry {
        double* Value;
        bool ZeroAllowed;
    };
    std::map<OrbRole, OrbEntry> orbs_;
    std::vector<EnumOption> eventTypeItems_;
    std::function<int()> eventTypeGet_;
    std::function<void(int)> eventTypeSet_;
    std::function<QString(int, orbalt::ReferencePlane)> eventTypeNamer_;
    TypeSelectionList* typeSelections_ = nullptr;
    // The model's list behind typeSelections_, and how ticked values are stored in a list of
    // its type.
    const void* typeTarget_ = nullptr;
    std::function<void(void*, const std::vector<int>&)> writeRunTypes_;
    Ticks* startTime_ = nullptr;
    orbalt::HouseSystem* houseSystem_ = nullptr;
    int selectedNatalRecordRow_ = -1;
    std::vector<EnumOption> houseSystemItems_;
    std::map<BodyListRole, std::unique_ptr<PresetCommandSet<SelectableBodiesPreset>>> bodiesPresets_;
    std::unique_ptr<PresetCommandSet<AspectsPreset>> aspectsPresets_;
    std::unique_ptr<PresetCommandSet<HotspotsPreset>> hotspotsPresets_;
    std::unique_ptr<PresetCommandSet<ArcsPreset>> arcsPresets_;
};

}  // namespace orbalt
