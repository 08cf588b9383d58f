#pragma once

#include <QTableView>

#include "controls/Logic/ControlCommand.h"

namespace orbalt {

class ItemsEditorDelegate;

// The editable table of the list editors (locations, natal records). With its editor's
// commands set, Tab and Shift+Tab commit the cell and edit the next or previous visible
// column, wrapping from row to row; Tab in the last cell of the last row adds a row
// through the add command; Delete (outside a cell editor) runs the delete command on the
// selected rows; a row the editor adds is selected and put into edit; a cell editor starts
// with its whole text selected. A value the model refuses keeps its cell in edit and says
// why, instead of being dropped. A command that asks for the edit (EditHandOver) gets the
// cell's value committed, the editor staying open.
class ItemsEditorDataGrid : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemsEditorDataGrid)

public:
    explicit ItemsEditorDataGrid(QWidget* parent = nullptr);

    // Appends a row (no parameter). Setting it couples the grid to its editor.
    void SetAddItemCmd(ControlCommand command) { addItemCmd_ = std::move(command); }
    // Deletes rows: the parameter is the selected rows, a QVariantList of their objects
    // (role "item") or of their row numbers.
    void SetDeleteItemCmd(ControlCommand command) { deleteItemCmd_ = std::move(command); }

    ItemsEditorDelegate* Delegate() const { return delegate_; }

    // The visible columns in display order.
    QList<int> VisibleColumns() const;
    // The selected rows as the delete command receives them.
    QVariantList SelectedRows() const;
    // Selects the last row and scrolls it into view.
    void SelectLastItem();
    // Whether a cell is in edit.
    bool IsEditing() const { return state() == EditingState; }
    using QTableView::edit;

public slots:
    // The editor added a row: select the last row and edit its first column.
    void OnItemAdded();

signals:
    // A cell's value was refused; the message says why (also shown at the cell).
    void CommitRefused(const QString& message);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // Says at the cell in edit why the model refused its value.
    void ShowRefusal(QWidget* editor);
    bool IsCoupled() const { return addItemCmd_.IsSet() || deleteItemCmd_.IsSet(); }
    void Move(bool backwards);
    void GoTo(int row, int column);

    ItemsEditorDelegate* delegate_;
    ControlCommand addItemCmd_;
    ControlCommand deleteItemCmd_;
};

}  // namespace orbalt
