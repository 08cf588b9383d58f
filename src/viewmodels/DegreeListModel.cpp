/*
 * Edits a study's list of angles in place, through a reference to the model's own vector, and
 * shows it to Qt views as a flat list. A value coming in passes one chain of checks: the lock
 * first, then RefusalAmong for the number rule and for repeats; Replace runs RefusalAmong over a
 * whole list through ListRefusal. Each change is announced with Qt's model notifications, and
 * ValuesChanged is emitted last, so that listeners find the finished list.
 */
#include "viewmodels/DegreeListModel.h"

#include <algorithm>
#include <set>

#include "base/Errors.h"
#include "base/NumberRule.h"
#include "base/TypedNumber.h"
#include "models/DegreeRules.h"
#include "services/ShownText.h"
#include "services/Mvvm/RelayCommand.h"

namespace orbalt {

namespace {

QList<int> DegreeRowsOf(const QVariant& parameter)
{
    // A parameter of another type reads as no rows, which disables the delete command and makes
    // Remove give false.
    return parameter.canConvert<QList<int>>() ? parameter.value<QList<int>>() : QList<int>();
}

std::optional<double> ValueOf(const QVariant& parameter)
{
    bool ok = false;
    const double value = parameter.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

DegreeListModel::DegreeListModel(DegreeListRole role, std::vector<double>& target, std::function<bool()> isLocked,
                                 QObject* parent)
    : QAbstractListModel(parent), role_(role), target_(target), isLocked_(std::move(isLocked))
{
    addItemCmd_ = new RelayCommand(
        [this](const QVariant& value) {
            // Add checks the value again, so a command run while its enabled state is out of date
            // changes nothing.
            if (auto number = ValueOf(value))
                Add(*number);
        },
        [this](const QVariant& value) {
            auto number = ValueOf(value);
            return number && CanAdd(*number);
        },
        this);
    deleteItemCmd_ = new RelayCommand([this](const QVariant& rows) { Remove(DegreeRowsOf(rows)); },
                                      [this](const QVariant& rows) { return !isLocked_() && !DegreeRowsOf(rows).isEmpty(); },
                                      this);
}

const NumberRule& DegreeListModel::RuleOf(DegreeListKind kind)
{
    return kind == DegreeListKind::Arcs ? DegreeRules::Arc : DegreeRules::ZodiacDegree;
}

QString DegreeListModel::RefusalAmong(DegreeListKind kind, const std::vector<double>& values, double value,
                                      const QString& quoted, int exceptRow)
{
    // The rule is asked before the search for repeats: a NaN equals nothing, itself included, so
    // the comparison below could not stop it.
    const NumberRule& rule = RuleOf(kind);
    if (!rule.Admits(value))
        return QString::fromStdString(rule.Quoting(quoted.toStdString()));
    // The comparison is exact, with no tolerance. An exceptRow of -1 matches no index, so the
    // whole list is compared; editing row 1 of {60, 90} to 60 is refused because of row 0, while
    // 90 meets only its own row and passes.
    for (std::size_t at = 0; at < values.size(); ++at)
        if (static_cast<int>(at) != exceptRow && values[at] == value)
            return QStringLiteral("A list holds each value once, and this one holds %1 already.").arg(quoted);
    return {};
}

QString DegreeListModel::ListRefusal(DegreeListKind kind, const std::vector<double>& values)
{
    // Each value is compared only with those before it: in {30, 60, 30} the first two are taken
    // and the third is refused as a repeat. The scan ends at the first refusal.
    std::vector<double> taken;
    for (double value : values) {
        const QString reason = RefusalAmong(kind, taken, value, Quoted(value, {}), -1);
        if (!reason.isEmpty())
            return reason;
        taken.push_back(value);
    }
    return {};
}

bool DegreeListModel::HoldsOnlyValidValues() const
{
    return std::all_of(target_.begin(), target_.end(), [this](double value) { return Rule().Admits(value); });
}

QString DegreeListModel::StoredRefusal() const
{
    // Only the rule is asked here, so a stored repeat gives no reason; Tidy removes those.
    const auto refused =
        std::find_if(target_.begin(), target_.end(), [this](double value) { return !Rule().Admits(value); });
    return refused == target_.end() ? QString() : QString::fromStdString(Rule().Quoting(*refused));
}

bool DegreeListModel::Tidy()
{
    std::vector<double> tidy;
    for (double value : target_)
        if (std::find(tidy.begin(), tidy.end(), value) == tidy.end())
            tidy.push_back(value);
    // Values are only ever dropped, so an equal size means no repeat: the views are spared a reset
    // and no change is reported. {90, 120, 90} becomes {90, 120}.
    if (tidy.size() == target_.size())
        return false;
    beginResetModel();
    target_ = std::move(tidy);
    endResetModel();
    emit ValuesChanged();
    return true;
}

bool DegreeListModel::CanAdd(double value) const
{
    return RefusalOf(value).isEmpty();
}

QString DegreeListModel::RefusalOf(double value, const QString& typed) const
{
    return EditRefusalOf(-1, value, typed);
}

QString DegreeListModel::EditRefusalOf(int row, double value, const QString& typed) const
{
    // The lock comes before the value's own faults, so a locked study gives the same reason for
    // whatever is typed.
    if (isLocked_())
        return QStringLiteral("The study is locked.");
    return RefusalAmong(Kind(), target_, value, Quoted(value, typed), row);
}

QString DegreeListModel::Quoted(double value, const QString& typed)
{
    return typed.isEmpty() ? QString::fromStdString(TypedNumber::Format(value)) : ShownText::Bounded(typed);
}

bool DegreeListModel::Add(double value)
{
    if (!CanAdd(value))
        return false;
    // Qt must hear of the new row before the vector grows; the row's index is the old count.
    beginInsertRows(QModelIndex(), Count(), Count());
    // -0 is kept as 0, the value the list compares and shows.
    target_.push_back(value + 0.0);
    endInsertRows();
    emit ValuesChanged();
    return true;
}

bool DegreeListModel::Remove(const QList<int>& rows)
{
    if (isLocked_())
        return false;
    // Rows are erased from the highest down, so that an erase does not shift those still to go,
    // and the set drops repeated rows. Rows 1, 3, 1 of {10, 20, 30, 40} erase 40, then 20; going
    // upwards, index 3 would be past the end after the first erase.
    std::set<int, std::greater<>> descending;
    for (int row : rows)
        if (row >= 0 && row < Count())
            descending.insert(row);
    if (descending.empty())
        return false;
    beginResetModel();
    for (int row : descending)
        target_.erase(target_.begin() + row);
    endResetModel();
    emit ValuesChanged();
    return true;
}

void DegreeListModel::Replace(const std::vector<double>& values)
{
    // The whole list is checked before anything is touched, so the exception leaves both the
    // vector and the views as they were.
    const QString refusal = ListRefusal(Kind(), values);
    if (!refusal.isEmpty())
        throw ArgumentError(refusal.toStdString(), "values");
    // -0 is kept as 0, the value the list compares and shows. The values may be the list's own.
    std::vector<double> list;
    for (double value : values)
        list.push_back(value + 0.0);
    beginResetModel();
    target_ = std::move(list);
    endResetModel();
    emit ValuesChanged();
}

std::optional<double> DegreeListModel::ReadNumber(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return TypedNumber::Parse(value.toString().toStdString());
    return ValueOf(value);
}

bool DegreeListModel::SetValue(int row, const QVariant& value)
{
    if (row < 0 || row >= Count())
        return false;
    const auto number = ReadNumber(value);
    if (!number || !EditRefusalOf(row, *number).isEmpty())
        return false;
    double& current = target_[static_cast<std::size_t>(row)];
    // Confirming a cell unchanged succeeds without any signal. A stored value the rule refuses
    // does not get this far, as EditRefusalOf has already turned it down.
    if (current == *number)
        return true;
    current = *number + 0.0;
    emit dataChanged(index(row), index(row), {Qt::DisplayRole, Qt::EditRole});
    emit ValuesChanged();
    return true;
}

bool DegreeListModel::SortAscending()
{
    if (isLocked_())
        return false;
    // A list already in order, an empty one included, counts as success without a reset or a
    // reported change.
    if (std::is_sorted(target_.begin(), target_.end()))
        return true;
    beginResetModel();
    std::sort(target_.begin(), target_.end());
    endResetModel();
    emit ValuesChanged();
    return true;
}

bool DegreeListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    return SetValue(index.row(), value);
}

Qt::ItemFlags DegreeListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractListModel::flags(index);
    // This only keeps the view from opening an editor; SetValue checks the lock itself.
    if (index.isValid() && !isLocked_())
        flags |= Qt::ItemIsEditable;
    return flags;
}

// The lock is read through a callback that sends no signal, so the owner has to call this when the
// lock changes, or the buttons keep their old state.
void DegreeListModel::RefreshCommands()
{
    addItemCmd_->NotifyCanExecuteChanged();
    deleteItemCmd_->NotifyCanExecuteChanged();
}

int DegreeListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has rows under the invalid root index only.
    return parent.isValid() ? 0 : Count();
}

QVariant DegreeListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const double value = target_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return value;
    return {};
}

}  // namespace orbalt
