#include "natal_locations/ObservableLocation.h"

namespace orbalt {

ObservableLocation::ObservableLocation(std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent)
    : ObservablePlaceRow(std::move(lookup), parent)
{
}

ObservableLocation::ObservableLocation(const Location& location, std::shared_ptr<const ITimeZoneLookup> lookup,
                                       QObject* parent)
    : ObservablePlaceRow(std::move(lookup), location.Name(), location.TimeZoneId(), location.Latitude(),
                         location.Longitude(), location.Height(), parent)
{
}

Location ObservableLocation::ToLocation() const
{
    return Location(Name().toStdString(), TimeZoneId().toStdString(), Latitude(), Longitude(), Height());
}

}  // namespace orbalt
