/*
 * Answers a coordinate pair with a zone id by locating its cell in the quadtree and, where the
 * cell needs boundaries, testing the point against a tile decoded on first use. The constructor
 * reads the index and may start a thread that hashes both data files; ZoneIdOf waits for that
 * check and throws if it or the loading failed. Loaded tiles are reached through atomic pointers
 * without a lock, while loadMutex_ guards the list that owns them and their byte count. Points
 * that no zone covers get the nautical zone.
 */
#include "time_zone_lookup/TimeZoneLookup.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "base/Errors.h"
#include "base/Sha256.h"
#include "time_zone_lookup/GeobufFeature.h"
#include "time_zone_lookup/ProtobufReader.h"
#include "time_zone_lookup/SeaZone.h"
#include "time_zone_lookup/TimeZoneDataError.h"
#include "time_zone_lookup/ZoneTile.h"

namespace orbalt {

namespace {

constexpr double MicroDegrees = 1e6;

std::string ReadWholeFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw TimeZoneDataError(file, "cannot be opened");
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad())
        throw TimeZoneDataError(file, "cannot be read");
    return text;
}

// The error_code overload makes a path that cannot be queried count as missing; a filesystem_error
// would get past the constructor's handler, which catches only TimeZoneDataError.
void RequireFile(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw TimeZoneDataError(file, "is missing");
}

// Longitude into [-180, 180], a value already there unchanged (so that 180 and -180 keep
// their sides of the date line).
double NormalLongitude(double longitude)
{
    if (longitude >= -180.0 && longitude <= 180.0)
        return longitude;
    // fmod keeps the sign of its first argument, hence the correction below: 190 gives 10 and then
    // -170, while -190 gives -10, 350 and then 170.
    double wrapped = std::fmod(longitude + 180.0, 360.0);
    if (wrapped < 0)
        wrapped += 360.0;
    return wrapped - 180.0;
}

// Raises TimeZoneDataError when the file's sha256 is not `expected`; gives up quietly when
// asked to stop.
void CheckSha256(const std::filesystem::path& file, const std::string& expected, std::stop_token stop)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw TimeZoneDataError(file, "cannot be opened");
    Sha256 hash;
    std::vector<char> chunk(1 << 20);
    while (stream) {
        // Asked once per chunk of 1 MiB, so a stop request need not wait for the whole file to be
        // hashed.
        if (stop.stop_requested())
            return;
        stream.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually comes up short and puts the stream in a failed state; gcount still
        // tells how many bytes to hash. Only bad() below marks a real read error.
        hash.Update(std::string_view(chunk.data(), static_cast<std::size_t>(stream.gcount())));
    }
    if (stream.bad())
        throw TimeZoneDataError(file, "cannot be read");
    if (Sha256::Hex(hash.Finish()) != expected)
        throw TimeZoneDataError(file, "is damaged (its content is not the one the setup installed)");
}

}  // namespace

// The hashes are macros fixed at compile time, so new data files need a rebuild with new values.
const char* TimeZoneLookup::PinnedSha256Of(const char* fileName)
{
    const std::string_view name(fileName);
    if (name == IndexFileName)
        return ORBALT_TIME_ZONE_INDEX_SHA256;
    if (name == TilesFileName)
        return ORBALT_TIME_ZONE_TILES_SHA256;
    throw ArgumentError("The time-zone data has no file \"" + std::string(name) + "\".", "fileName");
}

// Reads the index on the calling thread and leaves the hashing, which goes through both files in
// full, to fileChecker_. The thread works on members through this, so it must have ended before
// they are destroyed.
TimeZoneLookup::TimeZoneLookup(const std::filesystem::path& dataFolder, FileCheck check)
    : tilesFile_(dataFolder / TilesFileName)
{
    const auto indexFile = dataFolder / IndexFileName;
    try {
        ReadIndex(indexFile);
    } catch (const TimeZoneDataError& error) {
        // Whatever needs no look-up goes on; each look-up fails with this error.
        EndFileCheck(CheckFailure{error.File(), error.Problem()});
        return;
    }

    if (check == FileCheck::StructureOnly) {
        // EndFileCheck is not called on this path; without this store the first look-up would wait
        // for a check that never runs.
        fileCheckPassed_.store(true, std::memory_order_release);
        return;
    }
    fileChecker_ = std::jthread([this, indexFile](std::stop_token stop) {
        std::optional<CheckFailure> failure;
        try {
            // The small index first: a damaged one is told at once.
            CheckSha256(indexFile, PinnedSha256Of(IndexFileName), stop);
            CheckSha256(tilesFile_, PinnedSha256Of(TilesFileName), stop);
        } catch (const TimeZoneDataError& error) {
            failure.emplace(CheckFailure{error.File(), error.Problem()});
        } catch (const std::exception& error) {
            // An exception leaving the thread's function would end the program, so other errors
            // are recorded too, against the tiles file whichever file was being read.
            failure.emplace(CheckFailure{tilesFile_, std::string("cannot be checked (") + error.what() + ")"});
        }
        EndFileCheck(std::move(failure));
    });
}

// Ends the wait of every look-up in AwaitFileCheck. The result and the flag change under one lock,
// so a thread that sees checked_ also sees the failure; notifying after the lock is released
// spares woken threads from blocking on it.
void TimeZoneLookup::EndFileCheck(std::optional<CheckFailure> failure)
{
    {
        std::lock_guard lock(checkMutex_);
        checkFailure_ = std::move(failure);
        checked_ = true;
    }
    checkEnded_.notify_all();
}

void TimeZoneLookup::ReadIndex(const std::filesystem::path& indexFile)
{
    RequireFile(indexFile);
    RequireFile(tilesFile_);
    try {
        index_ = TimeZoneIndex::Parse(ReadWholeFile(indexFile));
    } catch (const TimeZoneDataError&) {
        // Already names its file and problem, so it must not be wrapped as a damaged index below.
        throw;
    } catch (const std::exception& error) {
        throw TimeZoneDataError(indexFile, std::string("is damaged (") + error.what() + ")");
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(tilesFile_, error);
    if (error)
        throw TimeZoneDataError(tilesFile_, "cannot be read");
    // The tiles file must end exactly where the furthest byte range ends, so a wrong length shows
    // without reading the content.
    if (size < index_.DataEnd())
        throw TimeZoneDataError(tilesFile_, "is cut short (" + std::to_string(size) + " bytes of " +
                                                std::to_string(index_.DataEnd()) + ")");
    if (size > index_.DataEnd())
        throw TimeZoneDataError(tilesFile_, "does not match its index (" + std::to_string(size) + " bytes, " +
                                                std::to_string(index_.DataEnd()) + " expected)");
    // make_unique value-initializes the array, so each pointer starts out null, which TileAt takes
    // as "not loaded yet".
    tiles_ = std::make_unique<std::atomic<const ZoneTile*>[]>(index_.TileCount());
    for (std::size_t at = 0; at < index_.ZoneIds().size(); ++at)
        zoneNumbers_.emplace(index_.ZoneIds()[at], static_cast<std::uint16_t>(at));
}

TimeZoneLookup::~TimeZoneLookup() = default;

// Works on the path's text alone: a bare file name has an empty parent and yields a folder
// relative to the working directory.
std::filesystem::path TimeZoneLookup::DataFolderBeside(const std::filesystem::path& programFile)
{
    return programFile.parent_path() / DataFolderName;
}

void TimeZoneLookup::AwaitFileCheck() const
{
    // Raises the check's TimeZoneDataError, at every look-up, for as long as the lookup lives.
    {
        std::unique_lock lock(checkMutex_);
        // The predicate covers a check that ended before the wait began, as well as spurious
        // wake-ups.
        checkEnded_.wait(lock, [this] { return checked_; });
        if (checkFailure_)
            throw TimeZoneDataError(checkFailure_->File, checkFailure_->Problem);
    }
    // Reached only after a check without failure; later look-ups then skip the mutex. After a
    // failure the flag stays false, which is what brings each look-up back here to throw.
    fileCheckPassed_.store(true, std::memory_order_release);
}

std::string TimeZoneLookup::ZoneIdOf(double latitude, double longitude) const
{
    if (!fileCheckPassed_.load(std::memory_order_acquire))
        AwaitFileCheck();
    if (!std::isfinite(latitude))
        throw ArgumentOutOfRangeError("The latitude must be a finite number.", "latitude", std::to_string(latitude));
    // Has to precede NormalLongitude: fmod of an infinity is NaN, and since comparisons with NaN
    // are false, Locate would still settle on some cell.
    if (!std::isfinite(longitude))
        throw ArgumentOutOfRangeError("The longitude must be a finite number.", "longitude",
                                      std::to_string(longitude));
    longitude = NormalLongitude(longitude);
    // A latitude past a pole is answered as the pole: 95 becomes 90.
    latitude = std::clamp(latitude, -90.0, 90.0);

    const auto found = index_.Locate(latitude, longitude);
    switch (found.ref.GetKind()) {
    case TimeZoneIndex::Kind::Zones: {
        const auto& list = index_.ZoneListAt(found.ref.Index());
        return index_.ZoneIds()[Preferred(index_.ZoneListItems().data() + list.first, list.count)];
    }
    case TimeZoneIndex::Kind::Tile: {
        const ZoneTile& tile = TileAt(found.ref.Index());
        // The tiles hold the clamped coordinates the index works with.
        const double x = std::clamp(longitude, -179.9999, 179.9999) * MicroDegrees;
        const double y = std::clamp(latitude, -89.9999, 89.9999) * MicroDegrees;
        // One buffer per thread, kept between calls to avoid allocating each time; it still holds
        // the previous look-up's zones until cleared.
        thread_local std::vector<std::uint16_t> zones;
        zones.clear();
        tile.ZonesAt(x, y, zones);
        if (!zones.empty())
            return index_.ZoneIds()[Preferred(zones.data(), zones.size())];
        // Inside a tile's cell but in none of its zones: the point is at sea.
        break;
    }
    case TimeZoneIndex::Kind::Sea:
    // Locate does not stop at a node; the case is here to complete the switch.
    case TimeZoneIndex::Kind::Node:
        break;
    }
    // The longitude is already within the range SeaZoneId requires: an input of 190 has become
    // -170, and -170 / 15 = -11.33 gives "Etc/GMT+11".
    return SeaZoneId(longitude);
}

// Picks the zone with the smallest covered share, and the lower number on a tie, so the answer
// does not depend on the order of the list. With shares of 0.02 for zone 7 and 0 for zones 9 and
// 12, zone 9 wins. The count must be at least 1.
std::uint16_t TimeZoneLookup::Preferred(const std::uint16_t* zones, std::size_t count) const
{
    std::uint16_t best = zones[0];
    for (std::size_t at = 1; at < count; ++at) {
        const std::uint16_t zone = zones[at];
        const double share = index_.CoveredShare(zone);
        const double bestShare = index_.CoveredShare(best);
        if (share < bestShare || (share == bestShare && zone < best))
            best = zone;
    }
    return best;
}

// Returns the tile, reading and decoding it on first use. The acquire load pairs with the release
// store at the end, so a non-null pointer leads to a fully built tile. A failure publishes
// nothing, and the next look-up in that tile tries again.
const ZoneTile& TimeZoneLookup::TileAt(std::uint32_t tile) const
{
    if (const ZoneTile* loaded = tiles_[tile].load(std::memory_order_acquire))
        return *loaded;

    // Read and decode outside the lock, so that threads wanting other tiles are not held up;
    // two threads wanting the same new tile may both decode it, and the second copy goes.
    const auto& range = index_.TileAt(tile);
    std::string bytes(range.length, '\0');
    {
        // A stream of its own for each load, so that threads do not disturb each other's read
        // position.
        std::ifstream stream(tilesFile_, std::ios::binary);
        if (!stream)
            throw TimeZoneDataError(tilesFile_, "cannot be opened");
        stream.seekg(static_cast<std::streamoff>(range.position));
        stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (stream.gcount() != static_cast<std::streamsize>(bytes.size()))
            throw TimeZoneDataError(tilesFile_, "is cut short (it ends before byte " +
                                                    std::to_string(range.position + range.length) + ")");
    }
    std::unique_ptr<const ZoneTile> decoded;
    try {
        const auto features =
            DecodeGeobufFeatures(std::span(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()));
        std::vector<std::uint16_t> zoneIndexes;
        zoneIndexes.reserve(features.size());
        for (const auto& feature : features) {
            // zoneIndexes runs parallel to features: entry i is the zone number of feature i. An
            // id the index lacks is reported as damage by the handler below.
            const auto number = zoneNumbers_.find(feature.zoneId);
            if (number == zoneNumbers_.end())
                throw ProtobufError("a zone \"" + feature.zoneId + "\" that the index does not list");
            zoneIndexes.push_back(number->second);
        }
        decoded = std::make_unique<const ZoneTile>(features, zoneIndexes);
    } catch (const ProtobufError& error) {
        throw TimeZoneDataError(tilesFile_, "is damaged (tile at byte " + std::to_string(range.position) + ": " +
                                                error.what() + ")");
    }

    std::lock_guard lock(loadMutex_);
    // Another thread may have published the tile since the first test; without this second one,
    // loaded_ would keep two copies and tileBytes_ would count both.
    if (const ZoneTile* loaded = tiles_[tile].load(std::memory_order_acquire))
        return *loaded;
    // Taken before the move below empties decoded. Growing loaded_ moves the owning pointers, not
    // the tiles, so the address stays good.
    const ZoneTile* published = decoded.get();
    tileBytes_ += decoded->MemoryBytes();
    loaded_.push_back(std::move(decoded));
    // Stored last, once loaded_ owns the tile; had push_back thrown after the store, readers would
    // be left with a pointer to a destroyed tile.
    tiles_[tile].store(published, std::memory_order_release);
    return *published;
}

std::size_t TimeZoneLookup::IndexMemoryBytes() const { return index_.MemoryBytes(); }

std::size_t TimeZoneLookup::LoadedTileCount() const
{
    // The lock is needed because TileAt may be adding a tile on another thread.
    std::lock_guard lock(loadMutex_);
    return loaded_.size();
}

std::size_t TimeZoneLookup::TileMemoryBytes() const
{
    std::lock_guard lock(loadMutex_);
    return tileBytes_;
}

}  // namespace orbalt
