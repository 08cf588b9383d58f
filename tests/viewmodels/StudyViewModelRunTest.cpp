/*
 * Runs a scripted study through its view model and checks what a run leaves behind in the grid,
 * the model, the flags, the statistics, the status texts and the dialogs. A test puts a lambda
 * into the model's Search, starts the generate command and reads the results once the run has
 * ended. The search works off the UI thread, so state it shares with a test is atomic or is read
 * after the run. Parameterised fixtures cover the ways a run can end, the batches in which rows
 * arrive and the recompiling of a filter after a change of origin.
 */
#include <atomic>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "support/Await.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "services/Mvvm/UiThread.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

// Cancels as the user would, from the UI thread, and waits until it is done.
template <class StudyViewModel>
void CancelFromTheUiThread(StudyViewModel* vm)
{
    // The promise lives on this stack and the posted lambda refers to it, so the wait also keeps
    // it alive. Call this from a search, never from the UI thread: that thread would wait for a
    // lambda it can no longer run.
    std::promise<void> cancelled;
    UiThread::Post(vm, [vm, &cancelled] {
        vm->CancelEventGenerationCmd()->Execute(QVariant());
        cancelled.set_value();
    });
    cancelled.get_future().wait();
}

// Keeps a handle on the model beside the view model, so that a test can script the search and
// compare both sides afterwards. The recording services are declared first and thus outlive the
// study built from them.
class StudyViewModelRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = std::make_shared<ScriptedStudy>();
        study = std::make_unique<ScriptedStudyViewModel>(model, recording.Bundle());
    }

    // Returns once the whole run is over, not just the search, so the flags, the grid and the
    // final status can be read straight away.
    void Run() { Await(study->GenerateEventsCmd()->ExecuteAsync(QVariant())); }

    RecordingServices recording;
    std::shared_ptr<ScriptedStudy> model;
    std::unique_ptr<ScriptedStudyViewModel> study;
};

// How a run ends, for each way it can end.
enum class Ending { Finished, Cancelled, Failed, CancelledLate };

// The state expected after one ending. Grid and model have separate counts because a run fills
// both, and a run that was broken off must not leave them in disagreement.
struct EndingCase {
    const char* Name;
    Ending How;
    int GridCount;
    int ModelCount;
    bool Locked;
    // Also decides the signal: EventsGenerated is expected once for a complete run and not at all
    // otherwise.
    bool RunComplete;
    const char* Status;
    int ErrorDialogs;
};

// Adds the parameter to the common fixture, so SetUp and Run are shared with the plain tests.
class StudyViewModelRunEndingTest : public StudyViewModelRunTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(StudyViewModelRunEndingTest, LeavesGridModelFlagsAndStatusAsTheTableSays)
{
    const EndingCase& c = GetParam();
    switch (c.How) {
    case Ending::Finished:
        model->Search = [](const std::stop_token&, const ProgressCallback&) { return DailyEvents(250); };
        break;
    case Ending::Failed:
        // The return type is spelled out because the body only throws, and the compiler would
        // otherwise deduce void.
        model->Search = [](const std::stop_token&, const ProgressCallback&) -> std::vector<Event> {
            throw std::runtime_error("The ephemeris file is missing.");
        };
        break;
    case Ending::Cancelled: {
        // A local copy of the pointer that the lambda captures by value, since this scope ends
        // before the run starts.
        ScriptedStudyViewModel* vm = study.get();
        model->Search = [vm](const std::stop_token& token, const ProgressCallback&) -> std::vector<Event> {
            // Cancel as the user would, from the UI thread, then wait for the stop to arrive.
            CancelFromTheUiThread(vm);
            while (!token.stop_requested())
                std::this_thread::yield();
            // This exception type is what marks the end as a cancel. The runtime_error of the
            // failed case leads to an error dialog and "Generation Failed" instead.
            throw OperationCanceledError();
        };
        break;
    }
    case Ending::CancelledLate: {
        ScriptedStudyViewModel* vm = study.get();
        model->Search = [vm](const std::stop_token&, const ProgressCallback&) {
            // This search never looks at its token and returns all 250 events normally, so it is
            // up to the run to notice the stop and drop them.
            std::vector<Event> found = DailyEvents(250);
            // The search is over; the cancel comes before the events reach the grid.
            CancelFromTheUiThread(vm);
            return found;
        };
        break;
    }
    }
    // The spies are attached before the run, as a signal sent earlier would not be counted.
    QSignalSpy started(study.get(), &GeneratorStudyViewModel::EventGenerationStarted);
    QSignalSpy stopped(study.get(), &GeneratorStudyViewModel::EventGenerationStopped);
    QSignalSpy generated(study.get(), &GeneratorStudyViewModel::EventsGenerated);

    Run();

    EXPECT_EQ(study->Events()->Count(), c.GridCount);
    EXPECT_EQ(static_cast<int>(model->Events().size()), c.ModelCount);
    EXPECT_EQ(study->IsLocked(), c.Locked);
    EXPECT_EQ(study->IsRunComplete(), c.RunComplete);
    EXPECT_FALSE(study->IsRunning());
    // The percent returns to 0 however the run ended, also after a complete one.
    EXPECT_EQ(study->PercentComplete(), 0);
    // A cancelled or failed run makes the study dirty too.
    EXPECT_TRUE(study->IsDirty());
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_EQ(generated.count(), c.RunComplete ? 1 : 0);
    // front() and back() below need at least one entry.
    ASSERT_FALSE(recording.Statuses->isEmpty());
    EXPECT_EQ(recording.Statuses->front(), "Generation Started");
    EXPECT_EQ(recording.Statuses->back(), c.Status);
    // An ASSERT, so that the dialog read next is known to exist.
    ASSERT_EQ(recording.Dialogs->CountOf(DialogKind::Error), c.ErrorDialogs);
    if (c.ErrorDialogs > 0) {
        const DialogCall call = recording.Dialogs->CallsOf(DialogKind::Error).front();
        EXPECT_EQ(call.Title, "Error Message");
        EXPECT_EQ(call.Message,
                  "The following error occurred while generating the events:\r\nThe ephemeris file is missing.");
    }
    if (c.RunComplete) {
        // A plain number matches because the count is 250. From a thousand on, the text has a
        // group separator that QString::number would not produce.
        EXPECT_EQ(study->EventCount(), QString::number(c.GridCount));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, StudyViewModelRunEndingTest,
    ::testing::Values(EndingCase{"Finished", Ending::Finished, 250, 250, true, true, "Generation Complete", 0},
                      EndingCase{"Cancelled", Ending::Cancelled, 0, 0, false, false, "Generation Canceled", 0},
                      EndingCase{"Failed", Ending::Failed, 0, 0, false, false, "Generation Failed", 1},
                      // A cancel once the search delivered, while its events are copied into
                      // the model, ends the run as one during the search: grid and model
                      // agree, both empty.
                      EndingCase{"CancelledLate", Ending::CancelledLate, 0, 0, false, false, "Generation Canceled", 0}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.Name); });

// A number of found events with the row insertions it should cause: how many, and the size of the
// first.
struct BatchCase {
    std::size_t Events;
    int Ranges;
    int FirstRange;
};

class StudyViewModelRunBatchTest : public StudyViewModelRunTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(StudyViewModelRunBatchTest, CopiesTheEventsInRangesOfTheBatchSize)
{
    const BatchCase& c = GetParam();
    model->Search = [n = c.Events](const std::stop_token&, const ProgressCallback&) { return DailyEvents(n); };
    // Filled with the row count of each insertion. Both ends of the signal's range are inclusive,
    // hence the + 1: rows 0 to 99 are 100 rows.
    std::vector<int> insertions;
    QObject::connect(study->Events(), &QAbstractItemModel::rowsInserted,
                     [&insertions](const QModelIndex&, int first, int last) { insertions.push_back(last - first + 1); });

    Run();

    // Fails early if no range arrived, as front() follows.
    ASSERT_EQ(static_cast<int>(insertions.size()), c.Ranges);
    EXPECT_EQ(insertions.front(), c.FirstRange);
    EXPECT_EQ(study->Events()->Count(), static_cast<int>(c.Events));
    // The grid holds the model's very event objects.
    EXPECT_EQ(study->Events()->EventAt(0).get(), model->Events().front().get());
}

// The figures fit a batch of 100 rows or a twentieth of the events, whichever is larger. 99 events
// make one short batch and 1000 make 10 of 100, while 2020 / 20 = 101 and 2500 / 20 = 125 give 20
// larger ones.
INSTANTIATE_TEST_SUITE_P(BatchSizes, StudyViewModelRunBatchTest,
                         ::testing::Values(BatchCase{99, 1, 99}, BatchCase{1000, 10, 100}, BatchCase{2020, 20, 101},
                                           BatchCase{2500, 20, 125}),
                         [](const ::testing::TestParamInfo<BatchCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique in the suite, so the event counts in the table have to
                             // differ.
                             return "Events" + std::to_string(info.param.Events);
                         });

TEST_F(StudyViewModelRunTest, RelabellingOneColumnKeepsTheRowsAndAnnouncesOnlyThatHeader)
{
    model->Search = [](const std::stop_token&, const ProgressCallback&) { return DailyEvents(5); };
    Run();
    EventsTableModel* grid = study->Events();
    // The columns are set before the spies exist, so that their own signals do not enter the
    // counts below.
    grid->SetColumns({{"DateTime", "Date Time"}, {"EventMetrics[0]", "Body Longitude"}});
    QSignalSpy resets(grid, &QAbstractItemModel::modelReset);
    QSignalSpy headers(grid, &QAbstractItemModel::headerDataChanged);

    EXPECT_TRUE(grid->SetColumnHeader(1, "Body Right Asc"));
    EXPECT_EQ(grid->headerData(1, Qt::Horizontal).toString(), "Body Right Asc");
    // The identifier stays what it was: only the text shown changes, and a column can still be
    // found by its identifier.
    EXPECT_EQ(grid->headerData(1, Qt::Horizontal, EventsTableModel::IdentifierRole).toString(), "EventMetrics[0]");
    ASSERT_EQ(headers.count(), 1);
    // Arguments 1 and 2 of the signal are the first and last section. Both being 1 means the
    // announcement covers that single column.
    EXPECT_EQ(headers.front().at(1).toInt(), 1);
    EXPECT_EQ(headers.front().at(2).toInt(), 1);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(grid->Count(), 5);
    // Setting the same text still returns true, since the column exists. False is kept for a
    // column outside the table, such as 2 with two columns.
    EXPECT_TRUE(grid->SetColumnHeader(1, "Body Right Asc"));
    EXPECT_EQ(headers.count(), 1) << "the same text again announces nothing";
    EXPECT_FALSE(grid->SetColumnHeader(2, "Nowhere"));
}

TEST_F(StudyViewModelRunTest, ProgressReachesThePercentOnTheUiThreadAndIsZeroAfterTheRun)
{
    // A handshake between two threads: the search waits on it and the percent handler sets it,
    // hence the atomic.
    std::atomic<bool> release = false;
    model->Search = [&release](const std::stop_token&, const ProgressCallback& progress) {
        progress(40);
        while (!release)
            std::this_thread::yield();
        return DailyEvents(3);
    };
    std::vector<int> seen;
    bool offUiThread = false;
    // Connected directly: the handler runs on whichever thread sets the percent. The search
    // ends once its 40 has arrived, so the run cannot overtake it.
    QObject::connect(study.get(), &GeneratorStudyViewModel::PercentCompleteChanged, [&] {
        // Reads the property instead of a signal argument, so the list shows what a bound view
        // would see at that moment.
        seen.push_back(study->PercentComplete());
        offUiThread = offUiThread || QThread::currentThread() != QCoreApplication::instance()->thread();
        if (study->PercentComplete() == 40)
            release = true;
    });
    Run();
    EXPECT_FALSE(offUiThread);
    // At least two changes are needed: the 40 from the search and the return to 0 at the end. The
    // first being 40 also shows that no other value was announced before it.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), 40);
    EXPECT_EQ(study->PercentComplete(), 0);
}

TEST_F(StudyViewModelRunTest, ASecondRunClearsTheEventsFirstAndStaysRunComplete)
{
    model->Search = [](const std::stop_token&, const ProgressCallback&) { return DailyEvents(5); };
    Run();
    // Attached after the first run, so the single clearing counted is that of the second.
    QSignalSpy cleared(study.get(), &GeneratorStudyViewModel::EventsCleared);
    bool runCompleteWhileRunning = false;
    model->Search = [&](const std::stop_token&, const ProgressCallback&) {
        // Recorded from inside the search, the one moment at which the flag during a run can be
        // seen. It is checked after Run has returned, when the search no longer writes to it.
        runCompleteWhileRunning = study->IsRunComplete();
        return DailyEvents(7);
    };
    Run();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_TRUE(runCompleteWhileRunning);
    // 7 and not 12: the five events of the first run are gone.
    EXPECT_EQ(study->Events()->Count(), 7);
}

TEST_F(StudyViewModelRunTest, StatisticsUseTheInstantsAndTheCultureOfTheNumbers)
{
    model->Search = [](const std::stop_token&, const ProgressCallback&) {
        // Days 0, 1 and 3: an average of 1.5, intervals from 1 to 2.
        auto events = DailyEvents(4);
        // Removes day 2 from days 0 to 3. The gaps left are 1 and 2 days, and their average is 3 /
        // 2.
        events.erase(events.begin() + 2);
        return events;
    };
    Run();
    EXPECT_EQ(study->EventCount(), "3");
    EXPECT_EQ(study->AvgEventInterval(), "1.500");
    EXPECT_EQ(study->MinEventInterval(), "1.000");
    EXPECT_EQ(study->MaxEventInterval(), "2.000");
}

TEST_F(StudyViewModelRunTest, ARunWithoutEventsIsCompleteWithZeroStatistics)
{
    // No search was scripted, and the run then finds nothing. It still counts as a complete run
    // and locks the study.
    Run();
    EXPECT_TRUE(study->IsLocked());
    EXPECT_TRUE(study->IsRunComplete());
    EXPECT_EQ(study->EventCount(), "0");
    // Without events there is no interval to divide by, and the text is zero rather than blank or
    // not a number.
    EXPECT_EQ(study->AvgEventInterval(), "0.000");
    EXPECT_EQ(study->MaxEventInterval(), "0.000");
}

TEST_F(StudyViewModelRunTest, OneEventHasZeroIntervalsAndACountOfThousandsIsGrouped)
{
    model->Search = [](const std::stop_token&, const ProgressCallback&) { return DailyEvents(1); };
    Run();
    EXPECT_EQ(study->EventCount(), "1");
    // A single event has no neighbour and thus no interval, so average, least and greatest all
    // show zero.
    EXPECT_EQ(study->AvgEventInterval(), "0.000");
    EXPECT_EQ(study->MinEventInterval(), "0.000");
    EXPECT_EQ(study->MaxEventInterval(), "0.000");

    model->Search = [](const std::stop_token&, const ProgressCallback&) { return DailyEvents(12'345); };
    Run();
    EXPECT_EQ(study->Events()->Count(), 12'345);
    EXPECT_EQ(study->EventCount(), "12,345");
    // 12,345 daily events have 12,344 gaps of one day each, so the average is exactly 1.
    EXPECT_EQ(study->AvgEventInterval(), "1.000");
}

TEST_F(StudyViewModelRunTest, AStudyReadWithAFilterCannotRunBeforeItIsCompiled)
{
    // The script goes into the model before the view model exists, as with a study that was read,
    // so no edit takes place and the study must not come out dirty.
    auto stored = std::make_shared<ScriptedStudy>();
    stored->SetFilterScript("Moon.Longitude > 10");
    ScriptedStudyViewModel read(stored, recording.Bundle());
    EXPECT_TRUE(read.IsEventFilterPopulated());
    EXPECT_FALSE(read.IsEventFilterCompiledOrEmpty());
    EXPECT_FALSE(read.GenerateEventsCmd()->CanExecute(QVariant()));
    EXPECT_TRUE(read.CompileFilterScriptCmd()->CanExecute(QVariant()));
    EXPECT_FALSE(read.IsDirty());
    Await(read.CompileFilterScriptCmd()->ExecuteAsync(QVariant()));
    // Compiling leaves its result in the model as the runner, and Run is offered from then on.
    EXPECT_TRUE(stored->FilterScriptRunner());
    EXPECT_TRUE(read.GenerateEventsCmd()->CanExecute(QVariant()));

    // One read with an empty filter runs at once.
    ScriptedStudyViewModel plain(std::make_shared<ScriptedStudy>(), recording.Bundle());
    EXPECT_TRUE(plain.GenerateEventsCmd()->CanExecute(QVariant()));
}

TEST_F(StudyViewModelRunTest, UnlockAnsweredNoKeepsEverythingAndYesEmptiesTheStudy)
{
    model->Search = [](const std::stop_token&, const ProgressCallback&) { return DailyEvents(5); };
    Run();
    // The answer has to be in place before the command is executed, because the command asks while
    // it is being awaited.
    recording.Dialogs->AnswerYesNo(MessageDialogResponse::No);
    Await(study->UnlockStudyCmd()->ExecuteAsync(QVariant()));
    EXPECT_TRUE(study->IsLocked());
    EXPECT_EQ(study->Events()->Count(), 5);

    recording.Dialogs->AnswerYesNo(MessageDialogResponse::Yes);
    Await(study->UnlockStudyCmd()->ExecuteAsync(QVariant()));
    EXPECT_FALSE(study->IsLocked());
    EXPECT_FALSE(study->IsRunComplete());
    EXPECT_EQ(study->Events()->Count(), 0);
    EXPECT_TRUE(model->Events().empty());
    // Blank, not "0": a zero is the result of a run that found nothing, while an unlocked study
    // has no result.
    EXPECT_EQ(study->EventCount(), "");
    EXPECT_EQ(recording.Statuses->back(), "Study Unlocked");
}

TEST_F(StudyViewModelRunTest, ExportSaysCompleteOnlyAfterSuccess)
{
    model->Search = [](const std::stop_token&, const ProgressCallback&) { return DailyEvents(2); };
    Run();
    // Answers the file dialog in advance. The export itself goes to the recording services, whose
    // list of exports is checked below.
    recording.Dialogs->ChooseSaveFile(QStringLiteral("/tmp/out.csv"));
    Await(study->ExportEventsToCsvCmd()->ExecuteAsync(QVariant()));
    EXPECT_EQ(recording.Statuses->back(), "Export Complete");
    ASSERT_EQ(recording.Exported->size(), 1u);

    // A second set of services with its own study, so that the statuses and dialogs of the failing
    // export do not mix with those of the one above. FailExport is set before the bundle is taken.
    RecordingServices failing;
    failing.FailExport = true;
    auto failingModel = std::make_shared<ScriptedStudy>();
    failingModel->Search = [](const std::stop_token&, const ProgressCallback&) { return DailyEvents(2); };
    ScriptedStudyViewModel failingStudy(failingModel, failing.Bundle());
    Await(failingStudy.GenerateEventsCmd()->ExecuteAsync(QVariant()));
    failing.Dialogs->ChooseSaveFile(QStringLiteral("/tmp/out.csv"));
    Await(failingStudy.ExportEventsToCsvCmd()->ExecuteAsync(QVariant()));
    EXPECT_EQ(failing.Statuses->back(), "Export Failed");
    ASSERT_EQ(failing.Dialogs->CountOf(DialogKind::Error), 1);
    EXPECT_EQ(failing.Dialogs->CallsOf(DialogKind::Error).front().Message,
              "The following error occurred while exporting the events:\r\nThe disk is full.");
}

TEST_F(StudyViewModelRunTest, AStudyReadWithEventsIsLockedCompleteAndComputesItsStatistics)
{
    auto stored = std::make_shared<ScriptedStudy>();
    // The loop variable is a non-const reference so that each event can be moved out. The
    // temporary vector lives until the loop ends.
    for (Event& event : DailyEvents(3))
        stored->Events().push_back(std::make_shared<const Event>(std::move(event)));
    ScriptedStudyViewModel read(stored, recording.Bundle());
    EXPECT_TRUE(read.IsLocked());
    EXPECT_TRUE(read.IsRunComplete());
    EXPECT_FALSE(read.IsDirty());
    // The statistics of a study that was read arrive some time after construction, and there is no
    // command to await for them. So the test keeps processing events until the text appears, for
    // at most 60 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&read] { return !read.EventCount().isEmpty(); }, 60000));
    EXPECT_EQ(read.EventCount(), "3");
}

TEST_F(StudyViewModelRunTest, ACopyGetsItsOwnIdentifierAndStartsUnlockedAndEmpty)
{
    model->Search = [](const std::stop_token&, const ProgressCallback&) { return DailyEvents(5); };
    Run();
    // Taken before the reset, which replaces the identifier.
    const QUuid original = study->Id();
    study->ResetForCopy();
    EXPECT_NE(study->Id(), original);
    // View model and model must carry the same new identifier, or the copy would be known by two.
    EXPECT_EQ(study->Id(), model->Id());
    EXPECT_FALSE(study->IsLocked());
    EXPECT_FALSE(study->IsRunComplete());
    EXPECT_EQ(study->Events()->Count(), 0);
}

TEST_F(StudyViewModelRunTest, EditingTheFilterDisablesRunUntilCompiledOrEmptied)
{
    EXPECT_TRUE(study->GenerateEventsCmd()->CanExecute(QVariant()));
    study->SetFilterScript(QStringLiteral("Moon.Longitude > 10"));
    // A changed script has no matching runner yet, so Run is withheld until the script compiles.
    EXPECT_FALSE(study->GenerateEventsCmd()->CanExecute(QVariant()));
    Await(study->CompileFilterScriptCmd()->ExecuteAsync(QVariant()));
    EXPECT_TRUE(study->IsEventFilterCompiledOrEmpty());
    EXPECT_TRUE(study->GenerateEventsCmd()->CanExecute(QVariant()));
    // An unfinished comparison that cannot compile. The attempt raises the one error dialog
    // counted below and leaves Run disabled, which also shows that the good script before it
    // raised none.
    study->SetFilterScript(QStringLiteral("Moon.Longitude >"));
    EXPECT_FALSE(study->GenerateEventsCmd()->CanExecute(QVariant()));
    Await(study->CompileFilterScriptCmd()->ExecuteAsync(QVariant()));
    EXPECT_FALSE(study->IsEventFilterCompiledOrEmpty());
    EXPECT_EQ(recording.Dialogs->CountOf(DialogKind::Error), 1);
    // An empty script needs no compiling, so emptying it is enough to offer Run again, even after
    // a failed compile.
    study->SetFilterScript(QString());
    EXPECT_TRUE(study->GenerateEventsCmd()->CanExecute(QVariant()));
}

// The origin at the time of compiling, the origin at the time of the run, and whether the run has
// to replace the runner between them.
struct OriginCase {
    const char* Name;
    CoordinateOrigin CompiledFor;
    CoordinateOrigin RunWith;
    bool Recompiled;
};

class StudyViewModelRunOriginTest : public StudyViewModelRunTest, public ::testing::WithParamInterface<OriginCase> {};

// A filter names bodies of one origin's table: compiled for the other, it is stale.
TEST_P(StudyViewModelRunOriginTest, RecompilesTheFilterAtTheNextRunOnlyWhenTheOriginCrossedTheSun)
{
    const OriginCase& c = GetParam();
    study->SetCoordinateOrigin(c.CompiledFor);
    study->SetFilterScript(QStringLiteral("Mars.Longitude > 10"));
    Await(study->CompileFilterScriptCmd()->ExecuteAsync(QVariant()));
    // Kept for comparison with the model's runner after the run: the same one means the filter was
    // not compiled again.
    const auto compiled = model->FilterScriptRunner();
    ASSERT_TRUE(compiled);
    study->SetCoordinateOrigin(c.RunWith);
    EXPECT_TRUE(study->GenerateEventsCmd()->CanExecute(QVariant())) << "an origin change never keeps Run disabled";
    Run();
    // Checked apart from the comparison, because a runner that had merely been dropped would also
    // differ from the old one.
    ASSERT_TRUE(model->FilterScriptRunner());
    EXPECT_EQ(model->FilterScriptRunner() != compiled, c.Recompiled);
    EXPECT_EQ(recording.Statuses->back(), "Generation Complete");
    // Once recompiled, a further run keeps the runner.
    const auto current = model->FilterScriptRunner();
    // The origin has not changed since the last run, so compiling again here would mean the
    // staleness mark was not cleared.
    Run();
    EXPECT_EQ(model->FilterScriptRunner(), current);
}

// What counts is whether exactly one of the two origins is heliocentric. Geocentric to topocentric
// stays on the same side and keeps the runner; the last row is the control without any change.
INSTANTIATE_TEST_SUITE_P(
    Origins, StudyViewModelRunOriginTest,
    ::testing::Values(
        OriginCase{"GeocentricToHeliocentric", CoordinateOrigin::Geocentric, CoordinateOrigin::Heliocentric, true},
        OriginCase{"HeliocentricToGeocentric", CoordinateOrigin::Heliocentric, CoordinateOrigin::Geocentric, true},
        OriginCase{"HeliocentricToTopocentric", CoordinateOrigin::Heliocentric, CoordinateOrigin::Topocentric, true},
        OriginCase{"GeocentricToTopocentric", CoordinateOrigin::Geocentric, CoordinateOrigin::Topocentric, false},
        OriginCase{"Unchanged", CoordinateOrigin::Heliocentric, CoordinateOrigin::Heliocentric, false}),
    [](const ::testing::TestParamInfo<OriginCase>& info) { return std::string(info.param.Name); });

TEST_F(StudyViewModelRunTest, ChangingTheOriginToHeliocentricRecompilesTheFilterAtTheNextRun)
{
    // Compiled at the origin the scripted study starts with, without setting one first, unlike the
    // parameterised test above.
    study->SetFilterScript(QStringLiteral("Mars.Longitude > 10"));
    Await(study->CompileFilterScriptCmd()->ExecuteAsync(QVariant()));
    const auto geocentricRunner = model->FilterScriptRunner();
    ASSERT_TRUE(geocentricRunner);
    study->SetCoordinateOrigin(CoordinateOrigin::Heliocentric);
    Run();
    EXPECT_TRUE(model->FilterScriptRunner());
    EXPECT_NE(model->FilterScriptRunner(), geocentricRunner);
    EXPECT_EQ(recording.Statuses->back(), "Generation Complete");
}

TEST_F(StudyViewModelRunTest, DisposingWhileRunningCancelsTheSearch)
{
    // Both flags are written by the search thread and live on this stack, so the test must not end
    // before the search has made its last write to them.
    std::atomic<bool> stopSeen = false;
    std::atomic<bool> searching = false;
    model->Search = [&stopSeen, &searching](const std::stop_token& token, const ProgressCallback&) -> std::vector<Event> {
        searching = true;
        while (!token.stop_requested())
            std::this_thread::yield();
        stopSeen = true;
        throw OperationCanceledError();
    };
    // Started without awaiting, since this search ends only when it is told to stop and an await
    // would never return.
    study->GenerateEventsCmd()->Execute(QVariant());
    ASSERT_TRUE(study->IsRunning());
    // Makes sure the search has really begun. Disposing earlier could end the run before the
    // search starts, and stopSeen would then never be set.
    ASSERT_TRUE(QTest::qWaitFor([&searching] { return searching.load(); }, 60000));
    study->Dispose();
    EXPECT_TRUE(QTest::qWaitFor([&stopSeen] { return stopSeen.load(); }, 60000));
}

}  // namespace
}  // namespace orbalt::test
