#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "time_zone_lookup/ITimeZoneLookup.h"
#include "time_zone_lookup/TimeZoneIndex.h"

namespace orbalt {

class ZoneTile;

// The time zone of a place from the timezone-boundary-builder borders (OpenStreetMap
// contributors, ODbL 1.0) in the two files of the "TimeZoneData" folder: a quadtree index
// and a file of geobuf tiles. The index is read at construction; a tile is read the first
// time a point falls in it and kept for the life of the lookup. Safe to call from any
// number of threads at once.
//
// Damaged data never keeps the lookup from being made, so that whatever needs no look-up
// goes on: a file missing, cut short or malformed makes every look-up fail with a
// TimeZoneDataError naming the file. Damage that keeps a file's structure (a flipped bit in a
// coordinate) would give wrong zones without a sign, so both files are checked against the
// sha256 the setup installed them with, on a thread of the lookup's own that starts at
// construction; the first look-up waits for that check, and every look-up fails alike when it
// does not hold.
//
// Where the data lays two zones over the same ground (Xinjiang, disputed areas), the zone
// covering the smaller share of the globe answers, the more particular of the two.
class TimeZoneLookup final : public ITimeZoneLookup {
public:
    static constexpr const char* DataFolderName = "TimeZoneData";
    static constexpr const char* IndexFileName = "timezones.geojson.index.json";
    static constexpr const char* TilesFileName = "timezones.geojson.geo.dat";

    // Whether the files are checked against their pinned sha256 (the program's lookup) or
    // only for their structure (tests that share one lookup, or that damage the structure).
    enum class FileCheck { Sha256, StructureOnly };

    // The sha256 that the setup checks each file against (64 lower-case hexadecimal digits).
    static const char* PinnedSha256Of(const char* fileName);

    // Reads the index and checks that the tile file is there and as long as the index says.
    // A missing, cut-short or malformed file raises nothing here: each look-up raises the
    // TimeZoneDataError naming it.
    explicit TimeZoneLookup(const std::filesystem::path& dataFolder, FileCheck check = FileCheck::Sha256);
    ~TimeZoneLookup() override;

    TimeZoneLookup(const TimeZoneLookup&) = delete;
    TimeZoneLookup& operator=(const TimeZoneLookup&) = delete;

    // The folder of the data beside a program, where the build and the setup put it.
    static std::filesystem::path DataFolderBeside(const std::filesystem::path& programFile);

    // Latitudes beyond the poles count as the pole; longitudes are taken modulo 360 degrees.
    // A coordinate that is not a finite number raises ArgumentOutOfRangeError. A file that is
    // missing, cut short or malformed, whose sha256 is not the pinned one, or a tile found
    // damaged on reading, raises TimeZoneDataError.
    std::string ZoneIdOf(double latitude, double longitude) const override;

    // Figures for the benchmark: the bytes held by the index, the tiles read so far, and
    // the bytes they hold.
    std::size_t IndexMemoryBytes() const;
    std::size_t LoadedTileCount() const;
    std::size_t TileMemoryBytes() const;

private:
    // The structure of the two files; a fault raises TimeZoneDataError naming the file.
    void ReadIndex(const std::filesystem::path& indexFile);
    void AwaitFileCheck() const;
    const ZoneTile& TileAt(std::uint32_t tile) const;
    std::uint16_t Preferred(const std::uint16_t* zones, std::size_t count) const;

    std::filesystem::path tilesFile_;
    TimeZoneIndex index_;
    // The tiles name their zones; answers and the overlap rule use the index's numbers.
    std::unordered_map<std::string, std::uint16_t> zoneNumbers_;
    // One slot per tile, published once loaded; reads need no lock.
    std::unique_ptr<std::atomic<const ZoneTile*>[]> tiles_;
    mutable std::mutex loadMutex_;
    mutable std::vector<std::unique_ptr<const ZoneTile>> loaded_;
    mutable std::size_t tileBytes_ = 0;
    // What the files' check found wrong. Each look-up raises an error of its own made from it:
    // one error object thrown on several threads would be freed with its last reference,
    // wherever that is, by a count the thread sanitizer cannot see.
    struct CheckFailure {
        std::filesystem::path File;
        std::string Problem;
    };
    // Ends the files' check, with what it found wrong, if anything.
    void EndFileCheck(std::optional<CheckFailure> failure);

    // The sha256 check: whether it has ended and what it found, and a flag that spares the
    // look-ups the wait once it held.
    mutable std::mutex checkMutex_;
    mutable std::condition_variable checkEnded_;
    bool checked_ = false;
    std::optional<CheckFailure> checkFailure_;
    mutable std::atomic<bool> fileCheckPassed_{false};
    // Last, so that it stops (and is joined) before anything else goes.
    std::jthread fileChecker_;
};

}  // namespace orbalt
