#include <memory>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QWidgetAction>

#include "TestSupport.h"
#include "Views/EventsDataGrid.h"
#include "Views/LayoutTargets.h"
#include "Views/ViewsTestServices.h"
#include "events/Event.h"
#include "support/Await.h"
#include "viewmodels/DataGridLayoutManager.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt {
namespace {

using test::Local;

std::shared_ptr<const Event> EventAt(const LocalDateTime& time)
{
    return std::make_shared<const Event>(DateTimeUTC(0.0), time, EventType{}, "Type", "Event", std::vector<std::string>{});
}

struct NearestCase {
    const char* Name;
    std::vector<LocalDateTime> Events;
    LocalDateTime Target;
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
        grid->SetColumns(ThreeColumns());
        grid->SetItemsSource(study->Events());
        grid->SetStudy(study.get(), manager.get());
    }

    // What a user's drag of a header does: the section moves, the grid reacts when the
    // event loop runs.
    void UserMoves(int fromDisplay, int toDisplay)
    {
        grid->horizontalHeader()->moveSection(fromDisplay, toDisplay);
        QCoreApplication::processEvents();
    }

    test::ViewsTestServices services;
    test::RecordingServices recording;
    std::shared_ptr<test::ScriptedStudy> model;
    std::unique_ptr<test::ScriptedStudyViewModel> study;
    std::unique_ptr<DataGridLayoutManager> manager;
    std::unique_ptr<EventsDataGrid> grid;
};

TEST_F(EventsDataGridTest, TheTimeColumnStaysFirstAndEveryMoveIsSaved)
{
    UserMoves(0, 2);
    EXPECT_EQ(grid->DisplayIndex(0), 0);
    // A column dropped in front of the time column ends up right after it.
    UserMoves(2, 0);
    EXPECT_EQ(grid->DisplayIndex(0), 0);
    EXPECT_EQ(grid->DisplayIndex(2), 1);
    EXPECT_EQ(grid->DisplayIndex(1), 2);
    const auto& saved = study->DataGridLayout().ColumnLayouts();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].DisplayIndex, 1);
}

TEST_F(EventsDataGridTest, TheChooserListsTheColumnsInTheFormsOrderAndSavesWhenItCloses)
{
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
    study->DataGridLayout().Clear();
    emit chooser->aboutToHide();
    const auto& saved = study->DataGridLayout().ColumnLayouts();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_FALSE(saved[1].IsVisible);
}

TEST_F(EventsDataGridTest, ALayoutCapturedFromOneGridIsAppliedToAnotherThroughTheManager)
{
    UserMoves(2, 1);
    grid->SetColumnVisible(1, false);
    ASSERT_TRUE(grid->SaveLayout());

    EventsDataGrid other;
    other.SetColumns(ThreeColumns());
    other.SetItemsSource(study->Events());
    GuardedLayoutHolder holder(study.get());
    GuardedEventsGrid target(&other);
    test::Await(manager->ApplyLayoutAsync(holder, target));
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(other.DisplayIndex(column), grid->DisplayIndex(column)) << column;
        EXPECT_EQ(other.IsColumnVisible(column), grid->IsColumnVisible(column)) << column;
    }
}

}  // namespace
}  // namespace orbalt
