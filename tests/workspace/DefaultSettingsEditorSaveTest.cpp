#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QCoro/QCoroFuture>
#include <QPointer>
#include <QPromise>
#include <QSignalSpy>

#include "base/Errors.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/RecentFiles/RecentFilesManager.h"
#include "services/Theme/ThemeSettingsService.h"
#include "support/ErrorSinkRecorder.h"
#include "support/HangGuard.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "workspace/MainViewModel.h"
#include "workspace/WorkspaceTestSupport.h"

namespace orbalt::test {
namespace {

// The write of the application defaults, held as a slow disk would hold it, and what became
// of it.
struct SettingsWrite {
    QPromise<void> End;
    bool Fails = false;
    bool Started = false;
    bool Done = false;
};

// The defaults service of the sandbox, whose write begins when the test says so.
class GatedDefaults final : public IDefaultSettingsService {
public:
    GatedDefaults(std::shared_ptr<IDefaultSettingsService> stored, SettingsWrite& write)
        : stored_(std::move(stored)), write_(write)
    {
    }

    DefaultSettingsModel& GetSettings() override { return stored_->GetSettings(); }

    QCoro::Task<QString> SaveAsync() override
    {
        write_.Started = true;
        QFuture<void> end = write_.End.future();
        co_await end;
        if (write_.Fails) {
            write_.Done = true;
            throw IOError("The disk is full.");
        }
        QCoro::Task<QString> writing = stored_->SaveAsync();
        QString notice = co_await std::move(writing);
        write_.Done = true;
        co_return notice;
    }

private:
    std::shared_ptr<IDefaultSettingsService> stored_;
    SettingsWrite& write_;
};

struct SaveCase {
    const char* Name;
    bool Fails;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.Name; }

// A Default Settings Editor whose application orb was changed and saved; the write waits.
class DefaultSettingsEditorSave : public testing::TestWithParam<SaveCase> {
protected:
    DefaultSettingsEditorSave()
    {
        write_.End.start();
        main_ = std::make_unique<MainViewModel>(sandbox_.Dialogs, sandbox_.Dialogs, sandbox_.Repository,
                                                std::make_shared<RecentFilesManager>(sandbox_.AppData),
                                                sandbox_.Dialogs, sandbox_.Activity,
                                                std::make_shared<ThemeSettingsService>(sandbox_.AppData));
        editor_ = new DefaultSettingsEditorViewModel(nullptr, defaults_, *main_, sandbox_.Dialogs, locations_,
                                                     natalRecords_);
        orb_ = editor_->ApplicationSettings()->AspectOrb() + 1.5;
        editor_->ApplicationSettings()->SetAspectOrb(orb_);
    }
    ~DefaultSettingsEditorSave() override { delete editor_.data(); }

    void StartSave()
    {
        editor_->SaveCommand()->Execute({});
        WaitOrAbort([this] { return write_.Started; }, "the write to start");
        write_.Fails = GetParam().Fails;
    }

    // The orb the settings file holds, read as the program reads it at its next start.
    double StoredOrb() const
    {
        DefaultSettingsService stored(sandbox_.AppData->AppFolder(), SharedLookupPointer(), DefaultSettingsFormat::Json());
        return stored.GetSettings().AspectOrb;
    }

    WorkspaceSandbox sandbox_;
    SettingsWrite write_;
    std::shared_ptr<GatedDefaults> defaults_ = std::make_shared<GatedDefaults>(sandbox_.Defaults, write_);
    std::shared_ptr<LocationsDataService> locations_ =
        std::make_shared<LocationsDataService>(sandbox_.AppData->SharedFolder(), SharedLookupPointer());
    std::shared_ptr<NatalRecordsDataService> natalRecords_ =
        std::make_shared<NatalRecordsDataService>(sandbox_.AppData->SharedFolder(), SharedLookupPointer());
    std::unique_ptr<MainViewModel> main_;
    QPointer<DefaultSettingsEditorViewModel> editor_;
    double orb_ = 0;
    ErrorSinkRecorder errors_;
};

// Closing while the save writes waits for the write. A written save then closes without a
// question; a failed one is shown over the editor, which stays open with its edit and asks
// about it before it closes.
TEST_P(DefaultSettingsEditorSave, ACloseWaitsForTheWrite)
{
    QSignalSpy closed(editor_.data(), &DefaultSettingsEditorViewModel::CloseRequested);
    StartSave();
    editor_->CloseCommand()->Execute({});
    for (int round = 0; round < 10; ++round)
        ProcessEvents();
    EXPECT_EQ(closed.count(), 0) << "closed before the write ended";

    write_.End.finish();
    WaitOrAbort([this] { return !editor_->CloseCommand()->IsRunning(); }, "the close to end");
    if (GetParam().Fails) {
        EXPECT_EQ(closed.count(), 0);
        EXPECT_EQ(sandbox_.Dialogs->CountOf(DialogKind::Error), 1);
        EXPECT_EQ(sandbox_.Dialogs->CountOf(DialogKind::YesNoCancel), 1) << "the edit is asked about";
        EXPECT_TRUE(editor_->ApplicationSettings()->IsDirty());
    } else {
        EXPECT_EQ(closed.count(), 1);
        EXPECT_TRUE(sandbox_.Dialogs->Calls().empty());
        EXPECT_EQ(StoredOrb(), orb_);
    }
    EXPECT_TRUE(errors_.Errors().empty());
}

// The editor goes (its window closed with the program) while the save writes: the write ends
// all the same, and nothing touches the editor that is gone.
TEST_P(DefaultSettingsEditorSave, AnEditorGoneDuringTheWriteIsLeftAlone)
{
    StartSave();
    delete editor_.data();

    write_.End.finish();
    WaitOrAbort([this] { return write_.Done; }, "the write to end");
    ProcessEvents();
    EXPECT_TRUE(sandbox_.Dialogs->Calls().empty()) << "a message for an editor that is gone";
    if (!GetParam().Fails) {
        EXPECT_EQ(StoredOrb(), orb_);
    }
    EXPECT_TRUE(errors_.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultSettingsEditorSave,
                         testing::Values(SaveCase{"Written", false}, SaveCase{"Failed", true}),
                         [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt::test
