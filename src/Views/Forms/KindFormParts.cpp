/*
 * Builds the kind-specific inputs and list panes of a study form from its description, and ties
 * them to a study in a separate step. Creation needs no study: it makes the widgets and gives them
 * the description's control names. Binding comes second, finds the panes again by those names,
 * shows the study's present values and then follows its change signals. The connections made here
 * are appended to the caller's FormConnections, while item sources, commands and presets are set
 * directly on the widgets.
 */
#include "Views/Forms/KindFormParts.h"

#include <QHBoxLayout>
#include <QListView>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/Dropdown.h"
#include "controls/NumericTextBox.h"
#include "controls/SelectableBodiesListBox.h"
#include "controls/Styles/StyleClass.h"
#include "services/Mvvm/RelayCommand.h"
#include "ViewModels/KindStudyViewModel.h"
#include "Views/Forms/EnumOptionListModel.h"
#include "Views/NumericDataGrid.h"
#include "Views/PresetMenuCommands.h"
#include "Views/SelectableTypesListBox.h"

namespace orbalt {

namespace {

// The list boxes hand their highlighted rows as a list of row numbers.
QList<int> RowsOf(const QVariant& parameter)
{
    // A parameter that cannot be read as a list gives no rows, which TickCommand's can-run check
    // takes as nothing to do.
    QList<int> rows;
    for (const QVariant& row : parameter.toList())
        rows.append(row.toInt());
    return rows;
}

// The body list's commands take the rows as a QList<int>.
ControlCommand RowsCommand(ICommand* command)
{
    // The lambdas hold their own copy of the wrapped command, and both convert the rows the same
    // way, so the can-run check judges the very rows that would be executed.
    const ControlCommand inner = ControlCommand::From(command);
    return {[inner](const QVariant& parameter) { return inner.CanRun(QVariant::fromValue(RowsOf(parameter))); },
            [inner](const QVariant& parameter) { inner.TryExecute(QVariant::fromValue(RowsOf(parameter))); }};
}

// "Select" and "Deselect" of the phase list tick or untick the highlighted phases; the list
// itself refuses while the study is locked.
ControlCommand TickCommand(TypeSelectionList* list, KindStudyViewModel* study, bool selected)
{
    // The box keeps these commands, so they may outlast the list or the study; a QPointer turns
    // null when its object is destroyed. A null list is accepted too and leaves a command that
    // cannot run.
    QPointer<TypeSelectionList> guarded(list);
    QPointer<KindStudyViewModel> owner(study);
    return {[guarded, owner](const QVariant& parameter) {
                return guarded != nullptr && owner != nullptr && !owner->IsLocked() && !RowsOf(parameter).isEmpty();
            },
            [guarded, selected](const QVariant& parameter) {
                if (guarded == nullptr)
                    return;
                for (int row : RowsOf(parameter))
                    guarded->SetSelected(row, selected);
            }};
}

template <typename Control>
void BindLock(Control* control, KindStudyViewModel& study, FormConnections& bindings)
{
    // Runs once now for the present state, then after each lock change. The control is the
    // connection's context, so Qt drops the connection when either the control or the study is
    // destroyed, and the captured references are not used after that.
    auto lock = [control, &study] { control->SetIsLocked(study.IsLocked()); };
    lock();
    bindings.push_back(QObject::connect(&study, &StudyViewModel::IsLockedChanged, control, lock));
}

void BindEventTypeDropdown(Dropdown* dropdown, KindStudyViewModel& study, FormConnections& bindings)
{
    // CreateSettingInput parents the model to the dropdown, which is what lets it be found here
    // without a member to hold it.
    auto* items = dropdown->findChild<EnumOptionListModel*>();
    if (items == nullptr)
        return;
    // The names follow the plane for the kinds that name their choices by it.
    auto show = [dropdown, items, &study] {
        // The options go in before the row is looked up, because RowOf searches the options the
        // model holds at that moment. A value without an option gives row -1, and the text still
        // comes from the study.
        items->SetOptions(study.EventTypeItems());
        dropdown->SetSelectedIndex(items->RowOf(study.EventType()));
        dropdown->SetText(study.EventTypeName());
    };
    show();
    bindings.push_back(QObject::connect(&study, &KindStudyViewModel::EventTypeChanged, dropdown, show));
    bindings.push_back(QObject::connect(&study, &GeneratorStudyViewModel::ReferencePlaneChanged, dropdown, show));
    // The row is a position and not the enumeration's value: if row 0 holds value 3, choosing it
    // writes 3. Row -1, meaning no selection, writes nothing.
    bindings.push_back(QObject::connect(dropdown, &Dropdown::SelectedIndexChanged, &study, [items, &study](int row) {
        if (row >= 0 && row < static_cast<int>(items->Options().size()))
            study.SetEventType(items->Options()[static_cast<std::size_t>(row)].Value);
    }));
    BindLock(dropdown, study, bindings);
}

void BindTransitOrbBox(NumericTextBox* box, KindStudyViewModel& study, FormConnections& bindings)
{
    // Rewrites the text only when the number differs, so the study's echo of a typed value
    // leaves the caret and the user's spelling alone.
    auto show = [box, &study] {
        // Number() is optional, so an empty box differs from any orb and gets filled. A typed
        // "1.50" already reads as 1.5 and is left as it stands.
        if (box->Number() != std::optional<double>(study.TransitOrb()))
            box->SetNumber(study.TransitOrb());
    };
    show();
    bindings.push_back(QObject::connect(&study, &KindStudyViewModel::TransitOrbChanged, box, show));
    bindings.push_back(QObject::connect(box, &NumericTextBox::NumberChanged, &study, [&study](std::optional<double> number) {
        // Text that gives no number is not written, so the study keeps its last orb while the box
        // is empty or half typed.
        if (number)
            study.SetTransitOrb(*number);
    }));
    // Follows the lock by enabling and disabling the whole box, where the dropdown and the panes
    // go through SetIsLocked in BindLock.
    auto lock = [box, &study] { box->setEnabled(!study.IsLocked()); };
    lock();
    bindings.push_back(QObject::connect(&study, &StudyViewModel::IsLockedChanged, box, lock));
}

// The lists take the height the settings and the filter leave them; in the smallest window
// they still show two rows, and the settings above keep their full height.
constexpr int ShortestList = 2 * 24;

QWidget* CreatePane(const KindPane& pane, QWidget* parent)
{
    QWidget* widget = nullptr;
    switch (pane.Kind) {
    case PaneKind::BodyList: {
        auto* box = new SelectableBodiesListBox(parent);
        box->SetHeader(pane.Header);
        // 2 * 24 = 48 pixels, set on the inner list so that the header does not count towards it.
        box->List()->setMinimumHeight(ShortestList);
        widget = box;
        break;
    }
    case PaneKind::TypeSelections: {
        auto* box = new SelectableTypesListBox(SelectableTypesListBox::MoonPhases(), parent);
        box->SetHeader(pane.Header);
        box->List()->setMinimumHeight(ShortestList);
        widget = box;
        break;
    }
    case PaneKind::DegreeList: {
        auto* grid = new NumericDataGrid(pane.Header, parent);
        grid->Grid()->setMinimumHeight(ShortestList);
        widget = grid;
        break;
    }
    }
    // BindKindBlock looks the pane up by this name, so it has to be unique within the block: with
    // two alike, both descriptions would bind the first widget found.
    widget->setObjectName(pane.ControlName);
    widget->setAccessibleName(pane.ControlName);
    return widget;
}

// The presets of an angle list, by the list's role.
void BindDegreePresets(NumericDataGrid* grid, DegreeListRole role, const KindStudyViewModel& study)
{
    // Items and commands are taken from the same preset source in each case; keep the pair
    // together, or the menu would list one set of presets and act on another.
    switch (role) {
    case DegreeListRole::Aspects:
        grid->SetPresetItemsSource(PresetMenuCommands::Presets(study.AspectsPresets()));
        grid->SetPresetCommands(PresetMenuCommands::Of(study.AspectsPresets()));
        break;
    case DegreeListRole::HotspotDegrees:
        grid->SetPresetItemsSource(PresetMenuCommands::Presets(study.HotspotsPresets()));
        grid->SetPresetCommands(PresetMenuCommands::Of(study.HotspotsPresets()));
        break;
    case DegreeListRole::Arcs:
        grid->SetPresetItemsSource(PresetMenuCommands::Presets(study.ArcsPresets()));
        grid->SetPresetCommands(PresetMenuCommands::Of(study.ArcsPresets()));
        break;
    }
}

void BindPane(const KindPane& pane, QWidget* widget, KindStudyViewModel& study, FormConnections& bindings)
{
    switch (pane.Kind) {
    case PaneKind::BodyList:
        if (auto* box = qobject_cast<SelectableBodiesListBox*>(widget)) {
            // The study may have no list for this role. The box then gets a null source and empty
            // commands, since there is no list to take SelectCmd or DeselectCmd from.
            BodySelectionList* list = study.BodyList(pane.BodyRole);
            box->SetItemsSource(list);
            box->SetSelectBodiesCmd(list != nullptr ? RowsCommand(list->SelectCmd()) : ControlCommand{});
            box->SetDeselectBodiesCmd(list != nullptr ? RowsCommand(list->DeselectCmd()) : ControlCommand{});
            box->SetPresetItemsSource(PresetMenuCommands::Presets(study.BodiesPresets(pane.BodyRole)));
            box->SetPresetCommands(PresetMenuCommands::Of(study.BodiesPresets(pane.BodyRole)));
            BindLock(box, study, bindings);
        }
        break;
    case PaneKind::TypeSelections:
        if (auto* box = qobject_cast<SelectableTypesListBox*>(widget)) {
            TypeSelectionList* list = study.TypeSelections();
            box->SetItemsSource(list);
            // No null check is needed here as for the body list: TickCommand tests the list each
            // time it is used.
            box->SetSelectCmd(TickCommand(list, &study, true));
            box->SetDeselectCmd(TickCommand(list, &study, false));
            BindLock(box, study, bindings);
        }
        break;
    case PaneKind::DegreeList:
        if (auto* grid = qobject_cast<NumericDataGrid*>(widget)) {
            grid->SetItemsSource(study.DegreeList(pane.DegreeRole));
            BindDegreePresets(grid, pane.DegreeRole, study);
            BindLock(grid, study, bindings);
        }
        break;
    }
}

// The panes of a tab side by side, 15 px apart; a tab with fewer panes than columns leaves
// the rest empty.
QWidget* CreatePaneRow(const KindTab& tab, QWidget* parent, int topMargin)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(tab.LeftPadding, topMargin, 0, 0);
    layout->setSpacing(15);
    for (const KindPane& pane : tab.Panes)
        layout->addWidget(CreatePane(pane, row), 1);
    // Each filler has the same stretch as a pane. One pane in a tab of 2 columns gets one filler
    // and takes about half the width; with 2 panes the loop adds nothing.
    for (int empty = static_cast<int>(tab.Panes.size()); empty < tab.Columns; ++empty)
        layout->addStretch(1);
    return row;
}

}  // namespace

// Makes inputs for the event type and transit orb rows and returns null for the other kinds, so
// the caller has to check the result.
QWidget* KindFormParts::CreateSettingInput(const SettingRow& row, QWidget* parent)
{
    QWidget* input = nullptr;
    switch (row.Kind) {
    case SettingKind::EventType: {
        auto* dropdown = new Dropdown(parent);
        // Owned by the dropdown and starts empty; BindEventTypeDropdown fills it from the study.
        dropdown->SetItemsSource(new EnumOptionListModel(dropdown));
        input = dropdown;
        break;
    }
    case SettingKind::TransitOrb:
        input = new NumericTextBox(parent);
        break;
    default:
        return nullptr;
    }
    input->setObjectName(row.ControlName);
    input->setAccessibleName(row.ControlName);
    return input;
}

// Expects the input that CreateSettingInput made for the same row. Other row kinds, or a widget of
// another class, are passed over without a connection.
void KindFormParts::BindSettingInput(const SettingRow& row, QWidget* input, KindStudyViewModel& study,
                                     FormConnections& bindings)
{
    if (row.Kind == SettingKind::EventType) {
        if (auto* dropdown = qobject_cast<Dropdown*>(input))
            BindEventTypeDropdown(dropdown, study, bindings);
    } else if (row.Kind == SettingKind::TransitOrb) {
        if (auto* box = qobject_cast<NumericTextBox*>(input))
            BindTransitOrbBox(box, study, bindings);
    }
}

QWidget* KindFormParts::CreateKindBlock(const StudyFormDescription& form, QWidget* parent)
{
    const KindBlock& block = form.Block;
    // Without tabs just the first entry is used, and its header and control name are not applied.
    // An empty description still gives a plain widget, so the result is not null.
    if (!block.IsTabbed)
        return block.Tabs.empty() ? new QWidget(parent) : CreatePaneRow(block.Tabs.front(), parent, 0);
    auto* tabs = new QTabWidget(parent);
    StyleClass::Set(tabs, QStringLiteral("regularTabControl"));
    StyleClass::Set(tabs->tabBar(), QStringLiteral("regularTabItem"));
    for (const KindTab& tab : block.Tabs) {
        QWidget* page = CreatePaneRow(tab, tabs, 5);
        page->setObjectName(tab.ControlName);
        page->setAccessibleName(tab.ControlName);
        // A tab's text takes "&" as a mnemonic mark; the headers mean the character itself.
        QString header = tab.Header;
        // Works on a copy because the description is const: "Aspects & Natal Bodies" becomes
        // "Aspects && Natal Bodies", which the tab shows with a single "&".
        tabs->addTab(page, header.replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
    return tabs;
}

void KindFormParts::BindKindBlock(const StudyFormDescription& form, QWidget* block, KindStudyViewModel& study,
                                  FormConnections& bindings)
{
    // Pass the widget that CreateKindBlock built from this same form. findChild searches all
    // levels below it, so panes on tabs not currently in front are bound as well; a pane whose
    // name is not found is skipped.
    for (const KindPane* pane : form.Panes())
        if (auto* widget = block->findChild<QWidget*>(pane->ControlName))
            BindPane(*pane, widget, study, bindings);
}

}  // namespace orbalt
