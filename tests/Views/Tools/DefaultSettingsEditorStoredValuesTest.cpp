/*
 * Opens the default settings editor over stored defaults that break a rule the studies keep, and
 * checks that the value is marked, does not hold the window open and is saved back unchanged. Each
 * table row writes one such value through a lambda and names the box that must carry the mark, the
 * sentence expected and a way to close; two parameterised tests run over the rows. The inherited
 * fixture supplies the open editor and reads the stored settings back. The last test covers the
 * opposite case: the same kind of orb typed by a user is refused and changes nothing.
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
#include "controls/InputError.h"
#include "controls/LocaleScope.h"
#include "controls/NumericTextBox.h"
#include "documents/DefaultSettingsJson.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "support/Await.h"
#include "Views/DialogAnswerer.h"
#include "viewmodels/Services/DefaultSettingsService.h"
#include "Views/Tools/DefaultSettingsEditorApp.h"
#include "Views/Tools/DefaultSettingsEditorWindow.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "workspace/DefaultSettingsViewModel.h"

namespace orbalt {
namespace {

// A row uses one way of closing, so the rows together cover all three without pairing each value
// with each way.
enum class CloseWay { CloseBox, CloseButton, Escape };

// Application defaults stored with a value outside the rule a study keeps for it, the box
// that shows it and what the window's line says.
struct StoredValueCase {
    // Becomes the suffix of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char* Name;
    // Decides how the reason writes numbers: the longitude -999.5 reads -999,5 under de_DE.
    const char* Locale;
    // Changes one field and leaves the others alone, so a mark can be traced to that field.
    std::function<void(DefaultSettingsModel&)> Store;
    // Object name of the widget that must be marked. A bad latitude and a bad longitude both mark
    // the location drop-down, because it shows the place as a whole.
    const char* Box;
    // The sentence for the application block alone. The test builds the two-block sentence from
    // it, so it has to contain " (Application Defaults)" right after the box's label.
    const char* Reason;
    CloseWay Way;
    // Whether the file still holds the value as it was stored.
    std::function<bool(const DefaultSettingsModel&)> Kept;
};

// The Kept checks compare with == on purpose: 400, 0, -999.5 and -50000 have exact binary forms,
// so a value that was clamped, rounded or reset on its way through the editor fails.
const StoredValueCase StoredValueCases[] = {
    {"AspectOrb400_CloseBox_en_US", "en_US", [](DefaultSettingsModel& settings) { settings.AspectOrb = 400; },
     "AppAspectOrbNumericTextBox",
     "Aspect Orb (Application Defaults): The orb must be a number above 0 and not above 360 degrees, not 400.",
     CloseWay::CloseBox, [](const DefaultSettingsModel& settings) { return settings.AspectOrb == 400; }},
    {"TransitOrb0_Escape_de_DE", "de_DE", [](DefaultSettingsModel& settings) { settings.TransitOrb = 0; },
     "AppTransitOrbNumericTextBox",
     "Transit Orb (Application Defaults): The orb must be a number above 0 and not above 360 degrees, not 0.",
     CloseWay::Escape, [](const DefaultSettingsModel& settings) { return settings.TransitOrb == 0; }},
    {"LocationLatitude400_CloseButton_en_US", "en_US",
     [](DefaultSettingsModel& settings) { settings.Location.SetLatitude(400); }, "AppLocationDropdown",
     "Location (Application Defaults): A latitude lies between -90 and 90 degrees, not 400.",
     CloseWay::CloseButton, [](const DefaultSettingsModel& settings) { return settings.Location.Latitude() == 400; }},
    {"LocationLongitudeMinus999_Escape_de_DE", "de_DE",
     [](DefaultSettingsModel& settings) { settings.Location.SetLongitude(-999.5); }, "AppLocationDropdown",
     "Location (Application Defaults): A longitude lies between -180 and 180 degrees, not -999,5.",
     CloseWay::Escape, [](const DefaultSettingsModel& settings) { return settings.Location.Longitude() == -999.5; }},
    {"NatalHeightMinus50000_CloseBox_en_US", "en_US",
     [](DefaultSettingsModel& settings) { settings.NatalRecord.SetHeight(-50000); }, "AppNatalRecordDropdown",
     "Natal Record (Application Defaults): A height lies between -36000 and 100000 feet, not -50000.",
     CloseWay::CloseBox, [](const DefaultSettingsModel& settings) { return settings.NatalRecord.Height() == -50000; }},
    {"NatalDate4000_CloseButton_en_US", "en_US",
     [](DefaultSettingsModel& settings) {
         // The reason for a natal date writes it year first, 4000-07-04, while the one for an end
         // date uses the culture's order, 01/01/4000.
         settings.NatalRecord.SetNatalDateTime(LocalDateTime::FromFields(4000, 7, 4, 11));
     },
     "AppNatalRecordDropdown",
     "Natal Record (Application Defaults): The stored natal date 4000-07-04 lies outside the ephemeris, "
     "0001-01-01 to 3499-12-31.",
     CloseWay::CloseButton,
     [](const DefaultSettingsModel& settings) { return settings.NatalRecord.NatalDateTime().Year() == 4000; }},
    {"EndBeforeStart_Escape_en_US", "en_US",
     [](DefaultSettingsModel& settings) { settings.EndDateTime = LocalDateTime::FromFields(1999, 1, 1); },
     "AppEndDateBoxPicker", "End Date (Application Defaults): The end date must come after the start date.",
     CloseWay::Escape, [](const DefaultSettingsModel& settings) { return settings.EndDateTime.Year() == 1999; }},
    {"EndDate4000_CloseBox_en_US", "en_US",
     [](DefaultSettingsModel& settings) { settings.EndDateTime = LocalDateTime::FromFields(4000, 1, 1); },
     "AppEndDateBoxPicker",
     "End Date (Application Defaults): 01/01/4000 is past the last day the ephemeris covers, 12/31/3499.",
     CloseWay::CloseBox, [](const DefaultSettingsModel& settings) { return settings.EndDateTime.Year() == 4000; }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StoredValueCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const StoredValueCase& value, std::ostream* out) { *out << value.Name; }

class DefaultSettingsEditorStoredValuesTest : public test::StoredDefaultsEditorTest<StoredValueCase> {};

// The stored value is marked from the moment the editor opens, with the study's rule as its
// reason on the window's line; it is no edit, so every way of closing closes at once.
TEST_P(DefaultSettingsEditorStoredValuesTest, IsMarkedFromTheStartAndHoldsNoClose)
{
    // Looked up as a plain QWidget because the rows name number boxes, drop-downs and date pickers
    // alike.
    QWidget* box = editor_->findChild<QWidget*>(QString::fromLatin1(GetParam().Box));
    ASSERT_NE(box, nullptr);
    auto* reason = editor_->findChild<QLabel*>(QStringLiteral("RefusalText"));
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(InputError::Has(box));
    // isVisibleTo asks about the label relative to the editor, so the answer does not hang on the
    // editor itself being on screen.
    EXPECT_TRUE(reason->isVisibleTo(editor_));
    // A new workspace takes its defaults from the application's, so both blocks hold the value.
    std::string both = GetParam().Reason;
    // "Aspect Orb (Application Defaults): The orb ..." turns into "Aspect Orb (Application
    // Defaults) and Aspect Orb (Workspace Defaults): The orb ...": the label before the block's
    // name is repeated, and the insertion goes just before the colon.
    const std::string block = " (Application Defaults)";
    const std::size_t at = both.find(block);
    ASSERT_NE(at, std::string::npos);
    both.insert(at + block.size(), " and " + both.substr(0, at) + " (Workspace Defaults)");
    EXPECT_EQ(reason->text().toStdString(), both);

    switch (GetParam().Way) {
    case CloseWay::CloseBox:
        editor_->close();
        break;
    case CloseWay::CloseButton:
        editor_->CloseButton()->click();
        break;
    case CloseWay::Escape:
        // The key goes to a child of the window, as it would with the keyboard on a button, so it
        // has to find its way up to the window.
        QTest::keyClick(editor_->CloseButton(), Qt::Key_Escape);
        break;
    }
    // The editor may be gone or merely hidden after closing, so null is tested before it is asked
    // for its visibility.
    EXPECT_TRUE(test::WaitUntil([&] { return editor_ == nullptr || !editor_->isVisible(); }))
        << "the stored value held the editor open";
}

// Save writes the user's edit of another box and the stored value back as it was read.
TEST_P(DefaultSettingsEditorStoredValuesTest, SaveWritesItBackAsItWas)
{
    DefaultSettingsViewModel& settings = *editor_->ViewModel()->ApplicationSettings();
    // Switches between rows 0 and 1, so the edit is a real change whichever plane the defaults
    // held.
    settings.SetSelectedReferencePlaneIndex(settings.SelectedReferencePlaneIndex() == 0 ? 1 : 0);
    // Read from the working copy after the edit, which spares the test a mapping from list rows to
    // enum values.
    const int plane = static_cast<int>(settings.WorkingCopy().ReferencePlane);
    editor_->SaveButton()->click();
    // The command has to end first, then the file writes, before Stored() can be compared with
    // what was saved.
    ASSERT_TRUE(test::WaitUntil([&] { return !editor_->ViewModel()->SaveCommand()->IsRunning(); }));
    ASSERT_TRUE(test::WaitUntil([] { return FileStore::WaitForWrites(20); }));

    // A save refused over the marked value would leave the block dirty.
    EXPECT_FALSE(settings.IsDirty()) << "the stored value held the save";
    const DefaultSettingsModel saved = Stored();
    EXPECT_EQ(static_cast<int>(saved.ReferencePlane), plane);
    EXPECT_TRUE(GetParam().Kept(saved)) << "the stored value was not written back as it was";
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultSettingsEditorStoredValuesTest, testing::ValuesIn(StoredValueCases),
                         [](const testing::TestParamInfo<StoredValueCase>& info) { return std::string(info.param.Name); });

// An orb the studies refuse is refused as typed too: 0 and 400 keep the block's orb and say
// the studies' rule, where 0 was taken and then made every new study refuse to run.
TEST(DefaultSettingsEditorOrbRuleTest, RefusesTypedOrbsTheStudiesRefuse)
{
    // Declared first, so it is destroyed last and the culture outlives the sandbox and the
    // application.
    test::LocaleScope locale("en_US");
    test::AppSandbox sandbox;
    AppOptions options = sandbox.Options();
    options.MessageDialogs = nullptr;
    std::unique_ptr<App> app = test::StartWithRealWindows(options);
    ASSERT_NE(app, nullptr);
    QPointer<DefaultSettingsEditorWindow> editor = test::OpenDefaultSettingsEditor(*app);
    ASSERT_NE(editor, nullptr);
    DefaultSettingsViewModel& application = *editor->ViewModel()->ApplicationSettings();
    DefaultSettingsViewModel& workspace = *editor->ViewModel()->WorkspaceSettings();
    // The orb is read through a function so that each check sees the current value. One box comes
    // from each block, and one is for each kind of orb.
    const struct {
        const char* Name;
        std::function<double()> Orb;
    } boxes[] = {{"AppAspectOrbNumericTextBox", [&] { return application.AspectOrb(); }},
                 {"WsTransitOrbNumericTextBox", [&] { return workspace.TransitOrb(); }}};
    for (const auto& [name, orb] : boxes) {
        auto* box = editor->findChild<NumericTextBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        const double before = orb();
        // "-0" compares equal to 0, so a test for below zero alone would let it through. "360,5"
        // has to be read as 360.5 even under en_US, since the reason expected is the range rule.
        for (const char* typed : {"0", "-0", "360,5"}) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(typed));
            QTest::keyClick(box, Qt::Key_Return);
            // Only the beginning is compared; the end repeats the refused number, whose written
            // form is left open here.
            EXPECT_TRUE(InputError::Reason(box).startsWith(
                QStringLiteral("The orb must be a number above 0 and not above 360 degrees, not ")))
                << name << " " << typed << ": " << InputError::Reason(box).toStdString();
            EXPECT_EQ(orb(), before) << name << " " << typed;
        }
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_FALSE(InputError::Has(box)) << name;
    }
    // Done while the application still exists; it is destroyed when the test returns.
    test::HideTopLevelWindows();
}

}  // namespace
}  // namespace orbalt
