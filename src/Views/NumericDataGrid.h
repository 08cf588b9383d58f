#pragma once

// How to use
// ----------
// The editable list of degree values of a study form (aspects, hotspot degrees, arcs): a
// one-column grid headed by the list's title over the study's DegreeListModel, with the
// entry box under it. Enter in the box adds the number it shows (the list's AddItemCmd), and
// so do leaving the box and any command that takes the edit under way (EditHandOver); a
// value the list refuses (outside [0, 360), an arc not above 0, one already listed, a text
// that is no number) stays in the box for correction with the reason in its error state.
// Delete removes the selected values (DeleteItemCmd), a click on the header sorts the list
// ascending, and a value edited in place goes by the entry box's rule (the list's rule, not
// already in the list, never folded into another value); a refused edit keeps the old value
// and its editor open with the entry's reason, until corrected or given up with Escape. A
// value the list holds and refuses (a document brought it) puts the grid in its error state
// with the reason. Values show in the culture's form and are read as every number box reads
// them. Tab leaves the list. The presets button beside the entry box lists the list's presets
// and runs their commands.
//
//     auto* aspects = new NumericDataGrid(QStringLiteral("Aspects"));
//     aspects->SetItemsSource(kind.DegreeList(DegreeListRole::Aspects));
//     bindings.OneWay(&kind, &StudyViewModel::IsLockedChanged, aspects, [=] { aspects->SetIsLocked(kind.IsLocked()); });

#include <QPointer>
#include <QTableView>
#include <QWidget>

#include "controls/PresetCommands.h"
#include "viewmodels/DegreeListModel.h"

namespace orbalt {

class NumericTextBox;
class PresetsFlyoutMenu;

class NumericDataGrid final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumericDataGrid)

public:
    static constexpr int RowHeight = 24;

    explicit NumericDataGrid(const QString& header = QString(), QWidget* parent = nullptr);

    void SetItemsSource(DegreeListModel* list);
    DegreeListModel* ItemsSource() const { return list_; }
    void SetHeader(const QString& header);
    QString Header() const { return header_; }
    bool IsLocked() const { return isLocked_; }
    // Locked, the grid, the entry box and the presets button take no input.
    void SetIsLocked(bool locked);

    // The list's presets and the seven commands of its presets button.
    void SetPresetItemsSource(QAbstractItemModel* presets);
    void SetPresetCommands(PresetCommands commands);

    // The entry box's number added to the list; false when refused (the box keeps its text).
    bool AddEntry();
    // Removes the selected values.
    void DeleteSelected();
    // Sorts the list ascending (nothing while locked).
    void SortAscending();
    // An edit of the value in `row`; false, and the old value kept, when the rules refuse it.
    bool EditValue(int row, double value);

    QTableView* Grid() const { return grid_; }
    NumericTextBox* EntryBox() const { return entry_; }
    PresetsFlyoutMenu* PresetsMenu() const { return presets_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Adds what the entry box shows, if anything; false when the list refuses it.
    bool AddPendingEntry();
    // The grid's error state: why the list, as it is, keeps the study from running.
    void ShowStoredRefusal();

    QTableView* grid_;
    NumericTextBox* entry_;
    PresetsFlyoutMenu* presets_;
    QAbstractItemModel* proxy_ = nullptr;
    QPointer<DegreeListModel> list_;
    QString header_;
    bool isLocked_ = false;
};

}  // namespace orbalt
