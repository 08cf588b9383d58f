/*
 * Lays out the timeline form and ties it to one study at a time. The constructor builds the
 * widgets once, with no study behind them. SetDataContext drops the previous study's bindings,
 * then either lets Bind connect the widgets to the new study or empties them. ShowState chooses
 * between the load button and the find controls, after each change of study and whenever the
 * study's loaded flag changes. Destroying the view takes the same path as setting no study.
 */
#include "Views/TimelineStudyView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "controls/CommandBinding.h"
#include "controls/DateBoxPicker.h"
#include "controls/InputNeed.h"
#include "controls/Logic/ControlCommand.h"
#include "controls/RefusalLine.h"
#include "controls/Styles/StyleClass.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "Views/FormWidgets.h"
#include "Views/SelectableTypesListBox.h"
#include "Views/StudyNameBinding.h"
#include "Views/TimelineDataGrid.h"
#include "workspace/TimelineStudyViewModel.h"

namespace orbalt {

namespace {

constexpr int NameLabelWidth = 90;
constexpr int SourceListTopMargin = 10;
constexpr int ButtonBarTopMargin = 7;
constexpr int ButtonGap = 7;

}  // namespace

TimelineStudyView::TimelineStudyView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimelineStudyViewControl"));
    // The sources beside the grid, and under the grid the reason a box refuses its text and the
    // buttons, in rows the sources leave empty: the list and the grid end level. The reason's
    // room is there while nothing is refused too, so that the grid keeps its height.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(ColumnGap);
    layout->setVerticalSpacing(0);
    layout->addWidget(BuildSourceColumn(), 0, 0);
    // The grid has to exist before BuildButtonBar runs, because the find date box and the Find
    // button are built around it.
    grid_ = new TimelineDataGrid;
    layout->addWidget(grid_, 0, 1);
    refusal_ = new RefusalLine(this);
    refusal_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(refusal_, 1, 1);
    layout->addWidget(BuildButtonBar(), 2, 1);
    // Row 0 and column 1 take all the spare room, so the grid grows with the window while the
    // reason, the buttons and the source column keep their own size.
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(1, 1);
    ShowState();
}

TimelineStudyView::~TimelineStudyView()
{
    // This has to happen in the destructor's body, while both the bindings and the child widgets
    // exist: the members go next, and QWidget deletes the children only after that.
    Cleanup();
}

QWidget* TimelineStudyView::BuildSourceColumn()
{
    auto* column = new QWidget;
    column->setFixedWidth(SourceColumnWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* nameRow = new QWidget;
    auto* nameLayout = new QHBoxLayout(nameRow);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->setSpacing(0);
    QLabel* label = FormWidgets::Label(QStringLiteral("Study Name"));
    label->setFixedWidth(NameLabelWidth);
    studyName_ = FormWidgets::Named(new QLineEdit, QStringLiteral("StudyNameTextBox"), QStringLiteral("regularTextBox"));
    label->setBuddy(studyName_);
    nameLayout->addWidget(label);
    nameLayout->addWidget(studyName_, 1);
    layout->addWidget(nameRow);

    layout->addSpacing(SourceListTopMargin);
    sources_ = new SelectableTypesListBox(SelectableTypesListBox::Studies());
    sources_->setAccessibleName(QStringLiteral("SelectableStudiesListBox"));
    RefusalLine::SetPlace(sources_, sources_->Header());
    layout->addWidget(sources_, 1);
    return column;
}

QWidget* TimelineStudyView::BuildButtonBar()
{
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, ButtonBarTopMargin, 0, 0);
    layout->setSpacing(ButtonGap);
    load_ = FormWidgets::Button(QStringLiteral("LoadButton"), QStringLiteral("Load"), QStringLiteral("runButton"));
    findDate_ = FormWidgets::FindDateBox(grid_, FindDateWidth);
    find_ = FormWidgets::Button(QStringLiteral("FindButton"), QStringLiteral("Find"), QStringLiteral("regularButton"));
    export_ = FormWidgets::Button(QStringLiteral("ExportButton"), QStringLiteral("Export"), QStringLiteral("regularButton"));
    unlock_ = FormWidgets::Button(QStringLiteral("UnlockButton"), QStringLiteral("Unlock"), QStringLiteral("regularButton"));
    // "Load" and the find date share the left corner: one of them shows at a time, in a place
    // as wide and high as the larger, so that loading moves nothing.
    auto* turns = new QWidget;
    // The order of the groups sets the page numbers ShowState uses: 0 is Load, 1 is the find date
    // with Find.
    loadTurns_ = FormWidgets::Turns(turns, {{load_}, {findDate_, find_}}, ButtonGap);
    layout->addWidget(turns);
    layout->addStretch(1);
    layout->addWidget(export_);
    layout->addWidget(unlock_);

    // Find works on the grid alone, so it is bound once here and stays bound through every change
    // of study. The other three buttons run a study's commands and have none until Bind gives them
    // theirs.
    FormWidgets::BindFindButton(find_, findDate_, grid_);
    CommandBinding::Bind(load_, nullptr);
    CommandBinding::Bind(export_, nullptr);
    CommandBinding::Bind(unlock_, nullptr);
    return bar;
}

QLabel* TimelineStudyView::RefusalText() const
{
    return refusal_;
}

void TimelineStudyView::SetDataContext(TimelineStudyViewModel* timeline)
{
    // Setting the same study again keeps its bindings. No study is not skipped even when none
    // seems to be set: dataContext_ is a QPointer and turns null by itself when the study is
    // destroyed, and the widgets must still be emptied then.
    if (timeline != nullptr && timeline == dataContext_)
        return;
    // The old bindings go first. Otherwise a selection change the grid reports while its source is
    // being swapped would be written into the study being left.
    bindings_.Clear();
    dataContext_ = timeline;
    if (timeline != nullptr) {
        Bind(*timeline);
    } else {
        grid_->SetItemsSource(nullptr);
        sources_->SetItemsSource(nullptr);
        InputNeed::Clear(sources_->Frame());
        sources_->SetSelectCmd({});
        sources_->SetDeselectCmd({});
        grid_->SetCopyEventDateCmd({});
        grid_->SetCopyEventDateTimeCmd({});
        grid_->SetCopyEventDescriptionsCmd({});
        studyName_->clear();
        for (QPushButton* button : {load_, export_, unlock_})
            CommandBinding::Bind(button, nullptr);
    }
    // Needed after Bind as well: Bind only connects ShowState to later changes of the flag, and a
    // study can arrive already loaded.
    ShowState();
}

void TimelineStudyView::Bind(TimelineStudyViewModel& timeline)
{
    TimelineStudyViewModel* vm = &timeline;
    StudyNameBinding::Bind(studyName_, vm, bindings_);

    sources_->SetItemsSource(vm->SelectableStudies());
    sources_->SetSelectCmd(FormWidgets::RowsCommand(vm->SelectStudiesCmd()));
    sources_->SetDeselectCmd(FormWidgets::RowsCommand(vm->DeselectStudiesCmd()));
    bindings_.OneWay(vm, &StudyViewModel::IsLockedChanged, sources_, [this, vm] { sources_->SetIsLocked(vm->IsLocked()); });
    // Load waits for a source, and the list shows it as required.
    bindings_.OneWay(vm, &StudyViewModel::IsParametersDefinedChanged, sources_,
                     [this, vm] { InputNeed::Set(sources_->Frame(), vm->SourcesNeed()); });

    // The grid gets its rows before the selection is bound, so that the study's selected event
    // refers to rows the grid already has.
    grid_->SetItemsSource(vm->Events());
    grid_->SetCopyEventDateCmd(ControlCommand::From(vm->CopyEventDateCmd()));
    grid_->SetCopyEventDateTimeCmd(ControlCommand::From(vm->CopyEventDateTimeCmd()));
    grid_->SetCopyEventDescriptionsCmd(ControlCommand::From(vm->CopyEventDescriptionsCmd()));
    // The selection runs both ways through two bindings: this one takes the study's selected event
    // to the grid, and the next writes the grid's choice back to the study.
    bindings_.OneWay(vm, &TimelineStudyViewModel::SelectedEventChanged, grid_,
                     [this, vm] { grid_->SetSelectedEvent(vm->SelectedEvent()); });
    // The study is the connection's context object, so Qt also drops the connection when the study
    // is destroyed, and the captured pointer is not used after that.
    bindings_.Add(connect(grid_, &EventsDataGridBase::SelectedEventChanged, vm,
                          [vm](std::shared_ptr<const Event> event) { vm->SetSelectedEvent(std::move(event)); }));

    CommandBinding::Bind(load_, vm->LoadEventsCmd());
    CommandBinding::Bind(export_, vm->ExportEventsToCsvCmd());
    CommandBinding::Bind(unlock_, vm->UnlockStudyCmd());
    bindings_.Add(connect(vm, &TimelineStudyViewModel::IsLoadedChanged, this, &TimelineStudyView::ShowState));
}

void TimelineStudyView::ShowState()
{
    // No study counts as not loaded, so an empty form shows Load.
    const bool loaded = dataContext_ != nullptr && dataContext_->IsLoaded();
    load_->setVisible(!loaded);
    findDate_->setVisible(loaded);
    find_->setVisible(loaded);
    // The page has to change together with the visibility above; otherwise the page in front would
    // be the one whose widgets are hidden.
    loadTurns_->setCurrentIndex(loaded ? 1 : 0);
}

void TimelineStudyView::Cleanup()
{
    if (grid_ == nullptr)
        return;
    // Calling this more than once is harmless, since a null study runs the emptying branch each
    // time.
    SetDataContext(nullptr);
}

}  // namespace orbalt
