#include "Views/NumericDataGrid.h"

#include <algorithm>
#include <vector>

#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "controls/EditHandOverEvent.h"
#include "controls/InputError.h"
#include "controls/Logic/NumericText.h"
#include "controls/NumericTextBox.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/Styles/StyleClass.h"
#include "services/Mvvm/RelayCommand.h"
#include "services/ShownText.h"
#include "Views/Styles/StudyFormStyles.h"
#include "Views/Styles/ThemedStyleSheet.h"

namespace orbalt {

namespace {

// The list as the grid shows it: one column under the title, each value editable through
// the list's own rules.
class EditableValues final : public QIdentityProxyModel {
public:
    explicit EditableValues(NumericDataGrid* grid) : QIdentityProxyModel(grid), grid_(grid) {}

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
        return grid_->IsLocked() ? flags : flags | Qt::ItemIsEditable;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid())
            return false;
        const std::optional<double> number = DegreeListModel::ReadNumber(value);
        return number && grid_->EditValue(index.row(), *number);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return grid_->Header();
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    NumericDataGrid* grid_;
};

// A value shown and edited in the culture's own form and read the way the number boxes read
// it. A refused edit keeps its editor open with the reason (the editor's error state), until
// the text is corrected or Escape gives the edit up; a command that asks for the edit
// (EditHandOver) gets it committed or refused the same way.
class NumberCellDelegate final : public QStyledItemDelegate {
public:
    NumberCellDelegate(QWidget* parent, const NumericDataGrid* owner) : QStyledItemDelegate(parent), owner_(owner) {}

    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        if (value.typeId() == QMetaType::Double)
            return NumericText::Format(value.toDouble());
        return QStyledItemDelegate::displayText(value, locale);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        // A correction takes the reason away; the next commit judges the new text.
        QObject::connect(editor, &QLineEdit::textEdited, editor, [editor] { InputError::Clear(editor); });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QLineEdit*>(editor)->setText(NumericText::Format(index.data(Qt::EditRole).toDouble()));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        if (text == NumericText::Format(index.data(Qt::EditRole).toDouble()) || model->setData(index, text, Qt::EditRole)) {
            InputError::Clear(editor);
            return;
        }
        // The reason the list's entry box would give for the same text: the list's rule, or
        // the value already listed.
        const DegreeListModel* list = owner_->ItemsSource();
        QString reason = NumericText::ProblemOf(text, list != nullptr ? &list->Rule() : nullptr);
        const std::optional<double> number = NumericText::Parse(text);
        if (reason.isEmpty() && number && list != nullptr)
            reason = list->EditRefusalOf(index.row(), *number, NumericText::Trimmed(text));
        if (reason.isEmpty())
            reason = QStringLiteral("The study is locked.");
        InputError::Show(editor, reason);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == EditHandOverEvent::Type()) {
            auto* editor = qobject_cast<QWidget*>(watched);
            if (editor == nullptr)
                return false;
            emit commitData(editor);
            static_cast<EditHandOverEvent*>(event)->Answer(!InputError::Has(editor));
            return true;
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    const NumericDataGrid* owner_;
};

// The list's grid: an editor whose text was refused stays open (Escape closes it).
class AngleTable final : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        if (hint != QAbstractItemDelegate::RevertModelCache && InputError::Has(editor))
            return;
        // An edit given up refuses nothing any more.
        InputError::Clear(editor);
        QTableView::closeEditor(editor, hint);
    }
};

}  // namespace

NumericDataGrid::NumericDataGrid(const QString& header, QWidget* parent)
    : QWidget(parent), grid_(new AngleTable), entry_(new NumericTextBox), presets_(new PresetsFlyoutMenu),
      header_(header)
{
    setObjectName(QStringLiteral("NumericDataGridControl"));
    setAccessibleName(QStringLiteral("NumericDataGrid"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    grid_->setObjectName(QStringLiteral("PART_DataGrid"));
    StyleClass::Set(grid_, QStringLiteral("numericDataGrid"));
    ThemedStyleSheet::Append(grid_, StudyFormStyles::NumericDataGrid());
    grid_->setShowGrid(false);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setMinimumSectionSize(RowHeight);
    grid_->verticalHeader()->setDefaultSectionSize(RowHeight);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Tab leaves the list: with one column, moving from cell to cell would cycle the rows.
    grid_->setTabKeyNavigation(false);
    grid_->setItemDelegate(new NumberCellDelegate(grid_, this));
    grid_->installEventFilter(this);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { SortAscending(); });
    entry_->setObjectName(QStringLiteral("PART_TextBox"));
    entry_->installEventFilter(this);
    // A refusal holds until the user corrects the text; an emptied box holds no number.
    connect(entry_, &QLineEdit::textEdited, this, [this](const QString& text) {
        entry_->SetRefusal(QString());
        if (NumericText::IsBlank(text))
            entry_->SetNumber(std::nullopt);
    });
    presets_->setObjectName(QStringLiteral("PART_PresetsFlyoutMenu"));
    layout->addWidget(grid_, 1);
    // The entry row: the box, and the presets button in a 16 px column beside it.
    auto* entryRow = new QGridLayout;
    entryRow->setContentsMargins(0, 0, 0, 0);
    entryRow->setHorizontalSpacing(0);
    entryRow->setColumnStretch(0, 1);
    entryRow->setColumnMinimumWidth(1, 16);
    entryRow->addWidget(entry_, 0, 0);
    entryRow->addWidget(presets_, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(entryRow);
    proxy_ = new EditableValues(this);
    grid_->setModel(proxy_);
}

void NumericDataGrid::SetItemsSource(DegreeListModel* list)
{
    if (list_)
        disconnect(list_, nullptr, this, nullptr);
    list_ = list;
    static_cast<QIdentityProxyModel*>(proxy_)->setSourceModel(list);
    if (list != nullptr)
        connect(list, &DegreeListModel::ValuesChanged, this, &NumericDataGrid::ShowStoredRefusal);
    entry_->SetRule(list != nullptr ? &list->Rule() : nullptr);
    ShowStoredRefusal();
}

void NumericDataGrid::ShowStoredRefusal()
{
    // A value the list holds and refuses (a document brought it) keeps the study from running,
    // as a refused orb does: the grid says why until the value is corrected or deleted.
    InputError::Set(grid_, list_ ? list_->StoredRefusal() : QString());
}

void NumericDataGrid::SetHeader(const QString& header)
{
    header_ = header;
    emit proxy_->headerDataChanged(Qt::Horizontal, 0, 0);
}

void NumericDataGrid::SetIsLocked(bool locked)
{
    isLocked_ = locked;
    entry_->setEnabled(!locked);
    presets_->SetIsLocked(locked);
    grid_->setEditTriggers(locked ? QAbstractItemView::NoEditTriggers
                                  : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
}

void NumericDataGrid::SetPresetItemsSource(QAbstractItemModel* presets)
{
    presets_->SetItemsSource(presets);
}

void NumericDataGrid::SetPresetCommands(PresetCommands commands)
{
    presets_->SetCommands(std::move(commands));
}

bool NumericDataGrid::AddEntry()
{
    if (!list_ || isLocked_ || NumericText::IsBlank(entry_->text()))
        return false;
    // What the box shows, not the last number it held: "90abc" is no 90.
    const QString typed = entry_->text();
    if (!entry_->CommitText())
        return false;
    const std::optional<double> number = entry_->Number();
    if (!number || !list_->AddItemCmd()->CanExecute(*number)) {
        // The text stays for correction as it was typed (200 nines, not the 1E+200 the box
        // would show for the number), with the reason beside it, which quotes it so.
        entry_->setText(typed);
        entry_->SetRefusal(number ? list_->RefusalOf(*number, NumericText::Trimmed(typed)) : QString(), true);
        return false;
    }
    list_->AddItemCmd()->Execute(*number);
    entry_->SetRefusal(QString());
    entry_->SetNumber(std::nullopt);
    entry_->clear();
    return true;
}

bool NumericDataGrid::AddPendingEntry()
{
    if (NumericText::IsBlank(entry_->text()) || isLocked_)
        return true;
    return AddEntry();
}

void NumericDataGrid::DeleteSelected()
{
    if (!list_ || isLocked_)
        return;
    QList<int> rows;
    for (const QModelIndex& index : grid_->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty())
        return;
    const QVariant parameter = QVariant::fromValue(rows);
    if (list_->DeleteItemCmd()->CanExecute(parameter))
        list_->DeleteItemCmd()->Execute(parameter);
}

void NumericDataGrid::SortAscending()
{
    if (!list_ || isLocked_)
        return;
    // Sorting changes no value: one stored outside the rule stays as it is, still named.
    list_->SortAscending();
}

bool NumericDataGrid::EditValue(int row, double value)
{
    // The list's rule, as the entry box's: a value in it, and not the value of another row.
    return list_ && !isLocked_ && list_->SetValue(row, value);
}

bool NumericDataGrid::eventFilter(QObject* watched, QEvent* event)
{
    // A number typed into the entry box and not yet added is an edit under way like any
    // other: a command, or leaving the box, adds it; a text the list refuses stays in the
    // box with the reason, and the command is told so.
    if (watched == entry_ && event->type() == EditHandOverEvent::Type()) {
        static_cast<EditHandOverEvent*>(event)->Answer(AddPendingEntry());
        return true;
    }
    if (watched == entry_ && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        AddPendingEntry();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == entry_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            AddEntry();
            return true;
        }
        // Escape gives up the entry: the box empties. (A number box would go back to the
        // last number it read, which here is only the start of what was typed: "1.000,5"
        // would leave "1".)
        if (watched == entry_ && key == Qt::Key_Escape && !entry_->text().isEmpty()) {
            entry_->SetRefusal(QString());
            entry_->SetNumber(std::nullopt);
            entry_->clear();
            return true;
        }
        // An open cell editor has the focus and its own keys; this is the grid's Delete.
        if (watched == grid_ && key == Qt::Key_Delete) {
            DeleteSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orbalt
