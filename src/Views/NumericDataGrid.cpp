#include "Views/NumericDataGrid.h"

#include <algorithm>
#include <vector>

#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "controls/NumericTextBox.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/Styles/StyleClass.h"
#include "services/Mvvm/RelayCommand.h"
#include "Views/Styles/StudyFormStyles.h"
#include "Views/Styles/ThemedStyleSheet.h"

namespace orbalt {

namespace {

// The list as the grid shows it: one column under the title, each value editable through
// the grid's own rules.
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
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok && grid_->EditValue(index.row(), number);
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

}  // namespace

NumericDataGrid::NumericDataGrid(const QString& header, QWidget* parent)
    : QWidget(parent), grid_(new QTableView), entry_(new NumericTextBox), presets_(new PresetsFlyoutMenu),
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
    grid_->installEventFilter(this);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { SortAscending(); });
    entry_->setObjectName(QStringLiteral("PART_TextBox"));
    entry_->installEventFilter(this);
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
    list_ = list;
    static_cast<QIdentityProxyModel*>(proxy_)->setSourceModel(list);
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
    const std::optional<double> number = entry_->Number();
    if (!list_ || isLocked_ || !number || !list_->AddItemCmd()->CanExecute(*number))
        return false;
    list_->AddItemCmd()->Execute(*number);
    entry_->SetNumber(std::nullopt);
    entry_->clear();
    return true;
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
    std::vector<double> values = list_->Values();
    if (std::is_sorted(values.begin(), values.end()))
        return;
    std::sort(values.begin(), values.end());
    list_->Replace(values);
}

bool NumericDataGrid::EditValue(int row, double value)
{
    if (!list_ || isLocked_ || row < 0 || row >= list_->Count())
        return false;
    // The same rules as the entry box: a real number, normalised, and not the value of
    // another row.
    const std::optional<double> normalized = DegreeListModel::Normalize(list_->Kind(), value);
    if (!normalized)
        return false;
    std::vector<double> values = list_->Values();
    for (int other = 0; other < static_cast<int>(values.size()); ++other)
        if (other != row && values[static_cast<std::size_t>(other)] == *normalized)
            return false;
    values[static_cast<std::size_t>(row)] = *normalized;
    list_->Replace(values);
    return true;
}

bool NumericDataGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == entry_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            AddEntry();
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
