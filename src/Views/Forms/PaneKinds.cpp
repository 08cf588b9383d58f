#include "Views/Forms/PaneKinds.h"

#include <QListView>
#include <QPointer>
#include <QTableView>

#include "base/Errors.h"
#include "controls/InputError.h"
#include "controls/InputNeed.h"
#include "controls/SelectableBodiesListBox.h"
#include "viewmodels/KindStudyViewModel.h"
#include "Views/FormWidgets.h"
#include "Views/Forms/FormBinder.h"
#include "Views/NumericDataGrid.h"
#include "Views/PresetMenuCommands.h"
#include "Views/SelectableTypesListBox.h"

namespace orbalt {

namespace {

using Kind = KindStudyViewModel;

// "Select" and "Deselect" of a type check-list tick or untick the highlighted rows; the
// list itself refuses while the study is locked.
ControlCommand TickCommand(TypeSelectionList* list, Kind* study, bool selected)
{
    QPointer<TypeSelectionList> guarded(list);
    QPointer<Kind> owner(study);
    return {[guarded, owner](const QVariant& parameter) {
                return guarded != nullptr && owner != nullptr && !owner->IsLocked() &&
                       !FormWidgets::RowsOf(parameter).isEmpty();
            },
            [guarded, selected](const QVariant& parameter) {
                if (guarded == nullptr)
                    return;
                for (int row : FormWidgets::RowsOf(parameter))
                    guarded->SetSelected(row, selected);
            }};
}

QWidget* CreateBodyList(const KindPane& pane)
{
    auto* box = new SelectableBodiesListBox;
    box->SetHeader(pane.Header);
    box->List()->setMinimumHeight(PaneKinds::ShortestList);
    return box;
}

void BindBodyList(const KindPane& pane, QWidget* control, FormBinder& bind)
{
    Kind* study = bind.As<Kind>();
    BodySelectionList* list = study != nullptr ? study->BodyList(pane.BodyRole) : nullptr;
    if (list == nullptr)
        return;
    auto* box = static_cast<SelectableBodiesListBox*>(control);
    box->SetItemsSource(list);
    box->SetSelectBodiesCmd(FormWidgets::RowsCommand(list->SelectCmd()));
    box->SetDeselectBodiesCmd(FormWidgets::RowsCommand(list->DeselectCmd()));
    box->SetPresetItemsSource(PresetMenuCommands::Presets(study->BodiesPresets(pane.BodyRole)));
    box->SetPresetCommands(PresetMenuCommands::Of(study->BodiesPresets(pane.BodyRole)));
    bind.Lock(box);
    // A list the kind needs with no body ticked keeps Run back, and the list says why: shown
    // as required while it holds no body, as refused while its stored bodies are none it
    // offers.
    const auto mark = [box, study, role = pane.BodyRole] {
        InputError::Set(box->Frame(), study->BodyListProblem(role));
        InputNeed::Set(box->Frame(), study->BodyListNeed(role));
    };
    mark();
    bind.Add(QObject::connect(list, &BodySelectionList::SelectionChanged, box, mark));
    bind.Add(QObject::connect(study, &StudyViewModel::IsLockedChanged, box, mark));
    bind.Add(QObject::connect(list, &QAbstractItemModel::modelReset, box, mark));
}

QWidget* CreateDegreeList(const KindPane& pane)
{
    auto* grid = new NumericDataGrid(pane.Header);
    grid->Grid()->setMinimumHeight(PaneKinds::ShortestList);
    return grid;
}

// The presets menu of an angle list, by the list's role.
template <typename Preset>
void SetDegreePresets(NumericDataGrid* grid, const PresetCommandSet<Preset>* presets)
{
    grid->SetPresetItemsSource(PresetMenuCommands::Presets(presets));
    grid->SetPresetCommands(PresetMenuCommands::Of(presets));
}

void BindDegreeList(const KindPane& pane, QWidget* control, FormBinder& bind)
{
    Kind* study = bind.As<Kind>();
    DegreeListModel* list = study != nullptr ? study->DegreeList(pane.DegreeRole) : nullptr;
    if (list == nullptr)
        return;
    auto* grid = static_cast<NumericDataGrid*>(control);
    grid->SetItemsSource(list);
    switch (pane.DegreeRole) {
    case DegreeListRole::Aspects:
        SetDegreePresets(grid, study->AspectsPresets());
        break;
    case DegreeListRole::HotspotDegrees:
        SetDegreePresets(grid, study->HotspotsPresets());
        break;
    case DegreeListRole::Arcs:
        SetDegreePresets(grid, study->ArcsPresets());
        break;
    }
    bind.Lock(grid);
    // A list the kind needs with no angle keeps Run back, and the list shows it as required.
    const auto mark = [grid, study, role = pane.DegreeRole] { InputNeed::Set(grid->Grid(), study->DegreeListNeed(role)); };
    mark();
    bind.Add(QObject::connect(list, &DegreeListModel::ValuesChanged, grid, mark));
    bind.Add(QObject::connect(study, &StudyViewModel::IsLockedChanged, grid, mark));
    bind.Add(QObject::connect(list, &QAbstractItemModel::modelReset, grid, mark));
}

// The check-list of one kind of type (its names and menu come from the variant).
template <const SelectableTypesListBox::Variant& (*Variant)()>
QWidget* CreateTypeList(const KindPane& pane)
{
    auto* box = new SelectableTypesListBox(Variant());
    box->SetHeader(pane.Header);
    box->List()->setMinimumHeight(PaneKinds::ShortestList);
    return box;
}

template <TypeSelectionList* (Kind::*Selections)() const>
void BindTypeList(const KindPane&, QWidget* control, FormBinder& bind)
{
    Kind* study = bind.As<Kind>();
    TypeSelectionList* list = study != nullptr ? (study->*Selections)() : nullptr;
    if (list == nullptr)
        return;
    auto* box = static_cast<SelectableTypesListBox*>(control);
    box->SetItemsSource(list);
    box->SetSelectCmd(TickCommand(list, study, true));
    box->SetDeselectCmd(TickCommand(list, study, false));
    bind.Lock(box);
    // No type ticked keeps Run back, and the list says why: as required while it holds no
    // type, as refused while the types it stores are none it offers.
    const auto mark = [box, list] {
        InputError::Set(box->Frame(), list->SelectionProblem());
        InputNeed::Set(box->Frame(), list->SelectionNeed());
    };
    mark();
    bind.Add(QObject::connect(list, &TypeSelectionList::SelectionChanged, box, mark));
    bind.Add(QObject::connect(study, &StudyViewModel::IsLockedChanged, box, mark));
}

const PaneKindEntry Entries[] = {
    {PaneKind::BodyList, CreateBodyList, BindBodyList},
    {PaneKind::DegreeList, CreateDegreeList, BindDegreeList},
    {PaneKind::MoonPhases, CreateTypeList<&SelectableTypesListBox::MoonPhases>, BindTypeList<&Kind::MoonPhaseSelections>},
    {PaneKind::SolarEclipseTypes, CreateTypeList<&SelectableTypesListBox::SolarEclipseTypes>,
     BindTypeList<&Kind::EclipseTypeSelections>},
    {PaneKind::LunarEclipseTypes, CreateTypeList<&SelectableTypesListBox::LunarEclipseTypes>,
     BindTypeList<&Kind::EclipseTypeSelections>},
};

}  // namespace

std::span<const PaneKindEntry> PaneKinds::All()
{
    return Entries;
}

const PaneKindEntry& PaneKinds::Of(PaneKind kind)
{
    for (const PaneKindEntry& entry : Entries)
        if (entry.Kind == kind)
            return entry;
    throw ArgumentOutOfRangeError("The pane kind has no entry.", "kind");
}

QWidget* PaneKinds::Create(const KindPane& pane)
{
    QWidget* control = Of(pane.Kind).Create(pane);
    if (!pane.ControlName.isEmpty()) {
        control->setObjectName(pane.ControlName);
        control->setAccessibleName(pane.ControlName);
    }
    return control;
}

void PaneKinds::Bind(const KindPane& pane, QWidget* control, FormBinder& bind)
{
    Of(pane.Kind).Bind(pane, control, bind);
}

}  // namespace orbalt
