#pragma once

#include <functional>
#include <vector>

#include <QDialog>
#include <QPointer>

#include "Views/NatalLocations/EditorColumn.h"

class QBoxLayout;
class QPushButton;

namespace orbalt {

class EditorTableModel;
class ICommand;
class ItemsEditorDataGrid;
class ListEditorViewModel;
class ObservableListModel;

// What the two list editors (locations, natal records) share: a modal window over the main
// window with a grid of the editor's rows and the buttons Add and Delete on the left, Save and
// Close on the right, its icon and background in the colours of the theme in force.
//
// While a save writes the rows, the grid is greyed and takes no edit, and Add, Delete (and the
// natal records' Import) wait.
//
// Every way of closing the window (the Close button, the close box, the system's close key,
// Escape) runs the editor's Close command, which asks about unsaved changes; the window closes
// only when the view model asks for it, so unsaved edits are never dropped unseen.
//
// A value the list holds outside its rule (a latitude of 400 another program wrote) is kept
// and written back as stored until it is changed: its cell is framed and the first such value
// says why on the line between the buttons; it holds no command.
//
// While a cell refuses the text it shows, the editor's commands wait (Add, Delete, Save,
// Close and the window's own): the cell stays in edit with its reason on the line between the
// buttons, and nothing is added, deleted, written or closed until the text is corrected or the
// edit given up with Escape.
class ListEditorWindow : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListEditorWindow)

public:
    ItemsEditorDataGrid* Grid() const { return grid_; }
    EditorTableModel* Model() const { return model_; }
    QPushButton* AddButton() const { return addButton_; }
    QPushButton* DeleteButton() const { return deleteButton_; }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CloseButton() const { return closeButton_; }

    // The first showing fits the window's size into the free area of a screen smaller than it.
    void setVisible(bool visible) override;

public slots:
    void reject() override;

protected:
    // The editor's selected row, read and written.
    struct Selection {
        std::function<QObject*()> Get;
        std::function<void(QObject*)> Set;
    };

    // iconKey: the geometry of the window icon; margins of the content: left, top, right, bottom.
    ListEditorWindow(const QString& title, const QString& iconKey, QMargins margins, QWidget* parent);

    // Builds the grid and the buttons over the editor's rows, once the view model exists.
    // selectionChanged: the view model's signal that its selected row changed.
    template <typename ViewModel>
    void Bind(ViewModel* viewModel, ObservableListModel& rows, std::vector<EditorColumn> columns, Selection selection,
              void (ViewModel::*selectionChanged)())
    {
        BindEditor(viewModel, rows, std::move(columns), std::move(selection));
        connect(viewModel, selectionChanged, this, &ListEditorWindow::ShowSelection);
    }

    // The command as the window's controls run it: waiting while a cell refuses its text.
    ICommand* UnlessACellRefuses(ICommand* command);

    // Where a window adds what is its own above the grid (the natal records' menu).
    QBoxLayout* ContentLayout() const { return content_; }

    void closeEvent(QCloseEvent* event) override;

private:
    void BindEditor(ListEditorViewModel* viewModel, ObservableListModel& rows, std::vector<EditorColumn> columns,
                    Selection selection);
    void ShowSelection();
    void TakeSelection();
    // Marks the grid with the first value its rows hold outside its rule, or clears the mark.
    void MarkStoredRefusals();
    void OnItemAdded();
    void RequestClose();
    void CloseForGood();
    // Keeps the keyboard off the greyed widgets while a save runs, and gives it back after.
    void KeepKeyboardForSave(bool saving);
    void ApplyTheme();

    QString iconKey_;
    QBoxLayout* content_;
    ItemsEditorDataGrid* grid_;
    EditorTableModel* model_ = nullptr;
    QPushButton* addButton_;
    QPushButton* deleteButton_;
    QPushButton* saveButton_;
    QPushButton* closeButton_;
    QPointer<ICommand> closeCommand_;
    Selection selection_;
    bool closing_ = false;
    bool showingSelection_ = false;
    bool fitted_ = false;
    // Where the keyboard was when a save began (the grid for any of its cells).
    QPointer<QWidget> keyboard_;
};

}  // namespace orbalt
