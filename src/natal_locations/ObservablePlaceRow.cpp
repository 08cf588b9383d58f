/*
 * Keeps the place part of an editable row and ties its time zone to the coordinates. An accepted
 * change of latitude or longitude is stored first and then leads to UpdateTimeZoneId, which asks
 * the shared lookup again; name and height leave the zone alone.
 */
#include "natal_locations/ObservablePlaceRow.h"

#include "ephemeris/PlaceRules.h"
#include "services/Mvvm/ApplicationErrorSink.h"

namespace orbalt {

namespace {

// The zone of the coordinates; none when the lookup fails (damaged boundary data), with the
// error told to the user: an edit in a grid must never end the program.
QString ZoneOf(const ITimeZoneLookup& lookup, double latitude, double longitude)
{
    try {
        return QString::fromStdString(lookup.ZoneIdOf(latitude, longitude));
    } catch (...) {
        ApplicationErrorSink::ReportCurrentException(
            QStringLiteral("The time zone of the place could not be looked up:"));
        // The caller stores this empty zone, so the zone of the previous coordinates does not
        // linger.
        return QString();
    }
}

}  // namespace

// The parameter has been moved from by the time the zone is looked up, hence *lookup_, which must
// be declared before timeZoneId_ and must not be null.
ObservablePlaceRow::ObservablePlaceRow(std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent)
    : ObservableObject(parent), lookup_(std::move(lookup)),
      timeZoneId_(ZoneOf(*lookup_, 0.0, 0.0))
{
}

ObservablePlaceRow::ObservablePlaceRow(std::shared_ptr<const ITimeZoneLookup> lookup, const std::string& name,
                                       const std::string& timeZoneId, double latitude, double longitude, double height,
                                       QObject* parent)
    : ObservableObject(parent), lookup_(std::move(lookup)), name_(QString::fromStdString(name)),
      timeZoneId_(QString::fromStdString(timeZoneId)), latitude_(latitude), longitude_(longitude), height_(height)
{
}

void ObservablePlaceRow::SetName(const QString& name)
{
    SetProperty(name_, name, &ObservablePlaceRow::NameChanged, "Name");
}

void ObservablePlaceRow::SetLatitude(double latitude)
{
    if (PlaceRules::Latitude.Admits(latitude) &&
        SetProperty(latitude_, latitude, &ObservablePlaceRow::LatitudeChanged, "Latitude"))
        UpdateTimeZoneId();
}

void ObservablePlaceRow::SetLongitude(double longitude)
{
    // The zone is looked up after each single change: a row moved from 0, 0 to latitude 47 and
    // then longitude 8 asks for 47, 0 first and for 47, 8 next.
    if (PlaceRules::Longitude.Admits(longitude) &&
        SetProperty(longitude_, longitude, &ObservablePlaceRow::LongitudeChanged, "Longitude"))
        UpdateTimeZoneId();
}

void ObservablePlaceRow::SetHeight(double height)
{
    if (PlaceRules::Height.Admits(height))
        SetProperty(height_, height, &ObservablePlaceRow::HeightChanged, "Height");
}

void ObservablePlaceRow::UpdateTimeZoneId()
{
    SetProperty(timeZoneId_, ZoneOf(*lookup_, latitude_, longitude_),
                &ObservablePlaceRow::TimeZoneIdChanged, "TimeZoneId");
}

ObservablePlaceRow::Values ObservablePlaceRow::CurrentValues() const
{
    // Values are compared position by position, so an override appends its own after these.
    return {{name_, timeZoneId_}, {latitude_, longitude_, height_}};
}

}  // namespace orbalt
