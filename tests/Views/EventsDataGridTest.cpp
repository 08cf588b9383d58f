/*
 * Checks the events grids: the search for the event nearest a time, the order and visibility of
 * columns, and the room a hidden column leaves behind. The layout tests build a scripted study, a
 * layout manager and a grid, change the grid as a user or a stored layout would, and read the
 * result from the grid or from the study's layout. The hidden column tests hide the same column in
 * several ways and run the same measurements after each, partly on pixels of the shown grid. A
 * last test repeats the header check on the timeline grid.
 */
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QWidgetAction>

#include "TestSupport.h"
#include "Views/EventsDataGrid.h"
#include "Views/LayoutTargets.h"
#include "Views/TimelineDataGrid.h"
#include "Views/ViewsTestServices.h"
#include "events/Event.h"
#include "support/Await.h"
#include "viewmodels/DataGridLayoutManager.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt {
namespace {

using test::Local;

// Every event gets the same UTC value, so only its local time can tell it from the others in the
// search.
std::shared_ptr<const Event> EventAt(const LocalDateTime& time)
{
    return std::make_shared<const Event>(DateTimeUTC(0.0), time, EventType{}, "Type", "Event", std::vector<std::string>{});
}

struct NearestCase {
    const char* Name;
    std::vector<LocalDateTime> Events;
    LocalDateTime Target;
    // Index into Events, or -1 when there are none.
    int Expected;
};

class NearestEventTest : public testing::TestWithParam<NearestCase> {};

TEST_P(NearestEventTest, FindsTheNearestEventAndTheFirstOfEquallyNearOnes)
{
    EventList events;
    for (const LocalDateTime& time : GetParam().Events)
        events.push_back(EventAt(time));
    EXPECT_EQ(EventsDataGridBase::NearestEventIndex(events, GetParam().Target), GetParam().Expected);
}

// Noons one day apart put the halfway point at midnight. Midnight of January 3 is 12 hours from
// both neighbours and gives index 1, the earlier; one second later the distances are 12:00:01 and
// 11:59:59, which gives index 2.
const std::vector<LocalDateTime> ThreeNoons{Local(2024, 1, 1, 12), Local(2024, 1, 2, 12), Local(2024, 1, 3, 12)};

INSTANTIATE_TEST_SUITE_P(
    Cases, NearestEventTest,
    testing::Values(NearestCase{"NoEvents", {}, Local(2024, 1, 1), -1},
                    NearestCase{"BeforeTheFirst", ThreeNoons, Local(2023, 6, 1), 0},
                    NearestCase{"AfterTheLast", ThreeNoons, Local(2025, 1, 1), 2},
                    NearestCase{"ExactlyOnOne", ThreeNoons, Local(2024, 1, 2, 12), 1},
                    NearestCase{"NearerTheLater", ThreeNoons, Local(2024, 1, 3, 1), 2},
                    NearestCase{"HalfwayTakesTheEarlier", ThreeNoons, Local(2024, 1, 3), 1},
                    NearestCase{"OneSecondPastHalfway", ThreeNoons, Local(2024, 1, 3, 0, 0, 1), 2}),
    [](const testing::TestParamInfo<NearestCase>& info) { return std::string(info.param.Name); });

// A column's position in this list is the index that DisplayIndex and IsColumnVisible take; it
// stays the same when the column moves on screen.
std::vector<EventsGridColumn> ThreeColumns()
{
    return {
        {QStringLiteral("DateTime"), QStringLiteral("Date Time"), {}, CellAlignment::Left, GridColumnKind::DateTime, true, false},
        {QStringLiteral("EventTypeName"), QStringLiteral("Event Type"), {}, CellAlignment::Left, GridColumnKind::EventType},
        {QStringLiteral("EventMetrics[0]"), QStringLiteral("Number"), {}, CellAlignment::Right, GridColumnKind::BodyMetric},
    };
}

class EventsDataGridTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::EnsurePool();
        model = std::make_shared<test::ScriptedStudy>();
        study = std::make_unique<test::ScriptedStudyViewModel>(model, recording.Bundle());
        manager = std::make_unique<DataGridLayoutManager>(QStringLiteral("ScriptedDataGridLayout"), services.ProductFolder());
        grid = std::make_unique<EventsDataGrid>();
        // Columns and events are in place before the study and its layout manager are connected.
        grid->SetColumns(ThreeColumns());
        grid->SetItemsSource(study->Events());
        grid->SetStudy(study.get(), manager.get());
    }

    // What a user's drag of a header does: the section moves, the grid reacts when the
    // event loop runs.
    void UserMoves(int fromDisplay, int toDisplay)
    {
        // moveSection takes positions on screen, not column indexes, so the same call can move a
        // different column after an earlier move.
        grid->horizontalHeader()->moveSection(fromDisplay, toDisplay);
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order: the grid goes first, while the study and the manager
    // whose raw pointers it was given still exist.
    test::ViewsTestServices services;
    test::RecordingServices recording;
    std::shared_ptr<test::ScriptedStudy> model;
    std::unique_ptr<test::ScriptedStudyViewModel> study;
    std::unique_ptr<DataGridLayoutManager> manager;
    std::unique_ptr<EventsDataGrid> grid;
};

TEST_F(EventsDataGridTest, TheTimeColumnStaysFirstAndEveryMoveIsSaved)
{
    // Dragging the time column to the end does not last: once events have run it is first again.
    UserMoves(0, 2);
    EXPECT_EQ(grid->DisplayIndex(0), 0);
    // A column dropped in front of the time column ends up right after it.
    UserMoves(2, 0);
    // Number was dropped at the front, giving Number, Date Time, Event Type; the grid turns this
    // into Date Time, Number, Event Type, hence display indexes 0, 2 and 1 for columns 0, 1 and 2.
    EXPECT_EQ(grid->DisplayIndex(0), 0);
    EXPECT_EQ(grid->DisplayIndex(2), 1);
    EXPECT_EQ(grid->DisplayIndex(1), 2);
    const auto& saved = study->DataGridLayout().ColumnLayouts();
    ASSERT_EQ(saved.size(), 3u);
    // The saved entries stand in column order, not display order: entry 2 is Number, now shown at
    // position 1.
    EXPECT_EQ(saved[2].DisplayIndex, 1);
}

TEST_F(EventsDataGridTest, TheChooserListsTheColumnsInTheFormsOrderAndSavesWhenItCloses)
{
    // Number now stands before Event Type on screen, so the list expected below can only come from
    // the original column order.
    UserMoves(2, 1);
    std::unique_ptr<QMenu> chooser(grid->CreateColumnChooser());
    QStringList headers;
    std::vector<QCheckBox*> boxes;
    for (QAction* action : chooser->actions()) {
        auto* box = qobject_cast<QCheckBox*>(static_cast<QWidgetAction*>(action)->defaultWidget());
        ASSERT_NE(box, nullptr);
        headers << box->text();
        boxes.push_back(box);
        EXPECT_TRUE(box->isChecked());
    }
    EXPECT_EQ(headers.join(u'|'), "Date Time|Event Type|Number");
    boxes[1]->setChecked(false);
    EXPECT_FALSE(grid->IsColumnVisible(1)) << "a box unticked hides its column at once";
    // Emptying the study's layout after the untick makes sure that the entries found below were
    // written when the chooser closed, not before.
    study->DataGridLayout().Clear();
    // The menu is never opened here, so the signal of its closing is emitted by hand.
    emit chooser->aboutToHide();
    const auto& saved = study->DataGridLayout().ColumnLayouts();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_FALSE(saved[1].IsVisible);
}

TEST_F(EventsDataGridTest, ALayoutCapturedFromOneGridIsAppliedToAnotherThroughTheManager)
{
    // The layout to carry over differs from the initial one in both respects: Number comes before
    // Event Type, and Event Type is hidden.
    UserMoves(2, 1);
    grid->SetColumnVisible(1, false);
    ASSERT_TRUE(grid->SaveLayout());

    EventsDataGrid other;
    other.SetColumns(ThreeColumns());
    other.SetItemsSource(study->Events());
    // The other grid has no study of its own; the layout reaches it from this test's study,
    // through the holder and the manager.
    GuardedLayoutHolder holder(study.get());
    GuardedEventsGrid target(&other);
    test::Await(manager->ApplyLayoutAsync(holder, target));
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(other.DisplayIndex(column), grid->DisplayIndex(column)) << column;
        EXPECT_EQ(other.IsColumnVisible(column), grid->IsColumnVisible(column)) << column;
    }
}

// The room the header gives its hidden sections: its length beyond the visible ones.
int HiddenRoom(const QTableView& grid)
{
    const QHeaderView* header = grid.horizontalHeader();
    // Example: a header 380 long whose visible sections measure 100, 120 and 80 leaves 80 for
    // hidden ones; 0 means that they take nothing.
    int visible = 0;
    for (int column = 0; column < header->count(); ++column)
        if (!header->isSectionHidden(column))
            visible += header->sectionSize(column);
    return header->length() - visible;
}

std::vector<EventsGridColumn> ColumnsWithPhase()
{
    return {
        {QStringLiteral("DateTime"), QStringLiteral("Date Time"), {}, CellAlignment::Left, GridColumnKind::DateTime, true, false},
        {QStringLiteral("EventTypeName"), QStringLiteral("Event Type"), {}, CellAlignment::Left, GridColumnKind::EventType},
        {QStringLiteral("EventMetrics[0]"), QStringLiteral("Phase"), {}, CellAlignment::Left, GridColumnKind::Phase},
        {QStringLiteral("EventMetrics[1]"), QStringLiteral("Orb"), {}, CellAlignment::Right, GridColumnKind::BodyMetric},
    };
}

// Must match the place of the Phase column in ColumnsWithPhase; the chooser's entries are looked
// up by it too.
constexpr int PhaseColumn = 2;

// The ways a column gets hidden: the user's chooser, the study's own stored layout, and the
// kind's default layout (as after "Save default layout" and a restart).
class HiddenColumnTest;

struct HideCase {
    const char* Name;
    // Hides the phase column of the fixture's grid. The class is declared ahead because this type
    // names it before its definition, which in turn needs this type as its parameter.
    void (*Hide)(HiddenColumnTest& test);
};

void PrintTo(const HideCase& hide, std::ostream* out)
{
    *out << hide.Name;
}

class HiddenColumnTest : public testing::TestWithParam<HideCase> {
public:
    // The fixture's members are public because the functions that hide the column are free
    // functions and reach into it.
    void SetUp() override
    {
        test::EnsurePool();
        model = std::make_shared<test::ScriptedStudy>();
        study = std::make_unique<test::ScriptedStudyViewModel>(model, recording.Bundle());
        manager = std::make_unique<DataGridLayoutManager>(QStringLiteral("PhaseDataGridLayout"), services.ProductFolder());
        grid = std::make_unique<EventsDataGrid>();
        grid->SetColumns(ColumnsWithPhase());
        grid->SetItemsSource(study->Events());
        grid->SetStudy(study.get(), manager.get());
        // Three rows allow a selected one in the middle and leave empty viewport below them for
        // the pixel comparison.
        EventList events;
        for (int day = 1; day <= 3; ++day)
            events.push_back(std::make_shared<const Event>(DateTimeUTC(0.0), Local(2024, 1, day, 12), EventType{}, "Sun Square Mars",
                                                           "Sun Square Mars", std::vector<std::string>{"Applying", "1.5"}));
        study->Events()->AddRange(events);
        grid->resize(1000, 300);
        grid->show();
        // Section positions and pixels are read later, so the grid must really be on screen. A
        // failure here ends the set-up, and the test body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        // Taken before anything is hidden, to compare with the width after the column returns. A
        // width of zero would make that comparison meaningless.
        phaseWidth = grid->horizontalHeader()->sectionSize(PhaseColumn);
        ASSERT_GT(phaseWidth, 0);
    }

    std::vector<ColumnLayout> LayoutWithoutPhase() const
    {
        // The hidden column keeps display index 2 between its neighbours 1 and 3, so hiding leaves
        // no gap in the numbering.
        return {{QStringLiteral("DateTime"), 0, true},
                {QStringLiteral("EventTypeName"), 1, true},
                {QStringLiteral("EventMetrics[0]"), 2, false},
                {QStringLiteral("EventMetrics[1]"), 3, true}};
    }

    test::ViewsTestServices services;
    test::RecordingServices recording;
    std::shared_ptr<test::ScriptedStudy> model;
    std::unique_ptr<test::ScriptedStudyViewModel> study;
    std::unique_ptr<DataGridLayoutManager> manager;
    std::unique_ptr<EventsDataGrid> grid;
    int phaseWidth = 0;
};

void UntickInTheChooser(HiddenColumnTest& test)
{
    // The chooser belongs to the caller, so it is deleted at the end of this function, after the
    // closing signal has been sent.
    std::unique_ptr<QMenu> chooser(test.grid->CreateColumnChooser());
    auto* box = qobject_cast<QCheckBox*>(static_cast<QWidgetAction*>(chooser->actions().at(PhaseColumn))->defaultWidget());
    // A failed assertion leaves only this function; the test itself then stops at its own check
    // that the column is hidden.
    ASSERT_NE(box, nullptr);
    box->setChecked(false);
    emit chooser->aboutToHide();
}

void ApplyTheStudysLayout(HiddenColumnTest& test)
{
    // The layout is placed in the study first, since the manager takes it from there through the
    // holder.
    test.study->DataGridLayout().Assign(test.LayoutWithoutPhase());
    GuardedLayoutHolder holder(test.study.get());
    GuardedEventsGrid target(test.grid.get());
    test::Await(test.manager->ApplyLayoutAsync(holder, target));
}

void ApplyTheDefaultLayout(HiddenColumnTest& test)
{
    // Writes the default layout to the manager's own file and in its own format, as an earlier
    // session would have left it.
    QFile file(test.manager->FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(DataGridLayoutManager::WriteLayout(test.LayoutWithoutPhase())));
    // Closing flushes the buffered bytes, so the manager reads the complete file.
    file.close();
    GuardedLayoutHolder holder(test.study.get());
    GuardedEventsGrid target(test.grid.get());
    ASSERT_TRUE(test::Await(test.manager->ApplyDefaultLayout(target, holder)));
}

TEST_P(HiddenColumnTest, TakesNoRoomInTheHeaderOrTheRowsAndComesBackWithItsWidth)
{
    grid->selectRow(1);
    GetParam().Hide(*this);
    QCoreApplication::processEvents();
    ASSERT_FALSE(grid->IsColumnVisible(PhaseColumn));
    EXPECT_EQ(HiddenRoom(*grid), 0) << "the header keeps room for the hidden column";

    const QHeaderView* header = grid->horizontalHeader();
    // The right edge of Event Type, the last visible column before the hidden one. Orb, column 3,
    // must begin exactly there.
    const int typeEnd = header->sectionViewportPosition(1) + header->sectionSize(1);
    EXPECT_EQ(header->sectionViewportPosition(3), typeEnd) << "the column after the hidden one starts where its neighbour ends";

    // Where the hidden column was, the selected row shows its highlight, not the empty viewport.
    const QImage rows = grid->viewport()->grab().toImage();
    // Two pixels below the top of the selected row, and so inside its highlight.
    const int y = grid->rowViewportPosition(1) + 2;
    const QRgb selection = rows.pixel(header->sectionViewportPosition(1) + 3, y);
    // Three pixels above the viewport's bottom edge, below the last of the three rows, where no
    // cell is painted.
    const QRgb empty = rows.pixel(typeEnd + 3, rows.height() - 3);
    ASSERT_NE(selection, empty) << "the selected row must be told apart from the empty viewport";
    // Samples seven points, 3 to 39 pixels past Event Type in steps of 6, all within the strip
    // that a leftover gap would expose.
    for (int x = typeEnd + 3; x < typeEnd + 40; x += 6)
        EXPECT_EQ(rows.pixel(x, y), selection) << "x " << x;

    // Shown again, the column must have the width measured in the set-up, not zero or a default.
    grid->SetColumnVisible(PhaseColumn, true);
    EXPECT_EQ(header->sectionSize(PhaseColumn), phaseWidth);
    EXPECT_EQ(HiddenRoom(*grid), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, HiddenColumnTest,
                         testing::Values(HideCase{"UntickedInTheChooser", UntickInTheChooser},
                                         HideCase{"HiddenByTheStudysLayout", ApplyTheStudysLayout},
                                         HideCase{"HiddenByTheDefaultLayout", ApplyTheDefaultLayout}),
                         [](const testing::TestParamInfo<HideCase>& info) { return std::string(info.param.Name); });

// The timeline grid is tested without a study or a layout manager, so the column is hidden
// directly through the table view's own call.
TEST(TimelineHiddenColumnTest, AHiddenColumnTakesNoRoomInTheHeader)
{
    test::ViewsTestServices services;
    // Declared before the grid, which is handed a pointer to it, so that the model is destroyed
    // after the grid.
    EventsTableModel events;
    events.SetColumns({{QStringLiteral("DateTime"), QStringLiteral("Date Time")},
                       {QStringLiteral("EventDescription"), QStringLiteral("Event")}});
    TimelineDataGrid grid;
    grid.SetItemsSource(&events);
    // The width is noted before hiding, because a hidden section reports a size of zero.
    const int timeWidth = grid.horizontalHeader()->sectionSize(0);
    grid.setColumnHidden(0, true);
    EXPECT_EQ(HiddenRoom(grid), 0);
    grid.setColumnHidden(0, false);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(0), timeWidth);
}

}  // namespace
}  // namespace orbalt
