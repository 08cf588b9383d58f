/*
 * Tests how an event-generating study behaves around its runs: selection, change signals,
 * clearing, unlocking, export and disposal. The fixture pairs a scripted model, whose search
 * returns as many events as a test asks for, with recording services that note statuses, dialogs
 * and exports. A test drives the study through its commands, awaits each task, then compares what
 * was recorded or signalled before and after. Dialog answers are scripted before the command that
 * asks for them, and spies are attached only after the set-up steps whose signals should not
 * count.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QSignalSpy>

#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/Messenger.h"
#include "services/Mvvm/RelayCommand.h"
#include "support/Await.h"
#include "workspace/StudyTestSupport.h"
#include "viewmodels/EventSelection.h"

namespace orbalt::test {
namespace {

// A study that counts how often its body table was rebuilt under it.
class CountingStudyViewModel final : public EventGeneratorStudyViewModel {
public:
    CountingStudyViewModel(std::shared_ptr<ScriptedStudy> model, StudyServices services)
        : EventGeneratorStudyViewModel(std::move(model), std::move(services))
    {
        // Readiness is stored here, once the base part is built; a virtual call made inside a base
        // constructor would not reach an override in a derived class.
        StoreIsParametersDefined(ParametersAreDefined());
    }
    int TableChanges = 0;
    int Disposals = 0;

protected:
    void OnEphemerisModelChanged() override { ++TableChanges; }
    void OnDispose() override
    {
        // Counts the call, then passes it on, because this override would otherwise replace the
        // base's own disposal work.
        ++Disposals;
        EventGeneratorStudyViewModel::OnDispose();
    }
};

class GeneratorStudyViewModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = std::make_shared<ScriptedStudy>();
        study = std::make_unique<CountingStudyViewModel>(model, recording.Bundle());
    }
    // The default messenger outlives the fixture, and the selection test registers a handler that
    // holds a reference to a local counter. It has to be gone before a later test sends a message.
    void TearDown() override { Messenger::Default().UnregisterAll(&receiver); }

    // Replaces the model's search and runs the generate command to its end. The count is captured
    // by value because the search stays in the model after this call returns. Calling it twice on
    // one study acts as a rerun over the earlier result.
    void RunWith(std::size_t count)
    {
        model->Search = [count](const std::stop_token&, const ProgressCallback&) { return DailyEvents(count); };
        Await(study->GenerateEventsCmd()->ExecuteAsync(QVariant()));
    }

    // Members are destroyed in reverse order, so the study goes before the model and the recording
    // services it was given.
    RecordingServices recording;
    std::shared_ptr<ScriptedStudy> model;
    std::unique_ptr<CountingStudyViewModel> study;
    QObject receiver;
};

TEST_F(GeneratorStudyViewModelTest, ASelectionIsKeptWhileTheGridHasEventsAndClearedSilentlyWhenItIsEmpty)
{
    int messages = 0;
    Messenger::Default().Register<EventSelectedMessage>(&receiver, [&messages](const EventSelectedMessage&) {
        ++messages;
    });
    RunWith(3);
    const auto first = study->Events()->EventAt(1);
    study->SetSelectedEvent(first);
    EXPECT_EQ(messages, 1);
    // Attached after the first selection, so it counts only what repeating the event and passing
    // null would raise.
    QSignalSpy changed(study.get(), &GeneratorStudyViewModel::SelectedEventChanged);

    study->SetSelectedEvent(first);
    study->SetSelectedEvent(nullptr);
    EXPECT_EQ(study->SelectedEvent(), first) << "a grid with events keeps its selection";
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(messages, 1);

    // Answering Yes lets the unlock empty the grid. Only then is null accepted as a selection, and
    // the message count stays at the 1 sent for the first event.
    recording.Dialogs->AnswerYesNo(MessageDialogResponse::Yes);
    Await(study->UnlockStudyCmd()->ExecuteAsync(QVariant()));
    ASSERT_EQ(study->Events()->Count(), 0);
    study->SetSelectedEvent(nullptr);
    EXPECT_EQ(study->SelectedEvent(), nullptr);
    EXPECT_EQ(messages, 1) << "clearing sends nothing";
}

TEST_F(GeneratorStudyViewModelTest, SettingAValueItAlreadyHasChangesNothing)
{
    QSignalSpy changed(study.get(), &ObservableObject::PropertyChanged);
    // Each setter is handed its own getter's value; one that did not compare before storing would
    // raise PropertyChanged and mark the study dirty.
    study->SetZodiacSystem(study->ZodiacSystem());
    study->SetCoordinateOrigin(study->CoordinateOrigin());
    study->SetReferencePlane(study->ReferencePlane());
    study->SetFilterScript(study->FilterScript());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(study->IsDirty());
    EXPECT_EQ(study->TableChanges, 0);
}

TEST_F(GeneratorStudyViewModelTest, OnlyCrossingTheSunRebuildsTheBodyTable)
{
    // The rebuild count goes 0, 1, 2: topocentric marks the study dirty but keeps the table, while
    // entering and leaving heliocentric each rebuild it.
    study->SetCoordinateOrigin(CoordinateOrigin::Topocentric);
    EXPECT_EQ(study->TableChanges, 0) << "the topocentric table is the geocentric one";
    EXPECT_TRUE(study->IsDirty());
    study->SetCoordinateOrigin(CoordinateOrigin::Heliocentric);
    EXPECT_EQ(study->TableChanges, 1);
    study->SetCoordinateOrigin(CoordinateOrigin::Geocentric);
    EXPECT_EQ(study->TableChanges, 2);
}

TEST_F(GeneratorStudyViewModelTest, ClearingAnEmptyGridRaisesNothingAndKeepsTheStatistics)
{
    // An empty run first brings the text to "0", so the spies below start from a counted grid, not
    // from one that never ran.
    RunWith(0);
    ASSERT_EQ(study->EventCount(), "0");
    QSignalSpy cleared(study.get(), &GeneratorStudyViewModel::EventsCleared);
    QSignalSpy counts(study.get(), &EventGeneratorStudyViewModel::EventCountChanged);
    RunWith(2);
    EXPECT_EQ(cleared.count(), 0) << "a run on an empty grid clears nothing";
    EXPECT_EQ(counts.count(), 1) << "the count goes from 0 to 2, never through the empty text";
    EXPECT_EQ(study->EventCount(), "2");
    // This run finds two events, so the text goes from "2" to empty and then to "0": two signals
    // on top of the earlier one make 3.
    RunWith(0);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(counts.count(), 3) << "a grid with events is cleared, then counted";
    EXPECT_EQ(study->EventCount(), "0");
}

TEST_F(GeneratorStudyViewModelTest, UnlockClosedWithoutAnAnswerChangesNothing)
{
    RunWith(4);
    // A copy by value: the pointer leads to the live list, and comparing that with itself would
    // pass whatever was added.
    const QStringList statuses = *recording.Statuses;
    recording.Dialogs->AnswerYesNo(MessageDialogResponse::Cancel);
    Await(study->UnlockStudyCmd()->ExecuteAsync(QVariant()));
    EXPECT_TRUE(study->IsLocked());
    EXPECT_TRUE(study->IsRunComplete());
    EXPECT_EQ(study->Events()->Count(), 4);
    EXPECT_EQ(model->Events().size(), 4u);
    EXPECT_EQ(study->EventCount(), "4");
    EXPECT_EQ(*recording.Statuses, statuses);
}

TEST_F(GeneratorStudyViewModelTest, AnExportWhoseFileIsNotChosenSaysNothingAndWritesNothing)
{
    RunWith(2);
    const QStringList statuses = *recording.Statuses;
    recording.Dialogs->ChooseSaveFile(std::nullopt);
    Await(study->ExportEventsToCsvCmd()->ExecuteAsync(QVariant()));
    EXPECT_EQ(*recording.Statuses, statuses);
    EXPECT_TRUE(recording.Exported->empty());
    EXPECT_EQ(recording.Dialogs->CountOf(DialogKind::Error), 0);
}

// A study's name may hold anything; the file its export proposes holds only what a file name
// may, ends in ".csv", and gets the events as they are.
TEST_F(GeneratorStudyViewModelTest, AnExportProposesAFileNameWithoutControlCharacters)
{
    // The bell, escape, null and slash are dropped without a replacement and the spaces stay,
    // which gives "Mars ctl nul end2" before the extension.
    study->SetName(QStringLiteral("Mars ctl\a\x1b nul") + QChar(0) + QStringLiteral(" end/2"));
    RunWith(2);
    recording.Dialogs->ChooseSaveFile(QStringLiteral("/tmp/out.csv"));
    Await(study->ExportEventsToCsvCmd()->ExecuteAsync(QVariant()));
    ASSERT_EQ(recording.Dialogs->CountOf(DialogKind::SaveFile), 1);
    EXPECT_EQ(recording.Dialogs->CallsOf(DialogKind::SaveFile).front().Prefill.toStdString(),
              "Mars ctl nul end2.csv");
    ASSERT_EQ(recording.Exported->size(), 1u);
    EXPECT_EQ(recording.Exported->front().size(), 2u);
}

// An export hook may throw anything: what is not a standard error still fails the export
// with the dialog and the status, not only with the program's last-resort report.
TEST_F(GeneratorStudyViewModelTest, AnExportThatThrowsSomethingElseThanAnErrorFailsAndSaysSo)
{
    StudyServices services = recording.Bundle();
    services.ExportByMetrics = [](QString, std::vector<EventMetric>, EventList) -> QCoro::Task<> {
        // An int does not derive from std::exception, so a handler for that type alone would miss
        // it.
        throw 42;
        // Never reached, but it makes the lambda a coroutine: the exception then surfaces when the
        // task is awaited, not at the call.
        co_return;
    };
    auto failingModel = std::make_shared<ScriptedStudy>();
    failingModel->Search = [](const std::stop_token&, const ProgressCallback&) { return DailyEvents(2); };
    // Services are handed over on construction, so the throwing hook needs a study of its own.
    ScriptedStudyViewModel failing(failingModel, services);
    Await(failing.GenerateEventsCmd()->ExecuteAsync(QVariant()));
    recording.Dialogs->ChooseSaveFile(QStringLiteral("/tmp/out.csv"));
    Await(failing.ExportEventsToCsvCmd()->ExecuteAsync(QVariant()));
    EXPECT_EQ(recording.Statuses->back(), "Export Failed");
    ASSERT_EQ(recording.Dialogs->CountOf(DialogKind::Error), 1);
    EXPECT_EQ(recording.Dialogs->CallsOf(DialogKind::Error).front().Message,
              "The following error occurred while exporting the events:\r\nAn unknown error occurred.");
}

// The workspace may delete the study while its file picker is open: the export then ends
// without a word and writes nothing.
TEST_F(GeneratorStudyViewModelTest, AStudyDeletedWhileItsExportFileIsChosenWritesNothing)
{
    RunWith(2);
    const QStringList statuses = *recording.Statuses;
    recording.Dialogs->ChooseSaveFile(QStringLiteral("/tmp/out.csv"));
    // The task is held, not awaited, so that the study can be disposed and destroyed while the
    // export is still waiting for its file. Awaiting it here would let the export finish first.
    QCoro::Task<> exporting = study->ExportEventsToCsvCmd()->ExecuteAsync(QVariant());
    study->Dispose();
    study.reset();
    Await(std::move(exporting));
    EXPECT_EQ(*recording.Statuses, statuses);
    EXPECT_TRUE(recording.Exported->empty());
    EXPECT_EQ(recording.Dialogs->CountOf(DialogKind::SaveFile), 1);
    EXPECT_EQ(recording.Dialogs->CountOf(DialogKind::Error), 0);
}

TEST_F(GeneratorStudyViewModelTest, DisposingTwiceDoesNothingTheSecondTime)
{
    RunWith(2);
    study->Dispose();
    EXPECT_EQ(study->Disposals, 1);
    EXPECT_EQ(study->Events()->Count(), 0) << "a disposed study lets its events go";
    // Both spies start after the first disposal, so anything they count comes from the second one.
    QSignalSpy changed(study.get(), &ObservableObject::PropertyChanged);
    QSignalSpy reset(study->Events(), &QAbstractItemModel::modelReset);
    study->Dispose();
    EXPECT_EQ(study->Disposals, 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
}

}  // namespace
}  // namespace orbalt::test
