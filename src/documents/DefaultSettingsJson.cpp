#include "documents/DefaultSettingsJson.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "base/Json/JsonDateTime.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "documents/DocumentError.h"
#include "documents/RecordJson.h"
#include "documents/StoredValueReader.h"

namespace orbalt {

namespace {

constexpr std::string_view DocumentName = "The default settings file";

// Reads the member named `Wanted` into its field; a null place or natal record reads as if
// the member were not there.
struct PresentMember {
    std::string_view Wanted;
    JsonReader& Reader;
    StoredValueReader& Values;
    int Index = 0;
    int Found = -1;
    bool Present = false;

    template <class T>
    void operator()(std::string_view name, T& value, MemberRole = MemberRole::Stored)
    {
        if (Found < 0 && name == Wanted) {
            Found = Index;
            if constexpr (std::is_same_v<T, Location> || std::is_same_v<T, NatalRecord>)
                Present = !Reader.TryReadNull();
            else
                Present = true;
            if (Present)
                Values.Read(value);
        }
        ++Index;
    }
};

struct MemberAddresses {
    std::vector<void*> Addresses;

    template <class T>
    void operator()(std::string_view, T& value, MemberRole = MemberRole::Stored)
    {
        Addresses.push_back(&value);
    }
};

// Gives each member that was not present the value of the same member of the source.
struct AbsentMemberCopier {
    const std::vector<void*>& Sources;
    const std::vector<bool>& Present;
    std::size_t Index = 0;

    template <class T>
    void operator()(std::string_view, T& value, MemberRole = MemberRole::Stored)
    {
        if (!Present[Index])
            value = *static_cast<const T*>(Sources[Index]);
        ++Index;
    }
};

}  // namespace

void DefaultSettingsJson::Write(JsonWriter& writer, const DefaultSettingsModel& settings)
{
    RecordJson::WriteProgress progress;
    RecordJson::Write(writer, settings, progress);
}

DefaultSettingsModel DefaultSettingsJson::Read(JsonReader& reader)
{
    // Every member is a constructor argument, taken as given: the staging record is the
    // result.
    DefaultSettingsModel settings;
    settings.StartDateTime = JsonDateTime::Zero();
    settings.EndDateTime = JsonDateTime::Zero();
    RecordJson::ReadInto(reader, settings);
    return settings;
}

std::string DefaultSettingsJson::WriteDocument(const DefaultSettingsModel& settings)
{
    JsonWriter writer;
    RecordJson::WriteProgress progress;
    try {
        RecordJson::Write(writer, settings, progress);
    } catch (const std::exception& error) {
        throw DocumentError::FromWriting("The default settings", error.what(), progress.Member);
    }
    return writer.TakeText();
}

std::optional<DefaultSettingsModel> DefaultSettingsJson::ReadDocument(
    std::string_view text, const std::function<DefaultSettingsModel()>& builtIn)
{
    std::optional<DefaultSettingsModel> settings;
    std::vector<bool> present;
    try {
        JsonReader reader(text);
        if (reader.TryReadNull()) {
            reader.ReadEnd();
            return std::nullopt;
        }
        settings.emplace();
        MemberAddresses members;
        settings->VisitMembers(members);
        present.assign(members.Addresses.size(), false);
        StoredValueReader values(reader);
        reader.BeginObject();
        std::string_view name;
        while (reader.NextMember(name)) {
            PresentMember member{name, reader, values};
            settings->VisitMembers(member);
            if (member.Found < 0)
                reader.SkipValue();
            else
                present[static_cast<std::size_t>(member.Found)] = member.Present;
        }
        reader.ReadEnd();
    } catch (const JsonError& error) {
        throw DocumentError::FromReading(DocumentName, error);
    }
    if (std::find(present.begin(), present.end(), false) != present.end()) {
        DefaultSettingsModel source = builtIn();
        MemberAddresses sources;
        source.VisitMembers(sources);
        AbsentMemberCopier copier{sources.Addresses, present};
        settings->VisitMembers(copier);
    }
    return settings;
}

}  // namespace orbalt
