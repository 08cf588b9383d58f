/*
 * Holds a natal record as an editable row, with the date and the time of day kept apart and added
 * together again in ToNatalRecord. The setters turn away values out of range before SetProperty
 * sees them. natalDate_ is kept at midnight and natalTime_ below 24 hours, so their sum falls on
 * the chosen day.
 */
#include "natal_locations/ObservableNatalRecord.h"

#include <chrono>

#include <QDateTime>

#include "ephemeris/DateBounds.h"
#include "natal_locations/RecordIdentity.h"

namespace orbalt {

namespace {

constexpr Ticks OneDay = std::chrono::hours(24);

// Floor goes to the earlier day on both sides of the epoch: 6 hours before it gives day -1, where
// rounding towards zero would give day 0 and a negative time of day.
LocalDateTime Midnight(const LocalDateTime& value)
{
    return LocalDateTime(std::chrono::time_point_cast<Ticks>(date::floor<date::days>(value.Time())));
}

}  // namespace

ObservableNatalRecord::ObservableNatalRecord(std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent)
    : ObservablePlaceRow(std::move(lookup), parent), listIdentity_(RecordIdentity::New())
{
    // The clock's reading as plain wall-clock digits: no zone goes with it.
    const QDateTime now = QDateTime::currentDateTime();
    // Both parts come from the one reading above; two readings around midnight could pair one day
    // with the other day's time.
    const QDate today = now.date();
    const QTime time = now.time();
    natalDate_ = LocalDateTime::FromFields(today.year(), today.month(), today.day());
    natalTime_ = std::chrono::hours(time.hour()) + std::chrono::minutes(time.minute()) +
                 std::chrono::seconds(time.second());
}

// The initializer of natalTime_ reads natalDate_, so natalDate_ must stay declared before it. A
// record of 1990-05-01 14:30 splits into 1990-05-01 00:00 and 14 h 30 min. Stored values do not
// pass through the setters' range checks.
ObservableNatalRecord::ObservableNatalRecord(const NatalRecord& record, std::shared_ptr<const ITimeZoneLookup> lookup,
                                             QObject* parent)
    : ObservablePlaceRow(std::move(lookup), record.Name(), record.TimeZoneId(), record.Latitude(), record.Longitude(),
                         record.Height(), parent),
      locationName_(QString::fromStdString(record.LocationName())), natalDate_(Midnight(record.NatalDateTime())),
      natalTime_(record.NatalDateTime().Time() - natalDate_.Time()), stored_(record),
      listIdentity_(record.ListIdentity() != 0 ? record.ListIdentity() : RecordIdentity::New())
{
}

void ObservableNatalRecord::SetLocationName(const QString& locationName)
{
    SetProperty(locationName_, locationName, &ObservableNatalRecord::LocationNameChanged, "LocationName");
}

void ObservableNatalRecord::SetNatalDate(const LocalDateTime& date)
{
    if (DateBounds::HoldsDay(date))
        SetProperty(natalDate_, Midnight(date), &ObservableNatalRecord::NatalDateChanged, "NatalDate");
}

void ObservableNatalRecord::SetNatalTime(Ticks timeOfDay)
{
    // Exactly 24 hours is refused too: added to the date, it would give midnight of the next day.
    if (timeOfDay >= Ticks{0} && timeOfDay < OneDay)
        SetProperty(natalTime_, timeOfDay, &ObservableNatalRecord::NatalTimeChanged, "NatalTime");
}

NatalRecord ObservableNatalRecord::ToNatalRecord() const
{
    NatalRecord record = stored_.value_or(NatalRecord());
    const bool isNew = !stored_;
    if (isNew || Name() != QString::fromStdString(record.Name()))
        record.SetName(Name().toStdString());
    // The sum is compared, so a date or time edited and then set back counts as unchanged.
    const LocalDateTime natalDateTime(natalDate_.Time() + natalTime_);
    if (isNew || natalDateTime != record.NatalDateTime())
        record.SetNatalDateTime(natalDateTime);
    if (isNew || TimeZoneId() != QString::fromStdString(record.TimeZoneId()))
        record.SetTimeZoneId(TimeZoneId().toStdString());
    if (isNew || locationName_ != QString::fromStdString(record.LocationName()))
        record.SetLocationName(locationName_.toStdString());
    record.SetLatitude(Latitude());
    record.SetLongitude(Longitude());
    record.SetHeight(Height());
    record.SetListIdentity(listIdentity_);
    return record;
}

ObservablePlaceRow::Values ObservableNatalRecord::CurrentValues() const
{
    // The date and the time are added as tick counts in text form, because Numbers holds doubles,
    // which cannot represent every large integer exactly.
    Values values = ObservablePlaceRow::CurrentValues();
    values.Texts << locationName_ << QString::number(natalDate_.Time().time_since_epoch().count())
                 << QString::number(natalTime_.count());
    return values;
}

}  // namespace orbalt
