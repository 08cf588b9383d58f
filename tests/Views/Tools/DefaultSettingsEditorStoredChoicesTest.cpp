/*
 * Opens the editor over application defaults that hold enum numbers naming no choice, and checks
 * that such a value is reported at once but holds up neither closing nor saving. Each case
 * supplies a locale, a function that puts the bad values into the settings, the texts to expect
 * and a way to close. The base fixture stores those values before it starts the application, so
 * both tests begin with the editor already showing them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "TestSupport.h"
#include "controls/Dropdown.h"
#include "controls/InputError.h"
#include "controls/LocaleScope.h"
#include "documents/DefaultSettingsJson.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "support/Await.h"
#include "viewmodels/Services/DefaultSettingsService.h"
#include "Views/DialogAnswerer.h"
#include "Views/Tools/DefaultSettingsEditorApp.h"
#include "Views/Tools/DefaultSettingsEditorWindow.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "workspace/DefaultSettingsViewModel.h"

namespace orbalt {
namespace {

enum class CloseWay { CloseBox, CloseButton, Escape };

// Application defaults stored with a choice that names nothing, and how the user closes the
// editor.
struct StoredChoiceCase {
    const char* Name;
    const char* Locale;
    // Run by the base fixture on another service's settings, which are then saved, so the value
    // reaches the editor through the file.
    std::function<void(DefaultSettingsModel&)> Store;
    // Object name by which the test finds the drop-down that must carry the mark.
    const char* Box;
    // Every box the line names: the stored value is in both blocks, the workspace's defaults
    // taken from the application's.
    const char* Named;
    CloseWay Way;
};

// The expected text depends on how many settings are bad. With one, the two blocks are joined by
// "and"; with three, each block lists its settings once before its name, and a semicolon parts the
// blocks.
const StoredChoiceCase StoredChoiceCases[] = {
    {"HouseSystem99_CloseBox_en_US", "en_US",
     [](DefaultSettingsModel& settings) { settings.HouseSystem = static_cast<HouseSystem>(99); },
     "AppHouseSystemDropdown", "House System (Application Defaults) and House System (Workspace Defaults)",
     CloseWay::CloseBox},
    {"ZodiacMinus1_CloseButton_de_DE", "de_DE",
     [](DefaultSettingsModel& settings) { settings.ZodiacSystem = static_cast<ZodiacSystem>(-1); },
     "AppZodiacDropdown", "Zodiac System (Application Defaults) and Zodiac System (Workspace Defaults)",
     CloseWay::CloseButton},
    {"Origin99_Escape_en_US", "en_US",
     [](DefaultSettingsModel& settings) { settings.CoordinateOrigin = static_cast<CoordinateOrigin>(99); },
     "AppCoordinateOriginDropdown", "Coord. Origin (Application Defaults) and Coord. Origin (Workspace Defaults)",
     CloseWay::Escape},
    {"AllThree_Escape_de_DE", "de_DE",
     [](DefaultSettingsModel& settings) {
         // Set in a different order from the one expected in the text, which runs zodiac, origin,
         // house.
         settings.HouseSystem = static_cast<HouseSystem>(99);
         settings.ZodiacSystem = static_cast<ZodiacSystem>(-1);
         settings.CoordinateOrigin = static_cast<CoordinateOrigin>(99);
     },
     "AppZodiacDropdown",
     "Zodiac System, Coord. Origin and House System (Application Defaults); "
     "Zodiac System, Coord. Origin and House System (Workspace Defaults)",
     CloseWay::Escape},
};

// GoogleTest finds this by argument type and prints the case's name in a failure instead of the
// struct's raw bytes.
void PrintTo(const StoredChoiceCase& choice, std::ostream* out) { *out << choice.Name; }

class DefaultSettingsEditorStoredChoicesTest : public test::StoredDefaultsEditorTest<StoredChoiceCase> {};

// A stored value is no edit: the box is marked and the window's line says why, naming the box
// and its block, from the moment the editor opens; and every way of closing closes at once,
// asking nothing (the user changed nothing).
TEST_P(DefaultSettingsEditorStoredChoicesTest, TheReasonShowsAtOnceAndTheEditorCloses)
{
    auto* box = editor_->findChild<Dropdown*>(QString::fromLatin1(GetParam().Box));
    ASSERT_NE(box, nullptr);
    auto* reason = editor_->findChild<QLabel*>(QStringLiteral("RefusalText"));
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(InputError::Has(box));
    // Asks about visibility relative to the editor, so the label's own hidden state counts and not
    // whether the window is on screen.
    EXPECT_TRUE(reason->isVisibleTo(editor_));
    EXPECT_EQ(reason->text().toStdString(),
              std::string(GetParam().Named) + ": The stored value is none of these choices: choose one.");

    switch (GetParam().Way) {
    case CloseWay::CloseBox:
        editor_->close();
        break;
    case CloseWay::CloseButton:
        editor_->CloseButton()->click();
        break;
    case CloseWay::Escape:
        // The key goes to the Close button, not to a drop-down, so the window's handling of Escape
        // is tested and not that of a marked box.
        QTest::keyClick(editor_->CloseButton(), Qt::Key_Escape);
        break;
    }
    // The base holds the editor in a QPointer, which turns null if closing deletes the window, so
    // a deleted editor and a hidden one both count as closed.
    EXPECT_TRUE(test::WaitUntil([&] { return editor_ == nullptr || !editor_->isVisible(); }))
        << "the stored value held the editor open";
}

// Save writes the user's edit and keeps the stored value as it was read.
TEST_P(DefaultSettingsEditorStoredChoicesTest, SaveWritesTheEditAndKeepsTheStoredValue)
{
    // Read from the file before the edit, as the baseline for the comparisons below.
    const DefaultSettingsModel before = Stored();
    DefaultSettingsViewModel& settings = *editor_->ViewModel()->ApplicationSettings();
    // Adding to the current value makes a real change whatever the default is: 5 would become
    // 6.25.
    settings.SetAspectOrb(settings.AspectOrb() + 1.25);
    editor_->SaveButton()->click();
    ASSERT_TRUE(test::WaitUntil([&] { return !editor_->ViewModel()->SaveCommand()->IsRunning(); }));
    // The file is read back below, so its writes must have ended, not just the command.
    ASSERT_TRUE(test::WaitUntil([] { return FileStore::WaitForWrites(20); }));

    EXPECT_FALSE(settings.IsDirty()) << "the stored value held the save";
    const DefaultSettingsModel saved = Stored();
    EXPECT_DOUBLE_EQ(saved.AspectOrb, before.AspectOrb + 1.25);
    // Compared as integers because 99 and -1 have no enumerator. All three settings are checked in
    // every case, so a save that alters a valid neighbour fails too.
    EXPECT_EQ(static_cast<int>(saved.HouseSystem), static_cast<int>(before.HouseSystem));
    EXPECT_EQ(static_cast<int>(saved.ZodiacSystem), static_cast<int>(before.ZodiacSystem));
    EXPECT_EQ(static_cast<int>(saved.CoordinateOrigin), static_cast<int>(before.CoordinateOrigin));
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultSettingsEditorStoredChoicesTest, testing::ValuesIn(StoredChoiceCases),
                         [](const testing::TestParamInfo<StoredChoiceCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
