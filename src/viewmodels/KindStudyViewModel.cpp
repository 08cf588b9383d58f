#include "viewmodels/KindStudyViewModel.h"

#include <cmath>

#include "base/TypedNumber.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "viewmodels/BodiesPresetFilterModel.h"
#include "viewmodels/DoubleItemsPresetCommandManager.h"
#include "viewmodels/RunStep.h"
#include "viewmodels/SelectableBodiesPresetCommandManager.h"
#include "ephemeris/DateBounds.h"
#include "ephemeris/PlaceRules.h"
#include "ephemeris/NatalRecordRules.h"
#include "models/MundaneArcsStudy.h"
#include "models/OrbRules.h"
#include "models/StudyRunCopy.h"

namespace orbalt {

namespace {

const char* OrbPropertyName(OrbRole role)
{
    switch (role) {
    case OrbRole::Aspect:
        return "AspectOrb";
    case OrbRole::Transit:
        return "TransitOrb";
    default:
        return "Orb";
    }
}

}  // namespace

KindStudyViewModel::KindStudyViewModel(std::shared_ptr<EventGeneratorStudy> model, const StudyKind& kind,
                                       StudyServices services)
    : EventGeneratorStudyViewModel(model, std::move(services)), kind_(kind),
      typeName_(QString::fromStdString(kind.ModelTypeName())),
      natalModel_(dynamic_cast<NatalStudy*>(model.get()))
{
    connect(this, &StudyViewModel::IsLockedChanged, this, &KindStudyViewModel::OnLockChanged);
    // A pick names a row of the shared records; once the rows move it names nothing.
    if (ObservableCollection<orbalt::NatalRecord>* records = natalModel_ != nullptr ? NatalRecords() : nullptr) {
        const auto forget = [this] { ForgetNatalRecordPick(); };
        connect(records, &QAbstractItemModel::modelReset, this, forget);
        connect(records, &QAbstractItemModel::rowsInserted, this, forget);
        connect(records, &QAbstractItemModel::rowsRemoved, this, forget);
        connect(records, &QAbstractItemModel::rowsMoved, this, forget);
    }
}

QString KindStudyViewModel::ViewModelName() const
{
    return QString::fromStdString(kind_.ViewModelTypeName());
}

QString KindStudyViewModel::LayoutKey() const
{
    return QString::fromStdString(kind_.LayoutKey());
}

void KindStudyViewModel::AddBodyList(BodyListRole role, std::vector<Body>& bodies, BodyFilter filter, bool required)
{
    auto* list = new BodySelectionList(role, bodies, std::move(filter), [this] { return IsLocked(); }, this);
    bodyLists_.push_back({list, required});
    connect(list, &BodySelectionList::SelectionChanged, this, &KindStudyViewModel::OnSettingEdited);
}

QString KindStudyViewModel::BodyListProblem(BodyListRole role) const
{
    for (const BodyListEntry& entry : bodyLists_)
        if (entry.List->Role() == role && entry.Required && entry.List->SelectedNumbers().empty() &&
            !entry.List->Target().empty())
            return QStringLiteral("The stored bodies are none of these choices: %1")
                .arg(RunStep::Worded(QStringLiteral("tick one to run the study."), IsLocked()));
    return {};
}

QString KindStudyViewModel::BodyListNeed(BodyListRole role) const
{
    for (const BodyListEntry& entry : bodyLists_)
        if (entry.List->Role() == role && entry.Required && entry.List->SelectedNumbers().empty() &&
            entry.List->Target().empty())
            return RunStep::Worded(QStringLiteral("Tick at least one body."), IsLocked());
    return {};
}

void KindStudyViewModel::AddDegreeList(DegreeListRole role, std::vector<double>& values, bool required)
{
    auto* list = new DegreeListModel(role, values, [this] { return IsLocked(); }, this);
    degreeLists_.push_back({list, required});
    connect(list, &DegreeListModel::ValuesChanged, this, &KindStudyViewModel::OnSettingEdited);
}

void KindStudyViewModel::AddOrb(OrbRole role, double& value, bool zeroAllowed)
{
    orbs_[role] = {&value, zeroAllowed};
}

void KindStudyViewModel::SetEventTypeNamer(std::function<QString(int, orbalt::ReferencePlane)> namer)
{
    eventTypeNamer_ = std::move(namer);
    for (EnumOption& option : eventTypeItems_)
        option.Name = eventTypeNamer_(option.Value, ReferencePlane());
    connect(this, &GeneratorStudyViewModel::ReferencePlaneChanged, this, &KindStudyViewModel::RenameEventTypeItems);
}

void KindStudyViewModel::RenameEventTypeItems()
{
    bool renamed = false;
    for (EnumOption& option : eventTypeItems_) {
        QString name = eventTypeNamer_(option.Value, ReferencePlane());
        if (name == option.Name)
            continue;
        option.Name = std::move(name);
        renamed = true;
    }
    if (!renamed)
        return;
    // Renaming writes nothing to the model: the plane's own change marked the study dirty.
    emit EventTypeItemsChanged();
    RaisePropertyChanged(&KindStudyViewModel::EventTypeChanged, "EventTypeName");
}

void KindStudyViewModel::SetHouseSystemMember(orbalt::HouseSystem& value)
{
    houseSystem_ = &value;
    houseSystemItems_ = EnumOption::All<orbalt::HouseSystem>();
}

void KindStudyViewModel::Complete()
{
    if (geocentricOnly_ && Model().CoordinateOrigin() == orbalt::CoordinateOrigin::Heliocentric &&
        Model().Events().empty()) {
        // The kind has no heliocentric search: the study opens geocentric, before anything
        // is shown, so opening it changes nothing the user made. One that holds events keeps
        // the origin they were found from until it is unlocked.
        Model().SetCoordinateOrigin(orbalt::CoordinateOrigin::Geocentric);
    }
    // The lists show what the model holds and leave its lists as stored: opening a study
    // changes nothing that its next save would write.
    for (const BodyListEntry& entry : bodyLists_) {
        entry.List->Populate(*Model().EphemerisBodies(), Model().CoordinateOrigin(), false);
        entry.List->TickStored();
    }
    InitializeCoordinateOrigins();
    CreatePresetCommands();
    StoreIsParametersDefined(ParametersAreDefined());
    completed_ = true;
}

void KindStudyViewModel::CreatePresetCommands()
{
    const StudyServices& services = Services();
    // Without the window service nothing can ask for a name: the menus offer Apply only.
    auto stored = [&services](const auto& presets) { return services.Windows ? presets : nullptr; };
    auto locked = [this] { return IsLocked(); };
    const bool hasMiddleList = BodyList(BodyListRole::Middle) != nullptr;
    const auto bodyPresets = stored(services.SelectableBodiesPresets);
    for (const BodyListEntry& entry : bodyLists_) {
        const BodyListCategory category =
            SelectableBodiesPresetCommandManager::CategoryOf(entry.List->Role(), hasMiddleList);
        auto* menu = bodyPresets ? new BodiesPresetFilterModel(category, &bodyPresets->Presets(), this) : nullptr;
        bodiesPresets_[entry.List->Role()] = std::make_unique<PresetCommandSet<SelectableBodiesPreset>>(
            bodyPresets,
            std::make_unique<SelectableBodiesPresetCommandManager>(*entry.List, category, locked, bodyPresets,
                                                                   services.Windows),
            this, menu);
    }
    aspectsPresets_ = DegreePresetCommands(DegreeListRole::Aspects, stored(services.AspectsPresets));
    hotspotsPresets_ = DegreePresetCommands(DegreeListRole::HotspotDegrees, stored(services.HotspotsPresets));
    arcsPresets_ = DegreePresetCommands(DegreeListRole::Arcs, stored(services.ArcsPresets));
}

template <typename T>
std::unique_ptr<PresetCommandSet<T>> KindStudyViewModel::DegreePresetCommands(
    DegreeListRole role, const std::shared_ptr<IPresetManager<T>>& presets)
{
    DegreeListModel* list = DegreeList(role);
    if (list == nullptr)
        return nullptr;
    return std::make_unique<PresetCommandSet<T>>(
        presets,
        std::make_unique<DoubleItemsPresetCommandManager<T>>(*list, [this] { return IsLocked(); }, presets,
                                                             Services().Windows, Services().Dialogs),
        this);
}

PresetCommandSet<SelectableBodiesPreset>* KindStudyViewModel::BodiesPresets(BodyListRole role) const
{
    const auto found = bodiesPresets_.find(role);
    return found == bodiesPresets_.end() ? nullptr : found->second.get();
}

// The angle lists are tidied before the search takes them: a list stored with repeats (40 and
// 400, say) searches each angle once, and the study keeps the list its events were found by.
QCoro::Task<> KindStudyViewModel::ExecuteGenerateEventsCmd()
{
    for (const DegreeListEntry& entry : degreeLists_)
        entry.List->Tidy();
    return EventGeneratorStudyViewModel::ExecuteGenerateEventsCmd();
}

std::vector<orbalt::CoordinateOrigin> KindStudyViewModel::GetCoordinateOrigins() const
{
    if (geocentricOnly_)
        return {orbalt::CoordinateOrigin::Geocentric, orbalt::CoordinateOrigin::Topocentric};
    return EventGeneratorStudyViewModel::GetCoordinateOrigins();
}

void KindStudyViewModel::OnEphemerisModelChanged()
{
    // Another body table: every list offers its bodies afresh, keeping ticked the bodies it
    // still offers.
    for (const BodyListEntry& entry : bodyLists_)
        entry.List->Populate(*Model().EphemerisBodies(), Model().CoordinateOrigin(), true);
}

void KindStudyViewModel::OnSettingEdited()
{
    if (!completed_)
        return;
    RefreshParametersDefined();
    SetIsDirty(true);
}

void KindStudyViewModel::OnLockChanged()
{
    for (const BodyListEntry& entry : bodyLists_)
        entry.List->RefreshCommands();
    for (const DegreeListEntry& entry : degreeLists_)
        entry.List->RefreshCommands();
    for (const auto& [role, presets] : bodiesPresets_)
        presets->RefreshCommands();
    if (aspectsPresets_)
        aspectsPresets_->RefreshCommands();
    if (hotspotsPresets_)
        hotspotsPresets_->RefreshCommands();
    if (arcsPresets_)
        arcsPresets_->RefreshCommands();
}

BodySelectionList* KindStudyViewModel::BodyList(BodyListRole role) const
{
    for (const BodyListEntry& entry : bodyLists_)
        if (entry.List->Role() == role)
            return entry.List;
    return nullptr;
}

std::vector<BodySelectionList*> KindStudyViewModel::BodyLists() const
{
    std::vector<BodySelectionList*> lists;
    for (const BodyListEntry& entry : bodyLists_)
        lists.push_back(entry.List);
    return lists;
}

bool KindStudyViewModel::ApplyBodiesPreset(BodyListRole role, const std::vector<int>& bodyNumbers)
{
    BodySelectionList* list = BodyList(role);
    if (!list)
        return false;
    list->ApplyPreset(bodyNumbers);
    return true;
}

DegreeListModel* KindStudyViewModel::DegreeList(DegreeListRole role) const
{
    for (const DegreeListEntry& entry : degreeLists_)
        if (entry.List->Role() == role)
            return entry.List;
    return nullptr;
}

QString KindStudyViewModel::DegreeListNeed(DegreeListRole role) const
{
    // One wording for every angle list, so that two empty lists of a form share it.
    for (const DegreeListEntry& entry : degreeLists_)
        if (entry.List->Role() == role && entry.Required && entry.List->Count() == 0)
            return RunStep::Worded(QStringLiteral("Add at least one value."), IsLocked());
    return {};
}

bool KindStudyViewModel::IsValidOrb(double value, bool zeroAllowed)
{
    return OrbRules::For(zeroAllowed).Admits(value);
}

bool KindStudyViewModel::IsOrbValid(OrbRole role) const
{
    const auto found = orbs_.find(role);
    return found == orbs_.end() || IsValidOrb(*found->second.Value, found->second.ZeroAllowed);
}

QString KindStudyViewModel::OrbProblem(OrbRole role, const QString& shown) const
{
    const auto found = orbs_.find(role);
    if (found == orbs_.end() || IsValidOrb(*found->second.Value, found->second.ZeroAllowed))
        return {};
    // A stored orb is shown in its box; a typed one is quoted after the rule.
    return QString::fromStdString(OrbRules::For(found->second.ZeroAllowed).Quoting(shown.toStdString()));
}

const NumberRule& KindStudyViewModel::OrbRule(OrbRole role) const
{
    const auto found = orbs_.find(role);
    return OrbRules::For(found != orbs_.end() && found->second.ZeroAllowed);
}

double KindStudyViewModel::OrbValue(OrbRole role) const
{
    const auto found = orbs_.find(role);
    return found == orbs_.end() ? 0.0 : *found->second.Value;
}

void KindStudyViewModel::SetOrbValue(OrbRole role, double value)
{
    const auto found = orbs_.find(role);
    if (found == orbs_.end() || ObservableEquals(*found->second.Value, value))
        return;
    *found->second.Value = value;
    switch (role) {
    case OrbRole::Aspect:
        RaisePropertyChanged(&KindStudyViewModel::AspectOrbChanged, OrbPropertyName(role));
        break;
    case OrbRole::Transit:
        RaisePropertyChanged(&KindStudyViewModel::TransitOrbChanged, OrbPropertyName(role));
        break;
    case OrbRole::Orb:
        RaisePropertyChanged(&KindStudyViewModel::OrbChanged, OrbPropertyName(role));
        break;
    }
    SetIsDirty(true);
}

void KindStudyViewModel::SetEventType(int value)
{
    if (!eventTypeSet_ || value == EventType())
        return;
    const bool offered = std::any_of(eventTypeItems_.begin(), eventTypeItems_.end(),
                                     [value](const EnumOption& option) { return option.Value == value; });
    if (!offered)
        return;
    eventTypeSet_(value);
    RaisePropertyChanged(&KindStudyViewModel::EventTypeChanged, "EventType");
    SetIsDirty(true);
}

QString KindStudyViewModel::EventTypeName() const
{
    const int value = EventType();
    for (const EnumOption& option : eventTypeItems_)
        if (option.Value == value)
            return option.Name;
    return {};
}

void KindStudyViewModel::SetStartTime(Ticks value)
{
    if (!startTime_ || *startTime_ == value)
        return;
    *startTime_ = value;
    RaisePropertyChanged(&KindStudyViewModel::StartTimeChanged, "StartTime");
    SetIsDirty(true);
}

QString KindStudyViewModel::HouseSystemName() const
{
    if (!HasHouseSystem() || !EnumExtensions::IsDefined(HouseSystem()))
        return {};
    return EnumOption::NameOf(HouseSystem());
}

void KindStudyViewModel::SetHouseSystem(orbalt::HouseSystem value)
{
    if (!houseSystem_ || *houseSystem_ == value || !EnumExtensions::IsDefined(value))
        return;
    *houseSystem_ = value;
    RaisePropertyChanged(&KindStudyViewModel::HouseSystemChanged, "HouseSystem");
    SetIsDirty(true);
}

std::optional<orbalt::NatalRecord> KindStudyViewModel::NatalRecord() const
{
    if (!HasNatalRecord())
        return std::nullopt;
    return natalModel_->NatalRecord();
}

QString KindStudyViewModel::NatalRecordText() const
{
    return HasNatalRecord() ? QString::fromStdString(natalModel_->NatalRecord().Name()) : QString();
}

QString KindStudyViewModel::NatalRecordProblem() const
{
    if (!IsNatal())
        return {};
    if (!HasNatalRecord()) {
        // With no record entered yet, the list offers none: the reason says where records come from.
        const ObservableCollection<orbalt::NatalRecord>* records = NatalRecords();
        const QString step = records != nullptr && records->size() == 0
                                 ? QStringLiteral("enter one in the Natal Records Editor (\"Edit\" > \"Natal Records\"), "
                                                  "then choose it to run the study.")
                                 : QStringLiteral("choose one to run it.");
        return QStringLiteral("The study holds no natal record: %1").arg(RunStep::Worded(step, IsLocked()));
    }
    const std::string refused = PlaceRules::StoredRefusal(natalModel_->NatalRecord());
    if (refused.empty())
        return {};
    return QString::fromStdString(refused) + QLatin1Char(' ') +
           RunStep::Worded(QStringLiteral("Choose another natal record to run the study."), IsLocked());
}

QString KindStudyViewModel::NatalMomentProblem() const
{
    // A day outside the ephemeris's days is the date box's own refusal.
    if (!HasNatalRecord() || !DateBounds::HoldsDay(natalModel_->NatalDate()))
        return {};
    // The run's own rule, on the instant the run computes at: a moment late on the last day
    // west of Greenwich, or early on the first day east of it, lies outside the ephemeris.
    return QString::fromStdString(NatalRecordRules::MomentRefusal(natalModel_->NatalRecord(), natalModel_->NatalDateTime()));
}

namespace {

bool SameRecord(const NatalRecord& one, const NatalRecord& other)
{
    return one.Name() == other.Name() && one.NatalDateTime() == other.NatalDateTime() &&
           one.TimeZoneId() == other.TimeZoneId() && one.LocationName() == other.LocationName() &&
           one.Latitude() == other.Latitude() && one.Longitude() == other.Longitude() && one.Height() == other.Height();
}

}  // namespace

void KindStudyViewModel::SetNatalRecord(const orbalt::NatalRecord& record)
{
    if (!natalModel_)
        return;
    const bool sameRecord = natalModel_->HasNatalRecord() && SameRecord(record, natalModel_->NatalRecord());
    const LocalDateTime dateBefore = natalModel_->NatalDate();
    const Ticks timeBefore = natalModel_->NatalTime();
    natalModel_->AssignNatalRecord(orbalt::NatalRecord(record));
    // Each of the three announces a change, and marks the study changed, only when it took
    // another value: the record the study holds, with its own birth, changes nothing.
    const bool dateChanged = natalModel_->NatalDate() != dateBefore;
    const bool timeChanged = natalModel_->NatalTime() != timeBefore;
    if (!sameRecord)
        RaisePropertyChanged(&KindStudyViewModel::NatalRecordChanged, "NatalRecord");
    if (dateChanged)
        RaisePropertyChanged(&KindStudyViewModel::NatalDateChanged, "NatalDate");
    if (timeChanged)
        RaisePropertyChanged(&KindStudyViewModel::NatalTimeChanged, "NatalTime");
    if (!sameRecord || dateChanged || timeChanged)
        SetIsDirty(true);
}

void KindStudyViewModel::SetSelectedNatalRecordRow(int row)
{
    ObservableCollection<orbalt::NatalRecord>* records = NatalRecords();
    if (!IsNatal() || records == nullptr || IsLocked())
        return;
    if (row < 0 || row >= records->size()) {
        // An emptied pick keeps the study's record.
        ForgetNatalRecordPick();
        return;
    }
    if (row != selectedNatalRecordRow_) {
        selectedNatalRecordRow_ = row;
        RaisePropertyChanged(&KindStudyViewModel::SelectedNatalRecordChanged, "SelectedNatalRecordRow");
    }
    // Every pick writes the record's birth date and time, also a pick of the record the study
    // already holds: choosing it again is how a user takes back an edited natal date or time.
    SetNatalRecord(records->at(row));
}

void KindStudyViewModel::ForgetNatalRecordPick()
{
    if (selectedNatalRecordRow_ < 0)
        return;
    selectedNatalRecordRow_ = -1;
    RaisePropertyChanged(&KindStudyViewModel::SelectedNatalRecordChanged, "SelectedNatalRecordRow");
}

void KindStudyViewModel::SetNatalDate(const LocalDateTime& value)
{
    if (!natalModel_ || natalModel_->NatalDate() == value)
        return;
    natalModel_->SetNatalDate(value);
    RaisePropertyChanged(&KindStudyViewModel::NatalDateChanged, "NatalDate");
    SetIsDirty(true);
}

void KindStudyViewModel::SetNatalTime(Ticks value)
{
    if (!natalModel_ || natalModel_->NatalTime() == value)
        return;
    natalModel_->SetNatalTime(value);
    RaisePropertyChanged(&KindStudyViewModel::NatalTimeChanged, "NatalTime");
    SetIsDirty(true);
}

std::shared_ptr<EventGeneratorStudy> KindStudyViewModel::PrepareRunModel()
{
    StudyRunCopy run(EventModel());
    if (!run.Study())
        return EventGeneratorStudyViewModel::PrepareRunModel();
    for (const BodyListEntry& entry : bodyLists_)
        if (std::vector<Body>* bodies = run.Counterpart(entry.List->Target()))
            *bodies = entry.List->SelectedBodies();
    if (typeSelections_ && writeRunTypes_)
        if (void* types = run.CounterpartOf(typeTarget_))
            writeRunTypes_(types, typeSelections_->SelectedValues());
    return run.Study();
}

bool KindStudyViewModel::ParametersAreDefined() const
{
    if (!EventGeneratorStudyViewModel::ParametersAreDefined())
        return false;
    // A study whose document held no place, or a place no search can run at, has nowhere to
    // compute its events; the same holds for the natal chart's place and its day.
    if (!LocationProblem().isEmpty() || !NatalRecordProblem().isEmpty())
        return false;
    if (natalModel_ && (!DateBounds::HoldsDay(natalModel_->NatalDate()) || !NatalMomentProblem().isEmpty()))
        return false;
    if (houseSystem_ && !EnumExtensions::IsDefined(*houseSystem_))
        return false;
    for (const BodyListEntry& entry : bodyLists_)
        if (entry.Required && entry.List->SelectedNumbers().empty())
            return false;
    // A document may hold values the list refuses (an arc of 0 or one that is no number would
    // never advance the search): they keep Run back until the list is corrected.
    for (const DegreeListEntry& entry : degreeLists_)
        if ((entry.Required && entry.List->Count() == 0) || !entry.List->HoldsOnlyValidValues())
            return false;
    for (const auto& entry : orbs_)
        if (!IsOrbValid(entry.first))
            return false;
    if (typeSelections_ && typeSelections_->SelectedValues().empty())
        return false;
    // Choices read from a document that name no member: the drop-down shows none.
    if (!eventTypeItems_.empty() && EventTypeName().isEmpty())
        return false;
    if (houseSystem_ && !EnumExtensions::IsDefined(*houseSystem_))
        return false;
    return true;
}

QString KindStudyViewModel::DateRangeProblem() const
{
    QString problem = EventGeneratorStudyViewModel::DateRangeProblem();
    // A start time late on the last day would start the travel after the end.
    const auto* arcs = dynamic_cast<const MundaneArcsStudy*>(&Model());
    if (problem.isEmpty() && arcs && arcs->SearchStart() >= arcs->EndDateTime())
        problem = QStringLiteral("The end date must come after the start date and its start time.");
    return problem;
}

void KindStudyViewModel::OnDispose()
{
    EventGeneratorStudyViewModel::OnDispose();
    for (const BodyListEntry& entry : bodyLists_)
        disconnect(entry.List, nullptr, this, nullptr);
    for (const DegreeListEntry& entry : degreeLists_)
        disconnect(entry.List, nullptr, this, nullptr);
    if (typeSelections_)
        disconnect(typeSelections_, nullptr, this, nullptr);
}

}  // namespace orbalt
