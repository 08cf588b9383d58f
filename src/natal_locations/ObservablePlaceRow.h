#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "services/Mvvm/ObservableObject.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt {

// What an editable row of the list editors holds of a place: its name, coordinates, height and
// time zone. The time zone is not edited: it follows the coordinates, recomputed whenever the
// latitude or the longitude changes; when the lookup fails the zone is empty and the user is
// told. A coordinate or a height outside its rule (PlaceRules: not a finite number, a
// latitude beyond 90 degrees) is refused, and the row keeps its value; a row read from the
// list with such a value keeps it as stored until it is changed.
class ObservablePlaceRow : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(QString TimeZoneId READ TimeZoneId NOTIFY TimeZoneIdChanged)
    Q_PROPERTY(double Latitude READ Latitude WRITE SetLatitude NOTIFY LatitudeChanged)
    Q_PROPERTY(double Longitude READ Longitude WRITE SetLongitude NOTIFY LongitudeChanged)
    Q_PROPERTY(double Height READ Height WRITE SetHeight NOTIFY HeightChanged)

public:
    const QString& Name() const { return name_; }
    const QString& TimeZoneId() const { return timeZoneId_; }
    double Latitude() const { return latitude_; }
    double Longitude() const { return longitude_; }
    double Height() const { return height_; }

    void SetName(const QString& name);
    void SetLatitude(double latitude);
    void SetLongitude(double longitude);
    void SetHeight(double height);

    // The zone of the current coordinates.
    void UpdateTimeZoneId();

    // What the row holds, exactly, to tell a row that was changed from one edited back.
    struct Values {
        QStringList Texts;
        std::vector<double> Numbers;
        bool operator==(const Values&) const = default;
    };
    virtual Values CurrentValues() const;

signals:
    void NameChanged();
    void TimeZoneIdChanged();
    void LatitudeChanged();
    void LongitudeChanged();
    void HeightChanged();

protected:
    // A new row: no name, at latitude 0 and longitude 0, height 0, in the zone of that point.
    ObservablePlaceRow(std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent);
    // A row of a stored place, its time zone kept as stored.
    ObservablePlaceRow(std::shared_ptr<const ITimeZoneLookup> lookup, const std::string& name,
                       const std::string& timeZoneId, double latitude, double longitude, double height,
                       QObject* parent);

private:
    std::shared_ptr<const ITimeZoneLookup> lookup_;
    QString name_;
    QString timeZoneId_;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    double height_ = 0.0;
};

}  // namespace orbalt
