#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbalt {

// The quadtree that says, for a cell of the globe, whether it lies at sea, wholly in known
// zones, or needs the boundaries of one tile of the data file. The cells halve latitude and
// longitude at each level, starting from ±89.9999 and ±179.9999 degrees; a node's children
// are a (north-east), b (north-west), c (south-west) and d (south-east) of its centre.
class TimeZoneIndex {
public:
    enum class Kind : std::uint32_t { Sea = 0, Node = 1, Zones = 2, Tile = 3 };

    // A child: its kind and an index into the nodes, the zone lists or the tiles.
    struct Ref {
        std::uint32_t bits = 0;
        Kind GetKind() const { return static_cast<Kind>(bits >> 30); }
        std::uint32_t Index() const { return bits & 0x3FFFFFFF; }
        static Ref Make(Kind kind, std::uint32_t index) { return {(static_cast<std::uint32_t>(kind) << 30) | index}; }
    };
    struct Node {
        std::array<Ref, 4> children;  // a, b, c, d
    };
    struct ZoneList {
        std::uint32_t first;  // into ZoneListItems()
        std::uint32_t count;
    };
    // A byte range of the data file.
    struct Tile {
        std::uint64_t position;
        std::uint32_t length;
    };
    // Where a look-up ends: the reference found and the depth of its cell.
    struct Found {
        Ref ref;
        int depth;
    };

    // Reads the index's JSON text; malformed text raises std::runtime_error saying where.
    static TimeZoneIndex Parse(std::string_view json);

    Found Locate(double latitude, double longitude) const;

    const std::vector<std::string>& ZoneIds() const { return zoneIds_; }
    const ZoneList& ZoneListAt(std::uint32_t index) const { return zoneLists_[index]; }
    const std::vector<std::uint16_t>& ZoneListItems() const { return zoneListItems_; }
    const Tile& TileAt(std::uint32_t index) const { return tiles_[index]; }
    std::size_t TileCount() const { return tiles_.size(); }
    // The end of the last byte range: the size the data file must have.
    std::uint64_t DataEnd() const { return dataEnd_; }

    // A zone's share of the globe's cells that lie wholly inside it (0 for a zone seen only
    // inside tiles). Where zones overlap, the smaller is the more particular answer.
    double CoveredShare(std::uint16_t zone) const { return coveredShare_[zone]; }

    std::size_t MemoryBytes() const;

private:
    friend class TimeZoneIndexParser;

    std::vector<std::string> zoneIds_;
    Ref root_;
    std::vector<Node> nodes_;
    std::vector<ZoneList> zoneLists_;
    std::vector<std::uint16_t> zoneListItems_;
    std::vector<Tile> tiles_;
    std::vector<double> coveredShare_;
    std::uint64_t dataEnd_ = 0;
};

}  // namespace orbalt
