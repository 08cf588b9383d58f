/*
 * Runs an editor against a settings file that a second defaults service over the same application
 * folder has written since the editor was built. The fixture supplies the editor, with its main
 * view model and lookup data, on one sandbox. The test first saves through the second service,
 * then twice through the editor, and reads each result back with a newly made service, so the
 * checks rest on the file and not on the editor's memory.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QPointer>

#include "natal_locations/LocationsDataService.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/RecentFiles/RecentFilesManager.h"
#include "services/Theme/ThemeSettingsService.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "workspace/MainViewModel.h"
#include "workspace/WorkspaceTestSupport.h"

namespace orbalt::test {
namespace {

// The Default Settings Editor of one copy of the program, while another copy saves the
// application defaults.
class DefaultSettingsEditorChangedElsewhere : public testing::Test {
protected:
    DefaultSettingsEditorChangedElsewhere()
    {
        main_ = std::make_unique<MainViewModel>(sandbox_.Dialogs, sandbox_.Dialogs, sandbox_.Repository,
                                                std::make_shared<RecentFilesManager>(sandbox_.AppData),
                                                sandbox_.Dialogs, sandbox_.Activity,
                                                std::make_shared<ThemeSettingsService>(sandbox_.AppData));
        editor_ = new DefaultSettingsEditorViewModel(&window_, sandbox_.Defaults, *main_, sandbox_.Dialogs, locations_,
                                                     natalRecords_);
    }
    // QPointer does not own, so the editor is deleted by hand. This body runs before the members
    // are destroyed, so the editor goes while the main view model it refers to still exists.
    ~DefaultSettingsEditorChangedElsewhere() override { delete editor_.data(); }

    std::unique_ptr<DefaultSettingsService> Started() const
    {
        auto service = std::make_unique<DefaultSettingsService>(sandbox_.AppData->AppFolder(), SharedLookupPointer(),
                                                                DefaultSettingsFormat::Json());
        service->GetSettings();
        return service;
    }
    // Awaits the command, so the checks after it see the finished save.
    void Save() { Await(editor_->SaveCommand()->ExecuteAsync({})); }

    // Declared first because the initialisers of the location and natal record services below take
    // the shared folder from it.
    WorkspaceSandbox sandbox_;
    std::shared_ptr<LocationsDataService> locations_ =
        std::make_shared<LocationsDataService>(sandbox_.AppData->SharedFolder(), SharedLookupPointer());
    std::shared_ptr<NatalRecordsDataService> natalRecords_ =
        std::make_shared<NatalRecordsDataService>(sandbox_.AppData->SharedFolder(), SharedLookupPointer());
    std::unique_ptr<MainViewModel> main_;
    QObject window_;
    QPointer<DefaultSettingsEditorViewModel> editor_;
    ErrorSinkRecorder errors_;
};

// The editor shows the other copy's setting after the save, so that its next save keeps it.
TEST_F(DefaultSettingsEditorChangedElsewhere, ASaveShowsTheOtherCopysSettingAndKeepsItOnTheNextSave)
{
    auto other = Started();
    // Derived from the current value, so it must differ from the one the editor read when the
    // fixture was built.
    const double transitOrb = other->GetSettings().TransitOrb + 4;
    other->GetSettings().TransitOrb = transitOrb;
    Await(other->SaveAsync());

    // Only the aspect orb is edited here. The editor's transit orb is still the old one, which the
    // save must not write over the other service's value.
    const double aspectOrb = editor_->ApplicationSettings()->AspectOrb() + 1.5;
    editor_->ApplicationSettings()->SetAspectOrb(aspectOrb);
    Save();

    // Each call to Started makes a new service, so both values must have reached the file: one
    // from each side.
    EXPECT_EQ(Started()->GetSettings().TransitOrb, transitOrb);
    EXPECT_EQ(Started()->GetSettings().AspectOrb, aspectOrb);
    EXPECT_EQ(editor_->ApplicationSettings()->TransitOrb(), transitOrb);
    EXPECT_FALSE(editor_->ApplicationSettings()->IsDirty());
    const std::vector<DialogCall> told = sandbox_.Dialogs->CallsOf(DialogKind::Info);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Title, QStringLiteral("Changes From Another Program"));
    EXPECT_TRUE(told[0].Message.contains(QStringLiteral("DefaultSettings.json"))) << told[0].Message.toStdString();
    EXPECT_TRUE(told[0].Message.contains(QStringLiteral("Transit Orb"))) << told[0].Message.toStdString();
    EXPECT_EQ(told[0].Owner, &window_);

    // No other service has saved in between. An editor still holding the old transit orb would
    // write it back here, and the info count must stay at one because there is nothing new to
    // tell.
    editor_->ApplicationSettings()->SetAspectOrb(aspectOrb + 1);
    Save();
    EXPECT_EQ(Started()->GetSettings().TransitOrb, transitOrb);
    EXPECT_EQ(Started()->GetSettings().AspectOrb, aspectOrb + 1);
    EXPECT_EQ(sandbox_.Dialogs->CountOf(DialogKind::Info), 1);
    EXPECT_TRUE(errors_.Errors().empty());
}

}  // namespace
}  // namespace orbalt::test
