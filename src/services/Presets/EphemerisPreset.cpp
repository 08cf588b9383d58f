/*
 * Compares, writes and reads back one ephemeris preset. WriteJson emits the members as one object,
 * and ReadJson gathers them into locals before building a new preset from them. SetLocation relies
 * on SameLocation to decide whether there is a change to announce.
 */
#include "services/Presets/EphemerisPreset.h"

#include <string_view>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "services/JsonConverters/JsonText.h"
#include "services/JsonConverters/LocationJsonConverter.h"

namespace orbalt {

namespace {

// Two absent locations are equal, and an absent one differs from any present one. Two present ones
// must agree in name, time zone, latitude, longitude and height.
bool SameLocation(const std::optional<Location>& left, const std::optional<Location>& right)
{
    if (!left || !right)
        return !left && !right;
    return left->Name() == right->Name() && left->TimeZoneId() == right->TimeZoneId() &&
           ObservableEquals(left->Latitude(), right->Latitude()) &&
           ObservableEquals(left->Longitude(), right->Longitude()) && ObservableEquals(left->Height(), right->Height());
}

}  // namespace

void EphemerisPreset::SetLocation(const std::optional<orbalt::Location>& location)
{
    if (SameLocation(location_, location))
        return;
    // Stored before the signal is raised, so that a handler calling Location() already gets the
    // new value.
    location_ = location;
    RaisePropertyChanged(&EphemerisPreset::LocationChanged, "Location");
}

void EphemerisPreset::WriteJson(JsonWriter& writer) const
{
    writer.BeginObject();
    writer.Key("Name");
    JsonText::WriteString(writer, Name());
    writer.Key("Location");
    LocationJsonConverter::WriteOrNull(writer, location_);
    writer.Key("ZodiacSystem");
    // The enums are stored by their numeric value, so renumbering their members would change what
    // existing files mean.
    writer.Int(static_cast<int>(zodiacSystem_));
    writer.Key("CoordinateOrigin");
    writer.Int(static_cast<int>(coordinateOrigin_));
    writer.Key("ReferencePlane");
    writer.Int(static_cast<int>(referencePlane_));
    writer.Key("IsDefault");
    writer.Bool(IsDefault());
    writer.EndObject();
}

std::shared_ptr<EphemerisPreset> EphemerisPreset::ReadJson(JsonReader& reader)
{
    QString name;
    std::optional<orbalt::Location> location;
    int zodiacSystem = 0;
    int coordinateOrigin = 0;
    int referencePlane = 0;
    std::optional<bool> isDefault;
    reader.BeginObject();
    std::string_view member;
    // Members may come in any order, and one that is missing leaves its local at the initial
    // value: a null name, no location, or 0 for an enum.
    while (reader.NextMember(member)) {
        if (member == "Name")
            name = JsonText::ReadString(reader);
        else if (member == "Location")
            location = LocationJsonConverter::ReadOrNull(reader);
        else if (member == "ZodiacSystem")
            zodiacSystem = reader.ReadInt32();
        else if (member == "CoordinateOrigin")
            coordinateOrigin = reader.ReadInt32();
        else if (member == "ReferencePlane")
            referencePlane = reader.ReadInt32();
        else if (member == "IsDefault")
            isDefault = reader.ReadBool();
        else
            reader.SkipValue();
    }
    auto preset = std::make_shared<EphemerisPreset>(name, location, static_cast<orbalt::ZodiacSystem>(zodiacSystem),
                                                    static_cast<orbalt::CoordinateOrigin>(coordinateOrigin),
                                                    static_cast<orbalt::ReferencePlane>(referencePlane));
    // Without a stored mark the preset keeps the false that IPreset starts with.
    if (isDefault)
        preset->SetIsDefault(*isDefault);
    return preset;
}

}  // namespace orbalt
