#include "documents/DefaultSettingsJson.h"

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

std::optional<DefaultSettingsModel> DefaultSettingsJson::ReadDocument(std::string_view text)
{
    try {
        JsonReader reader(text);
        std::optional<DefaultSettingsModel> settings;
        if (!reader.TryReadNull())
            settings = Read(reader);
        reader.ReadEnd();
        return settings;
    } catch (const MissingMembersError& error) {
        throw DocumentError::MissingMembers(DocumentName, error.Members(), error.Plural(), std::nullopt);
    } catch (const JsonError& error) {
        throw DocumentError::FromReading(DocumentName, error);
    }
}

}  // namespace orbalt
