#include "natal_locations/ObservableLocation.h"

#include <cmath>

namespace orbalt {

ObservableLocation::ObservableLocation(std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent)
    : ObservableObject(parent), lookup_(std::move(lookup)),
      timeZoneId_(QString::fromStdString(lookup_->ZoneIdOf(0.0, 0.0)))
{
}

ObservableLocation::ObservableLocation(const Location& location, std::shared_ptr<const ITimeZoneLookup> lookup,
                                       QObject* parent)
    : ObservableObject(parent), lookup_(std::move(lookup)), name_(QString::fromStdString(location.Name())),
      timeZoneId_(QString::fromStdString(location.TimeZoneId())), latitude_(location.Latitude()),
      longitude_(location.Longitude()), height_(location.Height())
{
}

void ObservableLocation::SetName(const QString& name)
{
    SetProperty(name_, name, &ObservableLocation::NameChanged, "Name");
}

void ObservableLocation::SetLatitude(double latitude)
{
    if (std::isfinite(latitude) && SetProperty(latitude_, latitude, &ObservableLocation::LatitudeChanged, "Latitude"))
        UpdateTimeZoneId();
}

void ObservableLocation::SetLongitude(double longitude)
{
    if (std::isfinite(longitude) &&
        SetProperty(longitude_, longitude, &ObservableLocation::LongitudeChanged, "Longitude"))
        UpdateTimeZoneId();
}

void ObservableLocation::SetHeight(double height)
{
    if (std::isfinite(height))
        SetProperty(height_, height, &ObservableLocation::HeightChanged, "Height");
}

void ObservableLocation::UpdateTimeZoneId()
{
    SetProperty(timeZoneId_, QString::fromStdString(lookup_->ZoneIdOf(latitude_, longitude_)),
                &ObservableLocation::TimeZoneIdChanged, "TimeZoneId");
}

Location ObservableLocation::ToLocation() const
{
    return Location(name_.toStdString(), timeZoneId_.toStdString(), latitude_, longitude_, height_);
}

}  // namespace orbalt
