#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orbalt {

// A point of a boundary in millionths of a degree: x east longitude, y north latitude.
struct GeoPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// One zone's area within a tile of the boundary data: every ring of its polygons (outer
// rings and holes alike, each closed), with the zone id of its "tzid" property.
struct GeobufFeature {
    std::string zoneId;
    std::vector<std::vector<GeoPoint>> rings;
};

// Decodes a geobuf message of polygon features. Geometries other than polygons and
// multipolygons are passed over (a point cannot lie inside them); a message that breaks the
// encoding raises ProtobufError.
std::vector<GeobufFeature> DecodeGeobufFeatures(std::span<const std::byte> message);

}  // namespace orbalt
