#include "Views/Forms/StudyForm.h"

#include <algorithm>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/CheckListBox.h"
#include "controls/DateBoxPicker.h"
#include "controls/Dropdown.h"
#include "controls/EditHandOver.h"
#include "controls/InputError.h"
#include "controls/InputErrorSignal.h"
#include "controls/InputNeed.h"
#include "controls/Logic/ControlCommand.h"
#include "controls/NumericTextBox.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/ProgressIndicator.h"
#include "controls/StatusIndicator.h"
#include "controls/SteadyScrollArea.h"
#include "controls/Styles/OpacityFader.h"
#include "controls/Styles/StyleClass.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "viewmodels/EventGeneratorStudyViewModel.h"
#include "viewmodels/GeneratorStudyViewModel.h"
#include "Views/Controls/EventFilterEditor.h"
#include "Views/DataGridLayoutMenuButton.h"
#include "Views/EventGeneratorStatsView.h"
#include "Views/EventsDataGrid.h"
#include "Views/FittedTabWidget.h"
#include "Views/FormWidgets.h"
#include "Views/NumericDataGrid.h"
#include "Views/Forms/FormBinder.h"
#include "Views/Forms/LocationCell.h"
#include "Views/Forms/PaneKinds.h"
#include "Views/Forms/SettingRowKinds.h"
#include "Views/Forms/WrappingRow.h"
#include "Views/PresetMenuCommands.h"

namespace orbalt {

namespace {

// A tab control of the form's look; the first header has no padding, each later one 15 px
// on its left.
void StyleTabs(QTabWidget* tabs)
{
    StyleClass::Set(tabs, QStringLiteral("regularTabControl"));
    StyleClass::Set(tabs->tabBar(), QStringLiteral("regularTabItem"));
    tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 0px 0px 0px %1px; } "
                                                 "QTabBar::tab:first { padding: 0px; }")
                                      .arg(StudyForm::LaterTabHeaderPadding));
}

void AddTab(QTabWidget* tabs, QWidget* page, const QString& header, const QString& name)
{
    if (!name.isEmpty())
        FormWidgets::Named(page, name);
    // A tab's text takes "&" as a mnemonic mark; the headers mean the character itself.
    QString text = header;
    tabs->addTab(page, text.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

// A button runs its command; it is enabled while the command can run and `extra` holds. The
// edit under way is handed over first, so the command and `extra` see what the boxes show (a
// refusal the hand-over finds keeps the command from running).
void BindCommand(FormBinder& bind, QPushButton* button, ICommand* command, std::function<bool()> extra = {})
{
    if (command == nullptr)
        return;
    bind.Add(QObject::connect(button, &QPushButton::clicked, &bind.Study(), [command, extra] {
        EditHandOver::HandOver();
        if ((!extra || extra()) && command->CanExecute({}))
            command->Execute({});
    }));
    bind.Bindings().OneWay(command, &ICommand::CanExecuteChanged, button,
                           [button, command, extra] { button->setEnabled(command->CanExecute({}) && (!extra || extra())); });
}

}  // namespace

StudyForm::StudyForm(StudyFormDescription description, QWidget* parent)
    : GeneratorStudyViewBase(description.LayoutKey(), parent),
      description_(std::make_shared<const StudyFormDescription>(std::move(description)))
{
    setObjectName(description_->RootName());
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(PanelGap);
    // In a window too low for every setting and list at its smallest, the settings column
    // scrolls instead of squeezing its boxes over one another; the scrollbar's room is kept
    // whether it shows or not, so a tab switch or a resize moves no box.
    auto* left = new SteadyScrollArea;
    left->setWidget(BuildLeftPanel());
    left->setWidgetResizable(true);
    left->setFrameShape(QFrame::NoFrame);
    left->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left->setFocusPolicy(Qt::NoFocus);
    left->viewport()->setAutoFillBackground(false);
    left->widget()->setAutoFillBackground(false);
    left->setFixedWidth(LeftPanelWidth);
    settingsColumn_ = left;
    root->addWidget(left);
    root->addWidget(BuildRightPanel(), 1);
    tabOrder_ = FormTabOrder(parts_);
    tabOrder_.Apply();
    // Run greys out when a run starts and hides when it completes, Cancel hides when the run
    // ends: the keyboard they held stays in the run bar instead of falling out of the form.
    keepFocusInRunBar_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if ((old == run_ || old == cancel_) && !FormTabOrder::CanTakeFocus(old))
            QTimer::singleShot(0, this, [this] { KeepFocusInRunBar(); });
    });
    for (const QString& name : description_->WithoutAutomationId)
        for (QWidget* named : findChildren<QWidget*>(name))
            named->setAccessibleName(QString());
    // A box of the form that starts or stops refusing its value, or says another reason:
    // Run and the reason beside it follow.
    refusalWatch_ = connect(&InputErrorSignal::Instance(), &InputErrorSignal::Changed, this, [this](QWidget* box) {
        if (EditHandOver::IsWithin(box, this))
            UpdateRefusals();
    });
}

// The base's clean-up moves the focus, and the form's own part is gone by then: the run bar's
// focus keeper and the refusal watch must not hear of it.
StudyForm::~StudyForm()
{
    disconnect(keepFocusInRunBar_);
    disconnect(refusalWatch_);
    refusal_->Detach();
}

QWidget* StudyForm::Input(SettingKind kind) const
{
    for (const BuiltRow& row : rows_)
        if (row.Row->Kind == kind)
            return row.Input;
    return nullptr;
}

namespace {

// Where a box of the form is, as the reason beside Run names it: its label, and the tab it is
// on, which may not be the tab shown.
QString PlaceOf(const QString& label, const QString& tab)
{
    return tab.isEmpty() ? label : QStringLiteral("%1 (%2 tab)").arg(label, tab);
}

}  // namespace

QWidget* StudyForm::BuildSettingsGrid(const std::vector<SettingRow>& rows, bool firstRowGap, const QString& tab)
{
    auto* settings = new QWidget;
    auto* grid = new QGridLayout(settings);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    grid->setColumnMinimumWidth(0, LabelColumnWidth);
    grid->setColumnStretch(1, 1);
    int index = 0;
    for (const SettingRow& row : rows) {
        const int gap = index == 0 && !firstRowGap ? 0 : RowGap;
        QLabel* label = FormWidgets::Label(row.Label);
        label->setContentsMargins(0, gap, 0, 0);
        grid->addWidget(label, index, 0);
        QWidget* input = SettingRowKinds::Create(row);
        RefusalLine::SetPlace(input, PlaceOf(row.Label, tab));
        auto* holder = new QWidget;
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, gap, 0, 0);
        layout->addWidget(input);
        grid->addWidget(holder, index, 1);
        rows_.push_back({&row, input});
        ++index;
    }
    // The settings keep their height; the kind's lists take what is left, so a short window
    // shortens the lists, never the input boxes.
    settings->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return settings;
}

QWidget* StudyForm::BuildSettingsTabs()
{
    // As tall as the tab shown: "Natal Data" leaves the lists below more room than "Ephemeris".
    auto* tabs = new FittedTabWidget;
    StyleTabs(tabs);
    for (const SettingsTab& tab : description_->SettingTabs)
        AddTab(tabs, BuildSettingsGrid(tab.Rows, true, tab.Header), tab.Header, tab.ControlName);
    tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    settingsTabs_ = tabs;
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, TabControlTopMargin, 0, 0);
    layout->addWidget(tabs);
    holder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return holder;
}

QWidget* StudyForm::BuildLeftPanel()
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto part = [this](QWidget* widget) {
        parts_.push_back(widget);
        return widget;
    };
    layout->addWidget(part(BuildSettingsGrid(description_->SettingRows, false)));
    if (description_->IsTabbed())
        layout->addWidget(part(BuildSettingsTabs()));
    layout->addWidget(part(BuildKindBlock()), 1);
    layout->addWidget(part(BuildFilterArea()));
    return panel;
}

// The panes of a tab side by side, 15 px apart; a tab with fewer panes than columns leaves
// the rest empty.
QWidget* StudyForm::BuildPaneRow(const KindTab& tab, int topMargin, bool tabbed)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, topMargin, 0, 0);
    layout->setSpacing(15);
    for (const KindPane& pane : tab.Panes) {
        QWidget* control = PaneKinds::Create(pane);
        RefusalLine::SetPlace(control, PlaceOf(pane.Header, tabbed ? tab.Header : QString()));
        layout->addWidget(control, 1);
        panes_.push_back({&pane, control});
    }
    for (int empty = static_cast<int>(tab.Panes.size()); empty < tab.Columns; ++empty)
        layout->addStretch(1);
    return row;
}

QWidget* StudyForm::BuildKindBlock()
{
    const KindBlock& block = description_->Block;
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, block.TopGap, 0, 0);
    if (!block.IsTabbed) {
        layout->addWidget(block.Tabs.empty() ? new QWidget : BuildPaneRow(block.Tabs.front(), 0, false));
        return holder;
    }
    kindTabs_ = new QTabWidget;
    StyleTabs(kindTabs_);
    for (const KindTab& tab : block.Tabs)
        AddTab(kindTabs_, BuildPaneRow(tab, 5, true), tab.Header, tab.ControlName);
    layout->addWidget(kindTabs_);
    return holder;
}

QWidget* StudyForm::BuildFilterArea()
{
    auto* area = new QWidget;
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 7, 0, 0);
    layout->setSpacing(0);
    auto* title = new QLabel(QStringLiteral("Event Filter"));
    StyleClass::Set(title, QStringLiteral("titleLabel"));
    layout->addWidget(title);
    filterEditor_ = FormWidgets::Named(new EventFilterEditor, QStringLiteral("EventFilterEditor"));
    filterEditor_->setFixedHeight(EventFilterControlHeight);
    RefusalLine::SetPlace(filterEditor_, title->text());
    layout->addWidget(filterEditor_);

    auto* bar = new QWidget;
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 7, 0, 0);
    barLayout->setSpacing(0);
    compile_ = FormWidgets::Button(QStringLiteral("CompileButton"), QStringLiteral("Compile"), QStringLiteral("regularButton"));
    barLayout->addWidget(compile_);
    filterPresets_ = FormWidgets::Named(new PresetsFlyoutMenu, QStringLiteral("FilterScriptPresetsFlyoutMenu"));
    filterPresets_->SetButtonHeight(FilterPresetsHeight);
    barLayout->addWidget(filterPresets_, 0, Qt::AlignVCenter);
    barLayout->addStretch(1);
    filterStatus_ = new StatusIndicator;
    StyleClass::Set(filterStatus_, QStringLiteral("fadingStatusIndicator"));
    filterStatus_->SetSize(15);
    filterStatus_->SetText(QStringLiteral("Filter script is compiled"));
    filterStatus_->setContentsMargins(0, 0, 5, 0);
    // Transparent until there is a filter to speak of.
    OpacityFader::Of(filterStatus_)->SetOpacity(0.0);
    barLayout->addWidget(filterStatus_, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(bar);
    return area;
}

QWidget* StudyForm::BuildRightPanel()
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* cell = new QWidget;
    auto* cellLayout = new QGridLayout(cell);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    grid_ = FormWidgets::Named(new EventsDataGrid, QStringLiteral("EventsDataGrid"));
    std::vector<EventsGridColumn> columns;
    for (const StudyFormColumn& column : description_->Columns())
        columns.push_back(EventsGridColumn{column.Identifier, column.Header, column.EquatorialHeader,
                                           column.AlignRight ? CellAlignment::Right : CellAlignment::Left,
                                           column.Width, column.Visible, column.Reorderable, column.MinWidth,
                                           column.MaxWidth});
    grid_->SetColumns(std::move(columns));
    cellLayout->addWidget(grid_, 0, 0);
    layoutButton_ = new DataGridLayoutMenuButton;
    layoutButton_->SetDataGridLayoutManager(DataGridLayoutManager());
    layoutButton_->SetDataGrid(grid_);
    // A small tab hanging from the top right corner of the grid, over its header.
    cellLayout->addWidget(layoutButton_, 0, 0, Qt::AlignTop | Qt::AlignRight);
    layoutButton_->raise();
    layout->addWidget(cell, 1);

    stats_ = new EventGeneratorStatsView;
    layout->addWidget(stats_);
    QWidget* buttonBar = BuildButtonBar();
    layout->addWidget(buttonBar);
    // The run bar comes before the grid: the grid is where the keyboard reads the results.
    parts_.push_back(buttonBar);
    parts_.push_back(cell);
    return panel;
}

QWidget* StudyForm::BuildButtonBar()
{
    auto* bar = new QWidget;
    auto* barLayout = new QVBoxLayout(bar);
    barLayout->setContentsMargins(0, 7, 0, 0);
    barLayout->setSpacing(5);
    run_ = FormWidgets::Button(QStringLiteral("RunButton"), QStringLiteral("Run"), QStringLiteral("runButton"));
    cancel_ = FormWidgets::Button(QStringLiteral("CancelButton"), QStringLiteral("Cancel"), QStringLiteral("regularButton"));
    progress_ = new ProgressIndicator;
    progress_->setFixedWidth(165);
    findDate_ = FormWidgets::FindDateBox(grid_, 165);
    find_ = FormWidgets::Button(QStringLiteral("FindButton"), QStringLiteral("Find"), QStringLiteral("regularButton"));
    export_ = FormWidgets::Button(QStringLiteral("ExportButton"), QStringLiteral("Export"), QStringLiteral("regularButton"));
    unlock_ = FormWidgets::Button(QStringLiteral("UnlockButton"), QStringLiteral("Unlock"), QStringLiteral("regularButton"));
    // Why Run is off (each box that refuses its value, then each that still needs something),
    // for the keyboard user as well as the mouse's: a line of its own over the buttons, as wide
    // as the grid, so that long reasons (a date typed in the wrong form, three empty lists)
    // read in one or two lines instead of a narrow column beside Find. Its room is there while
    // nothing is said too: the grid keeps its height when a reason comes. A short reason
    // stands on the buttons it explains.
    refusal_ = new RefusalLine(this, [this] { return ShownReasons(); });
    refusal_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    FormWidgets::BindFindButton(find_, findDate_, grid_);
    // Run with Cancel and the progress until a run ends, the find date and Find after it, in
    // one place: the end of a run changes neither the bar's height nor the form's width. Cancel
    // and the progress keep their room beside Run while no run is under way.
    auto* turns = new QWidget;
    runTurns_ = FormWidgets::Turns(turns, {{run_, cancel_, progress_}, {findDate_, find_}}, RunBarGap);
    auto* ends = new QWidget;
    auto* endsLayout = new QHBoxLayout(ends);
    endsLayout->setContentsMargins(0, 0, 0, 0);
    endsLayout->setSpacing(RunBarGap);
    endsLayout->addWidget(export_);
    endsLayout->addWidget(unlock_);
    // Export and Unlock at the right end; in a window too narrow for one row (a small
    // screen's), under Run instead of cut off, and the grid gives up the height.
    barLayout->addWidget(refusal_);
    barLayout->addWidget(new WrappingRow(turns, ends, RunBarGap));

    connect(export_, &QPushButton::clicked, this, [this] {
        EditHandOver::HandOver();
        OnExportButtonClick(grid_);
    });
    return bar;
}

void StudyForm::Bind(StudyViewModel& study)
{
    auto* generator = qobject_cast<GeneratorStudyViewModel*>(&study);
    if (generator == nullptr)
        return;
    FormBinder bind(study, Bindings());
    for (const BuiltRow& row : rows_)
        SettingRowKinds::Bind(*row.Row, row.Input, bind);
    for (const BuiltPane& pane : panes_)
        PaneKinds::Bind(*pane.Pane, pane.Control, bind);
    BindFilterAndRun(bind);

    grid_->SetItemsSource(generator->Events());
    grid_->SetCopyEventDateCmd(ControlCommand::From(generator->CopyEventDateCmd()));
    grid_->SetCopyEventDateTimeCmd(ControlCommand::From(generator->CopyEventDateTimeCmd()));
    if (auto* events = qobject_cast<EventGeneratorStudyViewModel*>(generator))
        grid_->SetCopyEventDescriptionsCmd(ControlCommand::From(events->CopyEventDescriptionsCmd()));
    bind.OneWay(&GeneratorStudyViewModel::SelectedEventChanged, grid_,
                [](GeneratorStudyViewModel& vm, EventsDataGrid& events) { events.SetSelectedEvent(vm.SelectedEvent()); });
    bind.Add(connect(grid_, &EventsDataGridBase::SelectedEventChanged, generator,
                     [generator](std::shared_ptr<const Event> event) { generator->SetSelectedEvent(std::move(event)); }));
    layoutButton_->SetGeneratorStudyViewModel(generator);
    OnEventsGridReady(grid_);
    // The lists made for the study join the Tab chain where their panes are.
    tabOrder_.Apply();
    // The settings' lists hold their names now.
    FitSettingsColumn();
}

void StudyForm::FitSettingsColumn()
{
    // Worked out from the rows rather than asked of the column's layout: a tab not shown has
    // not laid out its rows yet, and the column keeps one width whichever tab shows. The
    // style sheet's fonts, paddings and frames count only once applied.
    settingsColumn_->ensurePolished();
    int content = 0;
    for (const BuiltRow& row : rows_)
        if (auto* list = qobject_cast<Dropdown*>(row.Input)) {
            const bool onTab = settingsTabs_ != nullptr && settingsTabs_->isAncestorOf(list);
            const int frame = onTab ? settingsTabs_->PageFrameWidth() : 0;
            content = std::max(content, LabelColumnWidth + list->minimumSizeHint().width() + frame);
        }
    // Room for the scrollbar of a window too low for the whole column, so that a taller
    // window does not change the width.
    const int scrollBar = settingsColumn_->verticalScrollBar()->sizeHint().width();
    settingsColumn_->setFixedWidth(std::max(LeftPanelWidth, content + scrollBar));
}

QWidget* StudyForm::FirstInput() const
{
    return tabOrder_.First();
}

bool StudyForm::focusNextPrevChild(bool next)
{
    return tabOrder_.Move(next) || GeneratorStudyViewBase::focusNextPrevChild(next);
}

void StudyForm::BindFilterAndRun(FormBinder& bind)
{
    using Events = EventGeneratorStudyViewModel;
    using Study = GeneratorStudyViewModel;
    Study* vm = bind.As<Study>();
    bind.Lock(filterEditor_);
    bind.Lock(filterPresets_);
    if (auto* events = bind.As<Events>()) {
        bind.TwoWay(filterEditor_, &Events::FilterScript, &Events::SetFilterScript, &Events::FilterScriptChanged);
        bind.OneWay(&Events::IsEventFilterCompilingChanged, filterEditor_,
                    [](Events& study, EventFilterEditor& editor) { editor.SetIsCompiling(study.IsEventFilterCompiling()); });
        bind.OneWay(&Events::IsEventFilterCompiledOrEmptyChanged, filterStatus_,
                    [](Events& study, StatusIndicator& lamp) { lamp.SetStatus(study.IsEventFilterCompiledOrEmpty()); });
        // The lamp fades in while there is a filter to speak of, and out when it is emptied.
        bind.OneWay(&Events::IsEventFilterPopulatedChanged, filterStatus_, [](Events& study, StatusIndicator& lamp) {
            OpacityFader::Of(&lamp)->FadeTo(study.IsEventFilterPopulated() ? 1.0 : 0.0);
        });
        // A filter written (or read with the study) and not compiled keeps Run back: the reason
        // beside Run says so.
        for (auto changed : {&Events::IsEventFilterCompiledOrEmptyChanged, &Events::IsEventFilterCompilingChanged})
            bind.OneWay(changed, filterEditor_,
                        [](Events& study, EventFilterEditor& editor) { InputNeed::Set(&editor, study.FilterNeed()); });
        // A locked study's filter is compiled after Unlock: the need says so.
        bind.OneWay(&StudyViewModel::IsLockedChanged, filterEditor_, [events](StudyViewModel&, EventFilterEditor& editor) {
            InputNeed::Set(&editor, events->FilterNeed());
        });
        BindCommand(bind, compile_, events->CompileFilterScriptCmd(), [vm] { return !vm->IsLocked(); });
        filterPresets_->SetItemsSource(PresetMenuCommands::Presets(events->FilterScriptPresets()));
        filterPresets_->SetCommands(PresetMenuCommands::Of(events->FilterScriptPresets()));
        bind.OneWay(&StudyViewModel::IsLockedChanged, compile_, [events](StudyViewModel& study, QPushButton& button) {
            button.setEnabled(!study.IsLocked() && events->CompileFilterScriptCmd()->CanExecute({}));
        });
        for (auto changed : {&Events::EventCountChanged, &Events::AvgEventIntervalChanged,
                             &Events::MinEventIntervalChanged, &Events::MaxEventIntervalChanged})
            bind.OneWay(changed, stats_, [](Events& study, EventGeneratorStatsView& view) {
                view.SetEventCount(study.EventCount());
                view.SetAvgEventInterval(study.AvgEventInterval());
                view.SetMinEventInterval(study.MinEventInterval());
                view.SetMaxEventInterval(study.MaxEventInterval());
            });
    }

    // Run is not offered while a box shows a text it refuses: it would work on a value the user
    // no longer sees.
    BindCommand(bind, run_, vm->GenerateEventsCmd(), [this, vm] { return !vm->IsLocked() && RefusedInput() == nullptr; });
    BindCommand(bind, cancel_, vm->CancelEventGenerationCmd());
    BindCommand(bind, unlock_, vm->UnlockStudyCmd(), [vm] { return vm->IsLocked(); });
    bind.OneWay(&Study::PercentCompleteChanged, progress_,
                [](Study& study, ProgressIndicator& bar) { bar.SetPercentComplete(study.PercentComplete()); });
    bind.OneWay(&Study::IsRunWaitingChanged, progress_,
                [](Study& study, ProgressIndicator& bar) { bar.SetIsWaiting(study.IsRunWaiting()); });
    for (auto changed : {&Study::IsRunningChanged, &Study::IsRunCompleteChanged})
        bind.OneWay(changed, this, [](Study& study, StudyForm& form) { form.UpdateRunState(study); });
    bind.OneWay(&StudyViewModel::IsLockedChanged, this, [vm](StudyViewModel&, StudyForm& form) { form.UpdateRunState(*vm); });
}

void StudyForm::UpdateRunState(GeneratorStudyViewModel& study)
{
    const bool locked = study.IsLocked();
    const bool running = study.IsRunning();
    const bool complete = study.IsRunComplete();
    run_->setVisible(!complete);
    run_->setEnabled(!locked && RefusedInput() == nullptr && study.GenerateEventsCmd()->CanExecute({}));
    cancel_->setVisible(running);
    progress_->setVisible(running);
    progress_->SetIsRunning(running);
    findDate_->setVisible(complete);
    find_->setVisible(complete);
    runTurns_->setCurrentIndex(complete ? 1 : 0);
    stats_->SetIsRunComplete(complete);
    export_->setEnabled(complete);
    unlock_->setEnabled(locked && study.UnlockStudyCmd()->CanExecute({}));
    // Compile also waits for a filter to compile: an empty or compiled one has nothing to do.
    auto* events = qobject_cast<EventGeneratorStudyViewModel*>(&study);
    compile_->setEnabled(!locked && (events == nullptr || events->CompileFilterScriptCmd()->CanExecute({})));
    refusal_->Refresh();
}

void StudyForm::UpdateRefusals()
{
    if (auto* study = qobject_cast<GeneratorStudyViewModel*>(DataContext()))
        UpdateRunState(*study);
}

std::vector<const QWidget*> StudyForm::ShownReasons() const
{
    const std::vector<QWidget*> marked = MarkedInputs();
    std::vector<const QWidget*> shown(marked.begin(), marked.end());
    if (findDate_->isVisibleTo(this) && InputError::Has(findDate_))
        shown.push_back(findDate_);
    return shown;
}

void StudyForm::KeepFocusInRunBar()
{
    for (QWidget* next : std::initializer_list<QWidget*>{run_, cancel_, findDate_->TextBox(), find_, export_, unlock_})
        if (FormTabOrder::CanTakeFocus(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
}

std::vector<QWidget*> StudyForm::MarkedInputs() const
{
    std::vector<QWidget*> marked;
    const auto take = [&marked](QWidget* box) {
        if (InputError::Has(box) || InputNeed::Has(box))
            marked.push_back(box);
    };
    for (const BuiltRow& row : rows_) {
        take(row.Input);
        // A row of two controls (the place and its presets) marks the one refused.
        for (QWidget* inner : row.Input->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            take(inner);
    }
    // A list's value edited in place and refused keeps its editor open with the reason; a
    // value its entry box refuses to add stays in the box with the reason; a value the list
    // holds and refuses marks the list, and so does a list the kind needs that is empty.
    for (const BuiltPane& pane : panes_)
        if (auto* list = qobject_cast<NumericDataGrid*>(pane.Control)) {
            for (QWidget* editor : list->Grid()->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                take(editor);
            take(list->EntryBox());
            take(list->Grid());
        } else if (auto* checks = qobject_cast<CheckListBox*>(pane.Control)) {
            // A check-list whose ticks (or stored choices) keep the study from running.
            take(checks->Frame());
        }
    // A filter not compiled; where the editor refuses the filter it holds (too long to
    // compile), its note says why instead.
    if (InputNeed::Has(filterEditor_)) {
        QWidget* note = nullptr;
        for (QWidget* inner : filterEditor_->findChildren<QWidget*>())
            if (note == nullptr && InputError::Has(inner))
                note = inner;
        marked.push_back(note != nullptr ? note : filterEditor_);
    }
    return marked;
}

QWidget* StudyForm::RefusedInput() const
{
    for (QWidget* box : MarkedInputs())
        if (InputError::Has(box))
            return box;
    return nullptr;
}

void StudyForm::UpdateColumnHeaders(GeneratorStudyViewModel& study)
{
    grid_->RelabelColumns(study.ReferencePlane());
}

QLineEdit* StudyForm::StudyNameTextBox() const
{
    return InputAs<QLineEdit>(SettingKind::StudyName);
}

Dropdown* StudyForm::LocationDropdown() const
{
    auto* cell = InputAs<LocationCell>(SettingKind::Location);
    return cell != nullptr ? cell->Locations() : nullptr;
}

PresetsFlyoutMenu* StudyForm::EphemerisPresetsMenu() const
{
    auto* cell = InputAs<LocationCell>(SettingKind::Location);
    return cell != nullptr ? cell->Presets() : nullptr;
}

Dropdown* StudyForm::ZodiacDropdown() const
{
    return InputAs<Dropdown>(SettingKind::Zodiac);
}

Dropdown* StudyForm::CoordinateOriginDropdown() const
{
    return InputAs<Dropdown>(SettingKind::CoordinateOrigin);
}

Dropdown* StudyForm::ReferencePlaneDropdown() const
{
    return InputAs<Dropdown>(SettingKind::ReferencePlane);
}

DateBoxPicker* StudyForm::StartDateBoxPicker() const
{
    return InputAs<DateBoxPicker>(SettingKind::StartDate);
}

DateBoxPicker* StudyForm::EndDateBoxPicker() const
{
    return InputAs<DateBoxPicker>(SettingKind::EndDate);
}

}  // namespace orbalt
