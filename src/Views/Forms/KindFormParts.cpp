#include "Views/Forms/KindFormParts.h"

#include <QHBoxLayout>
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

namespace orbalt {

namespace {

// The list box hands its highlighted rows as a list of row numbers; the body list's commands
// take them as a QList<int>.
ControlCommand RowsCommand(ICommand* command)
{
    const ControlCommand inner = ControlCommand::From(command);
    auto rows = [](const QVariant& parameter) {
        QList<int> numbers;
        for (const QVariant& row : parameter.toList())
            numbers.append(row.toInt());
        return QVariant::fromValue(numbers);
    };
    return {[inner, rows](const QVariant& parameter) { return inner.CanRun(rows(parameter)); },
            [inner, rows](const QVariant& parameter) { inner.TryExecute(rows(parameter)); }};
}

Dropdown* CreateEventTypeDropdown(KindStudyViewModel& study, FormConnections& bindings, QWidget* parent)
{
    auto* dropdown = new Dropdown(parent);
    auto* items = new EnumOptionListModel(dropdown);
    dropdown->SetItemsSource(items);
    // The names follow the plane for the kinds that name their choices by it.
    auto show = [dropdown, items, &study] {
        items->SetOptions(study.EventTypeItems());
        dropdown->SetSelectedIndex(items->RowOf(study.EventType()));
        dropdown->SetText(study.EventTypeName());
    };
    show();
    bindings.push_back(QObject::connect(&study, &KindStudyViewModel::EventTypeChanged, dropdown, show));
    bindings.push_back(QObject::connect(&study, &GeneratorStudyViewModel::ReferencePlaneChanged, dropdown, show));
    bindings.push_back(QObject::connect(dropdown, &Dropdown::SelectedIndexChanged, &study, [items, &study](int row) {
        if (row >= 0 && row < static_cast<int>(items->Options().size()))
            study.SetEventType(items->Options()[static_cast<std::size_t>(row)].Value);
    }));
    auto lock = [dropdown, &study] { dropdown->SetIsLocked(study.IsLocked()); };
    lock();
    bindings.push_back(QObject::connect(&study, &StudyViewModel::IsLockedChanged, dropdown, lock));
    return dropdown;
}

NumericTextBox* CreateTransitOrbBox(KindStudyViewModel& study, FormConnections& bindings, QWidget* parent)
{
    auto* box = new NumericTextBox(parent);
    // Rewrites the text only when the number differs, so the study's echo of a typed value
    // leaves the caret and the user's spelling alone.
    auto show = [box, &study] {
        if (box->Number() != std::optional<double>(study.TransitOrb()))
            box->SetNumber(study.TransitOrb());
    };
    show();
    bindings.push_back(QObject::connect(&study, &KindStudyViewModel::TransitOrbChanged, box, show));
    bindings.push_back(QObject::connect(box, &NumericTextBox::NumberChanged, &study, [&study](std::optional<double> number) {
        if (number)
            study.SetTransitOrb(*number);
    }));
    auto lock = [box, &study] { box->setEnabled(!study.IsLocked()); };
    lock();
    bindings.push_back(QObject::connect(&study, &StudyViewModel::IsLockedChanged, box, lock));
    return box;
}

QWidget* CreatePane(const KindPane& pane, KindStudyViewModel& study, const PaneFactory& otherPanes,
                    FormConnections& bindings, QWidget* parent)
{
    QWidget* widget = nullptr;
    if (pane.Kind == PaneKind::BodyList) {
        if (BodySelectionList* list = study.BodyList(pane.BodyRole))
            widget = KindFormParts::CreateBodyList(pane, *list, study, bindings, parent);
    } else if (otherPanes) {
        widget = otherPanes(pane, study, bindings, parent);
    }
    if (widget == nullptr)
        widget = new QWidget(parent);
    widget->setObjectName(pane.ControlName);
    return widget;
}

// The panes of a tab side by side, 15 px apart; a tab with fewer panes than columns leaves
// the rest empty.
QWidget* CreatePaneRow(const KindTab& tab, KindStudyViewModel& study, const PaneFactory& otherPanes,
                       FormConnections& bindings, QWidget* parent, int topMargin)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(tab.LeftPadding, topMargin, 0, 0);
    layout->setSpacing(15);
    for (const KindPane& pane : tab.Panes)
        layout->addWidget(CreatePane(pane, study, otherPanes, bindings, row), 1);
    for (int empty = static_cast<int>(tab.Panes.size()); empty < tab.Columns; ++empty)
        layout->addStretch(1);
    return row;
}

}  // namespace

QWidget* KindFormParts::CreateSettingInput(const SettingRow& row, KindStudyViewModel& study, FormConnections& bindings,
                                           QWidget* parent)
{
    QWidget* input = nullptr;
    switch (row.Kind) {
    case SettingKind::EventType:
        input = CreateEventTypeDropdown(study, bindings, parent);
        break;
    case SettingKind::TransitOrb:
        input = CreateTransitOrbBox(study, bindings, parent);
        break;
    default:
        return nullptr;
    }
    input->setObjectName(row.ControlName);
    return input;
}

QWidget* KindFormParts::CreateKindBlock(const StudyFormDescription& form, KindStudyViewModel& study,
                                        const PaneFactory& otherPanes, FormConnections& bindings, QWidget* parent)
{
    const KindBlock& block = form.Block;
    if (!block.IsTabbed) {
        if (block.Tabs.empty())
            return new QWidget(parent);
        return CreatePaneRow(block.Tabs.front(), study, otherPanes, bindings, parent, block.TopGap);
    }
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, block.TopGap, 0, 0);
    auto* tabs = new QTabWidget(holder);
    StyleClass::Set(tabs, QStringLiteral("regularTabControl"));
    StyleClass::Set(tabs->tabBar(), QStringLiteral("regularTabItem"));
    for (const KindTab& tab : block.Tabs) {
        QWidget* page = CreatePaneRow(tab, study, otherPanes, bindings, tabs, 5);
        page->setObjectName(tab.ControlName);
        tabs->addTab(page, tab.Header);
    }
    layout->addWidget(tabs);
    return holder;
}

SelectableBodiesListBox* KindFormParts::CreateBodyList(const KindPane& pane, BodySelectionList& list,
                                                       KindStudyViewModel& study, FormConnections& bindings,
                                                       QWidget* parent)
{
    auto* box = new SelectableBodiesListBox(parent);
    box->setObjectName(pane.ControlName);
    box->SetHeader(pane.Header);
    box->SetItemsSource(&list);
    box->SetSelectBodiesCmd(RowsCommand(list.SelectCmd()));
    box->SetDeselectBodiesCmd(RowsCommand(list.DeselectCmd()));
    auto lock = [box, &study] { box->SetIsLocked(study.IsLocked()); };
    lock();
    bindings.push_back(QObject::connect(&study, &StudyViewModel::IsLockedChanged, box, lock));
    return box;
}

}  // namespace orbalt
