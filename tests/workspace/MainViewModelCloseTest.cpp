#include <chrono>
#include <functional>
#include <optional>
#include <future>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QCoro/QCoroFuture>
#include <QPromise>
#include <QSignalSpy>

#include "services/Files/FileStore.h"
#include "services/Mvvm/SavesUnderway.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/IPresetStorage.h"
#include "services/Presets/PresetManager.h"
#include "services/RecentFiles/RecentFilesManager.h"
#include "services/Theme/ThemeSettingsService.h"
#include "support/Await.h"
#include "support/HangGuard.h"
#include "workspace/MainViewModel.h"
#include "workspace/WorkspaceTestSupport.h"

namespace orbalt::test {
namespace {

using Preset = std::shared_ptr<AspectsPreset>;

// A presets file whose writes wait until the test lets them end (a slow disk, a busy network
// folder); it remembers the names each write stored.
class HeldPresetStorage final : public IPresetStorage<AspectsPreset> {
public:
    HeldPresetStorage() { gate_.start(); }

    QCoro::Task<std::vector<Preset>> LoadAsync() override { co_return std::vector<Preset>(); }
    QCoro::Task<Saved> SaveAsync(std::vector<Preset> presets) override
    {
        std::string names;
        for (const Preset& preset : presets)
            names += (names.empty() ? "" : " ") + preset->Name().toStdString();
        QFuture<void> open = gate_.future();
        co_await open;
        Writes.push_back(names);
        co_return Saved{std::move(presets), {}};
    }
    void Open() { gate_.finish(); }
    QString StoragePath() const override { return QStringLiteral("/work/Orbalt/AspectPresets.json"); }

    std::vector<std::string> Writes;

private:
    QPromise<void> gate_;
};

// What is still being saved when the user closes the program, and what is on the disk once
// the program has closed.
struct Underway {
    HeldPresetStorage* Presets = nullptr;
    std::shared_ptr<PresetManager<AspectsPreset>> Manager;
    std::vector<QCoro::Task<>> Changes;
    // Lets the held write end.
    std::function<void()> Release;
};

struct CloseCase {
    const char* Name;
    std::function<void(MainViewModel& main, Underway& underway)> Begin;
    // The preset writes made, in order, once the program may close (none for the theme).
    std::vector<std::string> Writes;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.Name; }

Preset Aspects(const char* name) { return std::make_shared<AspectsPreset>(QString::fromLatin1(name), std::vector<double>{0}); }

void HeldPresets(Underway& underway)
{
    auto storage = std::make_shared<HeldPresetStorage>();
    underway.Presets = storage.get();
    underway.Manager = std::make_shared<PresetManager<AspectsPreset>>(storage);
    Await(underway.Manager->LoadAsync());
    underway.Release = [presets = storage.get()] { presets->Open(); };
}

class MainViewModelClose : public ::testing::TestWithParam<CloseCase> {
protected:
    ~MainViewModelClose() override { FileStore::SetBeforeReplaceHookForTesting({}); }

    WorkspaceSandbox sandbox;
    std::shared_ptr<RecentFilesManager> recentFiles = std::make_shared<RecentFilesManager>(sandbox.AppData);
    std::shared_ptr<ThemeSettingsService> themes = std::make_shared<ThemeSettingsService>(sandbox.AppData);
    std::unique_ptr<MainViewModel> main = std::make_unique<MainViewModel>(
        sandbox.Dialogs, sandbox.Dialogs, sandbox.Repository, recentFiles, sandbox.Dialogs, sandbox.Activity, themes);
};

// The user closes the program (nothing unsaved in the workspace) while a save nobody waits for
// is still underway: the window closes only once it has ended, and what it was to store is on
// the disk; before, the window closed at once and a change waiting its turn never ran.
TEST_P(MainViewModelClose, WaitsForTheSavesUnderway)
{
    Underway underway;
    GetParam().Begin(*main, underway);
    QSignalSpy closing(main.get(), &MainViewModel::CloseRequested);

    QCoro::Task<> exiting = main->ExitApplicationCmd()->ExecuteAsync(QVariant());
    // However long the save is held, the window stays open meanwhile.
    for (int round = 0; round < 20; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(closing.count(), 0);

    underway.Release();
    for (QCoro::Task<>& change : underway.Changes)
        Await(std::move(change));
    Await(std::move(exiting));
    EXPECT_EQ(closing.count(), 1);
    if (underway.Presets != nullptr) {
        EXPECT_EQ(underway.Presets->Writes, GetParam().Writes);
    }
}

const CloseCase Closes[] = {
    {"PresetWriteRunning",
     [](MainViewModel&, Underway& underway) {
         HeldPresets(underway);
         underway.Changes.push_back(underway.Manager->AddPresetAsync(Aspects("P")));
     },
     {"P"}},
    {"PresetChangeQueuedBehindAWrite",
     [](MainViewModel&, Underway& underway) {
         HeldPresets(underway);
         underway.Changes.push_back(underway.Manager->AddPresetAsync(Aspects("P")));
         underway.Changes.push_back(underway.Manager->AddPresetAsync(Aspects("Q")));
     },
     {"P", "P Q"}},
    {"TwoPresetChangesQueued",
     [](MainViewModel&, Underway& underway) {
         HeldPresets(underway);
         underway.Changes.push_back(underway.Manager->AddPresetAsync(Aspects("P")));
         underway.Changes.push_back(underway.Manager->AddPresetAsync(Aspects("Q")));
         underway.Changes.push_back(underway.Manager->ClearDefaultPreset());
     },
     {"P", "P Q", "P Q"}},
    {"ThemeBeingWritten",
     [](MainViewModel& main, Underway& underway) {
         auto gate = std::make_shared<std::promise<void>>();
         std::shared_future<void> open = gate->get_future().share();
         // The theme's file waits on the writing thread right before its new content takes
         // its place.
         FileStore::SetBeforeReplaceHookForTesting([open](const QString&) { open.wait(); });
         underway.Release = [gate] { gate->set_value(); };
         main.SetIsDarkTheme(true);
     },
     {}},
    {"RecentFilesBeingWritten",
     [](MainViewModel& main, Underway& underway) {
         auto gate = std::make_shared<std::promise<void>>();
         std::shared_future<void> open = gate->get_future().share();
         // The path a workspace just opened is still being added to the list (another program
         // holds the list's lock, say).
         FileStore::SetBeforeReplaceHookForTesting([open](const QString&) { open.wait(); });
         underway.Release = [gate] { gate->set_value(); };
         underway.Changes.push_back(main.RecentFilesManager().AddOrUpdateAsync(QStringLiteral("/w/Opened.orbalt")));
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MainViewModelClose, ::testing::ValuesIn(Closes),
                         [](const auto& info) { return std::string(info.param.Name); });

// How the user answers the offer to close without the save still held; none: nobody is there
// to ask, which answers No.
struct OfferCase {
    const char* Name;
    std::optional<MessageDialogResponse> Answer;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.Name; }

class MainViewModelCloseOffer : public ::testing::TestWithParam<OfferCase> {
protected:
    ~MainViewModelCloseOffer() override { MainViewModel::SetCloseOfferDelayForTesting(std::chrono::milliseconds(0)); }

    WorkspaceSandbox sandbox;
    std::shared_ptr<RecentFilesManager> recentFiles = std::make_shared<RecentFilesManager>(sandbox.AppData);
    std::shared_ptr<ThemeSettingsService> themes = std::make_shared<ThemeSettingsService>(sandbox.AppData);
    std::unique_ptr<MainViewModel> main = std::make_unique<MainViewModel>(
        sandbox.Dialogs, sandbox.Dialogs, sandbox.Repository, recentFiles, sandbox.Dialogs, sandbox.Activity, themes);
};

// A write held up for good (another program keeps the file's lock): the close says in the
// status bar which file it waits for, and after a while offers to close without it, naming
// the file; Yes closes at once, anything else waits on until the write has ended.
TEST_P(MainViewModelCloseOffer, SaysWhatItWaitsForAndOffersToCloseWithoutIt)
{
    const OfferCase& c = GetParam();
    MainViewModel::SetCloseOfferDelayForTesting(std::chrono::milliseconds(30));
    Underway underway;
    HeldPresets(underway);
    underway.Changes.push_back(underway.Manager->AddPresetAsync(Aspects("P")));
    if (c.Answer)
        sandbox.Dialogs->AnswerYesNo(*c.Answer);
    QSignalSpy closing(main.get(), &MainViewModel::CloseRequested);

    QCoro::Task<> exiting = main->ExitApplicationCmd()->ExecuteAsync(QVariant());
    WaitOrAbort([&] { return !sandbox.Dialogs->CallsOf(DialogKind::YesNo).empty(); }, "the offer to close");
    EXPECT_TRUE(sandbox.Activity->Texts.contains(QStringLiteral("Busy: Saving \u201CAspectPresets.json\u201D")))
        << sandbox.Activity->Texts.join(" | ").toStdString();
    const DialogCall offer = sandbox.Dialogs->CallsOf(DialogKind::YesNo).front();
    EXPECT_EQ(offer.Title, QStringLiteral("Still Saving"));
    EXPECT_TRUE(offer.Message.contains(QDir::toNativeSeparators(QStringLiteral("/work/Orbalt/AspectPresets.json"))))
        << offer.Message.toStdString();

    const bool closesWithoutIt = c.Answer == MessageDialogResponse::Yes;
    if (closesWithoutIt) {
        Await(std::move(exiting));
        EXPECT_EQ(closing.count(), 1);
        EXPECT_TRUE(SavesUnderway::LeftUnwritten());
        underway.Release();
    } else {
        for (int round = 0; round < 20; ++round)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(closing.count(), 0);
        underway.Release();
        Await(std::move(exiting));
        EXPECT_EQ(closing.count(), 1);
    }
    for (QCoro::Task<>& change : underway.Changes)
        Await(std::move(change));
    // Asked once, however long it waited.
    EXPECT_EQ(sandbox.Dialogs->CallsOf(DialogKind::YesNo).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, MainViewModelCloseOffer,
                         ::testing::Values(OfferCase{"Yes", MessageDialogResponse::Yes},
                                           OfferCase{"No", MessageDialogResponse::No},
                                           OfferCase{"NobodyToAsk", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt::test
