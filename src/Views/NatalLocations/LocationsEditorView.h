#pragma once

#include <memory>

#include "Views/NatalLocations/ListEditorWindow.h"

namespace orbalt {

class ILocationsDataService;
class IShowMessageDialogService;
class ITimeZoneLookup;
class LocationsEditorViewModel;

// The locations editor: the shared list of locations as a grid of name, latitude, longitude
// and height, with Add, Delete, Save and Close. It makes its own view model. Open it with
// open() (modal over its parent, the main window); it deletes itself when it closes.
class LocationsEditorView final : public ListEditorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocationsEditorView)

public:
    LocationsEditorView(std::shared_ptr<ILocationsDataService> locations,
                        std::shared_ptr<IShowMessageDialogService> dialogs,
                        std::shared_ptr<const ITimeZoneLookup> lookup, QWidget* parent = nullptr);

    LocationsEditorViewModel* ViewModel() const { return viewModel_; }

private:
    LocationsEditorViewModel* viewModel_;
};

}  // namespace orbalt
