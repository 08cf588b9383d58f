/*
 * Turns the shared locations into editable rows and, on a save, turns the named rows back into
 * records for the shared list. The base class runs the commands, questions and busy state and
 * calls the overrides here. Row changes come back through the callbacks given to rows_, which
 * recompute IsDirty or emit ItemAdded.
 */
#include "natal_locations/LocationsEditorViewModel.h"

namespace orbalt {

LocationsEditorViewModel::LocationsEditorViewModel(QObject* ownerWindow, std::shared_ptr<ILocationsDataService> locations,
                                                   std::shared_ptr<IShowMessageDialogService> dialogs,
                                                   std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent)
    : ListEditorViewModel(ownerWindow, std::move(dialogs), ObservableLocation::staticMetaObject,
                          {QStringLiteral("Delete the selected location?"), QStringLiteral("Delete the selected locations?"),
                           QStringLiteral("Locations Without Names"),
                           QStringLiteral("1 location has no name and will not be saved. Save the other locations?"),
                           QStringLiteral("%1 locations have no name and will not be saved. Save the other locations?"),
                           QStringLiteral("The following error occurred while saving the location data:")},
                          parent),
      locations_(std::move(locations)), lookup_(std::move(lookup)),
      rows_(this, [this] { UpdateIsDirty(); }, [this] { emit ItemAdded(); })
{
    // Runs after rows_ is initialised, since it fills it; filling does not call the changed
    // callback, so the editor opens clean.
    ShowSharedList();

    connect(this, &LocationsEditorViewModel::SelectedLocationChanged, DeleteItemCmd(),
            &ICommand::NotifyCanExecuteChanged);
}

void LocationsEditorViewModel::SetSelectedLocation(ObservableLocation* row)
{
    SetProperty(selected_, row, &LocationsEditorViewModel::SelectedLocationChanged, "SelectedLocation");
}

void LocationsEditorViewModel::ShowSharedList()
{
    // Cleared before the refill: selected_ is a bare pointer and does not keep a replaced row
    // alive.
    SetSelectedLocation(nullptr);
    std::vector<std::shared_ptr<ObservableLocation>> rows;
    for (const auto& location : locations_->Locations())
        rows.push_back(std::make_shared<ObservableLocation>(location, lookup_));
    rows_.Fill(std::move(rows));
}

void LocationsEditorViewModel::AddRow()
{
    auto row = std::make_shared<ObservableLocation>(lookup_);
    rows_.AppendBlank(row);
    SetSelectedLocation(row.get());
}

void LocationsEditorViewModel::RemoveRows(const std::vector<QObject*>& rows)
{
    std::vector<ObservableLocation*> removed;
    // The cast holds because the base passes on only objects whose class inherits the rowType
    // given in the constructor.
    for (QObject* row : rows)
        removed.push_back(static_cast<ObservableLocation*>(row));
    // With rows A, B, C and B both selected and deleted, position 1 now holds C, which is selected
    // next.
    SetSelectedLocation(rows_.Remove(removed, selected_));
}

QCoro::Task<QString> LocationsEditorViewModel::StoreNamedRowsAsync()
{
    std::vector<Location> locations =
        rows_.NamedRecords<Location>([](const ObservableLocation& row) { return row.ToLocation(); });
    EditorRows<ObservableLocation>::SortByName(locations);
    // Assign comes before SaveAsync, which writes the shared list and not these rows. If the write
    // throws, the list keeps the new records while the rows stay marked as changed.
    locations_->Assign(std::move(locations));
    QString notice = co_await locations_->SaveAsync();
    co_return notice;
}

}  // namespace orbalt
