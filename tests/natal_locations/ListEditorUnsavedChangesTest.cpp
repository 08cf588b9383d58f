/*
 * Runs a table of edit scripts against two list editors and checks after each script whether the
 * editor counts as changed, whether Save is offered and whether closing asks. A script reaches its
 * editor through an abstract wrapper, so the same steps drive either kind. Each wrapper saves one
 * row to a temporary folder before it opens its editor, which gives the script a stored state to
 * leave and come back to. The test parameter pairs an editor kind with a script, and a fresh
 * wrapper is built for each pair.
 */
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "NatalLocationsTestSupport.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/LocationsEditorViewModel.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "natal_locations/NatalRecordsEditorViewModel.h"
#include "natal_locations/NatalRecordsExchangeService.h"
#include "services/Mvvm/CommandParameter.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ScriptedDialogService.h"

namespace orbalt {
namespace {

using test::DialogKind;

enum class EditorKind { Locations, NatalRecords };

// One list editor over one stored row, reached through what both editors share.
class Editing {
public:
    // The test holds either wrapper through a pointer to this base, so deleting it needs a virtual
    // destructor.
    virtual ~Editing() = default;
    virtual ListEditorViewModel& Editor() = 0;
    virtual int Count() = 0;
    virtual ObservablePlaceRow* Row(int index) = 0;

    test::ScriptedDialogService& Dialogs() { return *dialogs_; }
    // Needs at least one row: with a count of 0 it would ask for index -1. The scripts call it
    // after Add or Save, when the stored row or the added one is there.
    ObservablePlaceRow* Last() { return Row(Count() - 1); }
    void Add() { Editor().AddItemCmd()->Execute({}); }
    void Delete(ObservablePlaceRow* row)
    {
        // The answer is scripted before the command starts, because the question comes while the
        // command runs and the await returns only at its end.
        dialogs_->AnswerYesNo(MessageDialogResponse::Yes);
        test::Await(Editor().DeleteItemCmd()->ExecuteAsync(CommandParameter::FromObjects(QList<QObject*>{row})));
    }
    // Saves; rows without a name are left out as the user agrees.
    void Save()
    {
        // The save asks only when a row has no name, so a Yes is scripted only then. A row added
        // and given just a height sets the flag; a stored row renamed to "Changed" does not.
        bool unnamed = false;
        for (int index = 0; index < Count(); ++index)
            unnamed = unnamed || Row(index)->Name().isEmpty();
        if (unnamed)
            dialogs_->AnswerYesNo(MessageDialogResponse::Yes);
        test::Await(Editor().SaveItemsCmd()->ExecuteAsync({}));
    }

protected:
    // Base members are built before those of the derived wrappers, whose initialisers already take
    // a path in this folder, and are destroyed after them.
    QTemporaryDir folder_;
    std::shared_ptr<test::ScriptedDialogService> dialogs_ = std::make_shared<test::ScriptedDialogService>();
};

class LocationsEditing final : public Editing {
public:
    LocationsEditing()
    {
        // Assigning and saving come before the editor is built, so that it opens on a row that is
        // already stored and starts without changes.
        data_->Assign({Location("Paris", "Europe/Paris", 48.85, 2.35, 35)});
        test::Await(data_->SaveAsync());
        editor_ = std::make_unique<LocationsEditorViewModel>(&window_, data_, dialogs_, test::Lookup());
    }
    ListEditorViewModel& Editor() override { return *editor_; }
    int Count() override { return editor_->Locations().size(); }
    ObservablePlaceRow* Row(int index) override { return editor_->Locations().at(index).get(); }

private:
    QObject window_;
    std::shared_ptr<LocationsDataService> data_ =
        std::make_shared<LocationsDataService>(folder_.filePath("VexoData"), test::Lookup());
    // Filled in the constructor body, once the row is saved. Being declared last it is destroyed
    // first, while the window and the data service it was given still exist.
    std::unique_ptr<LocationsEditorViewModel> editor_;
};

class NatalRecordsEditing final : public Editing {
public:
    NatalRecordsEditing()
    {
        data_->Assign({NatalRecord("Ada", test::Local(1815, 12, 10, 12), "Europe/London", "London", 51.5, -0.12, 11)});
        test::Await(data_->SaveAsync());
        // The one scripted dialog object is passed for two parameters, so calls made through
        // either end up in the same record.
        editor_ = std::make_unique<NatalRecordsEditorViewModel>(
            &window_, data_, dialogs_, std::make_shared<NatalRecordsExchangeService>(test::Lookup()), dialogs_,
            test::Lookup());
    }
    ListEditorViewModel& Editor() override { return *editor_; }
    int Count() override { return editor_->NatalRecords().size(); }
    ObservablePlaceRow* Row(int index) override { return editor_->NatalRecords().at(index).get(); }

private:
    QObject window_;
    std::shared_ptr<NatalRecordsDataService> data_ =
        std::make_shared<NatalRecordsDataService>(folder_.filePath("VexoData"), test::Lookup());
    std::unique_ptr<NatalRecordsEditorViewModel> editor_;
};

struct UnsavedCase {
    const char* Name;
    std::function<void(Editing&)> Steps;
    // Whether closing then would lose something, so that the editor asks.
    bool Unsaved;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const UnsavedCase& scenario, std::ostream* out) { *out << scenario.Name; }

const UnsavedCase UnsavedCases[] = {
    {"BlankRowAddedAndDeleted", [](Editing& e) { e.Add(); e.Delete(e.Last()); }, false},
    {"BlankRowAdded", [](Editing& e) { e.Add(); }, false},
    {"NameEditedBack", [](Editing& e) {
         const QString name = e.Row(0)->Name();
         e.Row(0)->SetName(QStringLiteral("Changed"));
         e.Row(0)->SetName(name);
     }, false},
    {"HeightEditedBack", [](Editing& e) {
         const double height = e.Row(0)->Height();
         // The stored heights 35 and 11 become 135 and 111. The old value is set back from the
         // copy, not by subtracting 100, so it is exactly the same double.
         e.Row(0)->SetHeight(height + 100);
         e.Row(0)->SetHeight(height);
     }, false},
    {"NewRowNamedThenDeleted", [](Editing& e) { e.Add(); e.Last()->SetName(QStringLiteral("New")); e.Delete(e.Last()); }, false},
    {"UnnamedRowLeftOutBySaveThenDeleted", [](Editing& e) {
         e.Add();
         e.Last()->SetHeight(250);
         e.Save();
         // The save leaves the nameless row out of the store but keeps it in the editor, so the
         // last row is still the added one. Deleting the stored row instead would count as a
         // change.
         e.Delete(e.Last());
     }, false},
    {"StoredRowDeleted", [](Editing& e) { e.Delete(e.Row(0)); }, true},
    {"StoredRowRenamed", [](Editing& e) { e.Row(0)->SetName(QStringLiteral("Changed")); }, true},
    {"BlankRowGivenAHeight", [](Editing& e) { e.Add(); e.Last()->SetHeight(250); }, true},
    {"NewRowNamed", [](Editing& e) { e.Add(); e.Last()->SetName(QStringLiteral("New")); }, true},
    {"RenamedSavedAndRenamedBack", [](Editing& e) {
         const QString name = e.Row(0)->Name();
         e.Row(0)->SetName(QStringLiteral("Changed"));
         // The save makes "Changed" the stored name. Going back to the first name is therefore a
         // change here, while in NameEditedBack it is none.
         e.Save();
         e.Row(0)->SetName(name);
     }, true},
    {"UnnamedRowLeftOutBySaveThenEdited", [](Editing& e) {
         e.Add();
         e.Last()->SetHeight(250);
         e.Save();
         e.Last()->SetHeight(300);
     }, true},
};

class ListEditorUnsavedChanges : public testing::TestWithParam<std::tuple<EditorKind, UnsavedCase>> {
protected:
    test::ErrorSinkRecorder errors_;
};

// Save is offered, and closing asks about unsaved changes, only where closing would lose
// something: a blank row added and deleted again, or a value edited back, is no change; a row of
// the list deleted or changed, or a row added that holds a value, is.
TEST_P(ListEditorUnsavedChanges, ClosingAsksOnlyWhereSomethingWouldBeLost)
{
    const auto& [kind, scenario] = GetParam();
    std::unique_ptr<Editing> editing;
    if (kind == EditorKind::Locations)
        editing = std::make_unique<LocationsEditing>();
    else
        editing = std::make_unique<NatalRecordsEditing>();
    ListEditorViewModel& editor = editing->Editor();
    // Without a clean start the scripts that expect no change would prove nothing.
    ASSERT_FALSE(editor.IsDirty());

    scenario.Steps(*editing);
    EXPECT_EQ(editor.IsDirty(), scenario.Unsaved);
    EXPECT_EQ(editor.SaveItemsCmd()->CanExecute({}), scenario.Unsaved);

    // Deleting and saving may have asked questions already, so only calls recorded from this index
    // on belong to the close.
    const std::size_t asked = editing->Dialogs().Calls().size();
    // No discards the changes, so the editor closes in both kinds of case and the count of close
    // requests is 1 whether or not it asked.
    editing->Dialogs().AnswerYesNo(MessageDialogResponse::No);
    QSignalSpy closed(&editor, &ListEditorViewModel::CloseRequested);
    test::Await(editor.CloseWindowCmd()->ExecuteAsync({}));
    EXPECT_EQ(closed.count(), 1);
    int questions = 0;
    for (std::size_t call = asked; call < editing->Dialogs().Calls().size(); ++call)
        questions += editing->Dialogs().Calls()[call].Title == "Unsaved Changes" ? 1 : 0;
    EXPECT_EQ(questions, scenario.Unsaved ? 1 : 0);
}

// Combine gives each of the two editors all twelve scripts, 24 tests, named for example
// Locations_BlankRowAdded.
INSTANTIATE_TEST_SUITE_P(
    BothEditors, ListEditorUnsavedChanges,
    testing::Combine(testing::Values(EditorKind::Locations, EditorKind::NatalRecords), testing::ValuesIn(UnsavedCases)),
    [](const testing::TestParamInfo<std::tuple<EditorKind, UnsavedCase>>& info) {
        return std::string(std::get<0>(info.param) == EditorKind::Locations ? "Locations_" : "NatalRecords_") +
               std::get<1>(info.param).Name;
    });

}  // namespace
}  // namespace orbalt
