#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ephemeris/Location.h"
#include "natal_locations/ObservablePlaceRow.h"

namespace orbalt {

// One editable row of the locations editor (see ObservablePlaceRow).
class ObservableLocation final : public ObservablePlaceRow {
    Q_OBJECT

public:
    // A new row: no name, at latitude 0 and longitude 0, height 0, in the zone of that point.
    explicit ObservableLocation(std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent = nullptr);
    // A row of a stored location, its time zone kept as stored.
    ObservableLocation(const Location& location, std::shared_ptr<const ITimeZoneLookup> lookup,
                       QObject* parent = nullptr);

    // The row's values; the members the user did not change keep their stored form (null
    // texts, a zone the file did not give).
    Location ToLocation() const;

private:
    std::optional<Location> stored_;
    // The record's identity in the shared list: its own, or a new one for a new row.
    std::uint64_t listIdentity_;
};

}  // namespace orbalt
