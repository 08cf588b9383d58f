/*
 * Runs preset managers against real JSON files in a temporary folder, with the user's answers
 * scripted in advance. A request goes through the manager's confirmation question to the list in
 * memory and on to the stored file, and the tests check these ends. They cover naming, order, the
 * default mark and the editing operations, then the choice of folder and the treatment of empty,
 * damaged, blocked and read-only files. Answers must be queued before the awaited call that needs
 * them, since the question comes up inside that call.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include "base/Errors.h"
#include "services/AppData/AppDataService.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/EphemerisPreset.h"
#include "services/Presets/JsonFilePresetStorage.h"
#include "services/Presets/PresetManager.h"
#include "services/Presets/SelectableBodiesPreset.h"
#include "services/Presets/SelectableBodiesPresetManagerExtensions.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ReadOnlyFile.h"
#include "support/ScriptedDialogService.h"

namespace orbalt {
namespace {

using test::Await;
using test::DialogKind;

const QString sameName = "A preset with the same name already exists. Do you want to replace it?";

class PresetManagerTest : public testing::Test {
protected:
    // Returns the manager unloaded, so a test can put a file in place first and then load it, or
    // start from an empty list without loading. With `asking` false there is no confirmation
    // handler.
    template <typename T>
    std::shared_ptr<PresetManager<T>> Manager(const QString& name, bool sharedFolder = false, bool asking = true)
    {
        auto manager = std::make_shared<PresetManager<T>>(
            std::make_shared<JsonFilePresetStorage<T>>(name, *appData_, sharedFolder));
        if (asking)
            manager->SetConfirmationRequested(
                [this](QString title, QString message) { return user_.ShowYesNoDialogAsync(title, message); });
        return manager;
    }

    // `sharedFolder` has to match the value given to Manager, or the test looks at another file
    // than the manager's.
    QString PathOf(const QString& fileName, bool sharedFolder = false) const
    {
        return QDir(sharedFolder ? appData_->SharedFolder() : appData_->AppFolder()).filePath(fileName);
    }

    static QByteArray Content(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Creates the folder first, since a test may call this before a manager has written there.
    // ASSERT_TRUE requires a void function and on failure leaves this helper, not the calling
    // test. The file is closed, and so flushed, on return.
    static void Put(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    template <typename T>
    static std::string Names(PresetManager<T>& manager)
    {
        QStringList names;
        for (const auto& preset : manager.Presets())
            names.append(preset->Name());
        return names.join(", ").toStdString();
    }

    static std::shared_ptr<AspectsPreset> Aspects(const QString& name, std::vector<double> items = {})
    {
        return std::make_shared<AspectsPreset>(name, std::move(items));
    }

    QTemporaryDir root_;
    std::shared_ptr<AppDataService> appData_ = std::make_shared<AppDataService>("Orbalt", "VexoData", root_.path());
    test::ScriptedDialogService user_;
};

TEST_F(PresetManagerTest, PresetsAreKeptInTheCulturesOrderEqualNamesInTheirOwn)
{
    // Holds the default locale of the process, which the next line changes for all code that asks
    // for it. It is put back right after the load, so the sort runs under US English and later
    // tests do not.
    QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto manager = Manager<AspectsPreset>("AspectPresets");
    // The file's order is beta, Gamma, alpha, beta, Alpha. An ordinal sort would put capitals
    // first and give "Alpha, Gamma, alpha, beta, beta"; the culture's order gives "alpha, Alpha,
    // beta, beta, Gamma".
    Put(PathOf("AspectPresets.json"),
        R"([{"Name":"beta","Items":[1]},{"Name":"Gamma","Items":[]},{"Name":"alpha","Items":[]},{"Name":"beta","Items":[2]},{"Name":"Alpha","Items":[]}])");

    Await(manager->LoadAsync());

    QLocale::setDefault(previous);
    EXPECT_EQ(Names(*manager), "alpha, Alpha, beta, beta, Gamma");
    // The two betas compare equal, so the sort has to be stable: {1} stood first in the file and
    // stays ahead of {2}.
    EXPECT_EQ(manager->Presets()[2]->Items().value(), std::vector<double>{1});
    EXPECT_EQ(manager->Presets()[3]->Items().value(), std::vector<double>{2});
}

TEST_F(PresetManagerTest, AddingANameThatDiffersOnlyInCaseAsksNothing)
{
    auto manager = Manager<AspectsPreset>("AspectPresets");
    Await(manager->AddPresetAsync(Aspects("alpha")));
    Await(manager->AddPresetAsync(Aspects("Alpha")));

    EXPECT_EQ(manager->Presets().size(), 2);
    EXPECT_EQ(user_.CountOf(DialogKind::YesNo), 0);
}

TEST_F(PresetManagerTest, AddingATakenNameAsksAndNoLeavesListAndFileUnchanged)
{
    auto manager = Manager<AspectsPreset>("AspectPresets");
    Await(manager->AddPresetAsync(Aspects("Majors", {90})));
    QByteArray before = Content(PathOf("AspectPresets.json"));
    user_.AnswerYesNo(MessageDialogResponse::No);

    Await(manager->AddPresetAsync(Aspects("Majors", {60})));

    ASSERT_EQ(user_.CountOf(DialogKind::YesNo), 1);
    EXPECT_EQ(user_.Calls().back().Title, "Confirmation Required");
    EXPECT_EQ(user_.Calls().back().Message, sameName);
    ASSERT_EQ(manager->Presets().size(), 1);
    EXPECT_EQ(manager->Presets()[0]->Items().value(), std::vector<double>{90});
    EXPECT_EQ(Content(PathOf("AspectPresets.json")), before);
}

TEST_F(PresetManagerTest, OverwritingADefaultThroughAddDropsTheMarkThroughReplaceKeepsIt)
{
    auto manager = Manager<AspectsPreset>("AspectPresets");
    auto original = Aspects("Majors", {90});
    Await(manager->AddPresetAsync(original));
    Await(manager->SetDefaultPreset(original));
    // One answer is for the add onto the taken name, the other for ReplacePreset. Choosing a
    // default asks nothing.
    user_.AnswerYesNo(MessageDialogResponse::Yes);
    user_.AnswerYesNo(MessageDialogResponse::Yes);

    // After Yes the new object takes the old one's place with its own unset mark, so the list is
    // left without a default.
    Await(manager->AddPresetAsync(Aspects("Majors", {60})));
    EXPECT_EQ(manager->GetDefaultPreset(), nullptr);

    Await(manager->SetDefaultPreset(manager->Presets()[0]));
    auto replacement = Aspects("Majors", {120});
    Await(manager->ReplacePreset(replacement, manager->Presets()[0]));
    EXPECT_EQ(manager->GetDefaultPreset(), replacement);
    EXPECT_EQ(user_.Calls().back().Message, "Replace the preset named Majors using the current settings?");
}

TEST_F(PresetManagerTest, BodyListPresetsOfOneNameInTwoCategoriesAreIndependent)
{
    auto manager = Manager<SelectableBodiesPreset>("SelectableBodiesPresets");
    auto inner = std::make_shared<SelectableBodiesPreset>("Planets", std::vector<int>{0, 1}, BodyListCategory::DualInner);
    auto outer = std::make_shared<SelectableBodiesPreset>("Planets", std::vector<int>{5, 6}, BodyListCategory::DualOuter);
    Await(manager->AddPresetAsync(inner));
    // Same name but another category is not the same preset, so this add asks nothing, and the
    // single question counted at the end belongs to ReplacePreset.
    Await(manager->AddPresetAsync(outer));
    user_.AnswerYesNo(MessageDialogResponse::Yes);

    auto newInner = std::make_shared<SelectableBodiesPreset>("Planets", std::vector<int>{2}, BodyListCategory::DualInner);
    Await(manager->ReplacePreset(newInner, inner));

    ASSERT_EQ(manager->Presets().size(), 2);
    EXPECT_TRUE(manager->Presets().Contains(newInner));
    EXPECT_TRUE(manager->Presets().Contains(outer));
    EXPECT_EQ(user_.CountOf(DialogKind::YesNo), 1);
}

TEST_F(PresetManagerTest, ReplaceActsOnThePresetTheUserChoseNotTheFirstOfItsName)
{
    // Written straight to the file because adding a second Twin through the manager would ask and
    // then replace the first.
    Put(PathOf("AspectPresets.json"), R"([{"Name":"Twin","Items":[1]},{"Name":"Twin","Items":[2]}])");
    auto manager = Manager<AspectsPreset>("AspectPresets");
    Await(manager->LoadAsync());
    auto second = manager->Presets()[1];
    user_.AnswerYesNo(MessageDialogResponse::Yes);

    // The second argument picks the target by identity. A search by name would stop at the first
    // Twin and leave {3}, {2} instead of {1}, {3}.
    Await(manager->ReplacePreset(Aspects("Twin", {3}), second));

    EXPECT_EQ(manager->Presets()[0]->Items().value(), std::vector<double>{1});
    EXPECT_EQ(manager->Presets()[1]->Items().value(), std::vector<double>{3});
}

TEST_F(PresetManagerTest, ReplacingANameNoPresetHasWritesNothing)
{
    auto manager = Manager<AspectsPreset>("AspectPresets");
    // Rules out a refusal as the reason why no file appears.
    user_.AnswerYesNo(MessageDialogResponse::Yes);

    Await(manager->ReplacePreset(Aspects("Nobody")));

    EXPECT_FALSE(QFile::exists(PathOf("AspectPresets.json")));
}

TEST_F(PresetManagerTest, AManagerWithNoOneToAskTakesEveryQuestionAsNo)
{
    auto manager = Manager<AspectsPreset>("AspectPresets", false, false);
    auto majors = Aspects("Majors", {90});
    Await(manager->AddPresetAsync(majors));

    // A Yes would replace `majors` here and remove it in the next call. The pointer check at the
    // end shows that neither happened.
    Await(manager->AddPresetAsync(Aspects("Majors", {60})));
    Await(manager->DeletePresetAsync(majors));

    ASSERT_EQ(manager->Presets().size(), 1);
    EXPECT_EQ(manager->Presets()[0], majors);
}

TEST_F(PresetManagerTest, DeletingAPresetThatIsNotListedStillWritesTheFile)
{
    auto manager = Manager<AspectsPreset>("AspectPresets");
    user_.AnswerYesNo(MessageDialogResponse::Yes);

    // Unlike replacing an unlisted preset, deleting one saves even though the list does not
    // change. There was no file before, so the empty list is stored as "[]".
    Await(manager->DeletePresetAsync(Aspects("Stranger")));

    EXPECT_EQ(user_.Calls().back().Message, "Delete the preset named Stranger?");
    EXPECT_EQ(Content(PathOf("AspectPresets.json")), "[]");
}

TEST_F(PresetManagerTest, RenamingMovesThePresetAndATakenNameAsksFirst)
{
    auto manager = Manager<AspectsPreset>("AspectPresets");
    auto alpha = Aspects("Alpha");
    auto beta = Aspects("Beta");
    Await(manager->AddPresetAsync(alpha));
    Await(manager->AddPresetAsync(beta));

    Await(manager->RenamePreset("Zeta", alpha));
    EXPECT_EQ(Names(*manager), "Beta, Zeta");
    EXPECT_EQ(user_.CountOf(DialogKind::YesNo), 0);

    user_.AnswerYesNo(MessageDialogResponse::No);
    Await(manager->RenamePreset("Beta", alpha));
    EXPECT_EQ(Names(*manager), "Beta, Zeta");
    EXPECT_EQ(user_.Calls().back().Message, sameName);

    user_.AnswerYesNo(MessageDialogResponse::Yes);
    // The preset being renamed survives and the earlier holder of the name goes: `beta` is
    // dropped, and the object left is `alpha`, now called Beta.
    Await(manager->RenamePreset("Beta", alpha));
    ASSERT_EQ(manager->Presets().size(), 1);
    EXPECT_EQ(manager->Presets()[0], alpha);
}

TEST_F(PresetManagerTest, OnlyTheEphemerisPresetsLiveInTheSharedFolder)
{
    auto ephemeris = Manager<EphemerisPreset>("EphemerisPresets", true);
    auto aspects = Manager<AspectsPreset>("AspectPresets");

    Await(ephemeris->AddPresetAsync(std::make_shared<EphemerisPreset>(
        "Here", std::nullopt, ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic)));
    Await(aspects->AddPresetAsync(Aspects("Majors")));

    EXPECT_TRUE(QFile::exists(PathOf("EphemerisPresets.json", true)));
    EXPECT_FALSE(QFile::exists(PathOf("EphemerisPresets.json")));
    EXPECT_TRUE(QFile::exists(PathOf("AspectPresets.json")));
    EXPECT_TRUE(appData_->SharedFolder().endsWith("/VexoData"));
}

// An empty optional means that no file is created, which is a different case from a file of zero
// bytes.
struct EmptyFileCase {
    const char* Name;
    std::optional<QByteArray> Content;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const EmptyFileCase& value, std::ostream* out) { *out << value.Name; }

class PresetFileLoadTest : public PresetManagerTest, public testing::WithParamInterface<EmptyFileCase> {};

TEST_P(PresetFileLoadTest, ReadsAsNoPresetsAndTellsNobody)
{
    test::ErrorSinkRecorder errors;
    if (GetParam().Content)
        Put(PathOf("ArcPresets.json"), *GetParam().Content);
    auto manager = Manager<AspectsPreset>("ArcPresets");

    Await(manager->LoadAsync());

    EXPECT_TRUE(manager->Presets().empty());
    EXPECT_TRUE(errors.Errors().empty());
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores. In the last case the byte order mark's final escape ends before `n`, which is no
// hex digit.
INSTANTIATE_TEST_SUITE_P(Files, PresetFileLoadTest,
                         testing::Values(EmptyFileCase{"Missing", std::nullopt}, EmptyFileCase{"ZeroBytes", ""},
                                         EmptyFileCase{"EmptyArray", "[]"}, EmptyFileCase{"Null", "null"},
                                         EmptyFileCase{"NullWithBom", "\xEF\xBB\xBFnull"}),
                         [](const testing::TestParamInfo<EmptyFileCase>& info) { return std::string(info.param.Name); });

TEST_F(PresetManagerTest, AnUnreadableFileIsKeptAsideAndNotOverwrittenByTheNextSave)
{
    test::ErrorSinkRecorder errors;
    // The text breaks off inside the second preset. Majors is complete, yet it is not rescued:
    // after the load and one add, New is alone in the list.
    QByteArray damaged = R"([{"Name":"Majors","Items":[0,90]},{"Name":"Broken","Items":[)";
    Put(PathOf("AspectPresets.json"), damaged);
    auto manager = Manager<AspectsPreset>("AspectPresets");

    Await(manager->LoadAsync());
    Await(manager->AddPresetAsync(Aspects("New", {30})));

    EXPECT_EQ(Names(*manager), "New");
    // The ending of the kept file's name varies, hence the wildcard. One match with the same bytes
    // shows that the damaged text outlives the save to the original path.
    QStringList kept = QDir(appData_->AppFolder()).entryList({"AspectPresets.json.unreadable-*"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(Content(QDir(appData_->AppFolder()).filePath(kept[0])), damaged);
    EXPECT_TRUE(Content(PathOf("AspectPresets.json")).contains("\"New\""));
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_TRUE(errors.Errors()[0].Message.contains("AspectPresets.json"));
}

struct UnusableSharedFile {
    const char* Name;
    std::optional<QByteArray> Content;  // none: a folder stands in the file's place
};

void PrintTo(const UnusableSharedFile& c, std::ostream* os) { *os << c.Name; }

class UnusableSharedPresetFile : public PresetManagerTest, public testing::WithParamInterface<UnusableSharedFile> {};

// The ephemeris presets file is read by the sibling programs where it is: one that cannot be
// used stays there as it is, no save of this run replaces it, and the user is told once.
TEST_P(UnusableSharedPresetFile, StaysInPlaceUntouched)
{
    test::ErrorSinkRecorder errors;
    const QString path = PathOf("EphemerisPresets.json", true);
    // Without content the path becomes a folder, which cannot be read as a file. The inner folder
    // makes it non-empty and shows at the end that it was left alone.
    if (GetParam().Content)
        Put(path, *GetParam().Content);
    else
        ASSERT_TRUE(QDir().mkpath(QDir(path).filePath("inside")));
    auto manager = Manager<EphemerisPreset>("EphemerisPresets", true);

    Await(manager->LoadAsync());
    EXPECT_TRUE(manager->Presets().empty());
    // The load returns normally with an empty list, but a save throws to its caller. Both together
    // leave a single recorded error.
    EXPECT_THROW(Await(manager->AddPresetAsync(std::make_shared<EphemerisPreset>(
                     "New", std::nullopt, ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic))),
                 IOError);

    // AllEntries includes folders, because in the NotReadable case the thing set aside would be
    // one.
    EXPECT_TRUE(QDir(appData_->SharedFolder()).entryList({"*.unreadable-*"}, QDir::AllEntries).isEmpty());
    if (GetParam().Content)
        EXPECT_EQ(Content(path), *GetParam().Content);
    else
        EXPECT_TRUE(QFileInfo(QDir(path).filePath("inside")).isDir());
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_TRUE(errors.Errors()[0].Message.contains("EphemerisPresets.json"));
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableSharedPresetFile,
                         testing::Values(UnusableSharedFile{"Malformed", QByteArray(R"([{"Name":"Half",)")},
                                         UnusableSharedFile{"NotReadable", std::nullopt}),
                         [](const testing::TestParamInfo<UnusableSharedFile>& info) { return std::string(info.param.Name); });

// A preset file the user made read-only is read; a change is refused with the file and the
// reason, and the file is neither replaced nor set aside.
TEST_F(PresetManagerTest, AReadOnlyFileIsReadButNeverReplaced)
{
    test::ErrorSinkRecorder errors;
    const QByteArray stored = R"([{"Name":"Majors","Items":[0,90]}])";
    test::ProtectFile(PathOf("AspectPresets.json"), stored);
    auto manager = Manager<AspectsPreset>("AspectPresets");
    Await(manager->LoadAsync());
    EXPECT_EQ(Names(*manager), "Majors");

    // The refusal does not pass through the error sink, which stays empty to the end; the load,
    // which can read the file, reports nothing there either.
    test::ExpectSaveRefused(PathOf("AspectPresets.json"), [&] { Await(manager->AddPresetAsync(Aspects("New", {30}))); });
    EXPECT_TRUE(QDir(appData_->AppFolder()).entryList({"AspectPresets.json.unreadable-*"}, QDir::Files).isEmpty());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(PresetManagerTest, ALoadRunsOncePerRun)
{
    auto manager = Manager<AspectsPreset>("AspectPresets");
    Await(manager->LoadAsync());
    // Appears after a first load that found no file. Another read would list Late, so the empty
    // list shows that the second LoadAsync does not read again.
    Put(PathOf("AspectPresets.json"), R"([{"Name":"Late","Items":[]}])");

    Await(manager->LoadAsync());

    EXPECT_TRUE(manager->Presets().empty());
}

TEST_F(PresetManagerTest, TheDefaultOfABodyListCategoryIsFoundByCategory)
{
    // Both B and A are marked in category 1, which is DualInner. B comes first in the file, but
    // the list is sorted by name, so A is the one found. Nothing is marked for Natal, which gives
    // null.
    Put(PathOf("SelectableBodiesPresets.json"),
        R"([{"Name":"B","BodyNumbers":[1],"IsDefault":true,"Category":1},{"Name":"A","BodyNumbers":[2],"IsDefault":true,"Category":1},{"Name":"C","BodyNumbers":[3],"IsDefault":true,"Category":2}])");
    auto manager = Manager<SelectableBodiesPreset>("SelectableBodiesPresets");
    Await(manager->LoadAsync());

    auto inner = SelectableBodiesPresetManagerExtensions::GetDefaultPresetForCategory(*manager, BodyListCategory::DualInner);
    auto natal = SelectableBodiesPresetManagerExtensions::GetDefaultPresetForCategory(*manager, BodyListCategory::Natal);

    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Name(), "A");
    EXPECT_EQ(natal, nullptr);
}

}  // namespace
}  // namespace orbalt
