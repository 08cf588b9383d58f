#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "controls/Dropdown.h"
#include "controls/InputError.h"
#include "services/Mvvm/RelayCommand.h"
#include "support/Await.h"
#include "viewmodels/Services/DefaultSettingsService.h"
#include "Views/Tools/DefaultSettingsEditorApp.h"
#include "Views/Tools/DefaultSettingsEditorWindow.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "workspace/DefaultSettingsViewModel.h"

namespace orbalt {
namespace {

// Defaults whose file holds a zodiac that names no choice (a newer program's value, a hand
// edit): the editor's drop-down says so instead of standing empty, until one is picked.
TEST(DefaultSettingsEditorChoicesTest, AStoredChoiceThatNamesNothingIsMarked)
{
    test::AppSandbox sandbox;
    {
        DefaultSettingsService other(
            sandbox.ProductFolder(),
            std::shared_ptr<const ITimeZoneLookup>(&test::SharedTimeZoneLookup(), [](const ITimeZoneLookup*) {}),
            DefaultSettingsFormat::Json());
        other.GetSettings().ZodiacSystem = static_cast<ZodiacSystem>(-1);
        test::Await(other.SaveAsync());
    }
    std::unique_ptr<App> app = test::StartWithRealWindows(sandbox.Options());
    ASSERT_NE(app, nullptr);
    DefaultSettingsEditorWindow* editor = test::OpenDefaultSettingsEditor(*app);
    ASSERT_NE(editor, nullptr);
    auto* zodiac = editor->findChild<Dropdown*>(QStringLiteral("AppZodiacDropdown"));
    ASSERT_NE(zodiac, nullptr);

    EXPECT_TRUE(zodiac->Text().isEmpty());
    EXPECT_EQ(InputError::Reason(zodiac), "The stored value is none of these choices: choose one.");

    editor->ViewModel()->ApplicationSettings()->SetSelectedZodiacSystemIndex(0);
    EXPECT_FALSE(zodiac->Text().isEmpty());
    EXPECT_FALSE(InputError::Has(zodiac));
    test::HideTopLevelWindows();
}

}  // namespace
}  // namespace orbalt
