#pragma once

// How to use
// ----------
// The check-list of one body list of a study: one row per body the study's body table
// offers (BodyFilter), ticked or not, written through to the model's list of bodies in
// check-list order on every change. A form shows it in a list view (Qt::CheckStateRole ticks
// a row) and binds its select/deselect buttons to SelectCmd/DeselectCmd with the selected row
// numbers (a QList<int>), its preset menu's Apply to ApplyPresetCmd with the preset's body
// numbers (a QList<int>). Every edit is refused while the study is locked.

#include <functional>
#include <vector>

#include <QAbstractListModel>
#include <QList>

#include "ephemeris/Body.h"
#include "ephemeris/EphemerisBodies.h"
#include "ephemeris/EphemerisEnums.h"
#include "viewmodels/BodyListRole.h"

namespace orbalt {

class RelayCommand;

class BodySelectionList final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Roles { IsSelectedRole = Qt::UserRole + 1, BodyNumberRole };

    BodySelectionList(BodyListRole role, std::vector<Body>& target, BodyFilter filter, std::function<bool()> isLocked,
                      QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(BodySelectionList)

    BodyListRole Role() const { return role_; }
    int Count() const { return static_cast<int>(items_.size()); }
    const Body& BodyAt(int row) const { return items_.at(static_cast<std::size_t>(row)).Body; }
    bool IsSelected(int row) const { return items_.at(static_cast<std::size_t>(row)).IsSelected; }
    std::vector<int> SelectedNumbers() const;
    // The ticked bodies in check-list order, as the table offers them: what a run is given.
    std::vector<Body> SelectedBodies() const;
    // The model's list the ticks are written to.
    const std::vector<Body>& Target() const { return target_; }

    // The bodies the filter offers from the table, ticked where the list ticked a body of
    // that number before. Done at construction it only fills the list; done later (a new
    // body table) it writes the ticked bodies of the new table to the model's list too.
    void Populate(const EphemerisBodies& table, CoordinateOrigin origin, bool notify);
    // Ticks the model's stored bodies. The model's list itself stays as stored (its order, its
    // names, entries the list does not offer) until the user changes a tick: opening a study
    // changes nothing that its next save would write. Raises nothing.
    void TickStored();

    // Edits (refused while locked; each changes only what differs and notifies once).
    bool SetSelected(int row, bool selected);
    bool SetSelected(const QList<int>& rows, bool selected);
    // Ticks exactly the offered bodies of the preset (the Sun standing for the Earth and the
    // Earth for the Sun where only the other is offered); unknown numbers are ignored.
    bool ApplyPreset(const std::vector<int>& bodyNumbers);

    RelayCommand* SelectCmd() const { return selectCmd_; }
    RelayCommand* DeselectCmd() const { return deselectCmd_; }
    RelayCommand* ApplyPresetCmd() const { return applyPresetCmd_; }
    // Re-asks the commands' enabled state (the lock changed).
    void RefreshCommands();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // After the ticks changed and the model's list was rewritten.
    void SelectionChanged();

private:
    struct Item {
        orbalt::Body Body;
        bool IsSelected = false;
    };

    bool ApplyTicks(const std::vector<bool>& ticks);
    void WriteTarget();

    BodyListRole role_;
    std::vector<Body>& target_;
    BodyFilter filter_;
    std::function<bool()> isLocked_;
    std::vector<Item> items_;
    RelayCommand* selectCmd_ = nullptr;
    RelayCommand* deselectCmd_ = nullptr;
    RelayCommand* applyPresetCmd_ = nullptr;
};

}  // namespace orbalt
