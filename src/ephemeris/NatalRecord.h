#pragma once

#include <cstdint>
#include <string>

#include "base/LocalDateTime.h"
#include "base/ZoneMark.h"
#include "ephemeris/ILocation.h"

namespace orbalt {

// A person's or an event's birth data: the local clock time of birth, read in the
// birth place's time zone, and the place itself.
class NatalRecord : public ILocation {
public:
    // What a stored record said beyond its values, so that one read from a file of another
    // program of the family and not edited is written back as it was: the texts that were
    // null, a zone that was looked up because the file gave none, and the zone mark of the
    // date-time. Setting a member forgets its part.
    struct StoredForm {
        bool NameNull = false;
        bool TimeZoneIdNull = false;
        bool TimeZoneIdLookedUp = false;
        bool LocationNameNull = false;
        ZoneMark NatalDateTimeMark;
    };

    NatalRecord() = default;
    NatalRecord(std::string name, LocalDateTime natalDateTime, std::string timeZoneId, std::string locationName,
                double latitude, double longitude, double height);

    const std::string& Name() const override { return name_; }
    const LocalDateTime& NatalDateTime() const { return natalDateTime_; }
    const std::string& TimeZoneId() const { return timeZoneId_; }
    const std::string& LocationName() const { return locationName_; }
    double Latitude() const override { return latitude_; }
    double Longitude() const override { return longitude_; }
    double Height() const override { return height_; }

    const StoredForm& Stored() const { return stored_; }

    void SetName(std::string name)
    {
        name_ = std::move(name);
        stored_.NameNull = false;
    }
    void SetNatalDateTime(LocalDateTime value)
    {
        natalDateTime_ = value;
        stored_.NatalDateTimeMark = {};
    }
    void SetTimeZoneId(std::string timeZoneId)
    {
        timeZoneId_ = std::move(timeZoneId);
        stored_.TimeZoneIdNull = false;
        stored_.TimeZoneIdLookedUp = false;
    }
    void SetLocationName(std::string locationName)
    {
        locationName_ = std::move(locationName);
        stored_.LocationNameNull = false;
    }
    void SetStored(const StoredForm& stored) { stored_ = stored; }
    // The zone of the coordinates, for a record whose file gave none: the record uses it,
    // the file keeps what it held.
    void LookUpTimeZoneId(std::string timeZoneId)
    {
        timeZoneId_ = std::move(timeZoneId);
        stored_.TimeZoneIdLookedUp = true;
    }
    void SetLatitude(double latitude) { latitude_ = latitude; }
    void SetLongitude(double longitude) { longitude_ = longitude; }
    void SetHeight(double height) { height_ = height; }

    // Ordinal comparison of the names; a missing other record is an argument-null error.
    int CompareTo(const NatalRecord* other) const;

    // Which record of a shared list file this one is, through every edit of it (0: none), so
    // that a save tells a record renamed here from one removed and another added. Never stored.
    std::uint64_t ListIdentity() const { return listIdentity_; }
    void SetListIdentity(std::uint64_t identity) { listIdentity_ = identity; }

private:
    std::string name_;
    LocalDateTime natalDateTime_;
    std::string timeZoneId_;
    std::string locationName_;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    double height_ = 0.0;
    StoredForm stored_;
    std::uint64_t listIdentity_ = 0;
};

}  // namespace orbalt
