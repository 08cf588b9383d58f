/*
 * Checks how a list of angles is merged with a stored preset, and what the presets menu's commands
 * do to the list, the preset store and the user's dialogs. Merge is tried alone through a table of
 * cases; the commands run on a real list model and a preset manager with JSON file storage in a
 * temporary folder, with a scripted dialog service in the user's place. The list model writes
 * through to values_, so a test reads that vector to see what a command did. Names and answers are
 * scripted before the command that asks for them, and pending events are processed before messages
 * and errors are counted.
 */
#include "viewmodels/DoubleItemsPresetCommandManager.h"

#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "services/AppData/AppDataService.h"
#include "services/Presets/ArcsPreset.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Presets/PresetManager.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ScriptedDialogService.h"

namespace orbalt::test {
namespace {

// The list after a preset is applied: both sides as given, each value once, ascending; none
// when the preset holds a value the list refuses or one value twice, or the list holds a value
// it refuses (no value folded into one turn to meet another).
struct MergeCase {
    const char* Name;
    DegreeListKind Kind;
    std::vector<double> Current;
    // nullopt is a preset that carries no list at all, which is not the same as a list of no
    // values.
    std::optional<std::vector<double>> Items;
    // nullopt means that Merge gives nothing, never a partial result: {-5, 30} with {45} does not
    // become {30, 45}.
    std::optional<std::vector<double>> Merged;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in MergeCase's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.Name; }

// The two sides are held to different rules on repeats: a stored {20, 20} collapses to one 20,
// while {30, 30} in a preset refuses the merge. Folding 370 into one turn would give 10 and meet
// the preset's 10, so that case tells refusal from folding. A 400 passes as an arc.
const MergeCase MergeCases[] = {
    {"UnionAscending", DegreeListKind::ZodiacDegrees, {45, 90}, std::vector<double>{0, 90}, std::vector<double>{0, 45, 90}},
    {"RepeatInThePresetRefused", DegreeListKind::ZodiacDegrees, {}, std::vector<double>{30, 30}, std::nullopt},
    {"StoredRepeatMetOnce", DegreeListKind::ZodiacDegrees, {20, 20}, std::vector<double>{10}, std::vector<double>{10, 20}},
    {"StoredPastOneTurnRefused", DegreeListKind::ZodiacDegrees, {370, 20}, std::vector<double>{10}, std::nullopt},
    {"StoredBelowZeroRefused", DegreeListKind::ZodiacDegrees, {-90}, std::vector<double>{}, std::nullopt},
    {"PresetPastOneTurnRefused", DegreeListKind::ZodiacDegrees, {}, std::vector<double>{360, 450}, std::nullopt},
    {"ArcsKeepTheirSize", DegreeListKind::Arcs, {400}, std::vector<double>{40, 400}, std::vector<double>{40, 400}},
    {"PresetWithoutItsList", DegreeListKind::ZodiacDegrees, {90}, std::nullopt, std::nullopt},
    {"PresetValueRefused", DegreeListKind::Arcs, {30}, std::vector<double>{45, -1}, std::nullopt},
    {"StoredValueRefused", DegreeListKind::Arcs, {-5, 30}, std::vector<double>{45}, std::nullopt},
    {"StoredNotANumber", DegreeListKind::ZodiacDegrees, {std::numeric_limits<double>::quiet_NaN()},
     std::vector<double>{45}, std::nullopt},
};

class DoubleItemsMergeTest : public testing::TestWithParam<MergeCase> {};

TEST_P(DoubleItemsMergeTest, TakesBothSidesAsGiven)
{
    const MergeCase& c = GetParam();
    // Merge needs no instance, so no dialogs or storage are set up here. The kind passed in picks
    // the rule, which is why the arc cases can run through the AspectsPreset instantiation.
    // Equality of the vectors also checks the ascending order.
    EXPECT_EQ(DoubleItemsPresetCommandManager<AspectsPreset>::Merge(c.Current, c.Items, c.Kind), c.Merged);
}

// Each Name becomes part of a test name, so it must be unique in the table and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DoubleItemsMergeTest, testing::ValuesIn(MergeCases),
                         [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.Name); });

// The aspect list of a study and its presets menu.
class DoubleItemsPresetCommandManagerTest : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the folder outlives the service
    // and storage that use it, and values_ exists before the model that works on it.
    QTemporaryDir root_;
    std::shared_ptr<AppDataService> appData_ = std::make_shared<AppDataService>("Orbalt", "VexoData", root_.path());
    std::shared_ptr<ScriptedDialogService> user_ = std::make_shared<ScriptedDialogService>();
    // The list and the commands both read this through a lambda, so a test can flip it at any time
    // without building them again.
    bool locked_ = false;
    std::vector<double> values_;
    DegreeListModel aspects_{DegreeListRole::Aspects, values_, [this] { return locked_; }};
    std::shared_ptr<PresetManager<AspectsPreset>> presets_ = [this] {
        auto manager = std::make_shared<PresetManager<AspectsPreset>>(
            std::make_shared<JsonFilePresetStorage<AspectsPreset>>("AspectPresets", *appData_, false));
        // Routes the manager's yes/no question to the scripted user, where AnswerYesNo decides it.
        manager->SetConfirmationRequested(
            [this](QString title, QString message) { return user_->ShowYesNoDialogAsync(title, message); });
        return manager;
    }();
    DoubleItemsPresetCommandManager<AspectsPreset> commands_{aspects_, [this] { return locked_; }, presets_, user_,
                                                             user_};
};

TEST_F(DoubleItemsPresetCommandManagerTest, NewStoresTheListAscendingUnderTheNameTheUserGives)
{
    // Out of order on purpose: the preset must hold 60, 90, 120 while values_ keeps 120, 60, 90.
    aspects_.Replace({120, 60, 90});
    user_->EnterName("Trines and squares");

    Await(commands_.ExecuteNewPresetCmd());

    ASSERT_EQ(presets_->Presets().size(), 1);
    EXPECT_EQ(presets_->Presets()[0]->Name(), "Trines and squares");
    EXPECT_EQ(presets_->Presets()[0]->Items().value(), (std::vector<double>{60, 90, 120}));
    EXPECT_EQ(user_->CallsOf(DialogKind::NameEntry)[0].Prefill, "");
    EXPECT_EQ(values_, (std::vector<double>{120, 60, 90})) << "the list keeps its own order";
}

TEST_F(DoubleItemsPresetCommandManagerTest, ACancelledNameMakesNoPreset)
{
    aspects_.Replace({90});

    Await(commands_.ExecuteNewPresetCmd());

    // No name was scripted, which counts as a cancel. The count of 1 shows that the command did
    // ask, rather than stopping earlier.
    EXPECT_EQ(user_->CountOf(DialogKind::NameEntry), 1);
    EXPECT_TRUE(presets_->Presets().empty());
}

TEST_F(DoubleItemsPresetCommandManagerTest, APresetTheListCannotTakeIsReportedAndChangesNothing)
{
    aspects_.Replace({90, 45});
    AspectsPreset old("Old", std::nullopt);
    ErrorSinkRecorder errors;

    commands_.ExecuteApplyPresetCmd(&old);
    // Apply is not awaited, so its message is let through here; the preset, passed by plain
    // pointer, is still alive then.
    ProcessEvents();

    EXPECT_EQ(values_, (std::vector<double>{90, 45}));
    ASSERT_EQ(user_->CountOf(DialogKind::Info), 1);
    EXPECT_EQ(user_->Calls().back().Title, "Incompatible Preset");
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(DoubleItemsPresetCommandManagerTest, ReplaceAsksAndOnYesStoresTheListInTheChosenPreset)
{
    aspects_.Replace({90});
    user_->EnterName("Mine");
    Await(commands_.ExecuteNewPresetCmd());
    // A copy of the owning pointer keeps the preset valid through both replace commands, whatever
    // the manager does with its own entry.
    auto chosen = presets_->Presets()[0];
    aspects_.Replace({60, 30});

    user_->AnswerYesNo(MessageDialogResponse::No);
    Await(commands_.ExecuteReplacePresetCmd(chosen.get()));
    EXPECT_EQ(presets_->Presets()[0]->Items().value(), std::vector<double>{90});

    user_->AnswerYesNo(MessageDialogResponse::Yes);
    Await(commands_.ExecuteReplacePresetCmd(chosen.get()));
    // The list holds 60, 30; replacing sorts the values as New does and keeps the preset's name.
    EXPECT_EQ(presets_->Presets()[0]->Items().value(), (std::vector<double>{30, 60}));
    EXPECT_EQ(presets_->Presets()[0]->Name(), "Mine");
}

TEST_F(DoubleItemsPresetCommandManagerTest, RenamingToTheSameNameWritesTheFileAgain)
{
    user_->EnterName("Mine");
    Await(commands_.ExecuteNewPresetCmd());
    const QString path = QDir(appData_->AppFolder()).filePath("AspectPresets.json");
    // With the file gone, a rename that skipped the write because the name is unchanged would
    // leave no file to find.
    QFile::remove(path);
    user_->EnterName("Mine");
    // Created after the first save, so it holds only what the rename reports.
    ErrorSinkRecorder told;

    Await(commands_.ExecuteRenamePresetCmd(presets_->Presets()[0].get()));

    EXPECT_EQ(user_->CallsOf(DialogKind::NameEntry).back().Prefill, "Mine");
    EXPECT_TRUE(QFile::exists(path));
    // The file was gone when the rename was written: the user is told that it was written anew.
    ProcessEvents();
    ASSERT_EQ(told.Errors().size(), 1u);
    EXPECT_TRUE(told.Errors()[0].Message.contains(QDir::toNativeSeparators(path))) << told.Errors()[0].Message.toStdString();
    EXPECT_TRUE(told.Errors()[0].Message.contains(QStringLiteral("gone"))) << told.Errors()[0].Message.toStdString();
}

TEST_F(DoubleItemsPresetCommandManagerTest, ALockedListRefusesEveryCommand)
{
    locked_ = true;

    EXPECT_FALSE(commands_.CanExecuteNewPresetCmd());
    EXPECT_FALSE(commands_.CanExecuteApplyPresetCmd());
    EXPECT_FALSE(commands_.CanExecuteSetDefaultPresetCmd());
    EXPECT_FALSE(commands_.CanExecuteClearDefaultPresetCmd());
    EXPECT_FALSE(commands_.CanExecuteRenamePresetCmd());
    EXPECT_FALSE(commands_.CanExecuteReplacePresetCmd());
    EXPECT_FALSE(commands_.CanExecuteDeletePresetCmd());
    locked_ = false;
    // The same command object allows Apply once the flag is cleared, so the refusal above came
    // from the lock.
    EXPECT_TRUE(commands_.CanExecuteApplyPresetCmd());
}

// The arcs of a mundane-arcs study whose document holds an arc the list refuses (0), and its
// presets menu.
class ArcsWithARefusedArc : public testing::Test {
protected:
    QTemporaryDir root_;
    std::shared_ptr<AppDataService> appData_ = std::make_shared<AppDataService>("Orbalt", "VexoData", root_.path());
    std::shared_ptr<ScriptedDialogService> user_ = std::make_shared<ScriptedDialogService>();
    // The 0 is in the vector before the model is built over it, as a value from a document would
    // be, rather than entered through the list.
    std::vector<double> values_{0, 30};
    DegreeListModel arcs_{DegreeListRole::Arcs, values_, [] { return false; }};
    std::shared_ptr<PresetManager<ArcsPreset>> presets_ = std::make_shared<PresetManager<ArcsPreset>>(
        std::make_shared<JsonFilePresetStorage<ArcsPreset>>("ArcPresets", *appData_, false));
    DoubleItemsPresetCommandManager<ArcsPreset> commands_{arcs_, [] { return false; }, presets_, user_, user_};
};

// The preset is sound: what keeps it from being applied is the study's own arc, which the user
// is told of, never that the preset is of an older version.
TEST_F(ArcsWithARefusedArc, ApplyNamesTheStudysArcNotThePreset)
{
    // 45 is a valid arc and appears once, so only the stored 0 can stop the merge.
    ArcsPreset p45("P45", std::vector<double>{45});
    ErrorSinkRecorder errors;

    commands_.ExecuteApplyPresetCmd(&p45);
    ProcessEvents();

    EXPECT_EQ(values_, (std::vector<double>{0, 30}));
    ASSERT_EQ(user_->CountOf(DialogKind::Info), 1);
    const DialogCall told = user_->CallsOf(DialogKind::Info)[0];
    EXPECT_NE(told.Title, "Incompatible Preset");
    EXPECT_FALSE(told.Message.contains("older version")) << told.Message.toStdString();
    EXPECT_EQ(told.Message.toStdString(), "An arc is greater than 0, not 0.\n\nThe list holds it: correct or delete it, "
                                          "then apply the preset again.");
    EXPECT_TRUE(errors.Errors().empty());
}

// A preset that itself holds a refused value is the preset's fault, told in the rule's words
// as a typed arc is, not as a preset of an older version.
TEST_F(ArcsWithARefusedArc, APresetHoldingARefusedArcIsRefusedWithTheRule)
{
    // Both sides are at fault here, -1 in the preset and 0 in the list; the single message
    // expected names the preset's value.
    ArcsPreset broken("Broken", std::vector<double>{-1});

    commands_.ExecuteApplyPresetCmd(&broken);
    ProcessEvents();

    ASSERT_EQ(user_->CountOf(DialogKind::Info), 1);
    EXPECT_EQ(user_->CallsOf(DialogKind::Info)[0].Title, "Preset Not Applied");
    EXPECT_EQ(user_->CallsOf(DialogKind::Info)[0].Message.toStdString(),
              "An arc is greater than 0, not -1.\n\nThe preset \"Broken\" holds it: replace or delete the preset.");
    EXPECT_EQ(values_, (std::vector<double>{0, 30}));
}

// New Preset stores the arcs the list takes; the refused one stays behind in the study.
TEST_F(ArcsWithARefusedArc, NewPresetStoresOnlyTheArcsTheListTakes)
{
    user_->EnterName("From the study");

    Await(commands_.ExecuteNewPresetCmd());

    ASSERT_EQ(presets_->Presets().size(), 1);
    // New leaves out the 0 and stores the rest, whereas Apply refuses outright over the same
    // value.
    EXPECT_EQ(presets_->Presets()[0]->Items().value(), std::vector<double>{30});
    EXPECT_EQ(values_, (std::vector<double>{0, 30}));
}

}  // namespace
}  // namespace orbalt::test
