#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QString>

#include "base/LocalDateTime.h"
#include "ephemeris/NatalRecord.h"
#include "natal_locations/ObservablePlaceRow.h"

namespace orbalt {

// One editable row of the natal records editor: the record's values, with its date-time
// split into the date (at midnight) and the time of day, the wall-clock time at the natal
// place, and the name of that place (see ObservablePlaceRow for the rest). A time of day outside
// 0 to 24 hours is refused (the row keeps its value).
class ObservableNatalRecord final : public ObservablePlaceRow {
    Q_OBJECT
    Q_PROPERTY(QString LocationName READ LocationName WRITE SetLocationName NOTIFY LocationNameChanged)

public:
    // A new row: no name, at latitude 0 and longitude 0 in the zone of that point, dated now:
    // today's date and the current time to the second, from the computer's clock.
    explicit ObservableNatalRecord(std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent = nullptr);
    // A row of a stored record, its time zone kept as stored.
    ObservableNatalRecord(const NatalRecord& record, std::shared_ptr<const ITimeZoneLookup> lookup,
                          QObject* parent = nullptr);

    const QString& LocationName() const { return locationName_; }
    // The date at midnight.
    const LocalDateTime& NatalDate() const { return natalDate_; }
    // The time of day.
    Ticks NatalTime() const { return natalTime_; }

    void SetLocationName(const QString& locationName);
    // Its date counts; a time of day in it is dropped. A day the ephemeris does not cover
    // is refused (the row keeps its date).
    void SetNatalDate(const LocalDateTime& date);
    void SetNatalTime(Ticks timeOfDay);

    // The row's values; the members the user did not change keep their stored form (null
    // texts, the date-time's zone mark, a zone the file did not give).
    NatalRecord ToNatalRecord() const;

    Values CurrentValues() const override;

signals:
    void LocationNameChanged();
    void NatalDateChanged();
    void NatalTimeChanged();

private:
    QString locationName_;
    LocalDateTime natalDate_;
    Ticks natalTime_{0};
    std::optional<NatalRecord> stored_;
    // The record's identity in the shared list: its own, or a new one for a new row.
    std::uint64_t listIdentity_;
};

}  // namespace orbalt
