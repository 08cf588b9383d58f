#include <memory>

#include <gtest/gtest.h>

#include <QCoro/QCoroFuture>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QSignalSpy>

#include "natal_locations/ListEditorViewModel.h"
#include "services/Mvvm/CommandParameter.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ScriptedDialogService.h"

namespace orbalt {
namespace {

// What a list editor's write waits on, as a slow disk would keep it waiting, and what it did.
struct Write {
    QPromise<void> End;
    bool Started = false;
    bool Done = false;
};

// A list editor whose write ends when the test ends it.
class GatedListEditor final : public ListEditorViewModel {
public:
    GatedListEditor(QObject* window, std::shared_ptr<IShowMessageDialogService> dialogs, Write& write)
        : ListEditorViewModel(window, std::move(dialogs), QObject::staticMetaObject,
                              Texts{"Delete?", "Delete all?", "Unnamed", "1 unnamed", "%1 unnamed", "Failed:"}, nullptr),
          write_(write)
    {
    }

    int RowsAdded() const { return added_; }
    int RowsRemoved() const { return removed_; }

protected:
    void AddRow() override
    {
        ++added_;
        unsaved_ = true;
    }
    void RemoveRows(const std::vector<QObject*>& rows) override
    {
        removed_ += static_cast<int>(rows.size());
        unsaved_ = true;
    }
    int UnnamedCount() const override { return 0; }

    void ShowSharedList() override {}
    // Every row added or removed is one to keep.
    bool HoldsUnsavedChanges() const override { return unsaved_; }
    void MarkRowsSaved() override { unsaved_ = false; }

    QCoro::Task<QString> StoreNamedRowsAsync() override
    {
        // After the wait only what the coroutine holds itself is touched: the editor may be gone.
        Write& write = write_;
        write.Started = true;
        QFuture<void> end = write.End.future();
        co_await end;
        write.Done = true;
        co_return QString();
    }

private:
    Write& write_;
    int added_ = 0;
    int removed_ = 0;
    bool unsaved_ = false;
};

class ListEditorSave : public testing::Test {
protected:
    ListEditorSave() { write_.End.start(); }

    // Runs the event loop until the condition holds, for at most a minute.
    template <typename Condition>
    static bool RunUntil(Condition condition)
    {
        const QDeadlineTimer deadline(60'000);
        while (!condition() && !deadline.hasExpired())
            test::ProcessEvents();
        return condition();
    }

    QObject window_;
    std::shared_ptr<test::ScriptedDialogService> dialogs_ = std::make_shared<test::ScriptedDialogService>();
    test::ErrorSinkRecorder errors_;
    Write write_;
};

// Close while a save is writing: the close waits for the write, then closes without asking
// about the changes the save holds.
TEST_F(ListEditorSave, ACloseDuringASaveWaitsForItAndAsksNothing)
{
    GatedListEditor editor(&window_, dialogs_, write_);
    QSignalSpy closed(&editor, &ListEditorViewModel::CloseRequested);
    editor.AddItemCmd()->Execute({});
    ASSERT_TRUE(editor.IsDirty());

    editor.SaveItemsCmd()->Execute({});
    ASSERT_TRUE(write_.Started);
    editor.CloseWindowCmd()->Execute({});
    for (int round = 0; round < 10; ++round)
        test::ProcessEvents();
    EXPECT_EQ(closed.count(), 0) << "closed before the write ended";

    write_.End.finish();
    ASSERT_TRUE(RunUntil([&] { return closed.count() == 1; }));
    EXPECT_TRUE(write_.Done);
    EXPECT_FALSE(editor.IsDirty());
    EXPECT_EQ(dialogs_->CountOf(test::DialogKind::YesNo), 0);
    EXPECT_TRUE(errors_.Errors().empty());
}

// While a save writes the rows they are read-only: Add and Delete wait until it is done, so no
// edit is made that the save does not hold and that it would then call saved.
TEST_F(ListEditorSave, TheRowsAreReadOnlyWhileASaveWritesThem)
{
    GatedListEditor editor(&window_, dialogs_, write_);
    QObject row;
    const QVariant selection = CommandParameter::FromObjects(QList<QObject*>{&row});
    editor.AddItemCmd()->Execute({});
    ASSERT_EQ(editor.RowsAdded(), 1);
    QSignalSpy saving(&editor, &ListEditorViewModel::IsSavingChanged);

    editor.SaveItemsCmd()->Execute({});
    ASSERT_TRUE(write_.Started);
    EXPECT_TRUE(editor.IsSaving());
    EXPECT_FALSE(editor.AddItemCmd()->CanExecute({}));
    EXPECT_FALSE(editor.DeleteItemCmd()->CanExecute(selection));
    editor.AddItemCmd()->Execute({});
    editor.DeleteItemCmd()->Execute(selection);
    test::ProcessEvents();
    EXPECT_EQ(editor.RowsAdded(), 1);
    EXPECT_EQ(dialogs_->CountOf(test::DialogKind::YesNo), 0) << "Delete asked while the rows were saved";

    write_.End.finish();
    ASSERT_TRUE(RunUntil([&] { return !editor.SaveItemsCmd()->IsRunning(); }));
    EXPECT_FALSE(editor.IsSaving());
    EXPECT_EQ(saving.count(), 2);
    EXPECT_FALSE(editor.IsDirty());
    EXPECT_TRUE(editor.AddItemCmd()->CanExecute({}));
    EXPECT_TRUE(editor.DeleteItemCmd()->CanExecute(selection));
}

// The editor goes (its window closed, or the program ended) while a save is writing: the write
// ends all the same, and nothing touches the editor that is gone.
TEST_F(ListEditorSave, AnEditorGoneDuringASaveIsLeftAloneWhenTheWriteEnds)
{
    QPointer<GatedListEditor> editor = new GatedListEditor(&window_, dialogs_, write_);
    editor->AddItemCmd()->Execute({});
    editor->SaveItemsCmd()->Execute({});
    ASSERT_TRUE(write_.Started);
    editor->CloseWindowCmd()->Execute({});
    test::ProcessEvents();
    delete editor.data();

    write_.End.finish();
    EXPECT_TRUE(RunUntil([&] { return write_.Done; }));
    test::ProcessEvents();
    EXPECT_TRUE(errors_.Errors().empty());
}

}  // namespace
}  // namespace orbalt
