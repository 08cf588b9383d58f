#pragma once

#include <memory>
#include <vector>

#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/ObservableObject.h"
#include "services/Mvvm/RelayCommand.h"

namespace orbalt {

// What the two list editors (locations, natal records) share: a copy of a shared list as
// editable rows, with add, delete and a save that writes the rows back to the shared list and
// its file. IsDirty tells of changes not yet saved, and only of those that closing would lose
// (a blank row added and deleted again, or an edit undone by hand, is none); closing asks about
// them.
//
// While a save writes the rows (a long list takes a second), they are read-only (IsSaving): Add,
// Delete and the editors' imports wait, and the view takes no cell edit, so that no edit is made
// that the save would not hold, or that the rows the save shows afterwards (with another
// program's records taken in) would drop.
//
// Unlike a save that drops them unseen, rows without a name are left out only after the user
// agreed; a save that fails (or is declined) keeps the editor open with its rows.
class ListEditorViewModel : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(bool IsDirty READ IsDirty NOTIFY IsDirtyChanged)
    Q_PROPERTY(bool IsSaving READ IsSaving NOTIFY IsSavingChanged)
    Q_PROPERTY(orbalt::ICommand* AddItemCmd READ AddItemCmd CONSTANT)
    Q_PROPERTY(orbalt::ICommand* DeleteItemCmd READ DeleteItemCmd CONSTANT)
    Q_PROPERTY(orbalt::ICommand* SaveItemsCmd READ SaveItemsCmd CONSTANT)
    Q_PROPERTY(orbalt::ICommand* CloseWindowCmd READ CloseWindowCmd CONSTANT)

public:
    bool IsDirty() const { return isDirty_; }
    // True while a save writes the rows: they are read-only meanwhile.
    bool IsSaving() const { return isSaving_; }

    RelayCommand* AddItemCmd() const { return addItemCmd_; }
    // Parameter: the rows selected in the grid (CommandParameter::FromObjects).
    AsyncRelayCommand* DeleteItemCmd() const { return deleteItemCmd_; }
    AsyncRelayCommand* SaveItemsCmd() const { return saveItemsCmd_; }
    AsyncRelayCommand* CloseWindowCmd() const { return closeWindowCmd_; }

signals:
    void IsDirtyChanged();
    void IsSavingChanged();
    // The editor window closes itself.
    void CloseRequested();
    // Rows were added: the grid goes to the last row.
    void ItemAdded();

protected:
    // The words in which the editors' questions and messages differ.
    struct Texts {
        QString DeleteOne;      // "Delete the selected location?"
        QString DeleteMany;     // "Delete the selected locations?"
        QString UnnamedTitle;   // "Locations Without Names"
        QString UnnamedOne;     // "1 location has no name ..."
        QString UnnamedMany;    // "%1 locations have no name ..."
        QString SaveFailure;    // "The following error occurred while saving the location data:"
    };

    // ownerWindow: the editor window, owner of its dialogs. rowType: the class of the rows, the
    // only objects Delete takes from the grid's selection.
    ListEditorViewModel(QObject* ownerWindow, std::shared_ptr<IShowMessageDialogService> dialogs,
                        const QMetaObject& rowType, Texts texts, QObject* parent);

    // IsDirty anew, after a change of the rows: whether they hold unsaved changes.
    void UpdateIsDirty() { SetIsDirty(HoldsUnsavedChanges()); }
    QObject* Owner() const { return owner_; }
    // Ends when no save writes the rows (at once when none does): false when this editor went
    // meanwhile. Work that changes the rows when it ends (an import) waits so.
    QCoro::Task<bool> WhileSaving();
    IShowMessageDialogService& Dialogs() const { return *dialogs_; }

    // Appends a new row and selects it.
    virtual void AddRow() = 0;
    // Removes these rows (of rowType) and selects the row to show next.
    virtual void RemoveRows(const std::vector<QObject*>& rows) = 0;
    virtual int UnnamedCount() const = 0;
    // Writes the named rows, in the order of their names, to the shared list and its file, and
    // gives the shared list's notice of what it took in from another program (empty: nothing).
    virtual QCoro::Task<QString> StoreNamedRowsAsync() = 0;
    // Makes the rows those of the shared list again, none selected.
    virtual void ShowSharedList() = 0;
    // Whether the rows hold what the shared list does not (EditorRows::HoldsUnsavedChanges).
    virtual bool HoldsUnsavedChanges() const = 0;
    // The rows as they are now are what the shared list holds: a save wrote them.
    virtual void MarkRowsSaved() = 0;
    // True while other file work of the editor (an import, an export) is running; Close waits for it.
    virtual bool FileWorkRunning() const { return false; }

private:
    std::vector<QObject*> RowsIn(const QVariant& selection, bool& isList) const;
    void ExecuteAddItemCmd();
    QCoro::Task<> ExecuteDeleteItemCmd(QVariant selection);
    QCoro::Task<> ExecuteSaveItemsCmd();
    QCoro::Task<> ExecuteCloseWindowCmd();
    // True when the rows were stored.
    QCoro::Task<bool> SaveAsync();
    void SetIsSaving(bool isSaving);
    void SetIsDirty(bool isDirty);

    QObject* owner_;
    std::shared_ptr<IShowMessageDialogService> dialogs_;
    const QMetaObject& rowType_;
    Texts texts_;
    bool isDirty_ = false;
    bool isSaving_ = false;
    RelayCommand* addItemCmd_;
    AsyncRelayCommand* deleteItemCmd_;
    AsyncRelayCommand* saveItemsCmd_;
    AsyncRelayCommand* closeWindowCmd_;
};

}  // namespace orbalt
