#include "viewmodels/DegreeListModel.h"

#include <algorithm>
#include <cmath>
#include <set>


#include "base/Errors.h"
#include "base/TypedNumber.h"
#include "services/ShownText.h"
#include "services/Mvvm/RelayCommand.h"

namespace orbalt {

namespace {

QList<int> DegreeRowsOf(const QVariant& parameter)
{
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

std::optional<double> DegreeListModel::Normalize(DegreeListKind kind, double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (kind == DegreeListKind::Arcs)
        return value > 0.0 ? std::optional<double>(value) : std::nullopt;
    double degrees = std::fmod(value, 360.0);
    if (degrees < 0.0)
        degrees += 360.0;
    // fmod of a tiny negative number can round up to 360 itself.
    if (degrees >= 360.0)
        degrees = 0.0;
    return degrees + 0.0;
}

bool DegreeListModel::HoldsOnlyValidValues() const
{
    return std::all_of(target_.begin(), target_.end(),
                       [this](double value) { return Normalize(Kind(), value).has_value(); });
}

QString DegreeListModel::StoredRefusal() const
{
    // The lists by what the user knows them as.
    static constexpr struct {
        DegreeListRole Role;
        const char* Name;
    } ListNames[] = {
        {DegreeListRole::Aspects, "aspects"},
        {DegreeListRole::HotspotDegrees, "hotspot degrees"},
        {DegreeListRole::Arcs, "arcs"},
    };
    const auto refused = std::find_if(target_.begin(), target_.end(),
                                      [this](double value) { return !Normalize(Kind(), value).has_value(); });
    if (refused == target_.end())
        return {};
    QString list;
    for (const auto& named : ListNames)
        if (named.Role == role_)
            list = QString::fromLatin1(named.Name);
    const QString rule = Kind() == DegreeListKind::Arcs ? QStringLiteral("not an arc: an arc is greater than 0")
                                                       : QStringLiteral("not a zodiac degree: a degree is a finite number");
    return QStringLiteral("The list of %1 holds %2, which is %3. Correct or delete it.")
        .arg(list, QString::fromStdString(TypedNumber::Format(*refused)), rule);
}

bool DegreeListModel::Tidy()
{
    std::vector<double> tidy;
    for (double value : target_) {
        const double kept = Normalize(Kind(), value).value_or(value);
        if (std::find(tidy.begin(), tidy.end(), kept) == tidy.end())
            tidy.push_back(kept + 0.0);
    }
    if (std::equal(tidy.begin(), tidy.end(), target_.begin(), target_.end(),
                   [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }))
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
    if (isLocked_())
        return QStringLiteral("The study is locked.");
    const QString quoted = Quoted(value, typed);
    if (Kind() == DegreeListKind::Arcs) {
        if (!std::isfinite(value) || value <= 0.0)
            return QStringLiteral("%1 is not an arc: an arc is greater than 0.").arg(quoted);
    } else if (!std::isfinite(value) || value < 0.0 || value >= 360.0) {
        return QStringLiteral("%1 is not a zodiac degree: a degree is from 0 up to, but not including, 360.")
            .arg(quoted);
    }
    if (std::find(target_.begin(), target_.end(), value) != target_.end())
        return QStringLiteral("%1 is already in the list.").arg(quoted);
    return {};
}

QString DegreeListModel::EditRefusalOf(int row, double value, const QString& typed) const
{
    if (isLocked_())
        return QStringLiteral("The study is locked.");
    const QString quoted = Quoted(value, typed);
    const auto normalized = Normalize(Kind(), value);
    if (!normalized)
        return Kind() == DegreeListKind::Arcs
                   ? QStringLiteral("%1 is not an arc: an arc is greater than 0.").arg(quoted)
                   : QStringLiteral("%1 is not a zodiac degree: a degree is a finite number.").arg(quoted);
    for (int other = 0; other < Count(); ++other)
        if (other != row && target_[static_cast<std::size_t>(other)] == *normalized)
            return QStringLiteral("%1 is already in the list.").arg(quoted);
    return {};
}

QString DegreeListModel::Quoted(double value, const QString& typed)
{
    return typed.isEmpty() ? QString::fromStdString(TypedNumber::Format(value)) : ShownText::Bounded(typed);
}

bool DegreeListModel::Add(double value)
{
    if (!CanAdd(value))
        return false;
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
    std::vector<double> list;
    for (double value : values) {
        const auto normalized = Normalize(Kind(), value);
        if (!normalized)
            throw ArgumentOutOfRangeError("The list holds a value that is not allowed.", "values", std::to_string(value));
        if (std::find(list.begin(), list.end(), *normalized) != list.end())
            throw ArgumentError("The list holds a value twice.", "values");
        list.push_back(*normalized);
    }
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
    if (isLocked_() || row < 0 || row >= Count())
        return false;
    const auto number = ReadNumber(value);
    if (!number)
        return false;
    const auto normalized = Normalize(Kind(), *number);
    if (!normalized)
        return false;
    for (int other = 0; other < Count(); ++other)
        if (other != row && target_[static_cast<std::size_t>(other)] == *normalized)
            return false;
    double& current = target_[static_cast<std::size_t>(row)];
    if (current == *normalized)
        return true;
    current = *normalized;
    emit dataChanged(index(row), index(row), {Qt::DisplayRole, Qt::EditRole});
    emit ValuesChanged();
    return true;
}

bool DegreeListModel::SortAscending()
{
    if (isLocked_())
        return false;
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
    if (index.isValid() && !isLocked_())
        flags |= Qt::ItemIsEditable;
    return flags;
}

void DegreeListModel::RefreshCommands()
{
    addItemCmd_->NotifyCanExecuteChanged();
    deleteItemCmd_->NotifyCanExecuteChanged();
}

int DegreeListModel::rowCount(const QModelIndex& parent) const
{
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
