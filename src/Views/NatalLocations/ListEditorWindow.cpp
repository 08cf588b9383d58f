#include "Views/NatalLocations/ListEditorWindow.h"

#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/CommandBinding.h"
#include "controls/EditHandOver.h"
#include "controls/InputError.h"
#include "controls/RefusalLine.h"
#include "controls/Dialogs/IconHelper.h"
#include "controls/ItemsEditorDataGrid.h"
#include "controls/ItemsEditorDelegate.h"
#include "controls/Logic/ControlCommand.h"
#include "controls/Styles/ThemeManager.h"
#include "controls/WindowPlacement.h"
#include "natal_locations/ListEditorViewModel.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/ICommand.h"
#include "Views/NatalLocations/EditorColumnSizer.h"
#include "Views/NatalLocations/EditorTableModel.h"
#include "services/Collections/ObservableListModel.h"
#include "services/ShownText.h"

namespace orbalt {

namespace {

// A command of the editor that waits while a cell refuses the text it shows: the hand-over
// before it (CommandBinding, the window's close) has left that cell in edit with the reason on
// the window's line, and nothing is added, deleted, written or closed until the text is
// corrected or the edit given up with Escape.
class WhileNoCellRefuses final : public ICommand {
public:
    WhileNoCellRefuses(ICommand* command, ItemsEditorDataGrid* grid, QObject* parent)
        : ICommand(parent), command_(command), grid_(grid)
    {
        connect(command, &ICommand::CanExecuteChanged, this, &ICommand::NotifyCanExecuteChanged);
    }

    bool CanExecute(const QVariant& parameter) const override
    {
        return command_ != nullptr && command_->CanExecute(parameter);
    }

    void Execute(const QVariant& parameter) override
    {
        if (grid_ != nullptr && grid_->FocusRefusedEditor())
            return;
        if (CanExecute(parameter))
            command_->Execute(parameter);
    }

private:
    QPointer<ICommand> command_;
    QPointer<ItemsEditorDataGrid> grid_;
};

QPushButton* NewButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setProperty("styleClass", QStringLiteral("regularButton"));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

ListEditorWindow::ListEditorWindow(const QString& title, const QString& iconKey, QMargins margins, QWidget* parent)
    : QDialog(parent), iconKey_(iconKey), content_(new QVBoxLayout), grid_(new ItemsEditorDataGrid(this))
{
    setWindowTitle(title);
    setSizeGripEnabled(false);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);

    content_->setContentsMargins(margins);
    content_->setSpacing(0);
    setLayout(content_);
    content_->addWidget(grid_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 7, 0, 0);
    buttons->setSpacing(7);
    addButton_ = NewButton(QStringLiteral("Add"), QStringLiteral("AddButton"), this);
    deleteButton_ = NewButton(QStringLiteral("Delete"), QStringLiteral("DeleteButton"), this);
    saveButton_ = NewButton(QStringLiteral("Save"), QStringLiteral("SaveButton"), this);
    closeButton_ = NewButton(QStringLiteral("Close"), QStringLiteral("CloseButton"), this);
    buttons->addWidget(addButton_);
    buttons->addWidget(deleteButton_);
    // Why a cell refuses its text, between the buttons and level with their captions; its room
    // stays when there is none.
    // A cell refusing what was typed speaks before a value kept as stored.
    auto* refusal = new RefusalLine(this, [this] {
        std::vector<const QWidget*> boxes = RefusalLine::MarkedWithin(this);
        if (const QWidget* editor = grid_->RefusedEditor()) {
            std::erase(boxes, editor);
            boxes.insert(boxes.begin(), editor);
        }
        return boxes;
    });
    refusal->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    buttons->addWidget(refusal, 1, Qt::AlignVCenter);
    buttons->addWidget(saveButton_);
    buttons->addWidget(closeButton_);
    content_->addLayout(buttons);

    ApplyTheme();
    connect(&ThemeManager::Instance(), &ThemeManager::ThemeChanged, this, &ListEditorWindow::ApplyTheme);
}

void ListEditorWindow::BindEditor(ListEditorViewModel* viewModel, ObservableListModel& rows,
                                  std::vector<EditorColumn> columns, Selection selection)
{
    selection_ = std::move(selection);
    closeCommand_ = viewModel->CloseWindowCmd();
    model_ = new EditorTableModel(rows, columns, viewModel);
    model_->SetReadOnlyWhile([viewModel] { return viewModel->IsSaving(); });
    grid_->setModel(model_);
    new EditorColumnSizer(*grid_, columns);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].Refusal)
            grid_->Delegate()->SetRefusalReason(static_cast<int>(i), columns[i].Refusal);
    grid_->SetAddItemCmd(ControlCommand::From(viewModel->AddItemCmd()));
    grid_->SetDeleteItemCmd(ControlCommand::From(viewModel->DeleteItemCmd()));

    CommandBinding::Bind(addButton_, UnlessACellRefuses(viewModel->AddItemCmd()));
    CommandBinding::Bind(deleteButton_, UnlessACellRefuses(viewModel->DeleteItemCmd()),
                         [this] { return QVariant(grid_->SelectedRows()); });
    CommandBinding::Bind(saveButton_, UnlessACellRefuses(viewModel->SaveItemsCmd()));
    CommandBinding::Bind(closeButton_, UnlessACellRefuses(viewModel->CloseWindowCmd()));
    connect(viewModel, &ListEditorViewModel::ItemAdded, this, &ListEditorWindow::OnItemAdded);
    connect(viewModel, &ListEditorViewModel::CloseRequested, this, &ListEditorWindow::CloseForGood);

    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        CommandBinding::Refresh(deleteButton_);
        TakeSelection();
    });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { CommandBinding::Refresh(deleteButton_); });
    // The rows are read-only while a save writes them, and the grid shows it, greyed.
    connect(viewModel, &ListEditorViewModel::IsSavingChanged, this,
            [this, viewModel] { grid_->setEnabled(!viewModel->IsSaving()); });
    // However the save is started (the Save button, Ctrl+S, the menu), the keyboard is where it
    // was once it ends. The command tells that it runs before it greys its button, and that it
    // may run again once the buttons have heard it (the Save button stays grey once the list
    // holds no change).
    AsyncRelayCommand* save = viewModel->SaveItemsCmd();
    connect(save, &AsyncRelayCommand::IsRunningChanged, this, [this, save] {
        if (save->IsRunning())
            KeepKeyboardForSave(true);
    });
    connect(save, &ICommand::CanExecuteChanged, this, [this, save] {
        if (!save->IsRunning() && keyboard_ != nullptr)
            KeepKeyboardForSave(false);
    });
    // Values the list holds outside their rules (a latitude of 400 written by another program)
    // are kept as stored: their cells are framed, and the first says why on the window's line.
    // They are no edit of the user's, and hold neither Save nor a close.
    const auto mark = [this] { MarkStoredRefusals(); };
    connect(model_, &QAbstractItemModel::modelReset, this, mark);
    connect(model_, &QAbstractItemModel::rowsInserted, this, mark);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, mark);
    connect(model_, &QAbstractItemModel::rowsMoved, this, mark);
    connect(model_, &QAbstractItemModel::dataChanged, this, mark);
    MarkStoredRefusals();
    ShowSelection();
}

void ListEditorWindow::MarkStoredRefusals()
{
    const std::vector<EditorColumn>& columns = model_->Columns();
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QObject* item = model_->RowObject(row);
        for (const EditorColumn& column : columns) {
            const QString refused = column.StoredRefusal ? column.StoredRefusal(*item) : QString();
            if (refused.isEmpty())
                continue;
            const QString name = ShownText::Bounded(columns.front().Display(*item));
            InputError::Set(grid_, name.isEmpty() ? QStringLiteral("Row %1: %2").arg(row + 1).arg(refused)
                                                  : QStringLiteral("%1: %2").arg(name, refused));
            return;
        }
    }
    InputError::Clear(grid_);
}

void ListEditorWindow::KeepKeyboardForSave(bool saving)
{
    if (saving) {
        // The save greys what it waits for (the grid, Add, Delete, the Save button that began
        // it), and a greyed widget gives the keyboard to the next one that takes it: Close,
        // where the Return the user goes on typing would close the editor. The window itself
        // holds the keyboard meanwhile, where keys go nowhere, and gives it back afterwards.
        // This runs as the save command starts, before anything is greyed.
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || focused->window() != this)
            focused = focusWidget();
        if (focused == nullptr || focused == this || !isAncestorOf(focused))
            return;
        keyboard_ = focused == grid_ || grid_->isAncestorOf(focused) ? grid_ : focused;
        setFocus(Qt::OtherFocusReason);
        return;
    }
    QPointer<QWidget> keyboard = keyboard_;
    keyboard_ = nullptr;
    // Only while the keyboard is still where the save put it: a user who moved it meanwhile
    // keeps it where it went.
    if (keyboard == nullptr || focusWidget() != this)
        return;
    // A Save button greyed by the save it made (the list holds no change now) cannot take it
    // back; the grid, where the list is edited, does.
    QWidget* back = keyboard->isEnabled() && keyboard->isVisibleTo(this) ? keyboard.data() : grid_;
    back->setFocus(Qt::OtherFocusReason);
}

void ListEditorWindow::setVisible(bool visible)
{
    // Before the dialog places itself over its owner, which keeps it inside the screen only
    // where the screen holds it: on a smaller screen the window yields, and the grid gives up
    // the room, never the buttons below it.
    if (visible && !fitted_) {
        fitted_ = true;
        resize(size().boundedTo(WindowPlacement::Room(*this)));
    }
    QDialog::setVisible(visible);
}

ICommand* ListEditorWindow::UnlessACellRefuses(ICommand* command)
{
    return new WhileNoCellRefuses(command, grid_, this);
}

void ListEditorWindow::TakeSelection()
{
    if (showingSelection_ || !selection_.Set)
        return;
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    const QModelIndexList rows = grid_->selectionModel()->selectedRows();
    QObject* row = nullptr;
    if (current.isValid() && grid_->selectionModel()->isRowSelected(current.row(), QModelIndex()))
        row = model_->RowObject(current.row());
    else if (!rows.isEmpty())
        row = model_->RowObject(rows.front().row());
    selection_.Set(row);
}

void ListEditorWindow::ShowSelection()
{
    if (!selection_.Get || model_ == nullptr)
        return;
    const int row = model_->RowOf(selection_.Get());
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    if (row >= 0 && current.isValid() && current.row() == row
        && grid_->selectionModel()->isRowSelected(row, QModelIndex()))
        return;
    showingSelection_ = true;
    if (row < 0) {
        grid_->clearSelection();
    } else {
        grid_->selectRow(row);
        grid_->scrollTo(model_->index(row, 0));
    }
    showingSelection_ = false;
}

void ListEditorWindow::OnItemAdded()
{
    grid_->OnItemAdded();
}

void ListEditorWindow::RequestClose()
{
    // A refused cell edit is never closed away unseen: the window stays, the edit keeps its
    // reason and the keyboard.
    EditHandOver::HandOverWithin(this);
    if (grid_->FocusRefusedEditor())
        return;
    if (closeCommand_ != nullptr && closeCommand_->CanExecute({}))
        closeCommand_->Execute({});
}

void ListEditorWindow::CloseForGood()
{
    // Later, from the event loop: the request may come from within a close that is being
    // refused, and a window does not close again while it is closing.
    closing_ = true;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void ListEditorWindow::closeEvent(QCloseEvent* event)
{
    if (closing_ || closeCommand_ == nullptr) {
        QDialog::closeEvent(event);
        return;
    }
    // The close box asks the same question as the Close button.
    event->ignore();
    RequestClose();
}

void ListEditorWindow::reject()
{
    if (closing_ || closeCommand_ == nullptr) {
        QDialog::reject();
        return;
    }
    RequestClose();
}

void ListEditorWindow::ApplyTheme()
{
    setWindowIcon(IconHelper::CreateWindowIconFromStreamGeometry(iconKey_, 0.1));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ThemeManager::CurrentColor(ThemeColor::SolidBackgroundFillColorSecondary));
    setPalette(palette);
    setAutoFillBackground(true);
}

}  // namespace orbalt
