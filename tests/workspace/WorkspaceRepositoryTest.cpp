#include <atomic>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include "documents/DocumentError.h"
#include "documents/DocumentFixtures.h"
#include "natal_locations/FileNotFoundError.h"
#include "services/Files/FileChangedMeanwhile.h"
#include "services/Files/FileStatusStamp.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/RelayCommand.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/HangGuard.h"
#include "support/SaveCutShort.h"
#include "viewmodels/EventGeneratorStudyViewModel.h"
#include "viewmodels/EventsTableModel.h"
#include "viewmodels/KindStudyViewModel.h"
#include "workspace/NewStudyCommandManager.h"
#include "workspace/StudyWorkspaceBase.h"
#include "workspace/TimelineStudyViewModel.h"
#include "workspace/WorkspaceTestSupport.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt::test {
namespace {

class WorkspaceRepositoryTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        FileStore::SetBeforeReplaceHookForTesting({});
        FileStore::SetBeforeReadHookForTesting({});
        FileStore::SetStepHookForTesting({});
        WorkspaceRepository::SetBeforeWriteHookForTesting({});
    }

    std::unique_ptr<WorkspaceViewModel> Open(const QString& path)
    {
        return Await(sandbox.Repository->OpenWorkspace(path));
    }
    void Save(const QString& path, WorkspaceViewModel& workspace)
    {
        Await(sandbox.Repository->SaveWorkspace(path, &workspace));
    }

    // The merge a timeline starts by itself, for at most a few seconds.
    static bool WaitUntilLoaded(const TimelineStudyViewModel& timeline)
    {
        const QDeadlineTimer deadline(10'000);
        while (!timeline.IsLoaded() && !deadline.hasExpired())
            ProcessEvents();
        return timeline.IsLoaded();
    }

    WorkspaceSandbox sandbox;
};

TEST_F(WorkspaceRepositoryTest, ANewWorkspaceHasNoPathAndACopyOfTheApplicationDefaults)
{
    auto workspace = sandbox.Repository->NewWorkspace();
    EXPECT_EQ(workspace->Name(), "New workspace");
    EXPECT_TRUE(sandbox.Repository->CurrentFilePath().isEmpty());
    const double applicationOrb = sandbox.Defaults->GetSettings().AspectOrb;
    workspace->DefaultSettingsModel().AspectOrb = applicationOrb + 4.0;
    EXPECT_EQ(sandbox.Defaults->GetSettings().AspectOrb, applicationOrb);
}

// A workspace holding one study of each of the 42 kinds, each with a few events of its own
// columns, and a timeline following two of them, survives a save and a reopening whole: the
// document written from the reopened workspace is the document saved, byte for byte.
TEST_F(WorkspaceRepositoryTest, AWorkspaceOfEveryKindIsReopenedAsItWasSaved)
{
    auto workspace = sandbox.Repository->NewWorkspace();
    int index = 0;
    for (const StudyKindEntry& kind : NewStudyCommandManager::Kinds()) {
        workspace->NewStudyCmd(kind.CommandName)->Execute(QVariant());
        auto* study = qobject_cast<KindStudyViewModel*>(workspace->SelectedStudyViewModel());
        ASSERT_NE(study, nullptr) << kind.CommandName.toStdString();
        study->SetName(kind.DefaultName + QStringLiteral(" %1").arg(index));
        study->SetFilterScript(QStringLiteral("Sun.Longitude > %1").arg(index));
        study->LoadDataGridLayout({{"EventMetrics[0]", 0, index % 2 == 0}, {"DateTime", 1, true}});
        study->EventModel().SetEvents(EventsFor(study->EventModel(), static_cast<std::size_t>(1 + index % 3)));
        ++index;
    }
    workspace->NewStudyCmd("NewTimelineStudyCmd")->Execute(QVariant());
    auto* timeline = qobject_cast<TimelineStudyViewModel*>(workspace->SelectedStudyViewModel());
    ASSERT_NE(timeline, nullptr);
    timeline->SelectableStudies()->SetSelected(0, true);
    timeline->SelectableStudies()->SetSelected(5, true);
    Await(timeline->MergeAsync());
    ASSERT_TRUE(timeline->IsLoaded());
    const QString path = sandbox.PathOf("Every Kind.orbalt");

    Save(path, *workspace);
    const QByteArray saved = WorkspaceSandbox::ReadFile(path);
    // What the save took from the workspace to write elsewhere is the workspace as it stands.
    EXPECT_EQ(saved, WorkspaceRepository::WriteDocument(*workspace));
    auto reopened = Open(path);

    EXPECT_EQ(reopened->Name(), "Every Kind");
    ASSERT_EQ(reopened->StudyViewModels().size(), workspace->StudyViewModels().size());
    for (int i = 0; i < reopened->StudyViewModels().size(); ++i) {
        const StudyViewModel& before = *workspace->StudyViewModels().at(i);
        const StudyViewModel& after = *reopened->StudyViewModels().at(i);
        EXPECT_EQ(after.Name(), before.Name());
        EXPECT_EQ(after.Id(), before.Id());
        EXPECT_EQ(after.metaObject(), before.metaObject());
        if (auto* kind = qobject_cast<const KindStudyViewModel*>(&after)) {
            EXPECT_EQ(kind->TypeName(), qobject_cast<const KindStudyViewModel*>(&before)->TypeName());
        }
        EXPECT_FALSE(after.IsDirty());
    }
    auto* study = qobject_cast<KindStudyViewModel*>(reopened->StudyViewModels().at(3).get());
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->IsLocked());
    EXPECT_TRUE(study->IsRunComplete());
    EXPECT_EQ(study->Events()->rowCount(), 1);
    auto* reopenedTimeline = qobject_cast<TimelineStudyViewModel*>(reopened->StudyViewModels().Items().back().get());
    ASSERT_NE(reopenedTimeline, nullptr);
    EXPECT_EQ(reopenedTimeline->Workspace(), reopened.get());
    EXPECT_EQ(reopenedTimeline->TimelineStudy().StudyIds, timeline->TimelineStudy().StudyIds);
    // A timeline with sources merges by itself once it is linked.
    ASSERT_TRUE(WaitUntilLoaded(*reopenedTimeline));
    // The events of its two sources, the first study (1 event) and the sixth (3 events).
    EXPECT_EQ(reopenedTimeline->Events()->rowCount(), 4);
    EXPECT_FALSE(reopened->IsDirty());
    EXPECT_EQ(WorkspaceRepository::WriteDocument(*reopened), saved);
    EXPECT_EQ(sandbox.Repository->CurrentFilePath(), path);
}

struct NameCase {
    const char* Name;
    const char* FileName;
    const char* WorkspaceName;
};

class WorkspaceNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(WorkspaceNameTest, IsTheFileNameWithoutItsLastExtension)
{
    EXPECT_EQ(WorkspaceRepository::WorkspaceNameOf(QStringLiteral("/home/ann/") + GetParam().FileName),
              QString::fromUtf8(GetParam().WorkspaceName));
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkspaceNameTest,
                         ::testing::Values(NameCase{"Plain", "Eclipses 2026.orbalt", "Eclipses 2026"},
                                           NameCase{"TwoDots", "Moon.v2.orbalt", "Moon.v2"},
                                           NameCase{"NoExtension", "Moon", "Moon"},
                                           NameCase{"OtherExtension", "Moon.json", "Moon"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A workspace another program of the family wrote, with values this program has no member
// for (a zodiac 9, a station type 7, an event code 99, a body type 90, a house system 999 in
// the defaults), lists in an order of their own, a body its list does not offer, a null
// layout, a null column identifier, a study without its place, a null filter, null study and
// timeline names and a body with null names: opened and saved without an edit, it is written
// back byte for byte.
TEST_F(WorkspaceRepositoryTest, AWorkspaceOpenedAndSavedWithoutAnEditIsWrittenBackByteForByte)
{
    std::string text = fixtures::GoldenWorkspace();
    const std::vector<std::pair<std::string, std::string>> peerValues = {
        {"\"HouseSystem\": 87,", "\"HouseSystem\": 999,"},
        {"\"EventType\": 0,", "\"EventType\": 7,"},
        {"\"ZodiacSystem\": 0,\r\n        \"CoordinateOrigin\": 0,", "\"ZodiacSystem\": 9,\r\n        \"CoordinateOrigin\": 0,"},
        {"\"EventType\": 16,", "\"EventType\": 99,"},
        // (The golden solar-limit study is heliocentric, which its kind opens geocentric.)
        {"\"CoordinateOrigin\": 2,", "\"CoordinateOrigin\": 0,"},
        {"\"Name\": \"Mars\",\r\n            \"ShortName\": \"Mar\",\r\n            \"BodyType\": 1",
         "\"Name\": \"Mars\",\r\n            \"ShortName\": \"Mar\",\r\n            \"BodyType\": 90"},
        {"\"Nbr\": 0,\r\n            \"Name\": \"Sun\",\r\n            \"ShortName\": \"Sun\",\r\n            \"BodyType\": 1\r\n"
         "          },\r\n          {\r\n            \"Nbr\": 1000,\r\n            \"Name\": \"Ascendant\",\r\n"
         "            \"ShortName\": \"Asc\",\r\n            \"BodyType\": 0",
         "\"Nbr\": 1000,\r\n            \"Name\": \"Asc.\",\r\n            \"ShortName\": \"As\",\r\n            \"BodyType\": 0\r\n"
         "          },\r\n          {\r\n            \"Nbr\": 0,\r\n            \"Name\": \"Sol\",\r\n"
         "            \"ShortName\": \"So\",\r\n            \"BodyType\": 1"},
        // A body the stations list does not offer (the Moon never stations), a column
        // identifier stored as null and a study stored without its place.
        {"\"Bodies\": [\r\n          {\r\n            \"Nbr\": 3,",
         "\"Bodies\": [\r\n          {\r\n            \"Nbr\": 1,\r\n            \"Name\": \"Moon\",\r\n"
         "            \"ShortName\": \"Moo\",\r\n            \"BodyType\": 1\r\n          },\r\n          {\r\n"
         "            \"Nbr\": 3,"},
        {"\"Identifier\": \"EventMetrics[1]\",", "\"Identifier\": null,"},
        {"\"Location\": {\r\n          \"Name\": \"Sydney\",\r\n          \"TimeZoneId\": \"Australia/Sydney\",\r\n"
         "          \"Latitude\": -33.8688,\r\n          \"Longitude\": 151.2093,\r\n          \"Height\": 0\r\n        },",
         "\"Location\": null,"},
        // Texts stored as null: a filter, a body's names, a study's and a timeline's names.
        {"\"FilterScript\": \"\",", "\"FilterScript\": null,"},
        {"\"Name\": \"Venus\",\r\n            \"ShortName\": \"Ven\",",
         "\"Name\": null,\r\n            \"ShortName\": null,"},
        {"\"Name\": \"Limits\"", "\"Name\": null"},
        {"\"Name\": \"Timeline\"", "\"Name\": null"},
    };
    for (const auto& [find, replace] : peerValues) {
        const std::size_t at = text.find(find);
        ASSERT_NE(at, std::string::npos) << find;
        text.replace(at, find.size(), replace);
    }
    const QByteArray stored = QByteArray::fromStdString(text);
    QDir().mkpath(sandbox.PathOf("Peer"));
    WorkspaceSandbox::WriteFile(sandbox.PathOf("Peer/Research.orbalt"), stored);

    auto workspace = Open(sandbox.PathOf("Peer/Research.orbalt"));
    auto* timeline = qobject_cast<TimelineStudyViewModel*>(workspace->StudyViewModels().Items().back().get());
    ASSERT_NE(timeline, nullptr);
    // It follows two studies: it merges once opened, and its stored flag says so.
    ASSERT_TRUE(WaitUntilLoaded(*timeline));
    EXPECT_FALSE(workspace->IsDirty());
    QDir().mkpath(sandbox.PathOf("Copy"));
    Save(sandbox.PathOf("Copy/Research.orbalt"), *workspace);
    EXPECT_EQ(WorkspaceSandbox::ReadFile(sandbox.PathOf("Copy/Research.orbalt")).toStdString(), text);
}

// What another writer stored in a timeline and in events, opened and saved without an edit,
// is written back byte for byte: a timeline's source list stored as null, a sentence's form
// that this program cannot fill whole (the grid shows the text beside it) and a form stored
// as null.
TEST_F(WorkspaceRepositoryTest, AnotherWritersTimelineAndSentencesAreWrittenBackByteForByte)
{
    std::string text = fixtures::GoldenWorkspace();
    const std::string retrograde =
        "\"EventDescription\": \"Transiting Venus 21\\u00B0Gem50\\u0027 stations retrograde.\",";
    const std::string direct = "\"EventDescription\": \"Transiting Venus 05\\u00B0Gem20\\u0027 stations direct.\",";
    const std::vector<std::pair<std::string, std::string>> peerValues = {
        {"\"StudyIds\": [\r\n          \"0f8fad5b-d9cb-469f-a165-70867c1600ab\",\r\n"
         "          \"7c9e6679-7425-40de-944b-e07fc1f90ae7\"\r\n        ],",
         "\"StudyIds\": null,"},
        // (A timeline without sources opens unloaded; the golden solar-limit study is
        // heliocentric, which its kind opens geocentric.)
        {"\"IsLoaded\": true", "\"IsLoaded\": false"},
        {"\"CoordinateOrigin\": 2,", "\"CoordinateOrigin\": 0,"},
        {retrograde, retrograde + "\r\n            \"EventSentence\": \"{abc} after {-1.5} days\","},
        {direct, direct + "\r\n            \"EventSentence\": null,"},
    };
    for (const auto& [find, replace] : peerValues) {
        const std::size_t at = text.find(find);
        ASSERT_NE(at, std::string::npos) << find;
        text.replace(at, find.size(), replace);
    }
    QDir().mkpath(sandbox.PathOf("Peer"));
    WorkspaceSandbox::WriteFile(sandbox.PathOf("Peer/Research.orbalt"), QByteArray::fromStdString(text));

    auto workspace = Open(sandbox.PathOf("Peer/Research.orbalt"));
    auto* study = qobject_cast<EventGeneratorStudyViewModel*>(workspace->StudyViewModels().Items().front().get());
    ASSERT_NE(study, nullptr);
    const EventList& events = study->EventModel().Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(EventsTableModel::CellText(*events[0], QStringLiteral("EventDescription")),
              QString::fromUtf8("Transiting Venus 21\u00B0Gem50' stations retrograde."));
    EXPECT_FALSE(workspace->IsDirty());
    QDir().mkpath(sandbox.PathOf("Copy"));
    Save(sandbox.PathOf("Copy/Research.orbalt"), *workspace);
    EXPECT_EQ(WorkspaceSandbox::ReadFile(sandbox.PathOf("Copy/Research.orbalt")).toStdString(), text);
}

// Every collection a document may hold as null comes back as null from a Save without edits,
// through the study view models and back: one rule for them all.
struct NullCollectionCase {
    const char* Name;
    const char* Find;
    const char* Replace;
};

void PrintTo(const NullCollectionCase& c, std::ostream* out) { *out << c.Name; }

class WorkspaceNullCollections : public WorkspaceRepositoryTest,
                                 public testing::WithParamInterface<NullCollectionCase> {};

TEST_P(WorkspaceNullCollections, ComeBackAsNullFromASaveWithoutEdits)
{
    std::string text = fixtures::GoldenWorkspace();
    // (The golden solar-limit study is heliocentric, which its kind opens geocentric.)
    for (const auto& [find, replace] : std::vector<std::pair<std::string, std::string>>{
             {"\"CoordinateOrigin\": 2,", "\"CoordinateOrigin\": 0,"}, {GetParam().Find, GetParam().Replace}}) {
        const std::size_t at = text.find(find);
        ASSERT_NE(at, std::string::npos) << find;
        text.replace(at, find.size(), replace);
    }
    WorkspaceSandbox::WriteFile(sandbox.PathOf("Research.orbalt"), QByteArray::fromStdString(text));
    auto workspace = Open(sandbox.PathOf("Research.orbalt"));
    for (const auto& study : workspace->StudyViewModels().Items())
        if (auto* timeline = qobject_cast<TimelineStudyViewModel*>(study.get()))
            WaitUntilLoaded(*timeline);
    QDir().mkpath(sandbox.PathOf("Copy"));
    Save(sandbox.PathOf("Copy/Research.orbalt"), *workspace);
    const std::string written = WorkspaceSandbox::ReadFile(sandbox.PathOf("Copy/Research.orbalt")).toStdString();
    EXPECT_TRUE(written == text) << written.substr(std::min(written.size(), text.find(GetParam().Replace)), 200);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WorkspaceNullCollections,
    testing::Values(
        NullCollectionCase{"ColumnLayouts", "\"ColumnLayouts\": []", "\"ColumnLayouts\": null"},
        NullCollectionCase{"BodyList", "\"InnerBodies\": [],", "\"InnerBodies\": null,"},
        NullCollectionCase{"Events", "\"Events\": [],", "\"Events\": null,"},
        NullCollectionCase{"DataGridLayout", "\"DataGridLayout\": {\r\n        \"ColumnLayouts\": []\r\n      },",
                           "\"DataGridLayout\": null,"}),
    [](const testing::TestParamInfo<NullCollectionCase>& info) { return std::string(info.param.Name); });

// A name and a filter stored as null, once edited, are written as the texts given.
TEST_F(WorkspaceRepositoryTest, ANullNameAndFilterEditedAreWrittenAsText)
{
    std::string text = fixtures::GoldenWorkspace();
    for (const auto& [find, replace] : std::vector<std::pair<std::string, std::string>>{
             {"\"FilterScript\": \"\",", "\"FilterScript\": null,"},
             {"\"Name\": \"Venus Stations\"", "\"Name\": null"}}) {
        const std::size_t at = text.find(find);
        ASSERT_NE(at, std::string::npos) << find;
        text.replace(at, find.size(), replace);
    }
    WorkspaceSandbox::WriteFile(sandbox.PathOf("Research.orbalt"), QByteArray::fromStdString(text));
    auto workspace = Open(sandbox.PathOf("Research.orbalt"));
    auto* study = qobject_cast<EventGeneratorStudyViewModel*>(workspace->StudyViewModels().Items().front().get());
    ASSERT_NE(study, nullptr);
    ASSERT_EQ(study->Name(), "");
    study->SetName("Stations");
    study->SetFilterScript("Venus.Speed < 0");
    Save(sandbox.PathOf("Research.orbalt"), *workspace);

    const std::string saved = WorkspaceSandbox::ReadFile(sandbox.PathOf("Research.orbalt")).toStdString();
    EXPECT_NE(saved.find("\"FilterScript\": \"Venus.Speed \\u003C 0\","), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"Name\": \"Stations\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\"FilterScript\": null"), std::string::npos) << saved;
}

TEST_F(WorkspaceRepositoryTest, SaveAndSaveAsNameTheWorkspaceAfterTheFileAndMakeItTheCurrentPath)
{
    auto workspace = sandbox.Repository->NewWorkspace();
    Save(sandbox.PathOf("Moon.orbalt"), *workspace);
    EXPECT_EQ(workspace->Name(), "Moon");
    Await(sandbox.Repository->SaveWorkspaceAs(sandbox.PathOf("Moon 2.orbalt"), workspace.get()));
    EXPECT_EQ(workspace->Name(), "Moon 2");
    EXPECT_EQ(sandbox.Repository->CurrentFilePath(), sandbox.PathOf("Moon 2.orbalt"));
}

TEST_F(WorkspaceRepositoryTest, ADocumentRenamedOutsideTheProgramOpensWithTheNameStoredInside)
{
    auto workspace = sandbox.Repository->NewWorkspace();
    Save(sandbox.PathOf("Moon.orbalt"), *workspace);
    ASSERT_TRUE(QFile::rename(sandbox.PathOf("Moon.orbalt"), sandbox.PathOf("Sun.orbalt")));
    EXPECT_EQ(Open(sandbox.PathOf("Sun.orbalt"))->Name(), "Moon");
}

// A save that fails leaves the old file whole, the path and the name as they were, and the
// workspace as unsaved as it was.
TEST_F(WorkspaceRepositoryTest, AFailedSaveLeavesTheOldFileWholeAndTheWorkspaceAsItWas)
{
    auto workspace = sandbox.Repository->NewWorkspace();
    const QString path = sandbox.PathOf("Moon.orbalt");
    Save(path, *workspace);
    const QByteArray before = WorkspaceSandbox::ReadFile(path);
    workspace->NewStudyCmd("NewLunarPhasesStudyCmd")->Execute(QVariant());
    FileStore::SetBeforeReplaceHookForTesting([](const QString&) { throw std::runtime_error("The disk is full."); });

    EXPECT_THROW(Await(sandbox.Repository->SaveWorkspaceAs(path, workspace.get())), std::runtime_error);
    EXPECT_THROW(Await(sandbox.Repository->SaveWorkspaceAs(sandbox.PathOf("Sun.orbalt"), workspace.get())),
                 std::runtime_error);

    EXPECT_EQ(WorkspaceSandbox::ReadFile(path), before);
    EXPECT_FALSE(QFileInfo::exists(sandbox.PathOf("Sun.orbalt")));
    EXPECT_TRUE(workspace->IsDirty());
    EXPECT_EQ(workspace->Name(), "Moon");
    EXPECT_EQ(sandbox.Repository->CurrentFilePath(), path);
}

TEST_F(WorkspaceRepositoryTest, AStudyThatCannotBeWrittenFailsTheSaveAndTouchesNoFile)
{
    auto workspace = sandbox.Repository->NewWorkspace();
    workspace->NewStudyCmd("NewGrandTrinesStudyCmd")->Execute(QVariant());
    qobject_cast<KindStudyViewModel*>(workspace->SelectedStudyViewModel())->SetAspectOrb(
        std::numeric_limits<double>::infinity());
    const QString path = sandbox.PathOf("Trines.orbalt");

    EXPECT_THROW(Save(path, *workspace), DocumentError);
    EXPECT_FALSE(QFileInfo::exists(path));
    // Nor a temporary file: the text went to one piece by piece until the study failed.
    EXPECT_TRUE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(workspace->Name(), "New workspace");
    EXPECT_TRUE(sandbox.Repository->CurrentFilePath().isEmpty());
}

TEST_F(WorkspaceRepositoryTest, AMissingFileIsToldApartFromAMissingFolder)
{
    EXPECT_THROW(Open(sandbox.PathOf("Gone.orbalt")), FileNotFoundError);
    try {
        Open(sandbox.PathOf("No Folder/Gone.orbalt"));
        ADD_FAILURE() << "a missing folder opened";
    } catch (const FileNotFoundError&) {
        ADD_FAILURE() << "a missing folder counted as a missing file";
    } catch (const IOError& error) {
        EXPECT_NE(std::string(error.what()).find("Could not find a part of the path"), std::string::npos);
    }
}

TEST_F(WorkspaceRepositoryTest, AMalformedDocumentFailsTheOpenAndKeepsThePath)
{
    auto workspace = sandbox.Repository->NewWorkspace();
    Save(sandbox.PathOf("Good.orbalt"), *workspace);
    WorkspaceSandbox::WriteFile(sandbox.PathOf("Bad.orbalt"), "{\"Workspace\": {\"Name\": \"Bad\"}");

    EXPECT_THROW(Open(sandbox.PathOf("Bad.orbalt")), DocumentError);
    WorkspaceSandbox::WriteFile(sandbox.PathOf("Null.orbalt"), "null");
    EXPECT_THROW(Open(sandbox.PathOf("Null.orbalt")), DocumentError);
    EXPECT_EQ(sandbox.Repository->CurrentFilePath(), sandbox.PathOf("Good.orbalt"));
}

// Another program cuts the file short while it is being opened: the open fails as for any
// document cut short, and the program goes on.
TEST_F(WorkspaceRepositoryTest, AFileShortenedWhileItIsOpenedFailsTheOpen)
{
    auto workspace = sandbox.Repository->NewWorkspace();
    workspace->NewStudyCmd("NewSignIngressesStudyCmd")->Execute(QVariant());
    auto* study = qobject_cast<KindStudyViewModel*>(workspace->SelectedStudyViewModel());
    study->EventModel().SetEvents(EventsFor(study->EventModel(), 1000));
    const QString path = sandbox.PathOf("Ingresses.orbalt");
    Save(path, *workspace);
    ASSERT_GT(WorkspaceSandbox::ReadFile(path).size(), 64 * 1024);
    FileStore::SetBeforeReadHookForTesting([](const QString& opened) { QFile::resize(opened, 4096); });

    EXPECT_THROW(Open(path), DocumentError);
}

// The program ended while a save wrote into the file: the file is part new, part old, and
// its whole old content lies beside it. The open fails and says where that content is.
TEST_F(WorkspaceRepositoryTest, AFileLeftHalfWrittenByASaveCutShortNamesTheCopyOfItsOldContent)
{
    auto workspace = sandbox.Repository->NewWorkspace();
    const QString path = sandbox.PathOf("Shared.orbalt");
    Save(path, *workspace);
    const QByteArray whole = WorkspaceSandbox::ReadFile(path);
    // The save ended once the copy was whole and half the new content was in.
    CutShortAt(path, whole, "kept");
    WorkspaceSandbox::WriteFile(path, whole.left(whole.size() / 2));
    const QString copy = FileStore::CopyLeftByASaveCutShort(path).value_or(QString());

    try {
        Open(path);
        ADD_FAILURE() << "a document cut in half was opened";
    } catch (const DocumentError& error) {
        const std::string message = error.what();
        const std::string told =
            "\r\nAn earlier save of this file was cut short; what it held before that save is kept in '" +
            QDir::toNativeSeparators(copy).toStdString() + "'.";
        EXPECT_TRUE(message.starts_with("The workspace file is not valid: ")) << message;
        EXPECT_TRUE(message.ends_with(told)) << message;
    }
    EXPECT_EQ(WorkspaceSandbox::ReadFile(copy), whole);
}

TEST_F(WorkspaceRepositoryTest, AnOpenedWorkspaceIsCleanUnlockedWithNothingSelected)
{
    auto workspace = sandbox.Repository->NewWorkspace();
    workspace->NewStudyCmd("NewSignIngressesStudyCmd")->Execute(QVariant());
    Save(sandbox.PathOf("One.orbalt"), *workspace);
    auto opened = Open(sandbox.PathOf("One.orbalt"));
    EXPECT_EQ(opened->StudyViewModels().size(), 1);
    EXPECT_FALSE(opened->IsDirty());
    EXPECT_FALSE(opened->IsLocked());
    EXPECT_EQ(opened->SelectedStudyViewModel(), nullptr);
}

// A save makes its text on another thread: the window's thread goes on while that thread is
// held, and what it does meanwhile (a study renamed) reaches neither the file nor the save.
TEST_F(WorkspaceRepositoryTest, ASaveMakesItsTextOnAnotherThreadWhileTheWindowGoesOn)
{
    auto workspace = sandbox.Repository->NewWorkspace();
    workspace->NewStudyCmd("NewSignIngressesStudyCmd")->Execute(QVariant());
    auto* study = qobject_cast<KindStudyViewModel*>(workspace->SelectedStudyViewModel());
    ASSERT_NE(study, nullptr);
    study->EventModel().SetEvents(EventsFor(study->EventModel(), 2000));
    study->SetName("Ingresses");
    workspace->SetName("Held");
    const QByteArray expected = WorkspaceRepository::WriteDocument(*workspace);
    const QString path = sandbox.PathOf("Held.orbalt");

    QThread* const windowThread = QThread::currentThread();
    std::atomic<QThread*> madeOn{nullptr};
    QSemaphore held;
    QSemaphore go;
    WorkspaceRepository::SetBeforeWriteHookForTesting([&] {
        madeOn = QThread::currentThread();
        // Made on the window's thread, waiting here would hold the window itself.
        if (madeOn == windowThread)
            return;
        held.release();
        go.acquire();
    });
    QCoro::Task<> saving = sandbox.Repository->SaveWorkspace(path, workspace.get());
    bool turned = false;
    QTimer::singleShot(0, [&] { turned = true; });
    WaitOrAbort([&] { return madeOn.load() == windowThread || (turned && held.tryAcquire()); },
                "the save to make its text");
    ASSERT_NE(madeOn.load(), windowThread);
    ASSERT_TRUE(turned);
    // The window's thread works while the save's text waits to be made.
    study->SetName("Renamed While Saving");
    go.release();
    Await(std::move(saving));

    EXPECT_EQ(WorkspaceSandbox::ReadFile(path), expected);
    EXPECT_EQ(study->Name(), "Renamed While Saving");
    EXPECT_EQ(sandbox.Repository->CurrentFilePath(), path);
}

// What another program may do to the file after this program opened it, and whether the
// repository then says it changed. A save of this program's own never counts; a file gone holds
// nothing a save would lose.
struct DiskChangeCase {
    const char* Name;
    std::function<void(WorkspaceSandbox& sandbox, WorkspaceViewModel& workspace, const QString& path)> Change;
    bool Changed;
};

void WriteInPlace(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    file.write(content);
}

const DiskChangeCase DiskChanges[] = {
    {"NothingDone", [](WorkspaceSandbox&, WorkspaceViewModel&, const QString&) {}, false},
    {"SavedHere",
     [](WorkspaceSandbox& sandbox, WorkspaceViewModel& workspace, const QString& path) {
         workspace.NewStudyCmd("NewLunarPhasesStudyCmd")->Execute(QVariant());
         Await(sandbox.Repository->SaveWorkspace(path, &workspace));
     },
     false},
    {"SavedByAnotherCopyOfTheProgram",
     [](WorkspaceSandbox&, WorkspaceViewModel&, const QString& path) {
         WorkspaceSandbox other;
         auto theirs = Await(other.Repository->OpenWorkspace(path));
         theirs->NewStudyCmd("NewGrandTrinesStudyCmd")->Execute(QVariant());
         Await(other.Repository->SaveWorkspace(path, theirs.get()));
     },
     true},
    {"WrittenIntoInPlace",
     [](WorkspaceSandbox&, WorkspaceViewModel&, const QString& path) {
         WriteInPlace(path, WorkspaceSandbox::ReadFile(path) + "\r\n");
     },
     true},
    {"SameSizeWrittenLater",
     [](WorkspaceSandbox&, WorkspaceViewModel&, const QString& path) {
         QByteArray content = WorkspaceSandbox::ReadFile(path);
         const qsizetype size = content.size();
         content.replace("\"Name\": \"Stations\"", "\"Name\": \"Stationz\"");
         ASSERT_EQ(content.size(), size);
         WriteInPlace(path, content);
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
     },
     true},
    {"ReplacedByAnotherFile",
     [](WorkspaceSandbox&, WorkspaceViewModel&, const QString& path) {
         const QByteArray content = WorkspaceSandbox::ReadFile(path);
         WorkspaceSandbox::WriteFile(path + ".new", content);
         ASSERT_TRUE(QFile::remove(path));
         ASSERT_TRUE(QFile::rename(path + ".new", path));
     },
     true},
    {"Removed", [](WorkspaceSandbox&, WorkspaceViewModel&, const QString& path) { ASSERT_TRUE(QFile::remove(path)); },
     false},
};

class DiskChangeTest : public WorkspaceRepositoryTest, public ::testing::WithParamInterface<DiskChangeCase> {};

TEST_P(DiskChangeTest, IsToldWhenAnotherProgramChangedTheFile)
{
    const QString path = sandbox.PathOf("Shared.orbalt");
    {
        WorkspaceSandbox writer;
        auto workspace = writer.Repository->NewWorkspace();
        workspace->NewStudyCmd("NewMundaneStationsStudyCmd")->Execute(QVariant());
        workspace->SelectedStudyViewModel()->SetName("Stations");
        Await(writer.Repository->SaveWorkspace(path, workspace.get()));
    }
    auto workspace = Open(path);
    ASSERT_FALSE(sandbox.Repository->CurrentFileChangedOnDisk().has_value());

    GetParam().Change(sandbox, *workspace, path);

    EXPECT_EQ(sandbox.Repository->CurrentFileChangedOnDisk().has_value(), GetParam().Changed);
}

INSTANTIATE_TEST_SUITE_P(Cases, DiskChangeTest, ::testing::ValuesIn(DiskChanges),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WorkspaceRepositoryTest, AWorkspaceNeverSavedHasNoFileToBeChanged)
{
    auto workspace = sandbox.Repository->NewWorkspace();
    EXPECT_FALSE(sandbox.Repository->CurrentFileChangedOnDisk().has_value());
    Save(sandbox.PathOf("Mine.orbalt"), *workspace);
    WriteInPlace(sandbox.PathOf("Mine.orbalt"), "{}");
    EXPECT_TRUE(sandbox.Repository->CurrentFileChangedOnDisk().has_value());
    sandbox.Repository->NewWorkspace();
    EXPECT_FALSE(sandbox.Repository->CurrentFileChangedOnDisk().has_value());
}

// Another program changes the workspace file while this program saves it, in the last moment
// before the new content takes the file's place: the save writes nothing and says so, the
// workspace keeps its name, and the next save does not write over the other program's file
// either, until the user accepts the file as it now stands.
enum class SaveWay { Replaced, WrittenInto };
enum class Other { WritesInPlace, PutsANewFileInItsPlace, Removes };

struct SaveRaceCase {
    const char* Name;
    SaveWay Way;
    Other Does;
};

void PrintTo(const SaveRaceCase& c, std::ostream* out) { *out << c.Name; }

class WorkspaceSaveRaceTest : public WorkspaceRepositoryTest, public ::testing::WithParamInterface<SaveRaceCase> {};

TEST_P(WorkspaceSaveRaceTest, AFileChangedWhileItIsSavedIsNotWrittenOver)
{
    const SaveRaceCase& c = GetParam();
    const QString path = sandbox.PathOf("Shared.orbalt");
    const QString second = path + ".second-name";
    {
        auto first = sandbox.Repository->NewWorkspace();
        first->NewStudyCmd("NewMundaneStationsStudyCmd")->Execute(QVariant());
        Save(path, *first);
    }
    if (c.Way == SaveWay::WrittenInto) {
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
    }
    auto workspace = Open(path);
    workspace->NewStudyCmd("NewLunarPhasesStudyCmd")->Execute(QVariant());
    workspace->SelectedStudyViewModel()->SetName("Ours");
    const QByteArray theirs = "{\"Theirs\": true}";
    int calls = 0;
    auto meanwhile = [&] {
        if (calls++ != 0)
            return;
        switch (c.Does) {
        case Other::WritesInPlace:
            WriteInPlace(path, theirs);
            break;
        case Other::PutsANewFileInItsPlace:
            WorkspaceSandbox::WriteFile(path + ".theirs", theirs);
            ASSERT_EQ(::rename(QFile::encodeName(path + ".theirs").constData(), QFile::encodeName(path).constData()), 0);
            break;
        case Other::Removes:
            ASSERT_TRUE(QFile::remove(path));
            break;
        }
    };
    if (c.Way == SaveWay::Replaced)
        FileStore::SetBeforeReplaceHookForTesting([&](const QString&) { meanwhile(); });
    else
        FileStore::SetStepHookForTesting([&](const QString&, const char* step) {
            if (std::strcmp(step, "kept") == 0)
                meanwhile();
        });

    if (c.Does == Other::Removes) {
        // A file gone holds nothing a save would lose.
        Save(path, *workspace);
        EXPECT_TRUE(WorkspaceSandbox::ReadFile(path).contains("\"Name\": \"Ours\""));
        EXPECT_FALSE(sandbox.Repository->CurrentFileChangedOnDisk().has_value());
        return;
    }
    EXPECT_THROW(Save(path, *workspace), FileChangedMeanwhile);
    EXPECT_EQ(WorkspaceSandbox::ReadFile(path), theirs);
    EXPECT_EQ(workspace->Name(), "Shared");
    const std::optional<FileStatusStamp> found = sandbox.Repository->CurrentFileChangedOnDisk();
    ASSERT_TRUE(found.has_value());
    EXPECT_THROW(Save(path, *workspace), FileChangedMeanwhile);
    EXPECT_EQ(WorkspaceSandbox::ReadFile(path), theirs);

    // The user chose to save over the file as it now stands.
    sandbox.Repository->AcceptCurrentFileAs(*found);
    Save(path, *workspace);
    EXPECT_TRUE(WorkspaceSandbox::ReadFile(path).contains("\"Name\": \"Ours\""));
    EXPECT_FALSE(sandbox.Repository->CurrentFileChangedOnDisk().has_value());
}

// clang-format off
const SaveRaceCase SaveRaces[] = {
    {"ReplacedWhileAnotherWritesInPlace", SaveWay::Replaced, Other::WritesInPlace},
    {"ReplacedWhileAnotherPutsANewFile", SaveWay::Replaced, Other::PutsANewFileInItsPlace},
    {"ReplacedWhileAnotherRemovesIt", SaveWay::Replaced, Other::Removes},
    {"WrittenIntoWhileAnotherWritesInPlace", SaveWay::WrittenInto, Other::WritesInPlace},
    {"WrittenIntoWhileAnotherPutsANewFile", SaveWay::WrittenInto, Other::PutsANewFileInItsPlace},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, WorkspaceSaveRaceTest, ::testing::ValuesIn(SaveRaces),
                         [](const auto& info) { return std::string(info.param.Name); });

// A pipe where the workspace should be is refused at once, naming it; it is never waited on.
TEST_F(WorkspaceRepositoryTest, APipeInTheWorkspacesPlaceIsRefusedAtOnce)
{
    const QString path = sandbox.PathOf("pipe.orbalt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    try {
        Open(path);
        ADD_FAILURE() << "opened";
    } catch (const IOError& error) {
        EXPECT_EQ(std::string(error.what()), "Could not read the file '" + QDir::toNativeSeparators(path).toStdString() +
                                                 "': it is a named pipe, not a regular file");
    }
    EXPECT_TRUE(sandbox.Repository->CurrentFilePath().isEmpty());
}

}  // namespace
}  // namespace orbalt::test
