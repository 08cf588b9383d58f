#include "controls/ItemsEditorDataGrid.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include "controls/EditHandOver.h"
#include "controls/EditHandOverEvent.h"
#include "controls/InputError.h"
#include "controls/ItemsEditorDelegate.h"
#include "controls/Logic/ModelItems.h"
#include "services/ShownText.h"

namespace orbalt {

namespace {

QLineEdit* TextBoxIn(QWidget* editor)
{
    if (auto* box = qobject_cast<QLineEdit*>(editor))
        return box;
    return editor != nullptr ? editor->findChild<QLineEdit*>() : nullptr;
}

}  // namespace

ItemsEditorDataGrid::ItemsEditorDataGrid(QWidget* parent)
    : QTableView(parent), delegate_(new ItemsEditorDelegate(this))
{
    setObjectName(QStringLiteral("EditorDataGrid"));
    setProperty("styleClass", QStringLiteral("editorDataGrid"));
    setItemDelegate(delegate_);
    setTabKeyNavigation(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionsMovable(true);
    // Rows are selected whole: a highlighted header would turn every title bold whenever a row
    // is selected, and the titles would change weight from one opening to the next.
    horizontalHeader()->setHighlightSections(false);
}

QList<int> ItemsEditorDataGrid::VisibleColumns() const
{
    QList<int> columns;
    if (model() == nullptr)
        return columns;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            columns << logical;
    }
    return columns;
}

QVariantList ItemsEditorDataGrid::SelectedRows() const
{
    QList<int> rows;
    if (selectionModel() != nullptr)
        for (const QModelIndex& index : selectionModel()->selectedRows())
            rows << index.row();
    std::sort(rows.begin(), rows.end());
    if (model() == nullptr)
        return {};
    return ModelItems::ParameterOf(*model(), rows).toList();
}

void ItemsEditorDataGrid::SelectLastItem()
{
    if (model() == nullptr || model()->rowCount() == 0)
        return;
    const QModelIndex last = model()->index(model()->rowCount() - 1, 0);
    scrollTo(last);
    selectRow(last.row());
}

void ItemsEditorDataGrid::OnItemAdded()
{
    QTimer::singleShot(0, this, [this] {
        if (model() == nullptr || model()->rowCount() == 0)
            return;
        SelectLastItem();
        GoTo(model()->rowCount() - 1, 0);
    });
}

void ItemsEditorDataGrid::GoTo(int row, int column)
{
    const QModelIndex target = model()->index(row, column);
    if (!target.isValid())
        return;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QAbstractItemView::edit(target);
}

QWidget* ItemsEditorDataGrid::RefusedEditor() const
{
    if (state() != EditingState || !editedCell_.isValid())
        return nullptr;
    QWidget* editor = indexWidget(editedCell_);
    return InputError::Has(editor) ? editor : nullptr;
}

bool ItemsEditorDataGrid::FocusRefusedEditor()
{
    QWidget* editor = RefusedEditor();
    if (editor == nullptr)
        return false;
    if (!editor->hasFocus())
        editor->setFocus(Qt::OtherFocusReason);
    return true;
}

void ItemsEditorDataGrid::focusInEvent(QFocusEvent* event)
{
    // The grid's own keys would move to another cell; the keyboard belongs to the refused edit.
    if (FocusRefusedEditor())
        return;
    QTableView::focusInEvent(event);
}

bool ItemsEditorDataGrid::KeepsRefusedEdit(const QMouseEvent& event)
{
    if (RefusedEditor() == nullptr || indexAt(event.position().toPoint()) == QModelIndex(editedCell_))
        return false;
    FocusRefusedEditor();
    return true;
}

void ItemsEditorDataGrid::mousePressEvent(QMouseEvent* event)
{
    if (KeepsRefusedEdit(*event))
        event->accept();
    else
        QTableView::mousePressEvent(event);
}

void ItemsEditorDataGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (KeepsRefusedEdit(*event))
        event->accept();
    else
        QTableView::mouseMoveEvent(event);
}

void ItemsEditorDataGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (KeepsRefusedEdit(*event))
        event->accept();
    else
        QTableView::mouseReleaseEvent(event);
}

void ItemsEditorDataGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (KeepsRefusedEdit(*event))
        event->accept();
    else
        QTableView::mouseDoubleClickEvent(event);
}

bool ItemsEditorDataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // No second edit while one waits for its refused text to be corrected.
    if (RefusedEditor() != nullptr && index != QModelIndex(editedCell_)) {
        FocusRefusedEditor();
        return false;
    }
    const bool started = QTableView::edit(index, trigger, event);
    if (started) {
        editedCell_ = index;
        if (trigger != AnyKeyPressed) {
            if (QLineEdit* box = TextBoxIn(indexWidget(index) != nullptr ? indexWidget(index) : focusWidget()))
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
    }
    return started;
}

void ItemsEditorDataGrid::commitData(QWidget* editor)
{
    delegate_->ForgetLastCommit();
    QTableView::commitData(editor);
    // Each commit judges the text anew: a value taken takes the reason of an earlier one away.
    if (delegate_->LastCommitSucceeded())
        InputError::Clear(editor);
    else
        ShowRefusal(editor);
}

void ItemsEditorDataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Every end of the edit but Escape has committed it first; a refused value keeps the cell
    // in edit with the text as typed and the reason, and the editor keeps the keyboard.
    if (hint != QAbstractItemDelegate::RevertModelCache && InputError::Has(editor)) {
        editor->setFocus(Qt::OtherFocusReason);
        // A window that lost the focus to another gives it back to the editor, not to the grid.
        if (!editor->isActiveWindow()) {
            QPointer<QWidget> kept = editor;
            QTimer::singleShot(0, editor, [kept] {
                if (kept != nullptr && kept->isVisible() && InputError::Has(kept))
                    kept->setFocus(Qt::OtherFocusReason);
            });
        }
        return;
    }
    // An edit that ends, taken or given up, refuses nothing any more.
    InputError::Clear(editor);
    const bool moving = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    if (!moving || !IsCoupled()) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const bool backwards = hint == QAbstractItemDelegate::EditPreviousItem;
    QTimer::singleShot(0, this, [this, backwards] { Move(backwards); });
}

void ItemsEditorDataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The change committed the edit and the model refused it: the refused cell stays current.
    if (RefusedEditor() != nullptr && current != QModelIndex(editedCell_)) {
        selectionModel()->setCurrentIndex(editedCell_, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        FocusRefusedEditor();
    }
}

void ItemsEditorDataGrid::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // The row of the edit goes, and its editor with it: nothing is refused any more.
    if (!parent.isValid() && editedCell_.isValid() && editedCell_.row() >= start && editedCell_.row() <= end)
        InputError::Clear(indexWidget(editedCell_));
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

void ItemsEditorDataGrid::reset()
{
    if (editedCell_.isValid())
        InputError::Clear(indexWidget(editedCell_));
    QTableView::reset();
}

void ItemsEditorDataGrid::ShowRefusal(QWidget* editor)
{
    const QModelIndex cell = editedCell_.isValid() ? QModelIndex(editedCell_) : currentIndex();
    const QString column = model()->headerData(cell.column(), Qt::Horizontal).toString();
    const QString refused = ShownText::Bounded(delegate_->LastRefusedText());
    QString message = delegate_->ReasonForRefusing(cell.column(), delegate_->LastRefusedText());
    if (message.isEmpty())
        message = column.isEmpty() ? tr("\"%1\" is not a valid value.").arg(refused)
                                   : tr("\"%1\" is not a valid %2.").arg(refused, column);
    InputError::Show(editor, message);
    emit CommitRefused(message);
}

bool ItemsEditorDataGrid::event(QEvent* event)
{
    if (event->type() != EditHandOverEvent::Type() || state() != EditingState)
        return QTableView::event(event);
    // A command asks for the cell in edit: the model takes its value, or the cell stays in
    // edit with the reason. Either way the editor stays open; the command goes on.
    QWidget* editor = QApplication::focusWidget();
    while (editor != nullptr && editor->parentWidget() != viewport())
        editor = editor->parentWidget();
    if (editor == nullptr)
        return QTableView::event(event);
    commitData(editor);
    static_cast<EditHandOverEvent*>(event)->Answer(!InputError::Has(editor));
    return true;
}

void ItemsEditorDataGrid::keyPressEvent(QKeyEvent* event)
{
    if (!IsCoupled() || model() == nullptr) {
        QTableView::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Delete && state() != EditingState) {
        deleteItemCmd_.TryExecute(SelectedRows());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        // Tab moves the edit from cell to cell; with no cell in edit it leaves the grid (the
        // key left unaccepted goes on to the focus chain), so the keyboard is never trapped.
        if (state() != EditingState) {
            event->ignore();
            return;
        }
        event->accept();
        Move(event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QTableView::keyPressEvent(event);
}

void ItemsEditorDataGrid::Move(bool backwards)
{
    if (model() == nullptr)
        return;
    const QList<int> columns = VisibleColumns();
    if (columns.isEmpty())
        return;
    const QModelIndex current = currentIndex();
    const int position = current.isValid() ? static_cast<int>(columns.indexOf(current.column())) : -1;
    const int row = current.isValid() ? current.row() : -1;
    const int last = static_cast<int>(columns.size()) - 1;
    if (!backwards) {
        if (position < 0)
            return;
        if (position < last) {
            GoTo(row, columns[position + 1]);
            return;
        }
        if (row == model()->rowCount() - 1) {
            addItemCmd_.TryExecute();
            if (model()->rowCount() == 0)
                return;
            SelectLastItem();
            GoTo(model()->rowCount() - 1, columns.front());
            return;
        }
        GoTo(row + 1, columns.front());
        return;
    }
    if (position > 0) {
        GoTo(row, columns[position - 1]);
        return;
    }
    if (row <= 0) {
        // Back out of the first cell: the grid lets the focus go to what comes before it.
        QAbstractScrollArea::focusNextPrevChild(false);
        return;
    }
    GoTo(row - 1, columns.back());
}

}  // namespace orbalt
