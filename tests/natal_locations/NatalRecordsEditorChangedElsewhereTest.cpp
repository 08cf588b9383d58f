#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>

#include "NatalLocationsTestSupport.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "natal_locations/NatalRecordsEditorViewModel.h"
#include "natal_locations/NatalRecordsExchangeService.h"
#include "natal_locations/ObservableNatalRecord.h"
#include "services/ShownText.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ScriptedDialogService.h"

namespace orbalt {
namespace {

using test::DialogKind;
using Names = std::vector<std::string>;

// The natal records editor of one copy of the program, while another copy saves the same
// shared file.
class NatalRecordsEditorChangedElsewhere : public testing::Test {
protected:
    NatalRecordsEditorChangedElsewhere()
    {
        auto first = Started();
        first->Assign({Person("Base")});
        test::Await(first->SaveAsync());
        other_ = Started();
        ours_ = Started();
    }

    std::shared_ptr<NatalRecordsDataService> Started() const
    {
        auto service = std::make_shared<NatalRecordsDataService>(root_.filePath("VexoData"), test::Lookup());
        test::Await(service->LoadAsync());
        return service;
    }
    static NatalRecord Person(const std::string& name)
    {
        return NatalRecord(name, test::Local(1980, 5, 6, 7, 8, 9), "Europe/London", "London", 51.5, -0.12, 11);
    }
    static Names RowNames(NatalRecordsEditorViewModel& editor)
    {
        Names names;
        for (const auto& row : editor.NatalRecords())
            names.push_back(row->Name().toStdString());
        return names;
    }
    Names StoredNames() const
    {
        Names names;
        const auto stored = Started();
        for (const auto& record : stored->NatalRecords())
            names.push_back(record.Name());
        return names;
    }

    std::unique_ptr<NatalRecordsEditorViewModel> Editor()
    {
        return std::make_unique<NatalRecordsEditorViewModel>(&window_, ours_, dialogs_,
                                                             std::make_shared<NatalRecordsExchangeService>(test::Lookup()),
                                                             dialogs_, test::Lookup());
    }
    QString Told() const
    {
        const std::vector<test::DialogCall> told = dialogs_->CallsOf(DialogKind::Info);
        return told.empty() ? QString() : told.back().Message;
    }
    QString FilePath() const { return QDir(root_.filePath("VexoData")).filePath("NatalRecords.json"); }

    QTemporaryDir root_;
    std::shared_ptr<NatalRecordsDataService> other_;
    std::shared_ptr<NatalRecordsDataService> ours_;
    QObject window_;
    std::shared_ptr<test::ScriptedDialogService> dialogs_ = std::make_shared<test::ScriptedDialogService>();
    test::ErrorSinkRecorder errors_;
};

// The rows show what the save took in, so that the next save keeps it; the user is told over
// the editor, with the file named.
TEST_F(NatalRecordsEditorChangedElsewhere, ASaveShowsTheOtherCopysRecordsAndKeepsThemOnTheNextSave)
{
    NatalRecordsEditorViewModel editor(&window_, ours_, dialogs_, std::make_shared<NatalRecordsExchangeService>(test::Lookup()),
                                       dialogs_, test::Lookup());
    other_->Assign({Person("Base"), Person("FromA")});
    test::Await(other_->SaveAsync());

    editor.AddItemCmd()->Execute({});
    editor.NatalRecords().at(1)->SetName(QStringLiteral("FromB"));
    test::Await(editor.SaveItemsCmd()->ExecuteAsync({}));

    EXPECT_EQ(StoredNames(), (Names{"Base", "FromA", "FromB"}));
    ASSERT_EQ(RowNames(editor), (Names{"Base", "FromA", "FromB"}));
    EXPECT_FALSE(editor.IsDirty());
    const std::vector<test::DialogCall> told = dialogs_->CallsOf(DialogKind::Info);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Title, QStringLiteral("Changes From Another Program"));
    EXPECT_TRUE(told[0].Message.contains(QStringLiteral("NatalRecords.json"))) << told[0].Message.toStdString();
    EXPECT_TRUE(told[0].Message.contains(QStringLiteral("\u201CFromA\u201D"))) << told[0].Message.toStdString();
    EXPECT_EQ(told[0].Owner, &window_);

    editor.NatalRecords().at(2)->SetLocationName(QStringLiteral("Leeds"));
    test::Await(editor.SaveItemsCmd()->ExecuteAsync({}));
    EXPECT_EQ(StoredNames(), (Names{"Base", "FromA", "FromB"}));
    EXPECT_EQ(dialogs_->CountOf(DialogKind::Info), 1);
}

// A record renamed here is the same record changed, not one removed: the other program's change
// of it is kept beside the user's version, and the notice says so of both.
TEST_F(NatalRecordsEditorChangedElsewhere, ARenameHereKeepsTheOtherProgramsChangeOfTheRecordBesideIt)
{
    auto editor = Editor();
    NatalRecord moved = Person("Base");
    moved.SetLocationName("Greenwich");
    other_->Assign({moved});
    test::Await(other_->SaveAsync());

    editor->NatalRecords().at(0)->SetName(QStringLiteral("Base L"));
    test::Await(editor->SaveItemsCmd()->ExecuteAsync({}));

    const auto stored = Started();
    ASSERT_EQ(stored->NatalRecords().size(), 2);
    EXPECT_EQ(stored->NatalRecords().at(0).Name(), "Base");
    EXPECT_EQ(stored->NatalRecords().at(0).LocationName(), "Greenwich");
    EXPECT_EQ(stored->NatalRecords().at(1).Name(), "Base L");
    EXPECT_EQ(stored->NatalRecords().at(1).LocationName(), "London");
    EXPECT_EQ(RowNames(*editor), (Names{"Base", "Base L"}));
    EXPECT_TRUE(Told().contains(QStringLiteral(
        "Changed here and there, both versions kept: \u201CBase L\u201D (yours) and \u201CBase\u201D (theirs).")))
        << Told().toStdString();
    EXPECT_FALSE(Told().contains(QStringLiteral("Removed"))) << Told().toStdString();
}

// Both copies renamed the record alike: the file holds it once, and there is nothing to tell.
TEST_F(NatalRecordsEditorChangedElsewhere, TheSameRenameInBothCopiesIsOneRecordAndNothingToTell)
{
    auto editor = Editor();
    other_->Assign({Person("Base L")});
    test::Await(other_->SaveAsync());

    editor->NatalRecords().at(0)->SetName(QStringLiteral("Base L"));
    test::Await(editor->SaveItemsCmd()->ExecuteAsync({}));

    EXPECT_EQ(StoredNames(), (Names{"Base L"}));
    EXPECT_EQ(RowNames(*editor), (Names{"Base L"}));
    EXPECT_FALSE(editor->IsDirty());
    EXPECT_EQ(dialogs_->CountOf(DialogKind::Info), 0) << Told().toStdString();
}

// Both renamed it alike, and the other copy moved it too: one record, the other copy's place
// taken in beside the user's rename, and the notice says both changed it.
TEST_F(NatalRecordsEditorChangedElsewhere, TheSameRenameWithAnotherChangeThereIsOneChangeOnBothSides)
{
    auto editor = Editor();
    NatalRecord moved = Person("Base L");
    moved.SetLocationName("Greenwich");
    other_->Assign({moved});
    test::Await(other_->SaveAsync());

    editor->NatalRecords().at(0)->SetName(QStringLiteral("Base L"));
    test::Await(editor->SaveItemsCmd()->ExecuteAsync({}));

    const auto stored = Started();
    ASSERT_EQ(stored->NatalRecords().size(), 2);
    EXPECT_EQ(StoredNames(), (Names{"Base L", "Base L"}));
    EXPECT_TRUE(Told().contains(QStringLiteral("Changed here and there, both versions kept: \u201CBase L\u201D.")))
        << Told().toStdString();
    EXPECT_FALSE(Told().contains(QStringLiteral("Added there"))) << Told().toStdString();
    EXPECT_FALSE(Told().contains(QStringLiteral("removed there"))) << Told().toStdString();
}

// A save that takes in the other copy's records shows them in fresh rows: a row added while it
// ran would go with the old ones, unseen, and the editor would call itself saved. The addition
// waits for the save instead, and is made afterwards.
TEST_F(NatalRecordsEditorChangedElsewhere, AnAdditionWhileASaveRunsWaitsForItAndIsNotDropped)
{
    auto editor = Editor();
    other_->Assign({Person("Base"), Person("FromA")});
    test::Await(other_->SaveAsync());
    editor->NatalRecords().at(0)->SetLocationName(QStringLiteral("Leeds"));

    editor->SaveItemsCmd()->Execute({});
    ASSERT_TRUE(editor->SaveItemsCmd()->IsRunning());
    EXPECT_FALSE(editor->AddItemCmd()->CanExecute({}));
    editor->AddItemCmd()->Execute({});
    EXPECT_EQ(editor->NatalRecords().size(), 1) << "a row was added while the save ran";
    const QDeadlineTimer hangGuard(60'000);
    while (editor->SaveItemsCmd()->IsRunning() && !hangGuard.hasExpired())
        test::ProcessEvents();
    ASSERT_FALSE(editor->SaveItemsCmd()->IsRunning());

    EXPECT_EQ(RowNames(*editor), (Names{"Base", "FromA"}));
    EXPECT_EQ(StoredNames(), (Names{"Base", "FromA"}));
    EXPECT_FALSE(editor->IsDirty());
    editor->AddItemCmd()->Execute({});
    EXPECT_EQ(editor->NatalRecords().size(), 3);
    editor->NatalRecords().at(2)->SetName(QStringLiteral("New"));
    EXPECT_TRUE(editor->IsDirty());
}

// A file holding the JSON null holds no list, as an empty or removed one: nothing was removed
// there. The rows are written anew, and the user is told so, the file named: nothing of the
// other program's is replaced in silence.
TEST_F(NatalRecordsEditorChangedElsewhere, AFileLeftHoldingNullKeepsEveryRecord)
{
    auto editor = Editor();
    test::Put(FilePath(), "null");

    editor->AddItemCmd()->Execute({});
    editor->NatalRecords().at(1)->SetName(QStringLiteral("New"));
    test::Await(editor->SaveItemsCmd()->ExecuteAsync({}));

    EXPECT_EQ(StoredNames(), (Names{"Base", "New"}));
    EXPECT_EQ(RowNames(*editor), (Names{"Base", "New"}));
    const std::vector<test::DialogCall> told = dialogs_->CallsOf(DialogKind::Info);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].Message.contains(QDir::toNativeSeparators(FilePath()))) << told[0].Message.toStdString();
    EXPECT_TRUE(told[0].Message.contains(QStringLiteral("held null"))) << told[0].Message.toStdString();
    EXPECT_EQ(dialogs_->CountOf(DialogKind::Error), 0);
}

// The notice shows a name as every shown text is shown: cut, however long the name stored.
TEST_F(NatalRecordsEditorChangedElsewhere, TheNoticeCutsALongNameAsShownTextsAreCut)
{
    auto editor = Editor();
    const std::string longName = "Long" + std::string(1 << 20, 'x');
    other_->Assign({Person("Base"), Person(longName)});
    test::Await(other_->SaveAsync());

    editor->NatalRecords().at(0)->SetLocationName(QStringLiteral("Leeds"));
    test::Await(editor->SaveItemsCmd()->ExecuteAsync({}));

    EXPECT_EQ(StoredNames(), (Names{"Base", longName}));
    const QString shown = ShownText::Bounded(QString::fromStdString(longName));
    EXPECT_TRUE(Told().contains(QStringLiteral("Added there and kept: \u201C") + shown + QStringLiteral("\u201D.")));
    EXPECT_LT(Told().size(), 1000);
}

}  // namespace
}  // namespace orbalt
