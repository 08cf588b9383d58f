/*
 * Makes an editable row from a location, and a location from the row again. The row keeps a copy
 * of the location it was built from, and ToLocation starts from that copy.
 */
#include "natal_locations/ObservableLocation.h"

#include "natal_locations/RecordIdentity.h"

namespace orbalt {

ObservableLocation::ObservableLocation(std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent)
    : ObservablePlaceRow(std::move(lookup), parent), listIdentity_(RecordIdentity::New())
{
}

// A listIdentity_ of 0 means the location has none yet. One drawn here stays with the row, so
// repeated ToLocation calls return the same one.
ObservableLocation::ObservableLocation(const Location& location, std::shared_ptr<const ITimeZoneLookup> lookup,
                                       QObject* parent)
    : ObservablePlaceRow(std::move(lookup), location.Name(), location.TimeZoneId(), location.Latitude(),
                         location.Longitude(), location.Height(), parent),
      stored_(location), listIdentity_(location.ListIdentity() != 0 ? location.ListIdentity() : RecordIdentity::New())
{
}

Location ObservableLocation::ToLocation() const
{
    Location location = stored_.value_or(Location());
    const bool isNew = !stored_;
    // Compared in the QString form the row was filled with, so a text altered by that conversion
    // alone does not count as edited.
    if (isNew || Name() != QString::fromStdString(location.Name()))
        location.SetName(Name().toStdString());
    if (isNew || TimeZoneId() != QString::fromStdString(location.TimeZoneId()))
        location.SetTimeZoneId(TimeZoneId().toStdString());
    location.SetLatitude(Latitude());
    location.SetLongitude(Longitude());
    location.SetHeight(Height());
    location.SetListIdentity(listIdentity_);
    return location;
}

}  // namespace orbalt
