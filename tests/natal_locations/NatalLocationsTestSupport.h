#pragma once

#include <memory>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QString>

#include "TestSupport.h"
#include "time_zone_lookup/ITimeZoneLookup.h"
#include "time_zone_lookup/TimeZoneDataError.h"

namespace orbalt::test {

// The shared lookup of the test program, in the form the services take.
inline std::shared_ptr<const ITimeZoneLookup> Lookup()
{
    return std::shared_ptr<const ITimeZoneLookup>(&SharedTimeZoneLookup(), [](const ITimeZoneLookup*) {});
}

// A lookup over damaged boundary data: every look-up fails as the real one then does.
class FailingLookup final : public ITimeZoneLookup {
public:
    std::string ZoneIdOf(double, double) const override
    {
        throw TimeZoneDataError("TimeZoneData/timezones.geojson.geo.dat", "is damaged (tile at byte 8: cut short)");
    }
};

inline std::shared_ptr<const ITimeZoneLookup> DamagedLookup() { return std::make_shared<FailingLookup>(); }

inline QByteArray ContentOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Writes the file, with its folder when that is missing.
inline void Put(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

}  // namespace orbalt::test
