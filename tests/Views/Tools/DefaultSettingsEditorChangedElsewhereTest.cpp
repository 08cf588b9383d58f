/*
 * Has a second settings service save application defaults while the editor is already open, then
 * edits and saves in the editor, and checks that its boxes take over the values stored meanwhile.
 * The fixture starts the application and opens the editor; the test drives the view model and the
 * Save button, waits for the save and its file writes, and only then reads the boxes.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QPushButton>

#include "TestSupport.h"
#include "controls/DateBoxPicker.h"
#include "controls/InputError.h"
#include "controls/NumericTextBox.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "support/Await.h"
#include "viewmodels/Services/DefaultSettingsService.h"
#include "Views/MainWindow/MainWindow.h"
#include "Views/Tools/DefaultSettingsEditorApp.h"
#include "Views/Tools/DefaultSettingsEditorWindow.h"
#include "Views/Tools/ShowWindowService.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "workspace/DefaultSettingsViewModel.h"
#include "workspace/MainViewModel.h"

namespace orbalt {
namespace {

// The real editor over the application's main window, offscreen, while another copy of the
// program saves the application defaults.
class DefaultSettingsEditorChangedElsewhereTest : public testing::Test {
protected:
    void SetUp() override
    {
        app_ = test::StartWithRealWindows(sandbox_.Options());
        ASSERT_NE(app_, nullptr);
        editor_ = test::OpenDefaultSettingsEditor(*app_);
        ASSERT_NE(editor_, nullptr);
    }

    void TearDown() override
    {
        test::HideTopLevelWindows();
        app_.reset();
    }

    test::AppSandbox sandbox_;
    std::unique_ptr<App> app_;
    // Points into the application's windows without owning one, so it must not be used once app_
    // is reset.
    DefaultSettingsEditorWindow* editor_ = nullptr;
};

// The boxes show the settings the save took in, so that what the user sees is what is stored.
TEST_F(DefaultSettingsEditorChangedElsewhereTest, TheBoxesShowTheOtherCopysSettingsAfterTheSave)
{
    auto* transitOrb = editor_->findChild<NumericTextBox*>(QStringLiteral("AppTransitOrbNumericTextBox"));
    auto* end = editor_->findChild<DateBoxPicker*>(QStringLiteral("AppEndDateBoxPicker"));
    ASSERT_NE(transitOrb, nullptr);
    ASSERT_NE(end, nullptr);
    {
        // A separate service on the same folder plays the other copy. The empty deleter keeps the
        // shared pointer from destroying the time zone lookup, which is shared and not owned here.
        DefaultSettingsService other(
            sandbox_.ProductFolder(),
            std::shared_ptr<const ITimeZoneLookup>(&test::SharedTimeZoneLookup(), [](const ITimeZoneLookup*) {}),
            DefaultSettingsFormat::Json());
        other.GetSettings().TransitOrb = 7.5;
        other.GetSettings().EndDateTime = LocalDateTime::FromFields(2040, 1, 31);
        test::Await(other.SaveAsync());
    }

    // The edit is to a setting the other copy did not touch, so 7.5 and 2040-01-31 can reach the
    // boxes only from what that copy stored.
    editor_->ViewModel()->ApplicationSettings()->SetAspectOrb(5);
    editor_->SaveButton()->click();
    test::WaitOrAbort([this] { return !editor_->ViewModel()->SaveCommand()->IsRunning(); }, "the save to end");
    // Waited for after the command, because the running save may still add writes.
    test::WaitOrAbort([] { return FileStore::WaitForWrites(20); }, "the file writes to end");

    EXPECT_EQ(sandbox_.Dialogs->CountOf(test::DialogKind::Info), 1);
    EXPECT_EQ(transitOrb->Number(), 7.5);
    EXPECT_EQ(end->DateTime(), QDate(2040, 1, 31));
    EXPECT_FALSE(InputError::Has(end));
}

}  // namespace
}  // namespace orbalt
