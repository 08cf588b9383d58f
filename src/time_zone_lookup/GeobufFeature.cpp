/*
 * Decodes one geobuf message into features, each a time zone id with its boundary rings.
 * DecodeGeobufFeatures first gathers the keys, the settings and the raw feature messages, and
 * decodes the features only after the whole message is read, since protobuf fields may come in any
 * order. ReadFeature then splits a feature into views, its property pairs are resolved to the zone
 * id, and GeometryDecoder fills the rings. Everything up to the result is a view of the input
 * bytes, which must outlive the call; data that breaks a rule ends it with a ProtobufError.
 */
#include "time_zone_lookup/GeobufFeature.h"

#include <limits>
#include <string_view>

#include "time_zone_lookup/ProtobufReader.h"

namespace orbalt {

namespace {

// The geobuf field numbers this reader needs.
enum DataField : std::uint32_t { DataKeys = 1, DataDimensions = 2, DataPrecision = 3, DataFeatureCollection = 4 };
enum CollectionField : std::uint32_t { CollectionFeatures = 1 };
enum FeatureField : std::uint32_t { FeatureGeometry = 1, FeatureValues = 13, FeatureProperties = 14 };
enum GeometryField : std::uint32_t { GeometryType = 1, GeometryLengths = 2, GeometryCoords = 3, GeometryParts = 4 };
enum ValueField : std::uint32_t { ValueString = 1 };
enum GeometryKind : std::uint64_t { Polygon = 4, MultiPolygon = 5, GeometryCollection = 6 };

// The coordinates are integers of this many decimal places of a degree.
constexpr std::uint64_t ExpectedPrecision = 6;

// Appends the values of a repeated integer field, packed or not.
template <class Value, class Convert>
void ReadRepeated(ProtobufReader& reader, std::vector<Value>& values, Convert convert)
{
    // An unpacked field brings one value per occurrence, a packed one a block of them. Both
    // append, so a field split over several occurrences adds up in order.
    if (reader.Type() != ProtobufReader::WireType::LengthDelimited) {
        values.push_back(convert(reader.ReadVarint()));
        return;
    }
    ProtobufReader packed(reader.ReadBytes());
    while (!packed.AtEnd())
        values.push_back(convert(packed.ReadVarint()));
}

// Checks the range in 64 bits, before the narrowing could wrap a value. At six decimal places 180
// degrees is 180,000,000, well within 32 bits.
std::int32_t ToCoordinate(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw ProtobufError("coordinate out of range");
    return static_cast<std::int32_t>(value);
}

// Turns one geometry message into closed rings appended to the caller's vector. The rings of all
// polygons and nested parts go into that one list in stored order, with nothing to tell which
// polygon a ring came from.
class GeometryDecoder {
public:
    GeometryDecoder(std::size_t dimensions, std::vector<std::vector<GeoPoint>>& rings)
        : dimensions_(dimensions), rings_(rings)
    {
    }

    void Decode(std::span<const std::byte> message)
    {
        std::uint64_t kind = 0;
        std::vector<std::uint64_t> lengths;
        std::vector<std::int64_t> coords;
        std::vector<std::span<const std::byte>> parts;
        ProtobufReader reader(message);
        while (reader.Next()) {
            switch (reader.Field()) {
            case GeometryType:
                kind = reader.ReadVarint();
                break;
            case GeometryLengths:
                ReadRepeated(reader, lengths, [](std::uint64_t v) { return v; });
                break;
            case GeometryCoords:
                ReadRepeated(reader, coords, &ProtobufReader::DecodeZigZag);
                break;
            case GeometryParts:
                parts.push_back(reader.ReadBytes());
                break;
            default:
                reader.Skip();
            }
        }
        // The kind is acted on only now, as it may be stored after the coordinates it explains.
        // Another kind, or none (0), adds no rings and is no error.
        if (kind == Polygon)
            DecodePolygon(lengths, coords);
        else if (kind == MultiPolygon)
            DecodeMultiPolygon(lengths, coords);
        else if (kind == GeometryCollection)
            for (auto part : parts)
                Decode(part);
    }

private:
    // Without lengths a polygon is one ring of every coordinate.
    void DecodePolygon(const std::vector<std::uint64_t>& lengths, const std::vector<std::int64_t>& coords)
    {
        std::size_t next = 0;
        // With two dimensions, 8 numbers make one ring of 4 points; with 9, one number is left
        // over and Finish throws.
        if (lengths.empty())
            ReadRing(coords, next, coords.size() / dimensions_);
        for (auto length : lengths)
            ReadRing(coords, next, length);
        Finish(coords, next);
    }

    // Lengths: the polygon count, then per polygon its ring count and its ring lengths.
    void DecodeMultiPolygon(const std::vector<std::uint64_t>& lengths, const std::vector<std::int64_t>& coords)
    {
        std::size_t next = 0;
        if (lengths.empty()) {
            ReadRing(coords, next, coords.size() / dimensions_);
            Finish(coords, next);
            return;
        }
        std::size_t at = 0;
        auto take = [&]() {
            if (at >= lengths.size())
                throw ProtobufError("multipolygon lengths end early");
            return lengths[at++];
        };
        // The lengths 2, 1, 4, 2, 5, 3 mean two polygons: the first with one ring of 4 points, the
        // second with rings of 5 and 3.
        const std::uint64_t polygons = take();
        for (std::uint64_t polygon = 0; polygon < polygons; ++polygon) {
            const std::uint64_t rings = take();
            for (std::uint64_t ring = 0; ring < rings; ++ring)
                ReadRing(coords, next, take());
        }
        Finish(coords, next);
    }

    // A ring's points are delta-encoded from its own first point, and its closing point
    // (equal to the first) is left out of the data: it is put back here.
    void ReadRing(const std::vector<std::int64_t>& coords, std::size_t& next, std::uint64_t pointCount)
    {
        // Dividing what is left, rather than multiplying pointCount, cannot overflow on a huge
        // count, and it bounds the reserve below by the data really there.
        if (pointCount > (coords.size() - next) / dimensions_)
            throw ProtobufError("ring runs past its coordinates");
        std::vector<GeoPoint> ring;
        ring.reserve(static_cast<std::size_t>(pointCount) + 1);
        std::int64_t x = 0;
        std::int64_t y = 0;
        for (std::uint64_t point = 0; point < pointCount; ++point) {
            // The deltas (10, 20), (5, 0), (0, 5) give the points (10, 20), (15, 20), (15, 25),
            // and (10, 20) is added again at the end.
            x += coords[next];
            y += coords[next + 1];
            // Steps over a third or fourth dimension too, which is not kept.
            next += dimensions_;
            ring.push_back({ToCoordinate(x), ToCoordinate(y)});
        }
        // A ring of no points has no first one to repeat; it is added empty.
        if (!ring.empty())
            ring.push_back(ring.front());
        rings_.push_back(std::move(ring));
    }

    // Numbers left over mean that the lengths and the coordinates disagree, so the rings already
    // read cannot be relied on.
    void Finish(const std::vector<std::int64_t>& coords, std::size_t next) const
    {
        if (next != coords.size())
            throw ProtobufError("coordinates left over after the last ring");
    }

    std::size_t dimensions_;
    std::vector<std::vector<GeoPoint>>& rings_;
};

// A feature as stored: properties holds indexes, which mean something only together with values
// and the keys of the whole message.
struct RawFeature {
    std::span<const std::byte> geometry;
    std::vector<std::string_view> values;
    std::vector<std::uint64_t> properties;
};

RawFeature ReadFeature(std::span<const std::byte> message)
{
    RawFeature feature;
    ProtobufReader reader(message);
    while (reader.Next()) {
        switch (reader.Field()) {
        case FeatureGeometry:
            feature.geometry = reader.ReadBytes();
            break;
        case FeatureValues: {
            // A Value holds one of several kinds; a zone id is its string kind.
            std::string_view text;
            ProtobufReader value(reader.ReadBytes());
            while (value.Next()) {
                if (value.Field() == ValueString)
                    text = value.ReadString();
                else
                    value.Skip();
            }
            // Added even when the value was not a string and text stayed empty: properties refers
            // to values by position, and a gap would shift the later ones.
            feature.values.push_back(text);
            break;
        }
        case FeatureProperties:
            ReadRepeated(reader, feature.properties, [](std::uint64_t v) { return v; });
            break;
        default:
            reader.Skip();
        }
    }
    return feature;
}

}  // namespace

std::vector<GeobufFeature> DecodeGeobufFeatures(std::span<const std::byte> message)
{
    std::vector<std::string_view> keys;
    // These two defaults hold when the message leaves the field out.
    std::uint64_t dimensions = 2;
    std::uint64_t precision = ExpectedPrecision;
    std::vector<std::span<const std::byte>> featureMessages;

    ProtobufReader reader(message);
    while (reader.Next()) {
        switch (reader.Field()) {
        case DataKeys:
            keys.push_back(reader.ReadString());
            break;
        case DataDimensions:
            dimensions = reader.ReadVarint();
            break;
        case DataPrecision:
            precision = reader.ReadVarint();
            break;
        case DataFeatureCollection: {
            ProtobufReader collection(reader.ReadBytes());
            while (collection.Next()) {
                // Only collected here, because the keys and dimensions needed to decode a feature
                // may still follow.
                if (collection.Field() == CollectionFeatures)
                    featureMessages.push_back(collection.ReadBytes());
                else
                    collection.Skip();
            }
            break;
        }
        default:
            reader.Skip();
        }
    }
    // Checked before any geometry is decoded: ReadRing divides by this number and reads two
    // coordinates per point, so 0 or 1 would break it.
    if (dimensions < 2 || dimensions > 4)
        throw ProtobufError("unexpected coordinate dimensions " + std::to_string(dimensions));
    if (precision != ExpectedPrecision)
        throw ProtobufError("unexpected coordinate precision " + std::to_string(precision));

    // The index points only at tiles that hold boundaries.
    if (featureMessages.empty())
        throw ProtobufError("a tile without features");
    std::vector<GeobufFeature> features;
    features.reserve(featureMessages.size());
    for (auto featureMessage : featureMessages) {
        const RawFeature raw = ReadFeature(featureMessage);
        GeobufFeature feature;
        // Properties are pairs of a key index and a value index.
        for (std::size_t at = 0; at + 1 < raw.properties.size(); at += 2) {
            // With "tzid" as the first key, the pair 0, 2 makes the feature's third value its zone
            // id.
            const auto key = raw.properties[at];
            const auto value = raw.properties[at + 1];
            if (key >= keys.size() || value >= raw.values.size())
                throw ProtobufError("feature property out of range");
            if (keys[key] == "tzid")
                feature.zoneId = std::string(raw.values[value]);
        }
        // Catches a missing "tzid" as well as one whose value is empty or not a string.
        if (feature.zoneId.empty())
            throw ProtobufError("feature without a zone id");
        // Fills the rings in place through a reference, so this must come before the feature is
        // moved into the list.
        GeometryDecoder(static_cast<std::size_t>(dimensions), feature.rings).Decode(raw.geometry);
        features.push_back(std::move(feature));
    }
    return features;
}

}  // namespace orbalt
