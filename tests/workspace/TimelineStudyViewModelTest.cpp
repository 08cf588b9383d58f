/*
 * Checks how a timeline merges the events of other studies in its workspace and keeps up with
 * them. A test adds sources with AddSource, runs them, adds a timeline, selects sources by row and
 * loads it. It then looks at the events, the lock, loaded and dirty flags, and the recorded
 * statuses. Merges and reloads finish asynchronously, so tests either await the task or let the
 * event loop run until the expected state appears. The last test also destroys a timeline while
 * its export is still waiting.
 */
#include <gtest/gtest.h>

#include <QCoro/QCoroFuture>
#include <QPromise>
#include <QTest>

#include "support/Await.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "workspace/StudyTestSupport.h"
#include "workspace/TimelineStudyViewModel.h"

namespace orbalt::test {
namespace {

// The Julian day fixes the instant; the zone changes what the clock shows, not when the event
// happens.
std::shared_ptr<const Event> EventAt(double julianDay, const std::string& zone, const std::string& text)
{
    return std::make_shared<const Event>(DateTimeUTC(julianDay), zone, EventType{}, text, std::vector<std::string>{});
}

// An export that writes once the gate opens.
QCoro::Task<> WriteWhenOpened(QFuture<void> gate, std::shared_ptr<std::vector<EventList>> exported, EventList events)
{
    // The parameters are taken by value, so they live in the coroutine itself and are still there
    // when it goes on after the wait.
    co_await gate;
    exported->push_back(std::move(events));
}

class TimelineStudyViewModelTest : public ::testing::Test {
protected:
    // A generator study of the workspace whose run yields `events`.
    ScriptedStudyViewModel* AddSource(std::vector<std::shared_ptr<const Event>> events)
    {
        auto model = std::make_shared<ScriptedStudy>();
        // A search returns plain events, so each run yields new copies, not the objects passed in.
        // A test that compares identity has to take the pointers from the source's own list.
        model->Search = [events](const std::stop_token&, const ProgressCallback&) {
            std::vector<Event> copies;
            for (const auto& event : events)
                copies.push_back(*event);
            return copies;
        };
        auto study = std::make_unique<ScriptedStudyViewModel>(model, recording.Bundle());
        // Taken before the move; the workspace owns the study from then on.
        ScriptedStudyViewModel* added = study.get();
        workspace.AddStudy(std::move(study));
        return added;
    }

    // Waits until the run has ended, so the source has its events before the test goes on.
    static void RunStudy(ScriptedStudyViewModel* study) { Await(study->GenerateEventsCmd()->ExecuteAsync(QVariant())); }

    TimelineStudyViewModel* AddTimeline()
    {
        auto timeline = std::make_unique<TimelineStudyViewModel>(std::make_shared<TimelineStudy>("Timeline"),
                                                                 recording.Bundle());
        TimelineStudyViewModel* added = timeline.get();
        // Linked before it is added, so the timeline already knows its workspace when the
        // workspace announces the change.
        timeline->SetWorkspace(&workspace);
        workspace.AddStudy(std::move(timeline));
        return added;
    }

    // The argument of the select and deselect commands: positions in the timeline's list of
    // selectable studies, which here follow the order in which the sources were added.
    static QVariant Rows(std::initializer_list<int> rows) { return QVariant::fromValue(QList<int>(rows)); }

    // Runs the load command and waits for its merge. At least one source has to be selected, or
    // the command cannot execute.
    void Load(TimelineStudyViewModel* timeline) { Await(timeline->LoadEventsCmd()->ExecuteAsync(QVariant())); }

    static QStringList Descriptions(const TimelineStudyViewModel* timeline)
    {
        QStringList texts;
        for (const auto& event : timeline->Events()->Events())
            texts.append(QString::fromStdString(event->EventDescription()));
        return texts;
    }

    // Members are destroyed in reverse order, so the workspace and its studies go before the
    // recorder they report to.
    RecordingServices recording;
    TestWorkspace workspace;
};

TEST_F(TimelineStudyViewModelTest, OrdersEventsOfTwoZonesByTheirInstantsAcrossASummerTimeChange)
{
    // New York moves its clocks forward at 07:00 UTC on 10 March 2024; London keeps GMT.
    // New York 01:30 EST, London 06:45 GMT, New York 03:10 EDT: by their clocks London would
    // come last; by what happened it comes between them.
    auto* newYork = AddSource({EventAt(JulianDay(2024, 3, 10, 6, 30), "America/New_York", "NY before"),
                               EventAt(JulianDay(2024, 3, 10, 7, 10), "America/New_York", "NY after")});
    // London moves forward at 01:00 UTC on 31 March; New York is on EDT by then.
    auto* london = AddSource({EventAt(JulianDay(2024, 3, 10, 6, 45), "Europe/London", "London between"),
                              EventAt(JulianDay(2024, 3, 31, 0, 30), "Europe/London", "London GMT"),
                              EventAt(JulianDay(2024, 3, 31, 1, 30), "Europe/London", "London BST")});
    // At this instant New York's clock shows 21:00 on 30 March, earlier than the 00:30 on 31 March
    // of "London GMT", which happened half an hour before. Sorting by clock times would swap the
    // two.
    auto* extra = AddSource({EventAt(JulianDay(2024, 3, 31, 1, 0), "America/New_York", "NY at the London change")});
    RunStudy(newYork);
    RunStudy(london);
    RunStudy(extra);
    auto* timeline = AddTimeline();
    timeline->SelectStudiesCmd()->Execute(Rows({0, 1, 2}));
    Load(timeline);

    // By UTC: 06:30, 06:45 and 07:10 on 10 March, then 00:30, 01:00 and 01:30 on 31 March.
    EXPECT_EQ(Descriptions(timeline), (QStringList{"NY before", "London between", "NY after", "London GMT",
                                                   "NY at the London change", "London BST"}));
    // The timeline shows the sources' own events.
    EXPECT_EQ(timeline->Events()->EventAt(0).get(), newYork->Events()->EventAt(0).get());
    // Loading also locks the timeline.
    EXPECT_TRUE(timeline->IsLocked());
    EXPECT_TRUE(timeline->IsLoaded());
    EXPECT_EQ(recording.Statuses->back(), "Timeline Loaded");
}

TEST_F(TimelineStudyViewModelTest, EqualInstantsKeepTheOrderOfTheSources)
{
    const double instant = JulianDay(2024, 5, 1, 12);
    auto* first = AddSource({EventAt(instant, "UTC", "first")});
    auto* second = AddSource({EventAt(instant, "UTC", "second")});
    RunStudy(first);
    RunStudy(second);
    auto* timeline = AddTimeline();
    timeline->SelectStudiesCmd()->Execute(Rows({0, 1}));
    Load(timeline);
    // The instants are equal, so the sort has nothing to choose by; a merge that did not keep the
    // order of its input could give either result.
    EXPECT_EQ(Descriptions(timeline), (QStringList{"first", "second"}));
}

TEST_F(TimelineStudyViewModelTest, ANewTimelineListsTheGeneratorStudiesNoneSelectedAndCannotLoad)
{
    AddSource({});
    AddSource({});
    auto* timeline = AddTimeline();
    // The timeline is in the workspace as well, but it is not a generator study, so the count is
    // two and not three. The sources are listed although they have not run.
    ASSERT_EQ(timeline->SelectableStudies()->Count(), 2);
    EXPECT_FALSE(timeline->SelectableStudies()->At(0).IsSelected);
    // Nothing is selected, loaded or locked yet, so loading, exporting and unlocking are all
    // refused.
    EXPECT_FALSE(timeline->LoadEventsCmd()->CanExecute(QVariant()));
    EXPECT_FALSE(timeline->ExportEventsToCsvCmd()->CanExecute(QVariant()));
    EXPECT_FALSE(timeline->UnlockStudyCmd()->CanExecute(QVariant()));
    // Being linked and added does not count as a change by the user; the selection below does.
    EXPECT_FALSE(timeline->IsDirty());

    timeline->SelectStudiesCmd()->Execute(Rows({1}));
    EXPECT_TRUE(timeline->IsDirty());
    EXPECT_TRUE(timeline->LoadEventsCmd()->CanExecute(QVariant()));
    // Taking back the last selection disables loading again.
    timeline->DeselectStudiesCmd()->Execute(Rows({1}));
    EXPECT_FALSE(timeline->LoadEventsCmd()->CanExecute(QVariant()));
}

TEST_F(TimelineStudyViewModelTest, ALoadedTimelineReloadsWhenASourceRunsAgain)
{
    auto* source = AddSource({EventAt(JulianDay(2024, 1, 1), "UTC", "a")});
    RunStudy(source);
    auto* timeline = AddTimeline();
    timeline->SelectStudiesCmd()->Execute(Rows({0}));
    Load(timeline);
    ASSERT_EQ(timeline->Events()->Count(), 1);

    // The cast holds because AddSource builds each source on a ScriptedStudy. The new script gives
    // four events instead of one, so the count shows whether the reload took place.
    static_cast<ScriptedStudy&>(source->EventModel()).Search = [](const std::stop_token&, const ProgressCallback&) {
        return DailyEvents(4);
    };
    RunStudy(source);
    // RunStudy waits for the source, not for the timeline, whose reload ends later. The wait stops
    // as soon as the count is 4 and gives up after 60000 ms.
    EXPECT_TRUE(QTest::qWaitFor([timeline] { return timeline->Events()->Count() == 4; }, 60000));
    EXPECT_EQ(timeline->Events()->Count(), 4);
}

TEST_F(TimelineStudyViewModelTest, TheNewestMergeWinsOverAnOlderOneStillRunning)
{
    auto* source = AddSource({EventAt(JulianDay(2024, 1, 1), "UTC", "old")});
    RunStudy(source);
    auto* timeline = AddTimeline();
    timeline->SelectStudiesCmd()->Execute(Rows({0}));
    // The first merge takes its snapshot now; the source then runs again and a second merge
    // starts. Whichever worker ends first, the second merge's list stays.
    QCoro::Task<> older = timeline->MergeAsync();
    // Three events instead of one, so the count tells which merge filled the list.
    static_cast<ScriptedStudy&>(source->EventModel()).Search = [](const std::stop_token&, const ProgressCallback&) {
        return DailyEvents(3);
    };
    RunStudy(source);
    Await(timeline->MergeAsync());
    // Both merges have ended before the count is checked, so an older one arriving late could not
    // go unnoticed. A stale result would leave one event.
    Await(std::move(older));
    EXPECT_EQ(timeline->Events()->Count(), 3);
}

TEST_F(TimelineStudyViewModelTest, AnOlderMergeEndingAfterANewerOneChangesNothing)
{
    // This source is never run: the test puts events straight into its list, which decides exactly
    // what each merge gets.
    auto* source = AddSource({});
    auto* timeline = AddTimeline();
    timeline->SelectStudiesCmd()->Execute(Rows({0}));
    // The older merge sorts a long list (a thousand events, each a thousand times, latest
    // first); the newer one three events. The newer ends first and its list must stay when the
    // older one ends.
    EventList longList;
    // 1000 days times 1000 entries; reserving them all avoids repeated moves while the list grows.
    longList.reserve(1'000'000);
    for (int day = 999; day >= 0; --day) {
        const auto event = EventAt(JulianDay(2024, 1, 1) + day, "UTC", "old");
        // The same shared pointer a thousand times, so a thousand events are built and not a
        // million, while the merge still has a million entries to sort.
        longList.insert(longList.end(), 1000, event);
    }
    source->Events()->Assign(std::move(longList));
    // Started but not awaited: it has taken the long list by the time the next line replaces the
    // source's events.
    QCoro::Task<> older = timeline->MergeAsync();
    // Given out of order (c, a, b), so the result also shows that the newer merge sorted its list.
    source->Events()->Assign({EventAt(JulianDay(2025, 1, 3), "UTC", "c"), EventAt(JulianDay(2025, 1, 1), "UTC", "a"),
                              EventAt(JulianDay(2025, 1, 2), "UTC", "b")});
    Await(timeline->MergeAsync());
    // Checked once when the newer merge has ended and again after the older one, which must
    // neither replace the list nor clear the loaded flag.
    EXPECT_EQ(Descriptions(timeline), (QStringList{"a", "b", "c"}));
    Await(std::move(older));
    EXPECT_EQ(Descriptions(timeline), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(timeline->IsLoaded());
}

TEST_F(TimelineStudyViewModelTest, AFailedExportSaysSoAndNeverComplete)
{
    // Has to come before AddSource and AddTimeline, since each bundle copies the flag when it is
    // made.
    recording.FailExport = true;
    auto* source = AddSource({EventAt(JulianDay(2024, 1, 1), "UTC", "a")});
    RunStudy(source);
    auto* timeline = AddTimeline();
    timeline->SelectStudiesCmd()->Execute(Rows({0}));
    Load(timeline);
    // Sets the answer of the save dialog in advance. No file appears at this path, because the
    // bundled export records its events instead of writing them.
    recording.Dialogs->ChooseSaveFile(QStringLiteral("/tmp/timeline.csv"));
    Await(timeline->ExportEventsToCsvCmd()->ExecuteAsync(QVariant()));
    EXPECT_EQ(recording.Statuses->back(), "Export Failed");
    // The whole history is searched, not just the last text, so a success reported first and
    // corrected later would fail too.
    EXPECT_FALSE(recording.Statuses->contains("Export Complete"));
    // One error dialog, carrying the text of the exception after a fixed first line.
    ASSERT_EQ(recording.Dialogs->CountOf(DialogKind::Error), 1);
    EXPECT_EQ(recording.Dialogs->CallsOf(DialogKind::Error).front().Message,
              "The following error occurred while exporting the events:\r\nThe disk is full.");
    // The failing export throws before it records anything.
    EXPECT_TRUE(recording.Exported->empty());
}

TEST_F(TimelineStudyViewModelTest, DeletingTheOnlySourceLeavesItLockedEmptyAndDirty)
{
    auto* first = AddSource({EventAt(JulianDay(2024, 1, 1), "UTC", "a")});
    auto* second = AddSource({EventAt(JulianDay(2024, 1, 2), "UTC", "b")});
    RunStudy(first);
    RunStudy(second);
    auto* timeline = AddTimeline();
    timeline->SelectStudiesCmd()->Execute(Rows({0, 1}));
    Load(timeline);
    ASSERT_EQ(timeline->Events()->Count(), 2);

    workspace.DeleteStudy(first);
    // With one source left the timeline merges again, which takes a while, so the test waits for
    // the count to drop from 2 to 1.
    EXPECT_TRUE(QTest::qWaitFor([timeline] { return timeline->Events()->Count() == 1; }, 60000));
    EXPECT_EQ(Descriptions(timeline), QStringList{"b"});

    workspace.DeleteStudy(second);
    // With no source left, one pass of the event loop is enough for the list to be empty.
    QCoreApplication::processEvents();
    EXPECT_EQ(timeline->Events()->Count(), 0);
    // The timeline is no longer loaded but stays locked, so the two flags do not move together.
    EXPECT_FALSE(timeline->IsLoaded());
    EXPECT_TRUE(timeline->IsLocked());
    EXPECT_TRUE(timeline->IsDirty());
    // The deleted ids are gone from the model as well, not just from the view, which is why the
    // timeline is dirty.
    EXPECT_TRUE(timeline->TimelineStudy().StudyIds.empty());
}

TEST_F(TimelineStudyViewModelTest, UnlockEmptiesTheListAndKeepsTheSources)
{
    auto* source = AddSource({EventAt(JulianDay(2024, 1, 1), "UTC", "a")});
    RunStudy(source);
    auto* timeline = AddTimeline();
    timeline->SelectStudiesCmd()->Execute(Rows({0}));
    Load(timeline);
    timeline->UnlockStudyCmd()->Execute(QVariant());
    EXPECT_FALSE(timeline->IsLocked());
    EXPECT_EQ(timeline->Events()->Count(), 0);
    // The selection outlives the unlock, so the same sources need not be picked again.
    EXPECT_TRUE(timeline->SelectableStudies()->At(0).IsSelected);
    EXPECT_EQ(recording.Statuses->back(), "Study Unlocked");
}

TEST_F(TimelineStudyViewModelTest, ATimelineWithSourcesMergesWhenLinkedToItsWorkspace)
{
    auto* source = AddSource({EventAt(JulianDay(2024, 1, 1), "UTC", "a")});
    RunStudy(source);
    // A timeline that starts out with its source ids, where the other tests select them by
    // command.
    auto stored = std::make_shared<TimelineStudy>(QUuid::createUuid(), "Read", std::vector<QUuid>{source->Id()});
    TimelineStudyViewModel timeline(stored, recording.Bundle());
    // No load command is run: linking the timeline to the workspace, where its source id can be
    // found, is enough to start the merge.
    timeline.SetWorkspace(&workspace);
    // The merge has no task the test could await, so it polls the flag while the event loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&timeline] { return timeline.IsLoaded(); }, 60000));
    EXPECT_TRUE(timeline.IsLoaded());
    EXPECT_TRUE(timeline.IsLocked());
    EXPECT_EQ(timeline.Events()->Count(), 1);
}

TEST_F(TimelineStudyViewModelTest, ExportSaysCompleteOnlyAfterSuccess)
{
    auto* source = AddSource({EventAt(JulianDay(2024, 1, 1), "UTC", "a")});
    RunStudy(source);
    auto* timeline = AddTimeline();
    timeline->SelectStudiesCmd()->Execute(Rows({0}));
    Load(timeline);
    recording.Dialogs->ChooseSaveFile(QStringLiteral("/tmp/timeline.csv"));
    Await(timeline->ExportEventsToCsvCmd()->ExecuteAsync(QVariant()));
    EXPECT_EQ(recording.Statuses->back(), "Export Complete");
    ASSERT_EQ(recording.Exported->size(), 1u);
    EXPECT_EQ(recording.Exported->front().size(), 1u);
    // The suggested file name is the name of the study with .csv added.
    EXPECT_EQ(recording.Dialogs->CallsOf(DialogKind::SaveFile).front().Prefill, "Timeline.csv");
}

// The workspace may delete the timeline while its file is written: the file is still
// written, and the status still says how the export ended.
TEST_F(TimelineStudyViewModelTest, ATimelineDeletedWhileItsFileIsWrittenStillSaysHowTheExportEnded)
{
    auto* source = AddSource({EventAt(JulianDay(2024, 1, 1), "UTC", "a")});
    RunStudy(source);
    QPromise<void> gate;
    // A future from a started promise stays unfinished until finish() is called, which holds the
    // export at its co_await.
    gate.start();
    StudyServices services = recording.Bundle();
    // The waiting is done in WriteWhenOpened, whose coroutine has its own copies. This lambda, and
    // the services that hold it, may therefore go while the export is suspended.
    services.ExportTimeline = [exported = recording.Exported, opened = gate.future()](QString, EventList events) {
        return WriteWhenOpened(opened, exported, std::move(events));
    };
    // Owned by the test and not added to the workspace, so that it can be destroyed halfway
    // through.
    auto timeline = std::make_unique<TimelineStudyViewModel>(std::make_shared<TimelineStudy>("Timeline"), services);
    timeline->SetWorkspace(&workspace);
    timeline->SelectStudiesCmd()->Execute(Rows({0}));
    Load(timeline.get());
    recording.Dialogs->ChooseSaveFile(QStringLiteral("/tmp/timeline.csv"));
    QCoro::Task<> exporting = timeline->ExportEventsToCsvCmd()->ExecuteAsync(QVariant());
    // Makes sure that the export is under way; destroying the timeline earlier would test
    // something else.
    ASSERT_TRUE(QTest::qWaitFor([this] { return recording.Statuses->contains("Exporting Timeline"); }, 60000));
    // The order is the point of the test: the timeline is disposed of and destroyed first, and the
    // gate opens afterwards, so the rest of the export runs without its view model.
    timeline->Dispose();
    timeline.reset();
    gate.finish();
    Await(std::move(exporting));
    // The closing status arrives although the timeline is gone, so it must not be reported through
    // the destroyed object.
    EXPECT_EQ(recording.Statuses->back(), "Export Complete");
    ASSERT_EQ(recording.Exported->size(), 1u);
    EXPECT_EQ(recording.Exported->front().size(), 1u);
}


}  // namespace
}  // namespace orbalt::test
