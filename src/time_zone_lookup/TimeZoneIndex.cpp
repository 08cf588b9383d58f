/*
 * Turns the JSON text of the quadtree into flat arrays and walks them to find the cell of a point.
 * Parse runs a recursive parser that appends nodes, zone lists and tile ranges to the index's
 * vectors and refers to each by kind and position. Locate descends from the root, halving the cell
 * at each step, until it meets a reference that is not a node. The zone ids have to come before
 * the tree in the text, because the tree's zone numbers are checked against them.
 */
#include "time_zone_lookup/TimeZoneIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace orbalt {

namespace {

constexpr double EdgeLatitude = 89.9999;
constexpr double EdgeLongitude = 179.9999;
// Deeper than any real index; it keeps a malformed file from exhausting the stack.
constexpr int MaxDepth = 40;

}  // namespace

// A strict reader of exactly the index's shape: {"timezones": [ids], "lookup": node}, where
// a node is an object of children "a" to "d", an array of zone indexes, or {"pos", "len"}.
class TimeZoneIndexParser {
public:
    TimeZoneIndexParser(std::string_view text, TimeZoneIndex& index) : text_(text), index_(index) {}

    void Parse()
    {
        // The flags refuse a repeated member as well as a missing one: a second "timezones" falls
        // through to the unexpected-member branch.
        bool haveZones = false;
        bool haveLookup = false;
        Expect('{');
        do {
            const std::string key = ReadString();
            Expect(':');
            if (key == "timezones" && !haveZones) {
                ReadZoneIds();
                haveZones = true;
            } else if (key == "lookup" && !haveLookup) {
                if (!haveZones)
                    Fail("\"lookup\" before \"timezones\"");
                // Sized before the tree is read, because ReadZoneList adds to it by zone number.
                index_.coveredShare_.assign(index_.zoneIds_.size(), 0.0);
                index_.root_ = ReadNode(0);
                haveLookup = true;
            } else {
                Fail("unexpected member \"" + key + "\"");
            }
        } while (Accept(','));
        Expect('}');
        SkipSpace();
        if (position_ != text_.size())
            Fail("text after the end of the index");
        if (!haveZones || !haveLookup)
            Fail("the index lacks \"timezones\" or \"lookup\"");
    }

private:
    void ReadZoneIds()
    {
        Expect('[');
        if (Accept(']'))
            return;
        do {
            index_.zoneIds_.push_back(ReadString());
        } while (Accept(','));
        Expect(']');
        // Zone numbers are stored in 16 bits; with at most 65535 ids the largest number is 65534.
        if (index_.zoneIds_.size() > std::numeric_limits<std::uint16_t>::max())
            Fail("too many zones");
    }

    // Reads one node and everything below it, and returns the reference its parent stores. The
    // node stays a local until its children are done, because the recursion appends to nodes_ and
    // may move its elements; children therefore precede their parent and the root comes last.
    TimeZoneIndex::Ref ReadNode(int depth)
    {
        if (depth > MaxDepth)
            Fail("the quadtree is nested too deeply");
        SkipSpace();
        if (Accept('['))
            return ReadZoneList(depth);
        Expect('{');
        // A quadrant the text does not name keeps its zero bits, which read as Kind::Sea.
        TimeZoneIndex::Node node{};
        bool haveChild = false;
        // -1 stands for "not given"; ReadInteger never returns a negative number.
        std::int64_t position = -1;
        std::int64_t length = -1;
        if (!Accept('}')) {
            do {
                const std::string key = ReadString();
                Expect(':');
                if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'd') {
                    node.children[key[0] - 'a'] = ReadNode(depth + 1);
                    haveChild = true;
                } else if (key == "pos") {
                    position = ReadInteger();
                } else if (key == "len") {
                    length = ReadInteger();
                } else {
                    Fail("unexpected member \"" + key + "\"");
                }
            } while (Accept(','));
            Expect('}');
        }
        if (position >= 0 || length >= 0) {
            // A byte range excludes children and needs both members, with a length of at least 1
            // that fits Tile's 32 bits.
            if (haveChild || position < 0 || length <= 0 || length > std::numeric_limits<std::uint32_t>::max())
                Fail("a malformed byte range");
            const auto tile = static_cast<std::uint32_t>(index_.tiles_.size());
            index_.tiles_.push_back({static_cast<std::uint64_t>(position), static_cast<std::uint32_t>(length)});
            // The furthest end is kept, so ranges may come in any order: 100 + 50 followed by 0 +
            // 100 leaves 150.
            index_.dataEnd_ = std::max(index_.dataEnd_, static_cast<std::uint64_t>(position + length));
            return TimeZoneIndex::Ref::Make(TimeZoneIndex::Kind::Tile, tile);
        }
        const auto at = static_cast<std::uint32_t>(index_.nodes_.size());
        index_.nodes_.push_back(node);
        return TimeZoneIndex::Ref::Make(TimeZoneIndex::Kind::Node, at);
    }

    // The list has been opened.
    TimeZoneIndex::Ref ReadZoneList(int depth)
    {
        const auto first = static_cast<std::uint32_t>(index_.zoneListItems_.size());
        if (!Accept(']')) {
            do {
                const std::int64_t zone = ReadInteger();
                if (zone >= static_cast<std::int64_t>(index_.zoneIds_.size()))
                    Fail("a zone index out of range");
                index_.zoneListItems_.push_back(static_cast<std::uint16_t>(zone));
                // Each level quarters the cell, so a cell at depth 3 adds 2^-6 = 1/64. The share
                // is measured in degrees of latitude and longitude, not in ground area, and every
                // zone in the list is credited with the whole cell.
                index_.coveredShare_[zone] += std::ldexp(1.0, -2 * depth);
            } while (Accept(','));
            Expect(']');
        }
        const auto count = static_cast<std::uint32_t>(index_.zoneListItems_.size()) - first;
        // An empty list means sea and gets no entry, so a stored ZoneList has at least one item;
        // TimeZoneLookup::Preferred reads the first without checking.
        if (count == 0)
            return TimeZoneIndex::Ref::Make(TimeZoneIndex::Kind::Sea, 0);
        const auto list = static_cast<std::uint32_t>(index_.zoneLists_.size());
        index_.zoneLists_.push_back({first, count});
        return TimeZoneIndex::Ref::Make(TimeZoneIndex::Kind::Zones, list);
    }

    std::int64_t ReadInteger()
    {
        SkipSpace();
        std::int64_t value = 0;
        const std::size_t start = position_;
        while (position_ < text_.size() && text_[position_] >= '0' && text_[position_] <= '9') {
            // Tested before the step, so that value * 10 + 9 still fits.
            if (value > (std::numeric_limits<std::int64_t>::max() - 9) / 10)
                Fail("a number too large");
            value = value * 10 + (text_[position_++] - '0');
        }
        // A minus sign ends up here, as no digit was read. A fraction such as 1.5 stops at the
        // point and fails in the caller, which expects a comma or a closing bracket.
        if (position_ == start)
            Fail("a non-negative integer expected");
        return value;
    }

    std::string ReadString()
    {
        Expect('"');
        std::string value;
        while (true) {
            if (position_ >= text_.size())
                Fail("the text ends inside a string");
            const char c = text_[position_++];
            if (c == '"')
                return value;
            if (static_cast<unsigned char>(c) < 0x20)
                Fail("a control character inside a string");
            if (c != '\\') {
                value += c;
                continue;
            }
            if (position_ >= text_.size())
                Fail("the text ends inside a string");
            const char escaped = text_[position_++];
            switch (escaped) {
            case '"': case '\\': case '/': value += escaped; break;
            case 'b': value += '\b'; break;
            case 'f': value += '\f'; break;
            case 'n': value += '\n'; break;
            case 'r': value += '\r'; break;
            case 't': value += '\t'; break;
            default: Fail("an escape that zone ids never use");
            }
        }
    }

    void SkipSpace()
    {
        while (position_ < text_.size() &&
               (text_[position_] == ' ' || text_[position_] == '\n' || text_[position_] == '\r' || text_[position_] == '\t'))
            ++position_;
    }

    // Takes c if it comes next after white space. Otherwise only the white space is consumed, so
    // the caller can try another character, as ReadNode does with '[' and then '{'.
    bool Accept(char c)
    {
        SkipSpace();
        if (position_ < text_.size() && text_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }

    void Expect(char c)
    {
        if (!Accept(c)) {
            if (position_ >= text_.size())
                Fail("the text ends early");
            Fail(std::string("'") + c + "' expected");
        }
    }

    // The byte reported is where reading has got to; for an unexpected member that is already past
    // its name and colon.
    [[noreturn]] void Fail(const std::string& problem) const
    {
        throw std::runtime_error(problem + " at byte " + std::to_string(position_));
    }

    std::string_view text_;
    std::size_t position_ = 0;
    TimeZoneIndex& index_;
};

TimeZoneIndex TimeZoneIndex::Parse(std::string_view json)
{
    TimeZoneIndex index;
    TimeZoneIndexParser(json, index).Parse();
    // The index does not grow after parsing, so the spare capacity left by push_back can go.
    index.nodes_.shrink_to_fit();
    index.zoneLists_.shrink_to_fit();
    index.zoneListItems_.shrink_to_fit();
    index.tiles_.shrink_to_fit();
    return index;
}

// Descends from the whole globe to the cell holding the point. Latitude 50, longitude 10 first
// takes child a, leaving 0 to 89.9999 by 0 to 179.9999 with its centre at 44.99995, 89.99995; the
// point is north and west of that, so child b follows. Poles and the date line are pulled in to
// the edge and fall in the outermost cells.
TimeZoneIndex::Found TimeZoneIndex::Locate(double latitude, double longitude) const
{
    latitude = std::clamp(latitude, -EdgeLatitude, EdgeLatitude);
    longitude = std::clamp(longitude, -EdgeLongitude, EdgeLongitude);
    // The cell bounds are computed exactly as the index was built, so that a point falls in
    // the same cell the data put it in.
    double top = EdgeLatitude;
    double bottom = -EdgeLatitude;
    double left = -EdgeLongitude;
    double right = EdgeLongitude;
    double midLatitude = 0.0;
    double midLongitude = 0.0;
    Ref ref = root_;
    int depth = 0;
    // The root may itself be a leaf, which gives depth 0. The walk ends because ReadNode builds a
    // tree without cycles, no deeper than MaxDepth allows.
    while (ref.GetKind() == Kind::Node) {
        int quadrant;
        // A point on a dividing line goes to the north or east side: 0, 0 is in child a. Changing
        // >= to > would send such points to another cell.
        if (latitude >= midLatitude) {
            bottom = midLatitude;
            if (longitude >= midLongitude) {
                quadrant = 0;
                left = midLongitude;
            } else {
                quadrant = 1;
                right = midLongitude;
            }
        } else {
            top = midLatitude;
            if (longitude < midLongitude) {
                quadrant = 2;
                right = midLongitude;
            } else {
                quadrant = 3;
                left = midLongitude;
            }
        }
        // The quadrant numbers must match ReadNode, which stores "a" to "d" at 0 to 3.
        ref = nodes_[ref.Index()].children[quadrant];
        ++depth;
        midLatitude = (top + bottom) / 2;
        midLongitude = (left + right) / 2;
    }
    return {ref, depth};
}

// Counts capacities rather than sizes, since that is what the vectors hold allocated. The result
// is an estimate: an id's characters are added even if the string keeps them inside its own
// object.
std::size_t TimeZoneIndex::MemoryBytes() const
{
    std::size_t bytes = sizeof(*this) + nodes_.capacity() * sizeof(Node) + zoneLists_.capacity() * sizeof(ZoneList) +
                        zoneListItems_.capacity() * sizeof(std::uint16_t) + tiles_.capacity() * sizeof(Tile) +
                        coveredShare_.capacity() * sizeof(double) + zoneIds_.capacity() * sizeof(std::string);
    for (const auto& id : zoneIds_)
        bytes += id.capacity() + 1;
    return bytes;
}

}  // namespace orbalt
