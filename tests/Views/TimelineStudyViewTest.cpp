/*
 * Drives a timeline study's view through its real widgets, with scripted studies standing behind
 * it. The fixture fills a workspace with three finished generator studies, adds a timeline bound
 * to the view and shows the window; a test then ticks sources, loads, and reads back the grid,
 * buttons, messages and view model. Loading runs asynchronously, so tests wait on a condition
 * before they read its outcome. Ticks choose the sources and need an unlocked timeline, while
 * Find, Export, the row menu and dragging need a loaded one. Dialogs, statuses and exports end in
 * recorders that the tests question afterwards.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include "TestSupport.h"
#include "Views/DialogAnswerer.h"
#include "Views/SelectableTypesListBox.h"
#include "Views/TimelineDataGrid.h"
#include "Views/TimelineStudyView.h"
#include "Views/ViewsTestServices.h"
#include "base/Culture.h"
#include "Views/StudyNameBinding.h"
#include "controls/DateBoxPicker.h"
#include "controls/InputError.h"
#include "controls/Styles/ThemeManager.h"
#include "controls/WidgetTestWindow.h"
#include "events/Event.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "support/Await.h"
#include "workspace/StudyTestSupport.h"
#include "workspace/TimelineStudyViewModel.h"

namespace orbalt::test {
namespace {

// An event half a second after the given instant, so that its time shows as that minute
// whichever way a format rounds.
std::shared_ptr<const Event> EventAt(double julianDay, const std::string& text)
{
    // Julian days count in days, so 0.5 / 86400.0 is half a second. A time such as 17:30 is the
    // fraction 5.5 / 24 after noon, which a double can't hold exactly; without the shift it could
    // land just below the minute and show as 17:29.
    return std::make_shared<const Event>(DateTimeUTC(julianDay + 0.5 / 86400.0), "UTC", EventType{}, text,
                                         std::vector<std::string>{});
}

// A workspace of three generator studies ("Mars", "Venus", "Moon") run already, and a
// timeline study shown in its view.
class TimelineStudyViewTest : public testing::Test {
protected:
    // The order of the AddSource calls fixes the source rows the tests use: 0 is Mars, 1 is Venus,
    // 2 is Moon. A fatal failure in here keeps the test body from running, so tests may rely on a
    // shown window.
    void SetUp() override
    {
        EnsurePool();
        // The dates of Mars and Venus interleave, so a load that merely appended one source to the
        // other would show the wrong order.
        mars = AddSource("Mars", {EventAt(JulianDay(2024, 3, 5, 17, 30), "Mars enters Aries"),
                                  EventAt(JulianDay(2024, 5, 1, 6), "Mars trine Saturn")});
        // The second event has an empty description on purpose: the copy tests check that its
        // field stays in place though nothing is in it.
        venus = AddSource("Venus", {EventAt(JulianDay(2024, 4, 1, 9, 15), "Venus sextile Jupiter"),
                                    EventAt(JulianDay(2024, 6, 1), "")});
        AddSource("Moon", {EventAt(JulianDay(2024, 1, 11, 11, 57), "New Moon")});
        auto owned = std::make_unique<TimelineStudyViewModel>(std::make_shared<TimelineStudy>("Timeline"),
                                                              recording.Bundle());
        // The pointer is taken before the move below, which hands the view model to the workspace
        // and leaves `owned` null.
        timeline = owned.get();
        timeline->SetWorkspace(&workspace);
        workspace.AddStudy(std::move(owned));
        view = window.Add(new TimelineStudyView);
        view->SetDataContext(timeline);
        window.resize(1200, 600);
        ASSERT_TRUE(window.Show());
    }

    // Adds a generator study whose search returns the given events, and runs it to the end, so a
    // timeline can load from it as soon as this returns. The workspace takes the study; the
    // returned pointer doesn't own it.
    ScriptedStudyViewModel* AddSource(const char* name, std::vector<std::shared_ptr<const Event>> events)
    {
        auto model = std::make_shared<ScriptedStudy>();
        model->SetName(name);
        // The events are captured by value because the model keeps this function beyond the call
        // to AddSource, whose parameter is gone by then.
        model->Search = [events](const std::stop_token&, const ProgressCallback&) {
            std::vector<Event> copies;
            for (const auto& event : events)
                copies.push_back(*event);
            return copies;
        };
        auto study = std::make_unique<ScriptedStudyViewModel>(model, recording.Bundle());
        ScriptedStudyViewModel* added = study.get();
        workspace.AddStudy(std::move(study));
        Await(added->GenerateEventsCmd()->ExecuteAsync(QVariant()));
        return added;
    }

    // Asks the list for its model at each call instead of keeping it, so a test reads what the
    // list shows at that moment.
    QAbstractItemModel* SourceRows() const { return view->SelectableStudiesListBox()->List()->model(); }
    Qt::CheckState TickOf(int row) const
    {
        // An index outside the model gives an empty value, which converts to Qt::Unchecked. A
        // missing row therefore reads as unticked, and tests check the row count before they trust
        // that answer.
        return SourceRows()->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>();
    }
    // Writes the check state straight to the model, past the flags a delegate looks at before it
    // toggles a box. The result of setData is dropped, so a refused tick shows only in a later
    // TickOf or in the study's ids.
    void Tick(int row, bool ticked) const
    {
        SourceRows()->setData(SourceRows()->index(row, 0), ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }

    // Clicks Load and waits until the events are there and the command has ended. A click on a
    // disabled button does nothing, so that is checked first rather than left to the wait. A
    // failed ASSERT here ends this helper only, not the test that called it.
    void Load()
    {
        ASSERT_TRUE(view->LoadButton()->isEnabled());
        view->LoadButton()->click();
        ASSERT_TRUE(WaitUntil([this] { return timeline->IsLoaded() && !timeline->LoadEventsCmd()->IsRunning(); }));
    }

    QStringList GridColumn(int column) const
    {
        QStringList texts;
        QAbstractItemModel* rows = view->Grid()->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            texts << rows->index(row, column).data().toString();
        return texts;
    }

    // Replaces the grid's selection with the given rows. Each is added to the ones before it, with
    // its full width selected; an empty list just clears the selection.
    void SelectRows(std::initializer_list<int> rows) const
    {
        TimelineDataGrid* grid = view->Grid();
        grid->selectionModel()->clearSelection();
        for (int row : rows)
            grid->selectionModel()->select(grid->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // There are two sets of recorded dialogs: the grid's tab-delimited copy arrives in this one,
    // and the copy of event descriptions in that of `recording`. A test must look at the one its
    // action writes to.
    ViewsTestServices services;
    RecordingServices recording;
    TestWorkspace workspace;
    ScriptedStudyViewModel* mars = nullptr;
    ScriptedStudyViewModel* venus = nullptr;
    TimelineStudyViewModel* timeline = nullptr;
    // Declared after the workspace, so it is destroyed before it: the window goes while the
    // studies its view was bound to still exist.
    WidgetTestWindow window;
    TimelineStudyView* view = nullptr;
};

TEST_F(TimelineStudyViewTest, AnOpenTimelineOffersTheGeneratorStudiesAndLoadOnceOneIsTicked)
{
    EXPECT_EQ(view->StudyNameTextBox()->text(), "Timeline");
    EXPECT_EQ(view->SelectableStudiesListBox()->Header(), "Generator Studies");
    ASSERT_EQ(SourceRows()->rowCount(), 3);
    EXPECT_EQ(SourceRows()->index(1, 0).data().toString(), "Venus");
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(TickOf(row), Qt::Unchecked);
    // isVisibleTo asks whether the widget would show if the view did, so the answer doesn't hang
    // on the state of the window around it.
    EXPECT_TRUE(view->LoadButton()->isVisibleTo(view));
    EXPECT_FALSE(view->LoadButton()->isEnabled());
    EXPECT_FALSE(view->FindButton()->isVisibleTo(view));
    EXPECT_FALSE(view->FindDateBoxPicker()->isVisibleTo(view));
    EXPECT_FALSE(view->ExportButton()->isEnabled());
    EXPECT_FALSE(view->UnlockButton()->isEnabled());

    Tick(1, true);
    // The timeline stores its sources by id, so ticking row 1 must leave exactly Venus's id.
    EXPECT_EQ(timeline->TimelineStudy().StudyIds, std::vector<QUuid>{venus->Id()});
    EXPECT_TRUE(timeline->IsDirty());
    EXPECT_TRUE(view->LoadButton()->isEnabled());
}

TEST_F(TimelineStudyViewTest, TheTicksFollowTheViewModelBothWays)
{
    // The study's commands tick the rows the list shows...
    timeline->SelectStudiesCmd()->Execute(QVariant::fromValue(QList<int>{0, 2}));
    EXPECT_EQ(TickOf(0), Qt::Checked);
    EXPECT_EQ(TickOf(1), Qt::Unchecked);
    EXPECT_EQ(TickOf(2), Qt::Checked);
    // ...and "Deselect" on highlighted rows unticks them in the study.
    QListView* list = view->SelectableStudiesListBox()->List();
    // Highlighting a row and ticking it are separate states. The menu entry works on highlighted
    // rows, so row 0 is highlighted here though it is ticked already.
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select);
    std::unique_ptr<QMenu> menu(view->SelectableStudiesListBox()->CreateContextMenu());
    // Found by object name, so the test doesn't depend on the entry's wording or place in the
    // menu.
    QAction* deselect = menu->findChild<QAction*>(QStringLiteral("DeselectStudiesMenuItem"));
    ASSERT_NE(deselect, nullptr);
    ASSERT_TRUE(deselect->isEnabled());
    deselect->trigger();
    EXPECT_FALSE(timeline->SelectableStudies()->At(0).IsSelected);
    EXPECT_EQ(TickOf(0), Qt::Unchecked);
    // Rows 0 and 2 were ticked; with row 0 given up, one id is left.
    EXPECT_EQ(timeline->TimelineStudy().StudyIds.size(), 1u);

    // A study added to the workspace appears at once, unticked.
    AddSource("Sun", {});
    ASSERT_EQ(SourceRows()->rowCount(), 4);
    EXPECT_EQ(SourceRows()->index(3, 0).data().toString(), "Sun");
    EXPECT_EQ(TickOf(3), Qt::Unchecked);
    // The new row must not disturb the ticks of the rows before it: Moon keeps the one it had.
    EXPECT_EQ(TickOf(2), Qt::Checked);
}

TEST_F(TimelineStudyViewTest, LoadShowsTheMergedEventsInOrderAndFreezesTheSources)
{
    Tick(0, true);
    Tick(1, true);
    CultureScope culture(Culture::Invariant());
    Load();
    // By date: Mars on 5 March, Venus on 1 April, Mars on 1 May, and Venus on 1 June, whose
    // description is empty. An event without a description still takes a row.
    EXPECT_EQ(GridColumn(1), (QStringList{"Mars enters Aries", "Venus sextile Jupiter", "Mars trine Saturn", ""}));
    EXPECT_EQ(view->Grid()->model()->headerData(0, Qt::Horizontal).toString(), "Date Time");
    EXPECT_EQ(view->Grid()->model()->headerData(1, Qt::Horizontal).toString(), "Event");
    EXPECT_FALSE(view->LoadButton()->isVisibleTo(view));
    EXPECT_TRUE(view->FindButton()->isVisibleTo(view));
    EXPECT_TRUE(view->FindDateBoxPicker()->isVisibleTo(view));
    EXPECT_TRUE(view->ExportButton()->isEnabled());
    EXPECT_TRUE(view->UnlockButton()->isEnabled());
    EXPECT_EQ(recording.Statuses->back(), "Timeline Loaded");

    // Locked: a click on a row's box changes no tick.
    EXPECT_FALSE(SourceRows()->flags(SourceRows()->index(2, 0)).testFlag(Qt::ItemIsEnabled));
    // Tick bypasses the disabled flag just checked, so this shows that the model itself refuses
    // the change while the timeline is loaded.
    Tick(2, true);
    EXPECT_EQ(TickOf(2), Qt::Unchecked);
    EXPECT_EQ(timeline->TimelineStudy().StudyIds.size(), 2u);

    // A source whose events are cleared reloads the grid.
    recording.Dialogs->AnswerYesNo(MessageDialogResponse::Yes);
    // Unlocking a study that has events asks for confirmation, so the answer has to be in place
    // before the command runs.
    venus->UnlockStudyCmd()->Execute({});
    // The reload finishes later than the command that caused it, hence the wait. Four rows become
    // two as Venus's events leave.
    ASSERT_TRUE(WaitUntil([this] { return view->Grid()->model()->rowCount() == 2; }));
    EXPECT_EQ(GridColumn(1), (QStringList{"Mars enters Aries", "Mars trine Saturn"}));
}

TEST_F(TimelineStudyViewTest, UnlockEmptiesTheGridAndOpensTheSourcesAgain)
{
    Tick(0, true);
    Load();
    view->UnlockButton()->click();
    EXPECT_EQ(view->Grid()->model()->rowCount(), 0);
    EXPECT_TRUE(view->LoadButton()->isVisibleTo(view));
    // Unlocking drops the events but keeps the ticks, so Load is ready at once without ticking
    // Mars again.
    EXPECT_TRUE(view->LoadButton()->isEnabled());
    EXPECT_FALSE(view->FindButton()->isVisibleTo(view));
    EXPECT_FALSE(view->UnlockButton()->isEnabled());
    EXPECT_FALSE(view->ExportButton()->isEnabled());
    EXPECT_TRUE(SourceRows()->flags(SourceRows()->index(2, 0)).testFlag(Qt::ItemIsEnabled));
    EXPECT_EQ(recording.Statuses->back(), "Study Unlocked");
}

TEST_F(TimelineStudyViewTest, FindSelectsTheEventNearestNoonOfTheDate)
{
    Tick(0, true);
    Tick(1, true);
    Load();
    view->FindDateBoxPicker()->SetDateTime(QDate(2024, 4, 20));
    // The test sends the signal itself, so the view's listeners hear of the date without any keys
    // typed in the box.
    emit view->FindDateBoxPicker()->DateTimeChanged(QDate(2024, 4, 20));
    ASSERT_TRUE(view->FindButton()->isEnabled());
    view->FindButton()->click();
    ASSERT_NE(timeline->SelectedEvent(), nullptr);
    // From noon on 20 April, Venus's event of 1 April at 09:15 is over 19 days away and Mars's of
    // 1 May at 06:00 less than 11, so the later one wins. It is row 2 of the merged grid.
    EXPECT_EQ(timeline->SelectedEvent()->EventDescription(), "Mars trine Saturn");
    EXPECT_EQ(view->Grid()->SelectedRows(), std::vector<int>{2});
}

// A find date the box refuses says why over the buttons until it is given up.
TEST_F(TimelineStudyViewTest, ARefusedFindDateSaysWhyOverTheButtons)
{
    Tick(0, true);
    Load();
    QLineEdit* box = view->FindDateBoxPicker()->TextBox();
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    // The keys replace the selected text, and Return commits "soon", which is when the box has to
    // refuse it.
    QTest::keyClicks(box, QStringLiteral("soon"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(view->FindButton()->isEnabled());
    EXPECT_TRUE(view->RefusalText()->isVisibleTo(view));
    EXPECT_TRUE(view->RefusalText()->text().contains(QStringLiteral("is not a date")))
        << view->RefusalText()->text().toStdString();
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(view->RefusalText()->isVisibleTo(view));
}

TEST_F(TimelineStudyViewTest, TheRowMenuCopiesTheSelectedEventsAsThePartsSay)
{
    Tick(0, true);
    Tick(1, true);
    Load();
    CultureScope culture(Culture::Invariant());
    TimelineDataGrid* grid = view->Grid();
    {
        // The first menu is made with no row selected, so its entries must be there but disabled.
        // It is destroyed at the end of this block, and a new one is made once rows are selected.
        std::unique_ptr<QMenu> menu(grid->CreateRowMenu());
        QStringList entries;
        for (QAction* action : menu->actions()) {
            entries << action->text();
            EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
        }
        // This order also gives the indexes used below: 2 is "Event Descriptions" and 4 is "As
        // Tab-Delimited".
        EXPECT_EQ(entries, (QStringList{"Date", "Date and Time", "Event Descriptions", "As Markdown", "As Tab-Delimited"}));
    }
    SelectRows({1, 3});
    std::unique_ptr<QMenu> menu(grid->CreateRowMenu());
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions)
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();

    actions[4]->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !services.Dialogs->ClipboardText().isEmpty(); }));
    // The date-time in the general pattern, not the grid's long display form; a missing
    // description leaves its field empty.
    EXPECT_EQ(services.Dialogs->ClipboardText(), "Date Time\tEvent\r\n"
                                                 "04/01/2024 09:15:00\tVenus sextile Jupiter\r\n"
                                                 "06/01/2024 00:00:00\t\r\n");
    actions[2]->trigger();
    // This clipboard is still empty after the tab-delimited copy, which went to the other
    // recorder, so waiting for text here does wait for the second action.
    ASSERT_TRUE(WaitUntil([&] { return !recording.Dialogs->ClipboardText().isEmpty(); }));
    // One line per selected event: its date-time, " - ", its description.
    const QString descriptions = recording.Dialogs->ClipboardText();
    // Rows 1 and 3 are selected, so two line ends are expected, the last line having one too.
    EXPECT_EQ(descriptions.count(QStringLiteral("\r\n")), 2) << descriptions.toStdString();
    EXPECT_TRUE(descriptions.section(QStringLiteral(" - "), 0, 0).contains(QStringLiteral("09:15")))
        << descriptions.toStdString();
    EXPECT_TRUE(descriptions.contains(QStringLiteral(" - Venus sextile Jupiter\r\n"))) << descriptions.toStdString();
    // Row 3 has no description, yet its line keeps the separator, so it ends right after it.
    EXPECT_TRUE(descriptions.endsWith(QStringLiteral(" - \r\n"))) << descriptions.toStdString();
}

TEST_F(TimelineStudyViewTest, TheMarkdownCopyIsATableOfBothColumns)
{
    Tick(0, true);
    Load();
    CultureScope culture(Culture::Invariant());
    SelectRows({0});
    const QString markdown = view->Grid()->GetMarkdownTableEvents(view->Grid()->SelectedRows());
    const QStringList lines = markdown.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Date Time")) && lines[0].contains(QStringLiteral("Event")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("03/05/2024 17:30:00")) && lines[2].contains(QStringLiteral("Mars enters Aries")))
        << lines[2].toStdString();
}

TEST_F(TimelineStudyViewTest, ExportWritesTheGridsEventsToTheChosenFile)
{
    Tick(0, true);
    Tick(2, true);
    Load();
    // The file to save to is answered in advance, as the click below leads to the question.
    recording.Dialogs->ChooseSaveFile(QDir::temp().filePath(QStringLiteral("timeline.csv")));
    view->ExportButton()->click();
    ASSERT_TRUE(WaitUntil([this] { return !recording.Exported->empty(); }));
    EXPECT_EQ(recording.Exported->back(), timeline->Events()->Events());
    // Two events from Mars and one from Moon.
    EXPECT_EQ(recording.Exported->back().size(), 3u);
    EXPECT_EQ(recording.Statuses->back(), "Export Complete");
}

// One drag: the rows selected beforehand, the row the mouse is pressed on, and the rows that
// should go along.
struct DragCase {
    const char* Name;
    std::vector<int> Selected;
    int Pressed;
    std::vector<int> Dragged;
};

// WithParamInterface adds the parameter to a fixture that is a testing::Test already;
// TestWithParam would bring in a second one.
class TimelineDragTest : public TimelineStudyViewTest, public testing::WithParamInterface<DragCase> {};

// A pressed row that belongs to the selection takes the whole selection along; otherwise it goes
// alone. With rows 0 and 1 selected, pressing row 3 drags {3}; with 0, 2 and 3 selected, pressing
// row 2 drags all three.
TEST_P(TimelineDragTest, DragsTheSelectionOrThePressedRowAlone)
{
    Tick(0, true);
    Tick(1, true);
    Load();
    // Only clears the selection. The parameter's rows are in a vector, which SelectRows can't
    // take, so the loop below selects them the same way.
    SelectRows({});
    for (int row : GetParam().Selected)
        view->Grid()->selectionModel()->select(view->Grid()->model()->index(row, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(view->Grid()->RowsToDrag(GetParam().Pressed), GetParam().Dragged);
}

INSTANTIATE_TEST_SUITE_P(Rows, TimelineDragTest,
                         testing::Values(DragCase{"UnselectedRowAlone", {0, 1}, 3, {3}},
                                         DragCase{"SelectedRowTakesAllSelected", {0, 2, 3}, 2, {0, 2, 3}},
                                         DragCase{"NothingSelected", {}, 1, {1}}),
                         [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.Name); });

TEST_F(TimelineStudyViewTest, AMouseDragBeyondFourPixelsCarriesTheRowsAsTabDelimitedText)
{
    Tick(0, true);
    Tick(1, true);
    Load();
    CultureScope culture(Culture::Invariant());
    QString dragged;
    int drags = 0;
    // Takes the place of the real drag, which would hold the test in its own event loop. The
    // function receives ownership of the data, so it copies the text and deletes the data.
    view->Grid()->SetDragOut([&](QWidget*, QMimeData* data) {
        ++drags;
        dragged = data->text();
        delete data;
    });
    // Mouse events go to the viewport, because visualRect gives its positions in viewport
    // coordinates.
    QWidget* rows = view->Grid()->viewport();
    const QPoint start = view->Grid()->visualRect(view->Grid()->model()->index(0, 1)).center();
    QTest::mousePress(rows, Qt::LeftButton, Qt::NoModifier, start);
    // Four pixels along both axes is still no drag, though the straight distance is about 5.7:
    // each axis is measured by itself. The next move reaches 5 along x, which starts one.
    QTest::mouseMove(rows, start + QPoint(4, 4));
    EXPECT_EQ(drags, 0);
    QTest::mouseMove(rows, start + QPoint(5, 0));
    EXPECT_EQ(drags, 1);
    QTest::mouseRelease(rows, Qt::LeftButton, Qt::NoModifier, start + QPoint(5, 0));
    EXPECT_EQ(dragged, "Date Time\tEvent\r\n03/05/2024 17:30:00\tMars enters Aries\r\n");
}

TEST(TimelineDragThresholdTest, StrictlyMoreThanFourPixelsAlongEitherAxis)
{
    const QPointF press(10, 10);
    // Both differences are exactly 4, the largest that still counts as a click; the next line
    // checks the same in the other direction.
    EXPECT_FALSE(EventsDataGridBase::IsBeyondDragThreshold(press, QPointF(14, 14)));
    EXPECT_FALSE(EventsDataGridBase::IsBeyondDragThreshold(press, QPointF(6, 6)));
    EXPECT_TRUE(EventsDataGridBase::IsBeyondDragThreshold(press, QPointF(14.5, 10)));
    // Upwards by 4.5: the sign of the movement makes no difference.
    EXPECT_TRUE(EventsDataGridBase::IsBeyondDragThreshold(press, QPointF(10, 5.5)));
}

TEST_F(TimelineStudyViewTest, ColumnsKeepTheirLimitsAndTheTimeColumnStaysFirst)
{
    Tick(0, true);
    Load();
    QHeaderView* header = view->Grid()->horizontalHeader();
    EXPECT_GE(header->sectionSize(0), 160);
    EXPECT_LE(header->sectionSize(0), 175);
    EXPECT_EQ(header->sectionSize(1), 730);
    header->resizeSection(1, 2000);
    // The event column starts at 730 and stops at 1200, however far it is pulled; the time column
    // below stops at 160 when it is made narrower.
    EXPECT_EQ(header->sectionSize(1), 1200);
    header->resizeSection(0, 20);
    EXPECT_EQ(header->sectionSize(0), 160);
    header->moveSection(1, 0);
    // The move isn't judged until posted events have run, by which time the time column must be
    // first again.
    RunPosted();
    EXPECT_EQ(header->visualIndex(0), 0);
    EXPECT_FALSE(header->sectionsClickable());
}

TEST_F(TimelineStudyViewTest, CleanupLeavesAnEmptyViewThatNoLongerFollowsTheStudy)
{
    Tick(0, true);
    Load();
    view->Cleanup();
    EXPECT_EQ(view->DataContext(), nullptr);
    EXPECT_EQ(view->Grid()->model(), nullptr);
    EXPECT_EQ(SourceRows()->rowCount(), 0);
    EXPECT_FALSE(view->UnlockButton()->isEnabled());
    timeline->SetName(QStringLiteral("Renamed"));
    EXPECT_TRUE(view->StudyNameTextBox()->text().isEmpty());
    view->StudyNameTextBox()->setText(QStringLiteral("typed"));
    // setText doesn't emit textEdited, so the signal is sent by hand to act as a user's typing. If
    // the box were still bound, the study would be named "typed".
    emit view->StudyNameTextBox()->textEdited(QStringLiteral("typed"));
    EXPECT_EQ(timeline->Name(), "Renamed");
}

// Tab and Shift+Tab leave the grid from any row: the keyboard is never kept in it.
TEST_F(TimelineStudyViewTest, TabAndShiftTabLeaveTheGrid)
{
    Tick(0, true);
    Tick(1, true);
    Load();
    TimelineDataGrid* grid = view->Grid();
    // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier. Each round starts again from
    // row 1 of four, which has a neighbour on both sides, so a grid that used the keys to move
    // between its rows would keep the focus.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(grid->model()->index(1, 0));
        ASSERT_TRUE(grid->hasFocus());
        QTest::keyClick(grid, key, modifiers);
        EXPECT_FALSE(grid->hasFocus()) << key;
        EXPECT_NE(QApplication::focusWidget(), nullptr);
    }
}

TEST_F(TimelineStudyViewTest, TheNameBoxEditsTheStudysName)
{
    view->StudyNameTextBox()->clear();
    QTest::keyClicks(view->StudyNameTextBox(), QStringLiteral("Spring"));
    EXPECT_EQ(timeline->Name(), "Spring");
    timeline->SetName(QStringLiteral("Autumn"));
    EXPECT_EQ(view->StudyNameTextBox()->text(), "Autumn");
}

// The timeline holds to the study forms' rule: an emptied name box names nothing, says why
// while empty and shows the study's name again when the user leaves it.
TEST_F(TimelineStudyViewTest, AnEmptiedNameKeepsTheStudysNameAndSaysWhy)
{
    QLineEdit* name = view->StudyNameTextBox();
    ASSERT_EQ(timeline->Name(), "Timeline");
    // A source ticked: a timeline without one says that it needs one.
    Tick(0, true);
    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(timeline->Name(), "Timeline");
    EXPECT_EQ(InputError::Reason(name), StudyNameBinding::EmptyNameReason);
    // The reason reads over the buttons too, where the keyboard user sees it.
    EXPECT_TRUE(view->RefusalText()->isVisibleTo(view));
    EXPECT_EQ(view->RefusalText()->text(), StudyNameBinding::EmptyNameReason);
    // Spaces alone count as empty: the name stays and the reason remains.
    QTest::keyClicks(name, QStringLiteral("  "));
    EXPECT_EQ(timeline->Name(), "Timeline");
    EXPECT_TRUE(InputError::Has(name));
    // Leaving the box is what puts the stored name back and clears the reason, both in the box and
    // over the buttons.
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_FALSE(name->hasFocus());
    EXPECT_EQ(name->text(), "Timeline");
    EXPECT_FALSE(InputError::Has(name));
    EXPECT_FALSE(view->RefusalText()->isVisibleTo(view));

    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Spring"));
    EXPECT_EQ(timeline->Name(), "Spring");
    EXPECT_FALSE(InputError::Has(name));
}

// Load waits for a source, and the view says so beside it, in the words of what is needed,
// until one is ticked; unticking the last says so again.
TEST_F(TimelineStudyViewTest, ATimelineWithoutASourceSaysLoadNeedsOne)
{
    // The text before the colon is the header of the source list, so the message points to the
    // place to act.
    const QString need = QStringLiteral("Generator Studies: Tick at least one study to load the timeline.");
    EXPECT_FALSE(view->LoadButton()->isEnabled());
    EXPECT_TRUE(view->RefusalText()->isVisibleTo(view));
    EXPECT_EQ(view->RefusalText()->text(), need);

    Tick(1, true);
    EXPECT_TRUE(view->LoadButton()->isEnabled());
    EXPECT_FALSE(view->RefusalText()->isVisibleTo(view));
    Tick(1, false);
    EXPECT_FALSE(view->LoadButton()->isEnabled());
    EXPECT_EQ(view->RefusalText()->text(), need);
}

// Neither a reason under the grid nor loading moves the grid: the reason keeps its room while
// nothing is refused, and the find date takes Load's place in a place as large as both. The
// source list and the grid end level.
TEST_F(TimelineStudyViewTest, AReasonOrALoadLeavesTheGridWhereItIs)
{
    // One pass may not be enough, as laying out a widget can post further layout requests to those
    // around or inside it; several rounds let nested layouts come to rest before positions are
    // read.
    const auto settle = [] {
        for (int level = 0; level < 12; ++level)
            QApplication::processEvents();
    };
    // The widget's rectangle in the view's coordinates, so rectangles taken at different times can
    // be compared wherever the window stands.
    const auto place = [this](const QWidget* widget) { return QRect(widget->mapTo(view, QPoint()), widget->size()); };
    settle();
    // A source ticked: a timeline without one says that it needs one.
    Tick(0, true);
    settle();
    // The reference for the comparisons below. It is taken after the tick has settled, while no
    // reason is shown.
    const QRect grid = place(view->Grid());
    const int minimumWidth = view->minimumSizeHint().width();
    EXPECT_EQ(place(view->SelectableStudiesListBox()).bottom(), grid.bottom());
    ASSERT_FALSE(view->RefusalText()->isVisible()) << view->RefusalText()->text().toStdString();

    QLineEdit* name = view->StudyNameTextBox();
    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    settle();
    ASSERT_TRUE(view->RefusalText()->isVisible());
    EXPECT_EQ(place(view->Grid()), grid);
    QTest::keyClicks(name, QStringLiteral("Spring"));
    settle();
    ASSERT_FALSE(view->RefusalText()->isVisible());
    EXPECT_EQ(place(view->Grid()), grid);

    Load();
    settle();
    ASSERT_TRUE(view->FindButton()->isVisible());
    EXPECT_EQ(place(view->Grid()), grid);
    // Find and its date box now stand where Load was. Had they needed more room than was kept for
    // them, the view's minimum width would have grown.
    EXPECT_EQ(view->minimumSizeHint().width(), minimumWidth);
    QLineEdit* findDate = view->FindDateBoxPicker()->TextBox();
    findDate->setFocus(Qt::MouseFocusReason);
    findDate->selectAll();
    QTest::keyClicks(findDate, QStringLiteral("2024x"));
    QTest::keyClick(findDate, Qt::Key_Tab);
    settle();
    ASSERT_TRUE(view->RefusalText()->isVisible());
    EXPECT_TRUE(view->RefusalText()->text().contains(QStringLiteral("is not a date")));
    EXPECT_EQ(place(view->Grid()), grid);
}

// A row of the grid dropped on the name box, as Qt delivers the drop: the dragged text's header
// line, tabs and line breaks make one line of the study's name, its fields one space apart.
TEST_F(TimelineStudyViewTest, ARowDroppedOnTheNameBoxNamesTheStudyInOneLine)
{
    Tick(0, true);
    Load();
    QMimeData dragged;
    dragged.setText(view->Grid()->DragText({1}));
    // These two checks make sure the dragged text has something to clean up; without a tab or a
    // line break the test would prove nothing.
    ASSERT_TRUE(dragged.text().contains(QLatin1Char('\t')));
    ASSERT_TRUE(dragged.text().contains(QLatin1Char('\n')));
    // The dragged fields, the header's and the row's, in order.
    QStringList fields;
    // The expected name is built from the dragged text itself, because no culture is fixed here
    // and the date's form may vary. Two lines of two fields give four.
    for (const QString& line : dragged.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        fields << line.split(QLatin1Char('\t'));
    ASSERT_EQ(fields.size(), 4);
    ASSERT_EQ(fields.front(), "Date Time");
    ASSERT_EQ(fields.back(), "Mars trine Saturn");

    QLineEdit* name = view->StudyNameTextBox();
    name->clear();
    const QPoint at(name->width() - 4, name->height() / 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // The events are built and sent by hand, the enter before the drop, since no real mouse drag
    // takes place.
    QDragEnterEvent enter(at, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(name, &enter);
    QDropEvent drop(QPointF(at), actions, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(name, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(timeline->Name().toStdString(), fields.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(name->text(), timeline->Name());
}

// For looking at, not for comparing: the loaded timeline in both themes, when
// ORBALT_SCREENSHOT_DIR names a folder.
TEST_F(TimelineStudyViewTest, ScreenshotsInBothThemes)
{
    const QString folder = qEnvironmentVariable("ORBALT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ORBALT_SCREENSHOT_DIR is not set";
    Tick(0, true);
    Tick(1, true);
    Load();
    SelectRows({1});
    for (const auto& [variant, name] : {std::pair{ThemeVariant::Dark, "dark"}, std::pair{ThemeVariant::Light, "light"}}) {
        ThemeManager::Instance().Apply(variant);
        // Runs the event loop for a while so the widgets can restyle and repaint before the window
        // is captured.
        QTest::qWait(200);
        // save returns false when it can't write the file, so the folder must exist already or the
        // test fails.
        EXPECT_TRUE(window.grab().save(QStringLiteral("%1/timeline-%2.png").arg(folder, QString::fromLatin1(name))));
    }
}

}  // namespace
}  // namespace orbalt::test
