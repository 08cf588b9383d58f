/*
 * Builds the widgets of a study form once and ties them to a view model when Bind runs. The
 * constructor lays out the left panel (settings, the kind's block, event filter) and the right
 * panel (events grid, statistics, buttons), with StudyFormParts choosing the columns and the
 * optional parts. Bind links the view model's changes to the widgets and the user's edits back to
 * it, then runs the binders collected by AddBinder, so these have to be added first. Which buttons
 * show follows the study's locked, running and complete flags, applied together in UpdateRunState.
 */
#include "Views/StudyForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "controls/DateBoxPicker.h"
#include "controls/Dropdown.h"
#include "controls/Logic/ControlCommand.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/ProgressIndicator.h"
#include "controls/StatusIndicator.h"
#include "controls/Styles/StyleClass.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "Views/Controls/EventFilterEditor.h"
#include "Views/DataGridLayoutMenuButton.h"
#include "Views/EventGeneratorStatsView.h"
#include "Views/EventsDataGrid.h"
#include "Views/PresetMenuCommands.h"
#include "workspace/ViewModels/EventGeneratorStudyViewModel.h"
#include "workspace/ViewModels/GeneratorStudyViewModel.h"

namespace orbalt {

namespace {

// Gives the widget one identifier as both object name and accessible name. It returns W* rather
// than QWidget*, so a new widget can be named and stored in its typed member in one expression. An
// empty style class leaves the widget's class untouched.
template <typename W>
W* Named(W* widget, const QString& name, const QString& styleClass = QString())
{
    widget->setObjectName(name);
    widget->setAccessibleName(name);
    if (!styleClass.isEmpty())
        StyleClass::Set(widget, styleClass);
    return widget;
}

// With Qt::TabFocus the button is reached by the Tab key but a click does not move the focus to
// it, so a box being edited keeps the focus when the button is clicked. The button has no parent
// until a layout takes it in.
QPushButton* MakeButton(const QString& name, const QString& text, const QString& styleClass)
{
    auto* button = Named(new QPushButton(text), name, styleClass);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The options of an enumeration as the drop-down lists them: the name shown, the value kept.
QStandardItemModel* OptionsModel(const std::vector<EnumOption>& options, QObject* parent)
{
    // Rows are appended in the order of `options`, so row n of the model is options[n]; RowOf and
    // the index handler in BindSettings both rely on that. The parent owns the model, and the
    // model owns its items.
    auto* model = new QStandardItemModel(parent);
    for (const EnumOption& option : options) {
        auto* item = new QStandardItem(option.Name);
        item->setData(option.Value, Qt::UserRole);
        model->appendRow(item);
    }
    return model;
}

// A value need not equal its row: with the values 0, 2 and 5, the value 5 gives row 2, and the
// value 3 gives -1, which stands for no selection. If a value were listed twice, the first row
// would win.
int RowOf(const std::vector<EnumOption>& options, int value)
{
    for (std::size_t row = 0; row < options.size(); ++row)
        if (options[row].Value == value)
            return static_cast<int>(row);
    return -1;
}

// Drops the time of day. The result is never empty; it is an optional because the date boxes take
// one, with nullopt for an empty box.
std::optional<QDate> DateOf(const LocalDateTime& value)
{
    return QDate(value.Year(), value.Month(), value.Day());
}

// The date the user picked, at the time of day the study already had.
LocalDateTime WithDate(const QDate& date, const LocalDateTime& old)
{
    // Picking 4 May 2021 for a study set to 1 March 2020 06:30 gives 4 May 2021 06:30. Without the
    // copied fields each pick would lose a time of day that the date box has no means to give
    // back.
    return LocalDateTime::FromFields(date.year(), date.month(), date.day(), old.Hour(), old.Minute(), old.Second(),
                                     old.Millisecond());
}

// A button runs its command; it is enabled while the command can run and `extra` holds.
void BindCommand(FormBindings& bindings, QPushButton* button, ICommand* command, QObject* context,
                 std::function<bool()> extra = {})
{
    // Without a command the button stays unconnected and keeps the enabled state it has.
    if (command == nullptr)
        return;
    // `extra` is read only when this runs, and it is tied to CanExecuteChanged alone. A condition
    // that can change without that signal, such as the study's lock, needs its own update;
    // UpdateRunState makes it for Run and Unlock.
    auto refresh = [button, command, extra] { button->setEnabled(command->CanExecute({}) && (!extra || extra())); };
    // CanExecute is asked again at the click, because the enabled state is only as fresh as the
    // last refresh.
    bindings.Add(QObject::connect(button, &QPushButton::clicked, context, [command] {
        if (command->CanExecute({}))
            command->Execute({});
    }));
    bindings.OneWay(command, &ICommand::CanExecuteChanged, context, refresh);
}

}  // namespace

// The base is initialised before parts_, so parts.Stem is read before `parts` is moved from; the
// body must use parts_. The stem "MundaneStations" gives the base "MundaneStationsDataGridLayout"
// and the form the object name "MundaneStationsStudyViewControl".
StudyForm::StudyForm(StudyFormParts parts, QWidget* parent)
    : GeneratorStudyViewBase(parts.Stem + QStringLiteral("DataGridLayout"), parent), parts_(std::move(parts))
{
    setObjectName(parts_.Stem + QStringLiteral("StudyViewControl"));
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(PanelGap);
    QWidget* left = BuildLeftPanel();
    left->setFixedWidth(LeftPanelWidth);
    root->addWidget(left);
    root->addWidget(BuildRightPanel(), 1);
}

StudyForm::~StudyForm() = default;

// The grid layout has no vertical spacing of its own, so the gap between rows is a top margin,
// left out on row 0. AddSettingRow gives the input's holder the same margin, which keeps label and
// input level.
QLabel* StudyForm::AddLabel(const QString& text, int row)
{
    auto* label = new QLabel(text);
    StyleClass::Set(label, QStringLiteral("regularLabel"));
    label->setContentsMargins(0, row == 0 ? 0 : RowGap, 0, 0);
    settings_->addWidget(label, row, 0);
    return label;
}

void StudyForm::AddSettingRow(const QString& label, QWidget* input)
{
    // The counter numbers the rows in call order, so an optional row leaves no hole: End Date
    // lands on row 6 with the reference plane and on row 5 without it.
    const int row = settingRows_++;
    AddLabel(label, row);
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, row == 0 ? 0 : RowGap, 0, 0);
    layout->addWidget(input);
    settings_->addWidget(holder, row, 1);
}

QWidget* StudyForm::BuildLeftPanel()
{
    auto* panel = new QWidget;
    leftLayout_ = new QVBoxLayout(panel);
    leftLayout_->setContentsMargins(0, 0, 0, 0);
    leftLayout_->setSpacing(0);

    auto* settings = new QWidget;
    settings_ = new QGridLayout(settings);
    settings_->setContentsMargins(0, 0, 0, 0);
    settings_->setHorizontalSpacing(0);
    settings_->setVerticalSpacing(0);
    settings_->setColumnMinimumWidth(0, LabelColumnWidth);
    settings_->setColumnStretch(1, 1);

    studyName_ = Named(new QLineEdit, QStringLiteral("StudyNameTextBox"), QStringLiteral("regularTextBox"));
    AddSettingRow(QStringLiteral("Study Name"), studyName_);
    // The place, with the ephemeris presets (place, zodiac, origin, plane) in a 16 px column.
    auto* place = new QWidget;
    auto* placeLayout = new QGridLayout(place);
    placeLayout->setContentsMargins(0, 0, 0, 0);
    placeLayout->setHorizontalSpacing(0);
    placeLayout->setColumnStretch(0, 1);
    placeLayout->setColumnMinimumWidth(1, 16);
    location_ = Named(new Dropdown, QStringLiteral("LocationDropdown"));
    placeLayout->addWidget(location_, 0, 0);
    ephemerisPresets_ = Named(new PresetsFlyoutMenu, QStringLiteral("EphemerisPresetsFlyoutMenu"));
    placeLayout->addWidget(ephemerisPresets_, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    AddSettingRow(QStringLiteral("Location"), place);
    zodiac_ = Named(new Dropdown, QStringLiteral("ZodiacDropdown"));
    AddSettingRow(QStringLiteral("Zodiac"), zodiac_);
    origin_ = Named(new Dropdown, QStringLiteral("CoordinateOriginDropdown"));
    AddSettingRow(QStringLiteral("Coord. Origin"), origin_);
    // Without this row no plane box is made, which is why the loops in BindSettings test each box
    // for null before using it.
    if (parts_.ShowReferencePlane) {
        plane_ = Named(new Dropdown, QStringLiteral("ReferencePlaneDropdown"));
        AddSettingRow(QStringLiteral("Ref. Plane"), plane_);
    }
    startDate_ = Named(new DateBoxPicker, QStringLiteral("StartDateBoxPicker"), QStringLiteral("regularCalendarDatePicker"));
    AddSettingRow(QStringLiteral("Start Date"), startDate_);
    endDate_ = Named(new DateBoxPicker, QStringLiteral("EndDateBoxPicker"), QStringLiteral("regularCalendarDatePicker"));
    AddSettingRow(QStringLiteral("End Date"), endDate_);

    // The settings and the filter area keep their height; the kind's lists take what is left,
    // so a short window shortens the lists, never the input boxes.
    settings->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    leftLayout_->addWidget(settings);
    // Index 1: the kind's block (with its gap) goes here; a stretch until it is given.
    leftLayout_->addStretch(1);
    leftLayout_->addWidget(BuildFilterArea());
    return panel;
}

// Puts the kind's own widget between the settings (index 0) and the filter area (index 2). It can
// be called again to replace the block, and index 1 holds exactly one item before and after each
// call.
void StudyForm::SetKindBlock(QWidget* block, int topGap)
{
    if (kindBlock_ != nullptr) {
        // The earlier block is a child of this wrapper and is destroyed with it, so a caller must
        // not go on using a block that has been replaced. Deletion waits for the event loop, hence
        // the explicit removal from the layout first.
        leftLayout_->removeWidget(kindBlock_);
        kindBlock_->deleteLater();
    } else {
        // First call: the placeholder stretch goes. takeAt hands the item over to the caller, so
        // it has to be deleted here.
        delete leftLayout_->takeAt(1);
    }
    // The wrapper carries the top gap as a margin, which leaves the margins of the block itself
    // alone. Its stretch factor of 1 takes over the role of the placeholder, so the filter area
    // stays at the bottom.
    kindBlock_ = new QWidget;
    auto* layout = new QVBoxLayout(kindBlock_);
    layout->setContentsMargins(0, topGap, 0, 0);
    layout->addWidget(block);
    leftLayout_->insertWidget(1, kindBlock_, 1);
}

// Only makes the widgets. Their data and commands come in BindFilterAndRun, and only for a study
// that is an EventGeneratorStudyViewModel.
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
    filterEditor_ = Named(new EventFilterEditor, QStringLiteral("EventFilterEditor"));
    filterEditor_->setFixedHeight(EventFilterControlHeight);
    layout->addWidget(filterEditor_);

    auto* bar = new QWidget;
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 7, 0, 0);
    barLayout->setSpacing(0);
    compile_ = MakeButton(QStringLiteral("CompileButton"), QStringLiteral("Compile"), QStringLiteral("regularButton"));
    barLayout->addWidget(compile_);
    filterPresets_ = Named(new PresetsFlyoutMenu, QStringLiteral("FilterScriptPresetsFlyoutMenu"));
    filterPresets_->SetButtonHeight(FilterPresetsHeight);
    barLayout->addWidget(filterPresets_, 0, Qt::AlignVCenter);
    barLayout->addStretch(1);
    filterStatus_ = new StatusIndicator;
    filterStatus_->setProperty("styleClass", QStringLiteral("fadingStatusIndicator"));
    filterStatus_->SetSize(15);
    filterStatus_->SetText(QStringLiteral("Filter script is compiled"));
    filterStatus_->setContentsMargins(0, 0, 5, 0);
    barLayout->addWidget(filterStatus_, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(bar);
    return area;
}

// The events grid has to exist before BuildButtonBar runs, since that method reads the grid's
// search date and connects to its signals straight away.
QWidget* StudyForm::BuildRightPanel()
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* cell = new QWidget;
    auto* cellLayout = new QGridLayout(cell);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    grid_ = new EventsDataGrid;
    grid_->setObjectName(QStringLiteral("EventsDataGrid"));
    grid_->setAccessibleName(QStringLiteral("EventsDataGrid"));
    grid_->SetColumns(parts_.Columns);
    cellLayout->addWidget(grid_, 0, 0);
    layoutButton_ = new DataGridLayoutMenuButton;
    layoutButton_->SetDataGridLayoutManager(DataGridLayoutManager().get());
    layoutButton_->SetDataGrid(grid_);
    // Over the grid's header: at the top left (over the time column's start) or top right.
    cellLayout->addWidget(layoutButton_, 0, 0,
                          Qt::AlignTop | (parts_.LayoutButtonTopRight ? Qt::AlignRight : Qt::AlignLeft));
    // Button and grid share one layout cell, so the stacking order decides which is seen and gets
    // the clicks.
    layoutButton_->raise();
    layout->addWidget(cell, 1);

    stats_ = new EventGeneratorStatsView;
    layout->addWidget(stats_);
    layout->addWidget(BuildButtonBar());
    return panel;
}

// Holds the controls of every run state side by side; UpdateRunState shows those that apply. A
// hidden widget takes no room in the layout, so after a run the find date box, as wide as the
// progress indicator (165), moves up into the space of the run controls.
QWidget* StudyForm::BuildButtonBar()
{
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 7, 0, 0);
    layout->setSpacing(7);
    run_ = MakeButton(QStringLiteral("RunButton"), QStringLiteral("Run"), QStringLiteral("runButton"));
    cancel_ = MakeButton(QStringLiteral("CancelButton"), QStringLiteral("Cancel"), QStringLiteral("regularButton"));
    progress_ = new ProgressIndicator;
    progress_->setFixedWidth(165);
    findDate_ = Named(new DateBoxPicker, QStringLiteral("FindDateBoxPicker"), QStringLiteral("regularCalendarDatePicker"));
    findDate_->setFixedWidth(165);
    find_ = MakeButton(QStringLiteral("FindButton"), QStringLiteral("Find"), QStringLiteral("regularButton"));
    export_ = MakeButton(QStringLiteral("ExportButton"), QStringLiteral("Export"), QStringLiteral("regularButton"));
    unlock_ = MakeButton(QStringLiteral("UnlockButton"), QStringLiteral("Unlock"), QStringLiteral("regularButton"));
    for (QWidget* widget : std::initializer_list<QWidget*>{run_, cancel_, progress_, findDate_, find_})
        layout->addWidget(widget);
    layout->addStretch(1);
    layout->addWidget(export_);
    layout->addWidget(unlock_);

    // The find date and Find belong to the grid and need no study.
    const auto searchDate = [this] {
        const auto& value = grid_->SearchDateTime();
        findDate_->SetDateTime(value ? DateOf(*value) : std::nullopt);
    };
    // The signal reports later changes only, so the date the grid already has is shown by a direct
    // call.
    searchDate();
    connect(grid_, &EventsDataGridBase::SearchDateTimeChanged, this, searchDate);
    // An emptied box clears the grid's search date. A picked date is passed on as year, month and
    // day only, unlike the study's own dates, which keep their time through WithDate.
    connect(findDate_, &DateBoxPicker::DateTimeChanged, this, [this](std::optional<QDate> date) {
        grid_->SetSearchDateTime(date ? std::optional(LocalDateTime::FromFields(date->year(), date->month(), date->day()))
                                      : std::nullopt);
    });
    // Enter in the date box runs the same command as the Find button.
    findDate_->SetEnterCommand(ControlCommand::From(grid_->FindNearestEventCmd()));
    connect(find_, &QPushButton::clicked, this, [this] { grid_->FindNearestEventCmd()->Execute({}); });
    connect(export_, &QPushButton::clicked, this, [this] { OnExportButtonClick(grid_); });
    return bar;
}

// Only stores the binder. Bind calls the stored ones, so a binder added after Bind has no effect
// until Bind runs again.
void StudyForm::AddBinder(Binder binder)
{
    binders_.push_back(std::move(binder));
}

// Connects the form to one study. A study that is no GeneratorStudyViewModel is ignored and the
// widgets stay as they are. The links are handed to Bindings(), so a new link belongs there too
// and not in a bare connect.
void StudyForm::Bind(StudyViewModel& study)
{
    auto* generator = qobject_cast<GeneratorStudyViewModel*>(&study);
    if (generator == nullptr)
        return;
    BindSettings(*generator);
    BindFilterAndRun(*generator);
    grid_->SetItemsSource(generator->Events());
    grid_->SetCopyEventDateCmd(ControlCommand::From(generator->CopyEventDateCmd()));
    grid_->SetCopyEventDateTimeCmd(ControlCommand::From(generator->CopyEventDateTimeCmd()));
    if (auto* events = qobject_cast<EventGeneratorStudyViewModel*>(generator))
        grid_->SetCopyEventDescriptionsCmd(ControlCommand::From(events->CopyEventDescriptionsCmd()));
    // The study's selection is shown before the grid's signal is connected, so this first call is
    // not written back to the study. The two connections after it keep grid and study in step in
    // both directions.
    grid_->SetSelectedEvent(generator->SelectedEvent());
    Bindings().Add(connect(grid_, &EventsDataGridBase::SelectedEventChanged, generator,
                           [generator](std::shared_ptr<const Event> event) { generator->SetSelectedEvent(std::move(event)); }));
    Bindings().Add(connect(generator, &GeneratorStudyViewModel::SelectedEventChanged, grid_,
                           [this, generator] { grid_->SetSelectedEvent(generator->SelectedEvent()); }));
    layoutButton_->SetGeneratorStudyViewModel(generator);
    // The binders run in the order they were added, after the shared links, so they find the grid
    // already holding the study's events. OnEventsGridReady comes last, once they are done.
    for (const Binder& binder : binders_)
        binder(*generator, Bindings());
    OnEventsGridReady(grid_);
}

// Links the input boxes to the study, mostly in pairs: one link shows the study's value and one
// carries the user's edit back. The lock handler at the end covers these boxes and the filter
// controls, but not the name box.
void StudyForm::BindSettings(GeneratorStudyViewModel& study)
{
    FormBindings& bindings = Bindings();
    GeneratorStudyViewModel* vm = &study;
    // The comparison matters while typing: each keystroke changes the name, and a setText with the
    // same text would still move the cursor to the end.
    bindings.OneWay(vm, &StudyViewModel::NameChanged, this, [this, vm] {
        if (studyName_->text() != vm->Name())
            studyName_->setText(vm->Name());
    });
    // textEdited is emitted for the user's edits only, so the setText above does not come back as
    // a rename.
    bindings.Add(connect(studyName_, &QLineEdit::textEdited, vm, [vm](const QString& text) { vm->SetName(text); }));

    // The shared list of places; a pick gives the study a copy of that place, whose name the
    // box shows.
    location_->SetItemsSource(vm->Locations());
    bindings.OneWay(vm, &GeneratorStudyViewModel::LocationChanged, this,
                    [this, vm] { location_->SetText(QString::fromStdString(vm->Location().Name())); });
    bindings.Add(connect(location_, &Dropdown::SelectedIndexChanged, vm, [vm](int row) { vm->SelectLocationRow(row); }));
    ephemerisPresets_->SetItemsSource(PresetMenuCommands::Presets(vm->EphemerisPresets()));
    ephemerisPresets_->SetCommands(PresetMenuCommands::Of(vm->EphemerisPresets()));

    struct EnumRow {
        Dropdown* Box;
        const std::vector<EnumOption>* Options;
        void (GeneratorStudyViewModel::*Changed)();
        int (GeneratorStudyViewModel::*Value)() const;
        QString (GeneratorStudyViewModel::*Name)() const;
        void (GeneratorStudyViewModel::*Set)(int);
    };
    // One entry per drop-down, so the loop below links all three alike. The options are held as
    // pointers that the handlers go on reading, so the view model's lists must stay in place as
    // long as the links do.
    const EnumRow rows[] = {
        {zodiac_, &vm->ZodiacSystemItems(), &GeneratorStudyViewModel::ZodiacSystemChanged,
         &GeneratorStudyViewModel::ZodiacSystemValue, &GeneratorStudyViewModel::ZodiacSystemName,
         &GeneratorStudyViewModel::SetZodiacSystemValue},
        {origin_, &vm->CoordinateOriginItems(), &GeneratorStudyViewModel::CoordinateOriginChanged,
         &GeneratorStudyViewModel::CoordinateOriginValue, &GeneratorStudyViewModel::CoordinateOriginName,
         &GeneratorStudyViewModel::SetCoordinateOriginValue},
        {plane_, &vm->ReferencePlaneItems(), &GeneratorStudyViewModel::ReferencePlaneChanged,
         &GeneratorStudyViewModel::ReferencePlaneValue, &GeneratorStudyViewModel::ReferencePlaneName,
         &GeneratorStudyViewModel::SetReferencePlaneValue},
    };
    for (const EnumRow& row : rows) {
        if (row.Box == nullptr)
            continue;
        Dropdown* box = row.Box;
        const std::vector<EnumOption>* options = row.Options;
        // The combo box deletes the model it had when that model is its own child.
        box->SetItemsSource(OptionsModel(*options, box));
        // The lambda copies `row`, since the table is gone when this method returns. The text is
        // set after the index, so the study's own name for the value is what is written last, even
        // when RowOf finds no row and gives -1.
        bindings.OneWay(vm, row.Changed, box, [box, vm, row] {
            box->SetSelectedIndex(RowOf(*row.Options, (vm->*row.Value)()));
            box->SetText((vm->*row.Name)());
        });
        // An index of -1 means no selection and is dropped here, so clearing the box leaves the
        // study's value alone. Otherwise the row is turned back into the enumeration value kept at
        // that place in the options.
        bindings.Add(connect(box, &Dropdown::SelectedIndexChanged, vm, [vm, options, row](int index) {
            if (index >= 0 && index < static_cast<int>(options->size()))
                (vm->*row.Set)((*options)[static_cast<std::size_t>(index)].Value);
        }));
    }

    bindings.OneWay(vm, &GeneratorStudyViewModel::StartDateTimeChanged, startDate_,
                    [this, vm] { startDate_->SetDateTime(DateOf(vm->StartDateTime())); });
    bindings.Add(connect(startDate_, &DateBoxPicker::DateTimeChanged, vm, [vm](std::optional<QDate> date) {
        // An emptied box keeps the study's date; the box shows it again when editing ends.
        if (date)
            vm->SetStartDateTime(WithDate(*date, vm->StartDateTime()));
    }));
    bindings.OneWay(vm, &GeneratorStudyViewModel::EndDateTimeChanged, endDate_,
                    [this, vm] { endDate_->SetDateTime(DateOf(vm->EndDateTime())); });
    // The same rule as for the start date: an empty box changes nothing, and a picked day keeps
    // the end's time of day.
    bindings.Add(connect(endDate_, &DateBoxPicker::DateTimeChanged, vm, [vm](std::optional<QDate> date) {
        if (date)
            vm->SetEndDateTime(WithDate(*date, vm->EndDateTime()));
    }));

    bindings.OneWay(vm, &StudyViewModel::IsLockedChanged, this, [this, vm] {
        const bool locked = vm->IsLocked();
        for (Dropdown* box : {location_, zodiac_, origin_, plane_})
            if (box != nullptr)
                box->SetIsLocked(locked);
        startDate_->SetIsLocked(locked);
        endDate_->SetIsLocked(locked);
        ephemerisPresets_->SetIsLocked(locked);
        filterPresets_->SetIsLocked(locked);
        filterEditor_->SetIsLocked(locked);
    });
}

// The filter and the statistics are linked only when the study is an EventGeneratorStudyViewModel;
// run, cancel, unlock and progress are linked for every generator study.
void StudyForm::BindFilterAndRun(GeneratorStudyViewModel& study)
{
    FormBindings& bindings = Bindings();
    GeneratorStudyViewModel* vm = &study;
    if (auto* events = qobject_cast<EventGeneratorStudyViewModel*>(vm)) {
        // The editor is written only when its text differs, so a script that came from the editor
        // itself is not set again while the user types.
        bindings.OneWay(events, &EventGeneratorStudyViewModel::FilterScriptChanged, filterEditor_, [this, events] {
            if (filterEditor_->FilterScript() != events->FilterScript())
                filterEditor_->SetFilterScript(events->FilterScript());
        });
        bindings.Add(connect(filterEditor_, &EventFilterEditor::FilterScriptChanged, events,
                             [events](const QString& text) { events->SetFilterScript(text); }));
        bindings.OneWay(events, &EventGeneratorStudyViewModel::IsEventFilterCompilingChanged, filterEditor_,
                        [this, events] { filterEditor_->SetIsCompiling(events->IsEventFilterCompiling()); });
        bindings.OneWay(events, &EventGeneratorStudyViewModel::IsEventFilterCompiledOrEmptyChanged, filterStatus_,
                        [this, events] { filterStatus_->SetStatus(events->IsEventFilterCompiledOrEmpty()); });
        // The lamp shows only while there is a filter to speak of.
        bindings.OneWay(events, &EventGeneratorStudyViewModel::IsEventFilterPopulatedChanged, filterStatus_,
                        [this, events] { filterStatus_->setVisible(events->IsEventFilterPopulated()); });
        BindCommand(bindings, compile_, events->CompileFilterScriptCmd(), this, [vm] { return !vm->IsLocked(); });
        filterPresets_->SetItemsSource(PresetMenuCommands::Presets(events->FilterScriptPresets()));
        filterPresets_->SetCommands(PresetMenuCommands::Of(events->FilterScriptPresets()));
        bindings.OneWay(vm, &StudyViewModel::IsLockedChanged, compile_, [this, events, vm] {
            compile_->setEnabled(!vm->IsLocked() && events->CompileFilterScriptCmd()->CanExecute({}));
        });

        // Writes all four figures whichever of them changed, so the four signals below can share
        // one handler.
        const auto stats = [this, events] {
            stats_->SetEventCount(events->EventCount());
            stats_->SetAvgEventInterval(events->AvgEventInterval());
            stats_->SetMinEventInterval(events->MinEventInterval());
            stats_->SetMaxEventInterval(events->MaxEventInterval());
        };
        bindings.OneWay(events, &EventGeneratorStudyViewModel::EventCountChanged, stats_, stats);
        bindings.Add(connect(events, &EventGeneratorStudyViewModel::AvgEventIntervalChanged, stats_, stats));
        bindings.Add(connect(events, &EventGeneratorStudyViewModel::MinEventIntervalChanged, stats_, stats));
        bindings.Add(connect(events, &EventGeneratorStudyViewModel::MaxEventIntervalChanged, stats_, stats));
    }

    // Run asks for an unlocked study and Unlock for a locked one, so the lock never leaves both
    // enabled. Cancel depends on its command alone.
    BindCommand(bindings, run_, vm->GenerateEventsCmd(), this, [vm] { return !vm->IsLocked(); });
    BindCommand(bindings, cancel_, vm->CancelEventGenerationCmd(), this);
    BindCommand(bindings, unlock_, vm->UnlockStudyCmd(), this, [vm] { return vm->IsLocked(); });
    bindings.OneWay(vm, &GeneratorStudyViewModel::PercentCompleteChanged, progress_,
                    [this, vm] { progress_->SetPercentComplete(vm->PercentComplete()); });
    // The three flags can change one at a time, and several widgets depend on more than one of
    // them. Each signal therefore recomputes the whole state, and the order in which the signals
    // arrive does not matter.
    const auto state = [this, vm] { UpdateRunState(*vm); };
    bindings.OneWay(vm, &GeneratorStudyViewModel::IsRunningChanged, this, state);
    bindings.Add(connect(vm, &GeneratorStudyViewModel::IsRunCompleteChanged, this, state));
    bindings.Add(connect(vm, &StudyViewModel::IsLockedChanged, this, state));
}

// Before a run only Run shows on the left of the bar; while running, Cancel and the progress
// indicator join it; once complete, Run gives way to the find date and Find. Everything is derived
// afresh from the study's flags, with no earlier state kept.
void StudyForm::UpdateRunState(GeneratorStudyViewModel& study)
{
    const bool locked = study.IsLocked();
    const bool running = study.IsRunning();
    const bool complete = study.IsRunComplete();
    run_->setVisible(!complete);
    // Repeats the condition given to BindCommand, because a change of the lock alone need not
    // raise CanExecuteChanged. Unlock is treated the same way below.
    run_->setEnabled(!locked && study.GenerateEventsCmd()->CanExecute({}));
    cancel_->setVisible(running);
    progress_->setVisible(running);
    progress_->SetIsRunning(running);
    findDate_->setVisible(complete);
    find_->setVisible(complete);
    stats_->SetIsRunComplete(complete);
    // Export stays visible throughout and depends on the finished run only, so a locked study with
    // results can still be exported.
    export_->setEnabled(complete);
    unlock_->setEnabled(locked && study.UnlockStudyCmd()->CanExecute({}));
    compile_->setEnabled(!locked);
}

// The grid words its headings by the study's reference plane, so this has to be called again after
// the plane changes.
void StudyForm::UpdateColumnHeaders(GeneratorStudyViewModel& study)
{
    grid_->RelabelColumns(study.ReferencePlane());
}

}  // namespace orbalt
