/*
 * Builds the window that edits a list of locations in a grid. Each column pairs a function that
 * gives the text to show with one that writes typed text into the row and reports whether it was
 * accepted. The constructor creates the view model first, because Bind then needs its list, its
 * four commands and its selection.
 */
#include "natal_locations/Views/LocationsEditorView.h"

#include "controls/ItemsEditorDataGrid.h"
#include "controls/Logic/NumericText.h"
#include "natal_locations/LocationsEditorViewModel.h"

namespace orbalt {

namespace {

// The cast is unchecked, so these columns may only be bound to a list whose rows are
// ObservableLocation objects.
ObservableLocation& Row(QObject& row)
{
    return static_cast<ObservableLocation&>(row);
}

const ObservableLocation& Row(const QObject& row)
{
    return static_cast<const ObservableLocation&>(row);
}

// A number column: shown and read in the invariant form; a text that is no number is refused.
EditorColumn NumberColumn(const char* header, int minWidth, double (ObservableLocation::*read)() const,
                          void (ObservableLocation::*write)(double))
{
    EditorColumn column;
    column.Header = QString::fromLatin1(header);
    column.MinWidth = minWidth;
    column.Display = [read](const QObject& row) { return NumericText::Format((Row(row).*read)()); };
    column.Write = [read, write](QObject& row, const QString& text) {
        const std::optional<double> number = NumericText::Parse(text);
        if (!number)
            return false;
        (Row(row).*write)(*number);
        // Reads the value back in case the setter kept another one: if 95 were written and 90
        // kept, the entry would be reported as not accepted.
        return (Row(row).*read)() == *number;
    };
    return column;
}

std::vector<EditorColumn> Columns()
{
    EditorColumn name;
    name.Header = QStringLiteral("Name");
    name.StretchWeight = 2.0;
    name.MinWidth = 180;
    name.Display = [](const QObject& row) { return Row(row).Name(); };
    name.Write = [](QObject& row, const QString& text) {
        Row(row).SetName(text);
        return true;
    };
    return {name,
            NumberColumn("Latitude", 100, &ObservableLocation::Latitude, &ObservableLocation::SetLatitude),
            NumberColumn("Longitude", 100, &ObservableLocation::Longitude, &ObservableLocation::SetLongitude),
            NumberColumn("Height (feet)", 90, &ObservableLocation::Height, &ObservableLocation::SetHeight)};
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
    // The selection runs both ways: the first function reads it from the view model, the second
    // stores the grid's choice there, and the signal tells of changes. qobject_cast turns a null
    // row into null, so SetSelectedLocation also receives null.
    Bind(viewModel_, viewModel_->Locations(), Columns(),
         {viewModel_->AddItemCmd(), viewModel_->DeleteItemCmd(), viewModel_->SaveItemsCmd(),
          viewModel_->CloseWindowCmd()},
         {[this]() -> QObject* { return viewModel_->SelectedLocation(); },
          [this](QObject* row) { viewModel_->SetSelectedLocation(qobject_cast<ObservableLocation*>(row)); }},
         &LocationsEditorViewModel::SelectedLocationChanged);
}

}  // namespace orbalt
