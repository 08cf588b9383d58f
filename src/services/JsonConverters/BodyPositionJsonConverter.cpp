/*
 * Stores a body position as one JSON object and reads it back. The body number is handled by
 * itself as an integer, while the six doubles go through one table of names and member pointers.
 * Write and Read both walk that table, so their member names cannot drift apart.
 */
#include "services/JsonConverters/BodyPositionJsonConverter.h"

#include <string_view>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

namespace {

// The six numbers of a position, in their stored order.
struct NumberMember {
    std::string_view Name;
    double BodyPosition::*Field;
};

// The order of the rows is the order written. Read goes by name alone, so rows may move, but after
// a renaming it would skip the values stored under the old name.
constexpr NumberMember numberMembers[] = {
    {"Longitude", &BodyPosition::Longitude},           {"Latitude", &BodyPosition::Latitude},
    {"Distance", &BodyPosition::Distance},             {"LongitudeSpeed", &BodyPosition::LongitudeSpeed},
    {"LatitudeSpeed", &BodyPosition::LatitudeSpeed},   {"DistanceSpeed", &BodyPosition::DistanceSpeed},
};

}  // namespace

void BodyPositionJsonConverter::Write(JsonWriter& writer, const BodyPosition& position)
{
    writer.BeginObject();
    writer.Key("BodyNbr");
    writer.Int(position.BodyNbr);
    for (const NumberMember& member : numberMembers) {
        writer.Key(member.Name);
        writer.Number(position.*member.Field);
    }
    writer.EndObject();
}

BodyPosition BodyPositionJsonConverter::Read(JsonReader& reader)
{
    // A member left out of the object keeps the value it has in this new position.
    BodyPosition position;
    reader.BeginObject();
    std::string_view name;
    while (reader.NextMember(name)) {
        if (name == "BodyNbr") {
            position.BodyNbr = reader.ReadInt32();
            continue;
        }
        bool known = false;
        for (const NumberMember& member : numberMembers)
            if (name == member.Name) {
                position.*member.Field = reader.ReadDouble();
                known = true;
                break;
            }
        // The value of an unknown member still has to be consumed before the next name is read.
        if (!known)
            reader.SkipValue();
    }
    return position;
}

}  // namespace orbalt
