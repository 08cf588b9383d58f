#include <atomic>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/SystemMemory.h"
#include "support/Await.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/RelayCommand.h"
#include "viewmodels/EventMemoryRelease.h"
#include "workspace/StudyTestSupport.h"
#include "workspace/TimelineStudyViewModel.h"
#include "workspace/WorkspaceTestSupport.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt::test {
namespace {

constexpr std::size_t Many = EventMemoryRelease::AfterEvents + 10000;

// A workspace whose releases of free memory are counted instead of made, with the study
// view models it holds.
class EventMemoryReleaseTest : public ::testing::Test {
protected:
    EventMemoryReleaseTest() : workspace(sandbox.Repository->NewWorkspace())
    {
        SystemMemory::SetReleaseAction([this] {
            if (watched.expired())
                ++releasesAfterTheLastEvent;
            ++releases;
        });
    }
    ~EventMemoryReleaseTest() override
    {
        Background::WaitForDone();
        SystemMemory::SetReleaseAction({});
    }

    // A study holding `count` events, as opened from a document.
    ScriptedStudyViewModel* AddStudy(std::size_t count)
    {
        auto model = std::make_shared<ScriptedStudy>();
        model->SetEvents(EventsFor(*model, count));
        auto study = std::make_unique<ScriptedStudyViewModel>(model, recording.Bundle());
        ScriptedStudyViewModel* added = study.get();
        workspace->AddStudy(std::move(study));
        return added;
    }

    // The releases asked for so far, once they have run.
    int Releases()
    {
        Background::WaitForDone();
        return releases.load();
    }

    RecordingServices recording;
    WorkspaceSandbox sandbox;
    std::unique_ptr<WorkspaceViewModel> workspace;
    std::weak_ptr<const Event> watched;
    std::atomic<int> releases{0};
    std::atomic<int> releasesAfterTheLastEvent{0};
};

// How the events go and how many releases that asks for.
enum class Drop { ClearEvents, DisposeStudy, DisposeWorkspace };

struct DropCase {
    const char* Name;
    std::vector<std::size_t> Studies;
    Drop How;
    int Releases;
};

void PrintTo(const DropCase& drop, std::ostream* out) { *out << drop.Name; }

const DropCase DropCases[] = {
    {"ClearingOneLargeStudy", {Many}, Drop::ClearEvents, 1},
    {"ClearingOneSmallStudy", {100}, Drop::ClearEvents, 0},
    {"DisposingOneLargeStudy", {Many}, Drop::DisposeStudy, 1},
    {"DisposingOneSmallStudy", {100}, Drop::DisposeStudy, 0},
    {"ReplacingAWorkspaceOfOneLargeStudy", {Many}, Drop::DisposeWorkspace, 1},
    {"ReplacingAWorkspaceOfSmallStudiesThatAreManyTogether",
     {EventMemoryRelease::AfterEvents / 3 + 1, EventMemoryRelease::AfterEvents / 3 + 1,
      EventMemoryRelease::AfterEvents / 3 + 1},
     Drop::DisposeWorkspace,
     1},
    {"ReplacingAWorkspaceOfFewEvents", {100, 100}, Drop::DisposeWorkspace, 0},
    {"ReplacingAWorkspaceOfLargeStudiesReleasesOnce", {Many, Many, Many}, Drop::DisposeWorkspace, 1},
};

class EventMemoryReleaseDropTest : public EventMemoryReleaseTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(EventMemoryReleaseDropTest, DroppedEventsGiveTheirMemoryBackOnceWhenTheyAreMany)
{
    std::vector<ScriptedStudyViewModel*> studies;
    for (const std::size_t count : GetParam().Studies)
        studies.push_back(AddStudy(count));
    watched = studies.front()->Events()->EventAt(0);
    ASSERT_EQ(Releases(), 0);

    switch (GetParam().How) {
    case Drop::ClearEvents:
        studies.front()->ClearEvents();
        break;
    case Drop::DisposeStudy:
        studies.front()->Dispose();
        break;
    case Drop::DisposeWorkspace:
        workspace->Dispose();
        break;
    }

    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(Releases(), GetParam().Releases);
    // The memory was given back only once the events it held were gone.
    EXPECT_EQ(releasesAfterTheLastEvent.load(), GetParam().Releases);
}

INSTANTIATE_TEST_SUITE_P(Drops, EventMemoryReleaseDropTest, ::testing::ValuesIn(DropCases),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.Name); });

// A timeline shows its sources' own events; replacing the workspace while something still
// holds the timeline (a view tearing down) drops the timeline's share too, and the memory
// goes back after that.
TEST_F(EventMemoryReleaseTest, ADisposedTimelineLetsItsSourcesEventsGoBeforeTheRelease)
{
    AddStudy(Many);
    workspace->NewStudyCmd(QStringLiteral("NewTimelineStudyCmd"))->Execute(QVariant());
    const std::shared_ptr<StudyViewModel> held = workspace->StudyViewModels().at(1);
    auto* timeline = qobject_cast<TimelineStudyViewModel*>(held.get());
    ASSERT_NE(timeline, nullptr);
    timeline->SelectStudiesCmd()->Execute(QVariant::fromValue(QList<int>{0}));
    Await(timeline->LoadEventsCmd()->ExecuteAsync(QVariant()));
    ASSERT_EQ(timeline->Events()->Count(), static_cast<int>(Many));
    watched = timeline->Events()->EventAt(0);
    // The statistics of the lists, worked out on the pool, hold them until they are done.
    ASSERT_EQ(Releases(), 0);

    workspace->Dispose();

    EXPECT_EQ(timeline->Events()->Count(), 0);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(Releases(), 1);
    EXPECT_EQ(releasesAfterTheLastEvent.load(), 1);
}

}  // namespace
}  // namespace orbalt::test
