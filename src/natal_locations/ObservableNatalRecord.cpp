#include "natal_locations/ObservableNatalRecord.h"

#include <chrono>
#include <cmath>

#include <QDateTime>

namespace orbalt {

namespace {

constexpr Ticks OneDay = std::chrono::hours(24);

LocalDateTime Midnight(const LocalDateTime& value)
{
    return LocalDateTime(std::chrono::time_point_cast<Ticks>(date::floor<date::days>(value.Time())));
}

}  // namespace

ObservableNatalRecord::ObservableNatalRecord(std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent)
    : ObservableObject(parent), lookup_(std::move(lookup)),
      timeZoneId_(QString::fromStdString(lookup_->ZoneIdOf(0.0, 0.0)))
{
    // The clock's reading as plain wall-clock digits: no zone goes with it.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    const QTime time = now.time();
    natalDate_ = LocalDateTime::FromFields(today.year(), today.month(), today.day());
    natalTime_ = std::chrono::hours(time.hour()) + std::chrono::minutes(time.minute()) +
                 std::chrono::seconds(time.second());
}

ObservableNatalRecord::ObservableNatalRecord(const NatalRecord& record, std::shared_ptr<const ITimeZoneLookup> lookup,
                                             QObject* parent)
    : ObservableObject(parent), lookup_(std::move(lookup)), name_(QString::fromStdString(record.Name())),
      timeZoneId_(QString::fromStdString(record.TimeZoneId())),
      locationName_(QString::fromStdString(record.LocationName())), latitude_(record.Latitude()),
      longitude_(record.Longitude()), height_(record.Height()), natalDate_(Midnight(record.NatalDateTime())),
      natalTime_(record.NatalDateTime().Time() - natalDate_.Time())
{
}

void ObservableNatalRecord::SetName(const QString& name)
{
    SetProperty(name_, name, &ObservableNatalRecord::NameChanged, "Name");
}

void ObservableNatalRecord::SetLocationName(const QString& locationName)
{
    SetProperty(locationName_, locationName, &ObservableNatalRecord::LocationNameChanged, "LocationName");
}

void ObservableNatalRecord::SetLatitude(double latitude)
{
    if (std::isfinite(latitude) &&
        SetProperty(latitude_, latitude, &ObservableNatalRecord::LatitudeChanged, "Latitude"))
        UpdateTimeZoneId();
}

void ObservableNatalRecord::SetLongitude(double longitude)
{
    if (std::isfinite(longitude) &&
        SetProperty(longitude_, longitude, &ObservableNatalRecord::LongitudeChanged, "Longitude"))
        UpdateTimeZoneId();
}

void ObservableNatalRecord::SetHeight(double height)
{
    if (std::isfinite(height))
        SetProperty(height_, height, &ObservableNatalRecord::HeightChanged, "Height");
}

void ObservableNatalRecord::SetNatalDate(const LocalDateTime& date)
{
    SetProperty(natalDate_, Midnight(date), &ObservableNatalRecord::NatalDateChanged, "NatalDate");
}

void ObservableNatalRecord::SetNatalTime(Ticks timeOfDay)
{
    if (timeOfDay >= Ticks{0} && timeOfDay < OneDay)
        SetProperty(natalTime_, timeOfDay, &ObservableNatalRecord::NatalTimeChanged, "NatalTime");
}

void ObservableNatalRecord::UpdateTimeZoneId()
{
    SetProperty(timeZoneId_, QString::fromStdString(lookup_->ZoneIdOf(latitude_, longitude_)),
                &ObservableNatalRecord::TimeZoneIdChanged, "TimeZoneId");
}

NatalRecord ObservableNatalRecord::ToNatalRecord() const
{
    return NatalRecord(name_.toStdString(), LocalDateTime(natalDate_.Time() + natalTime_), timeZoneId_.toStdString(),
                       locationName_.toStdString(), latitude_, longitude_, height_);
}

}  // namespace orbalt
