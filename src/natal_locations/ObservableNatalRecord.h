#pragma once

#include <memory>

#include <QString>

#include "base/LocalDateTime.h"
#include "ephemeris/NatalRecord.h"
#include "services/Mvvm/ObservableObject.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt {

// One editable row of the natal records editor: the record's values, with its date-time
// split into the date (at midnight) and the time of day, the wall-clock time at the natal
// place. The time zone is not edited: it follows the coordinates, recomputed whenever the
// latitude or the longitude changes. A coordinate or a height that is not a finite number, and
// a time of day outside 0 to 24 hours, are refused (the row keeps its value).
class ObservableNatalRecord final : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(QString TimeZoneId READ TimeZoneId NOTIFY TimeZoneIdChanged)
    Q_PROPERTY(QString LocationName READ LocationName WRITE SetLocationName NOTIFY LocationNameChanged)
    Q_PROPERTY(double Latitude READ Latitude WRITE SetLatitude NOTIFY LatitudeChanged)
    Q_PROPERTY(double Longitude READ Longitude WRITE SetLongitude NOTIFY LongitudeChanged)
    Q_PROPERTY(double Height READ Height WRITE SetHeight NOTIFY HeightChanged)

public:
    // A new row: no name, at latitude 0 and longitude 0 in the zone of that point, dated now:
    // today's date and the current time to the second, from the computer's clock.
    explicit ObservableNatalRecord(std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent = nullptr);
    // A row of a stored record, its time zone kept as stored.
    ObservableNatalRecord(const NatalRecord& record, std::shared_ptr<const ITimeZoneLookup> lookup,
                          QObject* parent = nullptr);

    const QString& Name() const { return name_; }
    const QString& TimeZoneId() const { return timeZoneId_; }
    const QString& LocationName() const { return locationName_; }
    double Latitude() const { return latitude_; }
    double Longitude() const { return longitude_; }
    double Height() const { return height_; }
    // The date at midnight.
    const LocalDateTime& NatalDate() const { return natalDate_; }
    // The time of day.
    Ticks NatalTime() const { return natalTime_; }

    void SetName(const QString& name);
    void SetLocationName(const QString& locationName);
    void SetLatitude(double latitude);
    void SetLongitude(double longitude);
    void SetHeight(double height);
    // Its date counts; a time of day in it is dropped.
    void SetNatalDate(const LocalDateTime& date);
    void SetNatalTime(Ticks timeOfDay);

    // The zone of the current coordinates.
    void UpdateTimeZoneId();

    NatalRecord ToNatalRecord() const;

signals:
    void NameChanged();
    void TimeZoneIdChanged();
    void LocationNameChanged();
    void LatitudeChanged();
    void LongitudeChanged();
    void HeightChanged();
    void NatalDateChanged();
    void NatalTimeChanged();

private:
    std::shared_ptr<const ITimeZoneLookup> lookup_;
    QString name_;
    QString timeZoneId_;
    QString locationName_;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    double height_ = 0.0;
    LocalDateTime natalDate_;
    Ticks natalTime_{0};
};

}  // namespace orbalt
