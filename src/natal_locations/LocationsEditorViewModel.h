/*
 * Declares the location side of the list editor: the base drives add, delete, save and close, and
 * reaches the rows through the protected overrides. Most of these hand over to rows_, which tracks
 * edits against the last filled or saved values. The view binds to the rows and to the selection,
 * which the overrides also move after an add, a delete or a refill.
 */
#pragma once

#include <memory>

#include <QObject>

#include "natal_locations/EditorRows.h"
#include "natal_locations/ILocationsDataService.h"
#include "natal_locations/ListEditorViewModel.h"
#include "natal_locations/ObservableLocation.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt {

// The locations editor: the shared location list as editable rows (see ListEditorViewModel).
class LocationsEditorViewModel final : public ListEditorViewModel {
    Q_OBJECT
    Q_PROPERTY(orbalt::ObservableLocation* SelectedLocation READ SelectedLocation WRITE SetSelectedLocation NOTIFY
                   SelectedLocationChanged)

public:
    // ownerWindow: the editor window, owner of its dialogs.
    LocationsEditorViewModel(QObject* ownerWindow, std::shared_ptr<ILocationsDataService> locations,
                             std::shared_ptr<IShowMessageDialogService> dialogs,
                             std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent = nullptr);

    // Add and remove through the commands: a row put straight into this collection is not followed
    // for changes.
    ObservableCollection<std::shared_ptr<ObservableLocation>>& Locations() { return rows_.Rows(); }

    // Null when no row is selected.
    ObservableLocation* SelectedLocation() const { return selected_; }
    void SetSelectedLocation(ObservableLocation* row);

signals:
    void SelectedLocationChanged();

protected:
    void AddRow() override;
    void RemoveRows(const std::vector<QObject*>& rows) override;
    int UnnamedCount() const override { return rows_.UnnamedCount(); }
    QCoro::Task<QString> StoreNamedRowsAsync() override;
    void ShowSharedList() override;
    bool HoldsUnsavedChanges() const override { return rows_.HoldsUnsavedChanges(); }
    void MarkRowsSaved() override { rows_.MarkSaved(); }

private:
    std::shared_ptr<ILocationsDataService> locations_;
    std::shared_ptr<const ITimeZoneLookup> lookup_;
    // Its callbacks capture this editor, and it shares ownership of the rows shown.
    EditorRows<ObservableLocation> rows_;
    // Not owned: points to a row that rows_ keeps alive, so it must be moved or cleared when that
    // row goes.
    ObservableLocation* selected_ = nullptr;
};

}  // namespace orbalt
