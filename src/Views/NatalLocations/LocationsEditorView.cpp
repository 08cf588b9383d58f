#include "Views/NatalLocations/LocationsEditorView.h"

#include "controls/ItemsEditorDataGrid.h"
#include "natal_locations/LocationsEditorViewModel.h"
#include "Views/NatalLocations/EditorColumns.h"
#include "ephemeris/PlaceRules.h"

namespace orbalt {

namespace {

std::vector<EditorColumn> Columns()
{
    using Row = ObservablePlaceRow;
    return {EditorColumns::Text<Row>("Name", 180, &Row::Name, &Row::SetName),
            EditorColumns::Number<Row>("Latitude", 100, 0, &Row::Latitude, &Row::SetLatitude, PlaceRules::Latitude),
            EditorColumns::Number<Row>("Longitude", 100, 0, &Row::Longitude, &Row::SetLongitude, PlaceRules::Longitude),
            EditorColumns::Number<Row>("Height (feet)", 90, 0, &Row::Height, &Row::SetHeight, PlaceRules::Height)};
}

}  // namespace

LocationsEditorView::LocationsEditorView(std::shared_ptr<ILocationsDataService> locations,
                                         std::shared_ptr<IShowMessageDialogService> dialogs,
                                         std::shared_ptr<const ITimeZoneLookup> lookup, QWidget* parent)
    : ListEditorWindow(QStringLiteral("Locations Editor"), QStringLiteral("LocationGeometry"), QMargins(15, 15, 15, 15),
                       parent),
      viewModel_(new LocationsEditorViewModel(this, std::move(locations), std::move(dialogs), std::move(lookup), this))
{
    setObjectName(QStringLiteral("LocationsEditorWindow"));
    resize(800, 500);
    Grid()->setObjectName(QStringLiteral("LocationsDataGrid"));
    Bind(viewModel_, viewModel_->Locations(), Columns(),
         {[this]() -> QObject* { return viewModel_->SelectedLocation(); },
          [this](QObject* row) { viewModel_->SetSelectedLocation(qobject_cast<ObservableLocation*>(row)); }},
         &LocationsEditorViewModel::SelectedLocationChanged);
}

}  // namespace orbalt
