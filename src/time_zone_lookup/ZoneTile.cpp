/*
 * Turns the features of one tile into flat arrays that answer which zones hold a point. The
 * constructor gives each feature with edges a bounding box and a run of bands, and files each
 * sloping edge under every band it touches. ZonesAt then runs Contains on each area, which rejects
 * by box, picks one band through BandOf and counts crossings among that band's edges. Building and
 * testing share BandOf, so a point looks in the same band its edges were filed under.
 */
#include "time_zone_lookup/ZoneTile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbalt {

namespace {

// About this many edges per band, which keeps a test to a handful of edges.
constexpr std::size_t EdgesPerBand = 8;
constexpr std::size_t MaxBands = 8192;

}  // namespace

ZoneTile::ZoneTile(const std::vector<GeobufFeature>& features, const std::vector<std::uint16_t>& zoneIndexes)
{
    areas_.reserve(features.size());
    for (std::size_t index = 0; index < features.size(); ++index) {
        const auto& feature = features[index];
        // The box starts inverted, so the first point sets all four sides. firstBand is where this
        // area's entries will begin in bandStarts_.
        Area area{zoneIndexes[index],
                  std::numeric_limits<std::int32_t>::max(),
                  std::numeric_limits<std::int32_t>::max(),
                  std::numeric_limits<std::int32_t>::min(),
                  std::numeric_limits<std::int32_t>::min(),
                  0.0,
                  1,
                  static_cast<std::uint32_t>(bandStarts_.size())};
        std::size_t edgeCount = 0;
        for (const auto& ring : feature.rings) {
            for (const auto& point : ring) {
                area.minX = std::min(area.minX, point.x);
                area.maxX = std::max(area.maxX, point.x);
                area.minY = std::min(area.minY, point.y);
                area.maxY = std::max(area.maxY, point.y);
            }
            // Edges join neighbouring points only, so a ring closes just when its last point
            // repeats its first. The empty test keeps size() - 1 from wrapping round.
            edgeCount += ring.empty() ? 0 : ring.size() - 1;
        }
        // Leaving here, before anything is appended, keeps the shared arrays in step with areas_.
        if (edgeCount == 0)
            continue;
        // For example, 100 edges give 100 / 8 = 12 bands, and 5 edges give 1.
        area.bandCount = static_cast<std::uint32_t>(std::clamp<std::size_t>(edgeCount / EdgesPerBand, 1, MaxBands));
        const double height = static_cast<double>(area.maxY) - area.minY;
        area.bandsPerUnit = height > 0 ? area.bandCount / height : 0.0;

        // Count the edges of each band, then place them: two passes keep one flat array.
        std::vector<std::uint32_t> counts(area.bandCount + 1, 0);
        auto forEachEdge = [&](auto&& visit) {
            for (const auto& ring : feature.rings)
                for (std::size_t at = 1; at < ring.size(); ++at) {
                    const auto& a = ring[at - 1];
                    const auto& b = ring[at];
                    if (a.y == b.y)
                        continue;  // a level edge is never crossed by a level ray
                    visit(Edge{a.x, a.y, b.x, b.y}, BandOf(area, std::min(a.y, b.y)), BandOf(area, std::max(a.y, b.y)));
                }
        };
        forEachEdge([&](const Edge&, std::uint32_t low, std::uint32_t high) {
            for (auto band = low; band <= high; ++band)
                ++counts[band + 1];
        });
        const auto base = static_cast<std::uint32_t>(edges_.size());
        // A running sum turns counts into starts: bands of 2, 0 and 3 edges held as 0, 2, 0, 3
        // become 0, 2, 2, 5.
        for (std::uint32_t band = 0; band < area.bandCount; ++band)
            counts[band + 1] += counts[band];
        for (std::uint32_t band = 0; band <= area.bandCount; ++band)
            bandStarts_.push_back(base + counts[band]);
        edges_.resize(base + counts[area.bandCount]);
        // The next free slot of each band; the closing entry is dropped because no edge goes
        // there.
        std::vector<std::uint32_t> fill(counts.begin(), counts.end() - 1);
        forEachEdge([&](const Edge& edge, std::uint32_t low, std::uint32_t high) {
            for (auto band = low; band <= high; ++band)
                edges_[base + fill[band]++] = edge;
        });
        areas_.push_back(area);
    }
    areas_.shrink_to_fit();
    bandStarts_.shrink_to_fit();
    edges_.shrink_to_fit();
}

std::uint32_t ZoneTile::BandOf(const Area& area, double y) const
{
    // Monotonic in y, so an edge listed in the bands of its two ends is in every band
    // between them.
    const double band = std::floor((y - area.minY) * area.bandsPerUnit);
    // Also takes a flat area, whose bandsPerUnit is 0.
    if (!(band > 0))
        return 0;
    // At y == maxY the quotient reaches bandCount, one past the last band.
    return static_cast<std::uint32_t>(std::min(band, static_cast<double>(area.bandCount - 1)));
}

bool ZoneTile::Contains(const Area& area, double x, double y) const
{
    if (x < area.minX || x > area.maxX || y < area.minY || y > area.maxY)
        return false;
    const std::uint32_t band = BandOf(area, y);
    const std::uint32_t begin = bandStarts_[area.firstBand + band];
    const std::uint32_t end = bandStarts_[area.firstBand + band + 1];
    bool inside = false;
    for (std::uint32_t at = begin; at < end; ++at) {
        const Edge& edge = edges_[at];
        // The edge spans the ray's latitude, half-open so that a vertex counts once.
        if ((edge.y0 > y) != (edge.y1 > y)) {
            // The test above implies y0 != y1, so the division is sound. An edge from (0, 0) to
            // (10, 20) is crossed at x = 2.5 when y is 5.
            const double crossing =
                edge.x0 + (y - edge.y0) * (static_cast<double>(edge.x1) - edge.x0) / (static_cast<double>(edge.y1) - edge.y0);
            if (x < crossing)
                inside = !inside;
        }
    }
    return inside;
}

// Adds to what `zones` already holds, in feature order; a zone appears twice if two of its areas
// hold the point.
void ZoneTile::ZonesAt(double x, double y, std::vector<std::uint16_t>& zones) const
{
    for (const auto& area : areas_)
        if (Contains(area, x, y))
            zones.push_back(area.zone);
}

std::size_t ZoneTile::MemoryBytes() const
{
    return sizeof(*this) + areas_.capacity() * sizeof(Area) + bandStarts_.capacity() * sizeof(std::uint32_t) +
           edges_.capacity() * sizeof(Edge);
}

}  // namespace orbalt
