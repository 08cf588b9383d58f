#pragma once

#include <QPersistentModelIndex>
#include <QTableView>

#include "controls/Logic/ControlCommand.h"

namespace orbalt {

class ItemsEditorDelegate;

// The editable table of the list editors (locations, natal records). With its editor's
// commands set, Tab and Shift+Tab commit the cell and edit the next or previous visible
// column, wrapping from row to row; Tab in the last cell of the last row adds a row
// through the add command; Delete (outside a cell editor) runs the delete command on the
// selected rows; a row the editor adds is selected and put into edit; a cell editor starts
// with its whole text selected.
//
// A value the model refuses is never dropped: whatever ends the edit (Enter, Tab, a click on
// another cell or on a button, the focus going elsewhere, a command that asks for the edit
// through EditHandOver), the editor stays open on its cell with the text as typed and the
// reason in its error state, keeping the keyboard, until the text is taken or Escape gives
// the edit up. Meanwhile no other cell becomes current or goes into edit. A value taken takes
// the reason away. A command that asks for the edit gets the cell's value committed, the
// editor staying open.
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
    // The open editor whose text the model refused, or null.
    QWidget* RefusedEditor() const;
    // Puts the keyboard back into the refused editor; false when there is none.
    bool FocusRefusedEditor();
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
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void reset() override;

private:
    // Says at the cell in edit why the model refused its value.
    void ShowRefusal(QWidget* editor);
    // Whether a mouse event at this point of the viewport is kept from another cell, the
    // refused edit staying where it is.
    bool KeepsRefusedEdit(const QMouseEvent& event);
    bool IsCoupled() const { return addItemCmd_.IsSet() || deleteItemCmd_.IsSet(); }
    void Move(bool backwards);
    void GoTo(int row, int column);

    ItemsEditorDelegate* delegate_;
    // The cell of the editor last opened.
    QPersistentModelIndex editedCell_;
    ControlCommand addItemCmd_;
    ControlCommand deleteItemCmd_;
};

}  // namespace orbalt
