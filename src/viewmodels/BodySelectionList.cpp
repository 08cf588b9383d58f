/*
 * Keeps one row per offered body with its tick, and copies the ticked bodies into the caller's
 * vector. Populate builds the rows from a body table, and TickStored sets the ticks from the
 * caller's vector. Edits from the commands, from setData and from presets are turned into a full
 * set of ticks and meet in ApplyTicks, which alone checks the lock before changing a row. The rows
 * change first, then the caller's vector, then SelectionChanged goes out, so a listener finds both
 * up to date.
 */
#include "viewmodels/BodySelectionList.h"

#include <algorithm>

#include "services/CommandManagers/BodyCategoryPresetCommandManager.h"
#include "services/Mvvm/RelayCommand.h"

namespace orbalt {

namespace {

bool Offered(OfferedOn when, bool geo)
{
    return when == OfferedOn::Always || (when == OfferedOn::GeoOnly && geo);
}

// A parameter of another type counts as no rows, which leaves the select and deselect commands
// disabled.
QList<int> RowsOf(const QVariant& parameter)
{
    return parameter.canConvert<QList<int>>() ? parameter.value<QList<int>>() : QList<int>();
}

}  // namespace

// `target` is held by reference and must outlive the list; isLocked is called on each edit, so it
// must hold a function.
BodySelectionList::BodySelectionList(BodyListRole role, std::vector<Body>& target, BodyFilter filter,
                                     std::function<bool()> isLocked, QObject* parent)
    : QAbstractListModel(parent), role_(role), target_(target), filter_(std::move(filter)),
      isLocked_(std::move(isLocked))
{
    selectCmd_ = new RelayCommand([this](const QVariant& rows) { SetSelected(RowsOf(rows), true); },
                                  [this](const QVariant& rows) { return !isLocked_() && !RowsOf(rows).isEmpty(); },
                                  this);
    deselectCmd_ = new RelayCommand([this](const QVariant& rows) { SetSelected(RowsOf(rows), false); },
                                    [this](const QVariant& rows) { return !isLocked_() && !RowsOf(rows).isEmpty(); },
                                    this);
    applyPresetCmd_ = new RelayCommand(
        [this](const QVariant& numbers) {
            // The enabled test of this command looks only at the lock, so the parameter is checked
            // here. Without this check a wrong type would become an empty preset and untick every
            // row.
            if (!numbers.canConvert<QList<int>>())
                return;
            const QList<int> list = numbers.value<QList<int>>();
            ApplyPreset(std::vector<int>(list.begin(), list.end()));
        },
        [this] { return !isLocked_(); }, this);
}

std::vector<int> BodySelectionList::SelectedNumbers() const
{
    std::vector<int> numbers;
    for (const Item& item : items_)
        if (item.IsSelected)
            numbers.push_back(item.Body.Nbr());
    return numbers;
}

std::vector<Body> BodySelectionList::SelectedBodies() const
{
    std::vector<Body> bodies;
    for (const Item& item : items_)
        if (item.IsSelected)
            bodies.push_back(item.Body);
    return bodies;
}

void BodySelectionList::Populate(const EphemerisBodies& table, CoordinateOrigin origin, bool notify)
{
    const bool geo = origin != CoordinateOrigin::Heliocentric;
    std::vector<Body> bodies = EphemerisBodies::FilterBodies(
        table, Offered(filter_.Planets, geo), Offered(filter_.SmallerBodies, geo), Offered(filter_.CardinalPoints, geo),
        Offered(filter_.LunarAxis, geo), Offered(filter_.RetrogradeOnly, geo));
    // A body must pass both number lists before its rank is looked at.
    std::erase_if(bodies, [&](const Body& body) {
        if (!filter_.OnlyNumbers.empty() &&
            std::find(filter_.OnlyNumbers.begin(), filter_.OnlyNumbers.end(), body.Nbr()) == filter_.OnlyNumbers.end())
            return true;
        if (std::find(filter_.ExcludedNumbers.begin(), filter_.ExcludedNumbers.end(), body.Nbr()) !=
            filter_.ExcludedNumbers.end())
            return true;
        // The rank choice has no effect on the heliocentric origin.
        if (filter_.PlanetRank == BodyFilter::Rank::Any || !geo)
            return false;
        // Once a rank is asked for, anything that is not a planet goes.
        if (body.BodyType() != BodyType::Planet)
            return true;
        // Rank 8 counts as inferior and rank 9 as superior.
        const bool inferior = table.AspectRank(body.Nbr()) < 9;
        return filter_.PlanetRank == BodyFilter::Rank::Inferior ? !inferior : inferior;
    });
    // A body the new table offers too stays ticked.
    const std::vector<int> ticked = SelectedNumbers();
    // The old ticks had to be read before this point, because clearing the items loses them.
    beginResetModel();
    items_.clear();
    for (Body& body : bodies) {
        const bool selected = std::find(ticked.begin(), ticked.end(), body.Nbr()) != ticked.end();
        items_.push_back({std::move(body), selected});
    }
    endResetModel();
    // Without notify the caller's vector keeps its stored content, ready for TickStored to read.
    if (notify) {
        WriteTarget();
        emit SelectionChanged();
    }
}

// Matches by body number alone and emits no SelectionChanged, since the caller's vector is only
// read.
void BodySelectionList::TickStored()
{
    for (Item& item : items_)
        item.IsSelected = std::any_of(target_.begin(), target_.end(),
                                      [&](const Body& stored) { return stored.Nbr() == item.Body.Nbr(); });
    // An empty list has no first or last row to name in the signal.
    if (!items_.empty())
        emit dataChanged(index(0), index(Count() - 1), {Qt::CheckStateRole, IsSelectedRole});
}

// Replaces the whole vector, so a stored body that has no row here is dropped from it.
void BodySelectionList::WriteTarget()
{
    target_ = SelectedBodies();
}

// Expects one entry in `ticks` per row, in row order. Returns whether a tick changed, so both a
// locked list and an edit that asks for the present state give false.
bool BodySelectionList::ApplyTicks(const std::vector<bool>& ticks)
{
    if (isLocked_())
        return false;
    bool changed = false;
    for (std::size_t row = 0; row < items_.size(); ++row) {
        if (items_[row].IsSelected == ticks[row])
            continue;
        items_[row].IsSelected = ticks[row];
        const QModelIndex at = index(static_cast<int>(row));
        emit dataChanged(at, at, {Qt::CheckStateRole, IsSelectedRole});
        changed = true;
    }
    if (changed) {
        // Once after the loop, so ticking five rows sends five dataChanged signals but a single
        // SelectionChanged.
        WriteTarget();
        emit SelectionChanged();
    }
    return changed;
}

bool BodySelectionList::SetSelected(int row, bool selected)
{
    return SetSelected(QList<int>{row}, selected);
}

// Starts from the present ticks so that rows not named keep theirs. Row numbers outside the list
// are skipped, and a repeated one does no harm.
bool BodySelectionList::SetSelected(const QList<int>& rows, bool selected)
{
    std::vector<bool> ticks;
    for (const Item& item : items_)
        ticks.push_back(item.IsSelected);
    for (int row : rows)
        if (row >= 0 && row < Count())
            ticks[static_cast<std::size_t>(row)] = selected;
    return ApplyTicks(ticks);
}

bool BodySelectionList::ApplyPreset(const std::vector<int>& bodyNumbers)
{
    // The lambda tells NumbersToTick which numbers have a row here.
    const std::vector<int> wanted = BodyCategoryPresetCommandManager::NumbersToTick(bodyNumbers, [this](int number) {
        return std::any_of(items_.begin(), items_.end(), [number](const Item& item) { return item.Body.Nbr() == number; });
    });
    // Built for every row, so a body the preset does not want loses its tick.
    std::vector<bool> ticks;
    for (const Item& item : items_)
        ticks.push_back(std::find(wanted.begin(), wanted.end(), item.Body.Nbr()) != wanted.end());
    return ApplyTicks(ticks);
}

void BodySelectionList::RefreshCommands()
{
    selectCmd_->NotifyCanExecuteChanged();
    deselectCmd_->NotifyCanExecuteChanged();
    applyPresetCmd_->NotifyCanExecuteChanged();
}

int BodySelectionList::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : Count();
}

QVariant BodySelectionList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const Item& item = items_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(item.Body.Name());
    case Qt::CheckStateRole:
        return item.IsSelected ? Qt::Checked : Qt::Unchecked;
    case IsSelectedRole:
        return item.IsSelected;
    case BodyNumberRole:
        return item.Body.Nbr();
    default:
        return {};
    }
}

bool BodySelectionList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= Count() || (role != Qt::CheckStateRole && role != IsSelectedRole))
        return false;
    // A partly checked state counts as unticked.
    const bool selected = role == Qt::CheckStateRole ? value.toInt() == Qt::Checked : value.toBool();
    SetSelected(index.row(), selected);
    // Reports whether the row now has the wanted state, not whether it changed: ticking a ticked
    // row gives true, while an edit refused by the lock gives false.
    return IsSelected(index.row()) == selected;
}

Qt::ItemFlags BodySelectionList::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Under the lock rows can still be selected, but views offer no ticking.
    if (!isLocked_())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

}  // namespace orbalt
