/*
 * A checkable list of options over a list of integers that is read once and written back on
 * change. ticks_ runs parallel to options_, while unoffered_ keeps stored values that match no
 * option. A change of ticks ends in Write, which drops those values, hands over the ticked ones
 * and then signals. Until then the stored list is untouched, and SelectionNeed and
 * SelectionProblem tell an empty choice from one that holds only unmatched values.
 */
#include "viewmodels/TypeSelectionList.h"

#include <algorithm>

#include <QStringList>

#include "viewmodels/RunStep.h"

namespace orbalt {

TypeSelectionList::TypeSelectionList(std::vector<EnumOption> options, std::function<std::vector<int>()> read,
                                     std::function<void(const std::vector<int>&)> write,
                                     std::function<bool()> isLocked, QObject* parent)
    : QAbstractListModel(parent), options_(std::move(options)), write_(std::move(write)),
      isLocked_(std::move(isLocked))
{
    // Needed only here, so read is not kept. With options 1 and 2 and a stored list of 1 and 9,
    // the ticks become true, false and 9 goes to unoffered_.
    const std::vector<int> stored = read();
    for (const EnumOption& option : options_)
        ticks_.push_back(std::find(stored.begin(), stored.end(), option.Value) != stored.end());
    for (int value : stored)
        if (std::none_of(options_.begin(), options_.end(), [value](const EnumOption& option) { return option.Value == value; }))
            unoffered_.push_back(value);
    // The model's list stays as stored until the user changes a tick.
}

// Stays empty while unoffered_ has values, because SelectionProblem words that case; at most one
// of the two returns a text.
QString TypeSelectionList::SelectionNeed() const
{
    const bool ticked = std::find(ticks_.begin(), ticks_.end(), true) != ticks_.end();
    return ticked || !unoffered_.empty() ? QString()
                                         : RunStep::Worded(QStringLiteral("Tick at least one type."), isLocked_());
}

QString TypeSelectionList::SelectionProblem() const
{
    if (std::find(ticks_.begin(), ticks_.end(), true) != ticks_.end() || unoffered_.empty())
        return {};
    QStringList values;
    for (int value : unoffered_)
        values << QString::number(value);
    return (unoffered_.size() == 1 ? QStringLiteral("The stored type %1 is none of these choices: %2")
                                   : QStringLiteral("The stored types %1 are none of these choices: %2"))
        .arg(values.join(QStringLiteral(", ")), RunStep::Worded(QStringLiteral("tick one to run the study."), isLocked_()));
}

// The values come in the order of the options, whatever order the stored list had.
std::vector<int> TypeSelectionList::SelectedValues() const
{
    std::vector<int> values;
    for (std::size_t row = 0; row < options_.size(); ++row)
        if (ticks_[row])
            values.push_back(options_[row].Value);
    return values;
}

// unoffered_ is cleared before write_ and the signal, so that a listener asking for SelectionNeed
// or SelectionProblem already gets the new state. Unticking the last option therefore writes an
// empty list and makes SelectionNeed speak.
void TypeSelectionList::Write()
{
    // The model's list holds the ticked types from now on.
    unoffered_.clear();
    write_(SelectedValues());
    emit SelectionChanged();
}

// Returns true only when the tick changed; a locked list, a row out of range or an equal state
// writes and signals nothing.
bool TypeSelectionList::SetSelected(int row, bool selected)
{
    if (isLocked_() || row < 0 || row >= Count() || ticks_[static_cast<std::size_t>(row)] == selected)
        return false;
    ticks_[static_cast<std::size_t>(row)] = selected;
    emit dataChanged(index(row), index(row), {Qt::CheckStateRole});
    Write();
    return true;
}

// Views hear of each changed row, but the list is written once at the end. If all rows were ticked
// already, nothing is written and unoffered_ keeps its values.
void TypeSelectionList::SelectAll()
{
    bool changed = false;
    for (int row = 0; row < Count(); ++row) {
        if (ticks_[static_cast<std::size_t>(row)])
            continue;
        ticks_[static_cast<std::size_t>(row)] = true;
        emit dataChanged(index(row), index(row), {Qt::CheckStateRole});
        changed = true;
    }
    if (changed)
        Write();
}

int TypeSelectionList::rowCount(const QModelIndex& parent) const
{
    // A flat list: Qt asks for the children of an item with a valid parent, and there are none.
    return parent.isValid() ? 0 : Count();
}

QVariant TypeSelectionList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    if (role == Qt::DisplayRole)
        return OptionAt(index.row()).Name;
    if (role == Qt::CheckStateRole)
        return IsSelected(index.row()) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::UserRole)
        return OptionAt(index.row()).Value;
    return {};
}

bool TypeSelectionList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    // Qt::Checked is 2, so a partial check or a plain bool true, which converts to 1, counts as
    // unticked.
    const bool selected = value.toInt() == Qt::Checked;
    SetSelected(index.row(), selected);
    // Reports whether the row now has the requested state, so a request that changes nothing
    // succeeds, while one refused by the lock fails.
    return IsSelected(index.row()) == selected;
}

Qt::ItemFlags TypeSelectionList::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // A locked list stays enabled and selectable; only the ticking is withdrawn.
    if (!isLocked_())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

}  // namespace orbalt
