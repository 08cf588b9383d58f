#include "Views/Forms/SettingRowKinds.h"

#include <QAbstractItemModel>
#include <QLineEdit>

#include "base/Errors.h"
#include "controls/DateBoxPicker.h"
#include "controls/Dropdown.h"
#include "controls/InputError.h"
#include "controls/InputNeed.h"
#include "controls/NumericTextBox.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/SearchableDropdown.h"
#include "controls/Styles/StyleClass.h"
#include "controls/TimeBoxPicker.h"
#include "viewmodels/EventGeneratorStudyViewModel.h"
#include "viewmodels/GeneratorStudyViewModel.h"
#include "viewmodels/KindStudyViewModel.h"
#include "viewmodels/RunStep.h"
#include "Views/Forms/EnumOptionListModel.h"
#include "Views/Forms/FormBinder.h"
#include "Views/Forms/LocationCell.h"
#include "Views/PresetMenuCommands.h"
#include "Views/StudyNameBinding.h"

namespace orbalt {

namespace {

using Study = GeneratorStudyViewModel;
using Kind = KindStudyViewModel;

template <typename Control>
QWidget* Make(const char* styleClass = nullptr)
{
    auto* control = new Control;
    if (styleClass != nullptr)
        StyleClass::Set(control, QString::fromLatin1(styleClass));
    return control;
}

QWidget* MakeEnumDropdown()
{
    auto* dropdown = new Dropdown;
    dropdown->SetItemsSource(new EnumOptionListModel(dropdown));
    // The names are the program's own: each shows whole.
    dropdown->SetFitsLongestItem(true);
    return dropdown;
}

void BindStudyName(QWidget* input, FormBinder& bind)
{
    // No lock: the name stays editable while the study holds events.
    StudyNameBinding::Bind(static_cast<QLineEdit*>(input), &bind.Study(), bind.Bindings());
}

void BindLocation(QWidget* input, FormBinder& bind)
{
    auto* cell = static_cast<LocationCell*>(input);
    Study* study = bind.As<Study>();
    if (study == nullptr)
        return;
    // The shared list of places; a pick gives the study a copy of that place, whose name the
    // box shows.
    cell->Locations()->SetItemsSource(study->Locations());
    const auto show = [](Study& vm, Dropdown& box) {
        box.SetText(QString::fromStdString(vm.Location().Name()));
        // A document that held no place has nowhere to compute its events: Run waits for a
        // place, and the box shows it as required. A place no search can run at is refused.
        const bool absent = vm.Location().IsAbsent();
        InputNeed::Set(&box, absent ? vm.LocationProblem() : QString());
        InputError::Set(&box, absent ? QString() : vm.LocationProblem());
    };
    bind.OneWay(&Study::LocationChanged, cell->Locations(), show);
    // What the reason asks of the user depends on the lock.
    bind.OneWay(&StudyViewModel::IsLockedChanged, cell->Locations(),
                [show](StudyViewModel& vm, Dropdown& box) { show(static_cast<Study&>(vm), box); });
    // The first place entered, or the last removed, changes what the reason asks.
    if (QAbstractItemModel* places = study->Locations()) {
        Dropdown* box = cell->Locations();
        const auto again = [show, study, box] { show(*study, *box); };
        bind.Add(QObject::connect(places, &QAbstractItemModel::rowsInserted, box, again));
        bind.Add(QObject::connect(places, &QAbstractItemModel::rowsRemoved, box, again));
        bind.Add(QObject::connect(places, &QAbstractItemModel::modelReset, box, again));
    }
    bind.Add(QObject::connect(cell->Locations(), &Dropdown::SelectedIndexChanged, study,
                              [study](int row) { study->SelectLocationRow(row); }));
    cell->Presets()->SetItemsSource(PresetMenuCommands::Presets(study->EphemerisPresets()));
    cell->Presets()->SetCommands(PresetMenuCommands::Of(study->EphemerisPresets()));
    bind.Lock(cell->Locations());
    bind.Lock(cell->Presets());
}

// A drop-down over an enumeration of the study: its options, the one chosen, its name.
template <typename ViewModel, auto Items, auto Value, auto Name, auto Set, auto Changed>
void BindEnumDropdown(QWidget* input, FormBinder& bind)
{
    auto* box = static_cast<Dropdown*>(input);
    auto* options = box->findChild<EnumOptionListModel*>();
    ViewModel* study = bind.As<ViewModel>();
    if (study == nullptr || options == nullptr)
        return;
    const auto show = [options](ViewModel& vm, Dropdown& dropdown) {
        // Options named by the plane (the latitude extrema) are renamed with it.
        options->SetOptions((vm.*Items)());
        const int value = (vm.*Value)();
        dropdown.SetSelectedIndex(options->RowOf(value));
        const QString name = (vm.*Name)();
        dropdown.SetText(name);
        // A value read from a file that names no choice (a newer program's, a hand edit) is
        // kept until the user picks one; until then it keeps Run back, and the box says why.
        InputError::Set(&dropdown,
                        name.isEmpty() ? QStringLiteral("The stored value %1 is none of these choices: %2")
                                             .arg(QString::number(value),
                                                  RunStep::Worded(QStringLiteral("choose one to run the study."), vm.IsLocked()))
                                       : QString());
    };
    bind.OneWay(Changed, box, show);
    // What the reason asks of the user depends on the lock.
    bind.OneWay(&StudyViewModel::IsLockedChanged, box,
                [show](StudyViewModel& vm, Dropdown& dropdown) { show(static_cast<ViewModel&>(vm), dropdown); });
    bind.Add(QObject::connect(box, &Dropdown::SelectedIndexChanged, study, [options, study](int row) {
        if (row >= 0 && row < static_cast<int>(options->Options().size()))
            (study->*Set)(options->Options()[static_cast<std::size_t>(row)].Value);
    }));
    bind.Lock(box);
}

// Renaming the choices with the plane (the latitude extrema) comes as an EventTypeChanged.
constexpr auto BindEventType = BindEnumDropdown<Kind, &Kind::EventTypeItems, &Kind::EventType, &Kind::EventTypeName,
                                                &Kind::SetEventType, &Kind::EventTypeChanged>;

void BindDate(QWidget* input, FormBinder& bind, const LocalDateTime& (Study::*get)() const,
              void (Study::*set)(const LocalDateTime&), void (Study::*changed)())
{
    auto* box = static_cast<DateBoxPicker*>(input);
    bind.TwoWay(box, get, set, changed);
    bind.Lock(box);
}

// The end date says why the range keeps Run disabled (an end before the start), until the
// dates are corrected.
void BindEndDate(QWidget* input, FormBinder& bind)
{
    BindDate(input, bind, &Study::EndDateTime, &Study::SetEndDateTime, &Study::EndDateTimeChanged);
    auto* box = static_cast<DateBoxPicker*>(input);
    const auto refuse = [](Study& vm, DateBoxPicker& end) {
        if (auto* events = qobject_cast<EventGeneratorStudyViewModel*>(&vm))
            end.SetRefusal(events->DateRangeProblem());
    };
    bind.OneWay(&Study::StartDateTimeChanged, box, refuse);
    bind.OneWay(&Study::EndDateTimeChanged, box, refuse);
    bind.OneWay(&Kind::StartTimeChanged, box, [refuse](Kind& vm, DateBoxPicker& end) { refuse(vm, end); });
}

// A number box of one of the kind's orbs; a kind without that orb leaves it unbound. An orb
// that keeps Run disabled marks the box with the values it may take.
template <OrbRole Role, double (Kind::*Get)() const, void (Kind::*Set)(double), void (Kind::*Changed)()>
void BindOrb(QWidget* input, FormBinder& bind)
{
    Kind* kind = bind.As<Kind>();
    if (kind == nullptr || !kind->HasOrb(Role))
        return;
    auto* box = static_cast<NumericTextBox*>(input);
    box->SetRule(&kind->OrbRule(Role));
    bind.TwoWay(box, Get, Set, Changed);
    bind.OneWay(Changed, box,
                [](Kind& vm, NumericTextBox& orb) { orb.SetRefusal(vm.OrbProblem(Role, orb.QuotedText())); });
    bind.DisabledWhileLocked(box);
}

void BindStartTime(QWidget* input, FormBinder& bind)
{
    Kind* kind = bind.As<Kind>();
    if (kind == nullptr || !kind->HasStartTime())
        return;
    bind.TwoWay(static_cast<TimeBoxPicker*>(input), &Kind::StartTime, &Kind::SetStartTime, &Kind::StartTimeChanged);
    bind.DisabledWhileLocked(input);
}

void BindHouseSystem(QWidget* input, FormBinder& bind)
{
    Kind* kind = bind.As<Kind>();
    if (kind == nullptr || !kind->HasHouseSystem())
        return;
    BindEnumDropdown<Kind, &Kind::HouseSystemItems, &Kind::HouseSystemValue, &Kind::HouseSystemName,
                     &Kind::SetHouseSystemValue, &Kind::HouseSystemChanged>(input, bind);
}

void BindNatalRecord(QWidget* input, FormBinder& bind)
{
    Kind* kind = bind.As<Kind>();
    if (kind == nullptr || !kind->IsNatal())
        return;
    auto* box = static_cast<SearchableDropdown*>(input);
    // The shared records; the study keeps a copy of the one picked, whose name the box shows.
    box->SetItemsSource(kind->NatalRecords());
    // The pick and the name shown: a form opens with no pick, naming the study's own record.
    const auto show = [](Kind& vm, SearchableDropdown& dropdown) {
        dropdown.SetSelectedIndex(vm.SelectedNatalRecordRow());
        dropdown.SetText(vm.NatalRecordText());
        // A study without a natal record is not ready to run, and the box shows it as required;
        // one whose place or date no search can take is refused, and the box says why.
        const bool absent = !vm.HasNatalRecord();
        InputNeed::Set(&dropdown, absent ? vm.NatalRecordProblem() : QString());
        InputError::Set(&dropdown, absent ? QString() : vm.NatalRecordProblem());
    };
    bind.OneWay(&Kind::SelectedNatalRecordChanged, box, show);
    bind.OneWay(&Kind::NatalRecordChanged, box, show);
    bind.OneWay(&StudyViewModel::IsLockedChanged, box,
                [show](StudyViewModel& vm, SearchableDropdown& dropdown) { show(static_cast<Kind&>(vm), dropdown); });
    // The first record entered, or the last removed, changes what the reason asks.
    if (QAbstractItemModel* records = kind->NatalRecords()) {
        const auto again = [show, kind, box] { show(*kind, *box); };
        bind.Add(QObject::connect(records, &QAbstractItemModel::rowsInserted, box, again));
        bind.Add(QObject::connect(records, &QAbstractItemModel::rowsRemoved, box, again));
        bind.Add(QObject::connect(records, &QAbstractItemModel::modelReset, box, again));
    }
    bind.Add(QObject::connect(box, &SearchableDropdown::SelectedIndexChanged, kind,
                              [kind](int row) { kind->SetSelectedNatalRecordRow(row); }));
    bind.Lock(box);
}

void BindNatalDate(QWidget* input, FormBinder& bind)
{
    Kind* kind = bind.As<Kind>();
    if (kind == nullptr || !kind->IsNatal())
        return;
    auto* box = static_cast<DateBoxPicker*>(input);
    bind.TwoWay(box, &Kind::NatalDate, &Kind::SetNatalDate, &Kind::NatalDateChanged);
    // The date box judges the day; the moment, read in the record's zone, is the run's to
    // judge, and the date box says what the run would refuse.
    const auto refuse = [](Kind& vm, DateBoxPicker& date) { date.SetRefusal(vm.NatalMomentProblem()); };
    bind.OneWay(&Kind::NatalDateChanged, box, refuse);
    bind.OneWay(&Kind::NatalTimeChanged, box, refuse);
    bind.OneWay(&Kind::NatalRecordChanged, box, refuse);
    bind.Lock(box);
}

void BindNatalTime(QWidget* input, FormBinder& bind)
{
    Kind* kind = bind.As<Kind>();
    if (kind == nullptr || !kind->IsNatal())
        return;
    bind.TwoWay(static_cast<TimeBoxPicker*>(input), &Kind::NatalTime, &Kind::SetNatalTime, &Kind::NatalTimeChanged);
    bind.DisabledWhileLocked(input);
}

const SettingRowKind RowKinds[] = {
    {SettingKind::StudyName, "Study Name", "StudyNameTextBox", [] { return Make<QLineEdit>("regularTextBox"); },
     BindStudyName},
    {SettingKind::Location, "Location", "", []() -> QWidget* { return new LocationCell; }, BindLocation},
    {SettingKind::Zodiac, "Zodiac", "ZodiacDropdown", MakeEnumDropdown,
     BindEnumDropdown<Study, &Study::ZodiacSystemItems, &Study::ZodiacSystemValue, &Study::ZodiacSystemName,
                      &Study::SetZodiacSystemValue, &Study::ZodiacSystemChanged>},
    {SettingKind::CoordinateOrigin, "Coord. Origin", "CoordinateOriginDropdown", MakeEnumDropdown,
     BindEnumDropdown<Study, &Study::CoordinateOriginItems, &Study::CoordinateOriginValue, &Study::CoordinateOriginName,
                      &Study::SetCoordinateOriginValue, &Study::CoordinateOriginChanged>},
    {SettingKind::ReferencePlane, "Ref. Plane", "ReferencePlaneDropdown", MakeEnumDropdown,
     BindEnumDropdown<Study, &Study::ReferencePlaneItems, &Study::ReferencePlaneValue, &Study::ReferencePlaneName,
                      &Study::SetReferencePlaneValue, &Study::ReferencePlaneChanged>},
    {SettingKind::StartDate, "Start Date", "StartDateBoxPicker",
     [] { return Make<DateBoxPicker>("regularCalendarDatePicker"); },
     [](QWidget* input, FormBinder& bind) {
         BindDate(input, bind, &Study::StartDateTime, &Study::SetStartDateTime, &Study::StartDateTimeChanged);
     }},
    {SettingKind::StartTime, "Start Time", "StartTimeBoxPicker",
     [] { return Make<TimeBoxPicker>("regularTimeBoxPicker"); }, BindStartTime},
    {SettingKind::EndDate, "End Date", "EndDateBoxPicker",
     [] { return Make<DateBoxPicker>("regularCalendarDatePicker"); },
     BindEndDate},
    {SettingKind::EventType, "Event Type", "EventTypeDropdown", MakeEnumDropdown, BindEventType},
    {SettingKind::HouseSystem, "House System", "HouseSystemDropdown", MakeEnumDropdown, BindHouseSystem},
    {SettingKind::AspectOrb, "Aspect Orb", "AspectOrbNumericTextBox", [] { return Make<NumericTextBox>(); },
     BindOrb<OrbRole::Aspect, &Kind::AspectOrb, &Kind::SetAspectOrb, &Kind::AspectOrbChanged>},
    {SettingKind::TransitOrb, "Transit Orb", "TransitOrbNumericTextBox", [] { return Make<NumericTextBox>(); },
     BindOrb<OrbRole::Transit, &Kind::TransitOrb, &Kind::SetTransitOrb, &Kind::TransitOrbChanged>},
    {SettingKind::Orb, "Orb", "OrbNumericTextBox", [] { return Make<NumericTextBox>(); },
     BindOrb<OrbRole::Orb, &Kind::Orb, &Kind::SetOrb, &Kind::OrbChanged>},
    {SettingKind::NatalRecord, "Natal Record", "NatalRecordSearchableDropdown",
     [] { return Make<SearchableDropdown>(); }, BindNatalRecord},
    {SettingKind::NatalDate, "Natal Date", "NatalDateBoxPicker",
     [] { return Make<DateBoxPicker>("regularCalendarDatePicker"); }, BindNatalDate},
    {SettingKind::NatalTime, "Natal Time", "NatalTimeBoxPicker",
     [] { return Make<TimeBoxPicker>("regularTimeBoxPicker"); }, BindNatalTime},
};

}  // namespace

std::span<const SettingRowKind> SettingRowKinds::All()
{
    return RowKinds;
}

const SettingRowKind& SettingRowKinds::Of(SettingKind kind)
{
    for (const SettingRowKind& entry : RowKinds)
        if (entry.Kind == kind)
            return entry;
    throw ArgumentOutOfRangeError("The setting row kind has no entry.", "kind");
}

SettingRow SettingRowKinds::Row(SettingKind kind, const QString& controlName)
{
    const SettingRowKind& entry = Of(kind);
    return {kind, QString::fromLatin1(entry.Label),
            controlName.isEmpty() ? QString::fromLatin1(entry.ControlName) : controlName};
}

std::vector<SettingRow> SettingRowKinds::EphemerisRows(bool withReferencePlane)
{
    std::vector<SettingRow> rows;
    for (SettingKind kind : {SettingKind::Location, SettingKind::Zodiac, SettingKind::CoordinateOrigin,
                             SettingKind::ReferencePlane, SettingKind::StartDate, SettingKind::EndDate})
        if (kind != SettingKind::ReferencePlane || withReferencePlane)
            rows.push_back(Row(kind));
    return rows;
}

std::vector<SettingRow> SettingRowKinds::StandardRows(bool withReferencePlane)
{
    std::vector<SettingRow> rows{Row(SettingKind::StudyName)};
    for (SettingRow& row : EphemerisRows(withReferencePlane))
        rows.push_back(std::move(row));
    return rows;
}

QWidget* SettingRowKinds::Create(const SettingRow& row)
{
    const SettingRowKind& kind = Of(row.Kind);
    QWidget* input = kind.Create();
    // The location cell names its two controls itself.
    if (*kind.ControlName != '\0' && !row.ControlName.isEmpty()) {
        input->setObjectName(row.ControlName);
        input->setAccessibleName(row.ControlName);
    }
    return input;
}

void SettingRowKinds::Bind(const SettingRow& row, QWidget* input, FormBinder& bind)
{
    Of(row.Kind).Bind(input, bind);
}

}  // namespace orbalt
