#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "time_zone_lookup/GeobufFeature.h"

namespace orbalt {

// The zone areas of one tile of the boundary data, ready for many point tests. Each area
// keeps its bounding box and its edges sorted into horizontal bands, so that a test looks
// only at the few edges at the point's latitude instead of every edge of the border.
class ZoneTile {
public:
    // Each feature with the index of its zone id in the caller's list of zones.
    ZoneTile(const std::vector<GeobufFeature>& features, const std::vector<std::uint16_t>& zoneIndexes);

    // Appends to `zones` the zone index of each area holding the point (x east, y north, in
    // millionths of a degree). Inside means an odd number of boundary crossings from the point
    // eastwards, counted over all rings of an area, so holes are outside.
    void ZonesAt(double x, double y, std::vector<std::uint16_t>& zones) const;

    std::size_t MemoryBytes() const;

private:
    struct Edge {
        std::int32_t x0, y0, x1, y1;
    };
    struct Area {
        std::uint16_t zone;
        std::int32_t minX, minY, maxX, maxY;
        double bandsPerUnit;     // bands per millionth of a degree of latitude
        std::uint32_t bandCount;
        std::uint32_t firstBand;  // into bandStarts_: bandCount + 1 entries
    };

    std::uint32_t BandOf(const Area& area, double y) const;
    bool Contains(const Area& area, double x, double y) const;

    std::vector<Area> areas_;
    std::vector<std::uint32_t> bandStarts_;
    std::vector<Edge> edges_;  // grouped by band; an edge spanning several bands is in each
};

}  // namespace orbalt
