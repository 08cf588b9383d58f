#pragma once

#include <cstdint>
#include <string>

#include "ephemeris/ILocation.h"

namespace orbalt {

// An observer on the Earth: a named place with its time zone.
class Location : public ILocation {
public:
    // What a stored location said beyond its values (see NatalRecord::StoredForm): texts that
    // were null, a zone looked up because the file gave none. Setting a member forgets its part.
    // Absent: the document held no place at all (null, or no member); the location is empty,
    // nothing can be computed at it, and it is written back as null until a member is set.
    struct StoredForm {
        bool NameNull = false;
        bool TimeZoneIdNull = false;
        bool TimeZoneIdLookedUp = false;
        bool Absent = false;
    };

    // The empty location of a document that held none.
    static Location AbsentPlace()
    {
        Location location;
        location.stored_.Absent = true;
        return location;
    }
    bool IsAbsent() const { return stored_.Absent; }

    Location() = default;
    Location(std::string name, std::string timeZoneId, double latitude, double longitude, double height);

    const std::string& Name() const override { return name_; }
    const std::string& TimeZoneId() const { return timeZoneId_; }
    double Latitude() const override { return latitude_; }
    double Longitude() const override { return longitude_; }
    double Height() const override { return height_; }

    const StoredForm& Stored() const { return stored_; }

    void SetName(std::string name)
    {
        name_ = std::move(name);
        stored_.NameNull = false;
        stored_.Absent = false;
    }
    void SetTimeZoneId(std::string timeZoneId)
    {
        timeZoneId_ = std::move(timeZoneId);
        stored_.TimeZoneIdNull = false;
        stored_.TimeZoneIdLookedUp = false;
        stored_.Absent = false;
    }
    void SetStored(const StoredForm& stored) { stored_ = stored; }
    // The zone of the coordinates, for a location whose file gave none; the file keeps its text.
    void LookUpTimeZoneId(std::string timeZoneId)
    {
        timeZoneId_ = std::move(timeZoneId);
        stored_.TimeZoneIdLookedUp = true;
    }
    void SetLatitude(double latitude)
    {
        latitude_ = latitude;
        stored_.Absent = false;
    }
    void SetLongitude(double longitude)
    {
        longitude_ = longitude;
        stored_.Absent = false;
    }
    void SetHeight(double height)
    {
        height_ = height;
        stored_.Absent = false;
    }

    // Ordinal comparison of the names; a missing other location is an argument-null error.
    int CompareTo(const Location* other) const;

    // Which record of a shared list file this one is, through every edit of it (0: none), so
    // that a save tells a record renamed here from one removed and another added. Never stored.
    std::uint64_t ListIdentity() const { return listIdentity_; }
    void SetListIdentity(std::uint64_t identity) { listIdentity_ = identity; }

private:
    std::string name_;
    std::string timeZoneId_;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    double height_ = 0.0;
    StoredForm stored_;
    std::uint64_t listIdentity_ = 0;
};

}  // namespace orbalt
