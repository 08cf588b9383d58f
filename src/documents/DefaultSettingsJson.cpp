#include "documents/DefaultSettingsJson.h"

#include <algorithm>
#include <vector>

#include "base/Json/JsonDateTime.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "documents/DocumentError.h"
#include "documents/RecordJson.h"

namespace orbalt {

namespace {

constexpr std::string_view DocumentName = "The default settings file";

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
        // A null place or natal record reads as if the member were not there.
        present = RecordJson::ReadMembers(reader, *settings, 0, RecordJson::NullPlace::Absent);
        reader.ReadEnd();
    } catch (const JsonError& error) {
        throw DocumentError::FromReading(DocumentName, error);
    }
    if (std::find(present.begin(), present.end(), false) != present.end())
        RecordJson::CopyMembersNotRead(builtIn(), *settings, present);
    return settings;
}

}  // namespace orbalt
