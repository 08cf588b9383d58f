// Studies' runs hold run slots, never a thread that short work needs: with every slot held,
// a file still reads and a filter still compiles at once, and a study beyond the slots says
// that it waits for a free core and ends at once on Cancel.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include "services/Files/FileStore.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/RunSlots.h"
#include "support/Await.h"
#include "support/HangGuard.h"
#include "support/HeldRuns.h"
#include "workspace/StudyTestSupport.h"

namespace orbalt::test {
namespace {

// A study of its own, with the services that record its status texts.
struct QueuedStudy {
    RecordingServices Recording;
    std::shared_ptr<ScriptedStudy> Model = std::make_shared<ScriptedStudy>();
    std::unique_ptr<ScriptedStudyViewModel> Study = std::make_unique<ScriptedStudyViewModel>(Model, Recording.Bundle());
    std::optional<QCoro::Task<>> Running;

    void Start() { Running.emplace(Study->GenerateEventsCmd()->ExecuteAsync(QVariant())); }
};

class StudyRunQueueTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        slots_ = RunSlots::Studies().Slots();
        threads_ = Background::Pool().maxThreadCount();
        RunSlots::Studies().SetSlots(GetParam());
        // No more threads for short work than there are run slots: a run that held one of them
        // would leave short work none.
        Background::Pool().setMaxThreadCount(GetParam());
    }

    void TearDown() override
    {
        held_.LetGo();
        for (const std::unique_ptr<QueuedStudy>& queued : studies_)
            WaitOrAbort([&queued] { return !queued->Study->IsRunning(); }, "a held study's run to end");
        RunSlots::Studies().SetSlots(slots_);
        Background::Pool().setMaxThreadCount(threads_);
    }

    // As many studies running as there are slots, each holding its slot until the test ends.
    void HoldEverySlot()
    {
        for (int index = 0; index < GetParam(); ++index) {
            QueuedStudy& queued = Add();
            queued.Model->Search = [this](const std::stop_token&, const ProgressCallback&) {
                held_.Hold();
                return std::vector<Event>{};
            };
            queued.Start();
        }
        held_.UntilHeld(GetParam());
    }

    QueuedStudy& Add() { return *studies_.emplace_back(std::make_unique<QueuedStudy>()); }

    HeldRuns held_;
    std::vector<std::unique_ptr<QueuedStudy>> studies_;
    int slots_ = 0;
    int threads_ = 0;
};

TEST_P(StudyRunQueueTest, AStudyBeyondTheSlotsSaysItWaitsAndEndsAtOnceOnCancel)
{
    HoldEverySlot();
    QueuedStudy& extra = Add();
    std::atomic<bool> searched{false};
    extra.Model->Search = [&searched](const std::stop_token&, const ProgressCallback&) {
        searched = true;
        return DailyEvents(3);
    };

    extra.Start();
    QCoreApplication::processEvents();

    EXPECT_TRUE(extra.Study->IsRunWaiting());
    EXPECT_TRUE(extra.Study->IsRunning());
    for (int index = 0; index < GetParam(); ++index)
        EXPECT_FALSE(studies_[index]->Study->IsRunWaiting()) << "study " << index;

    extra.Study->CancelEventGenerationCmd()->Execute(QVariant());
    WaitOrAbort([&extra] { return !extra.Study->IsRunning(); }, "the waiting study's cancel");

    // Ended while every slot is still held, and its search never ran.
    EXPECT_EQ(held_.Entered(), GetParam());
    for (int index = 0; index < GetParam(); ++index)
        EXPECT_TRUE(studies_[index]->Study->IsRunning()) << "study " << index;
    EXPECT_FALSE(searched);
    EXPECT_FALSE(extra.Study->IsRunWaiting());
    EXPECT_FALSE(extra.Study->IsLocked());
    EXPECT_EQ(extra.Recording.Statuses->back(), "Generation Canceled");
}

TEST_P(StudyRunQueueTest, AWaitingStudyRunsOnceASlotIsFree)
{
    HoldEverySlot();
    QueuedStudy& extra = Add();
    extra.Model->Search = [](const std::stop_token&, const ProgressCallback&) { return DailyEvents(3); };
    extra.Start();
    ASSERT_TRUE(extra.Study->IsRunWaiting());

    held_.LetGo();
    WaitOrAbort([&extra] { return !extra.Study->IsRunning(); }, "the waiting study's run");

    EXPECT_TRUE(extra.Study->IsRunComplete());
    EXPECT_EQ(extra.Study->Events()->Count(), 3);
    EXPECT_FALSE(extra.Study->IsRunWaiting());
}

// Short work of each kind that must answer at once, whatever runs; each named where it fails.
struct ShortWorkCase {
    const char* Name;
    std::function<void(QueuedStudy& idle, const QString& folder)> Work;
};

const std::vector<ShortWorkCase>& ShortWork()
{
    static const std::vector<ShortWorkCase> cases{
        {"AFileRead",
         [](QueuedStudy&, const QString& folder) {
             const QString path = folder + QStringLiteral("/Locations.json");
             FileStore::WriteAll(path, "[]");
             EXPECT_EQ(Await(FileStore::ReadAllAsync(path)), std::optional<QByteArray>("[]"));
         }},
        {"AFilterCompile",
         [](QueuedStudy& idle, const QString&) {
             idle.Study->SetFilterScript("true");
             Await(idle.Study->CompileFilterScriptCmd()->ExecuteAsync(QVariant()));
             EXPECT_TRUE(idle.Study->IsEventFilterCompiledOrEmpty());
             EXPECT_EQ(idle.Recording.Dialogs->CountOf(DialogKind::Error), 0);
         }},
    };
    return cases;
}

TEST_P(StudyRunQueueTest, ShortWorkAnswersWhileEverySlotIsHeld)
{
    HoldEverySlot();
    QTemporaryDir folder;
    for (const ShortWorkCase& work : ShortWork()) {
        SCOPED_TRACE(work.Name);
        QueuedStudy& idle = Add();
        work.Work(idle, folder.path());
    }
    EXPECT_EQ(held_.Entered(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Slots, StudyRunQueueTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 1 ? "OneSlot" : "TwoSlots");
                         });

}  // namespace
}  // namespace orbalt::test
