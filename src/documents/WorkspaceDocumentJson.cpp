#include "documents/WorkspaceDocumentJson.h"

#include "base/Json/JsonError.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "documents/DefaultSettingsJson.h"
#include "documents/DocumentError.h"
#include "documents/MissingMembersError.h"
#include "documents/StudyEntryJson.h"
#include "documents/WorkspaceDocumentWriter.h"

namespace orbalt {

namespace {

constexpr std::string_view WorkspaceDocumentName = "The workspace file";

std::string ReadWorkspaceName(JsonReader& reader)
{
    if (reader.PeekKind() == JsonValueKind::Null)
        reader.Fail("The workspace record is null.");
    std::string name;
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "Name")
            name = reader.ReadStringOrNull().value_or(std::string());
        else
            reader.SkipValue();
    }
    return name;
}

}  // namespace

WorkspaceDocument WorkspaceDocumentJson::Read(std::string_view text)
{
    WorkspaceDocument document;
    try {
        JsonReader reader(text);
        if (reader.TryReadNull())
            throw DocumentError(std::string(WorkspaceDocumentName) + " is not valid: it holds no workspace.");
        bool workspaceRead = false, settingsRead = false, studiesRead = false;
        reader.BeginObject();
        std::string_view member;
        while (reader.NextMember(member)) {
            if (member == "Workspace") {
                document.Name = ReadWorkspaceName(reader);
                workspaceRead = true;
            } else if (member == "DefaultSettingsModel") {
                if (reader.PeekKind() == JsonValueKind::Null)
                    reader.Fail("The default settings are null.");
                try {
                    document.DefaultSettings = DefaultSettingsJson::Read(reader);
                } catch (const MissingMembersError& error) {
                    throw DocumentError::MissingMembers(WorkspaceDocumentName, error.Members(), error.Plural(),
                                                        "the default settings");
                }
                settingsRead = true;
            } else if (member == "StudyViewModels") {
                if (reader.PeekKind() == JsonValueKind::Null)
                    reader.Fail("The list of studies is null.");
                document.Studies.clear();
                reader.BeginArray();
                while (reader.NextElement())
                    document.Studies.push_back(StudyEntryJson::Read(reader, document.Studies.size(), WorkspaceDocumentName));
                studiesRead = true;
            } else {
                reader.SkipValue();
            }
        }
        reader.ReadEnd();
        std::vector<std::string_view> missing;
        if (!workspaceRead)
            missing.push_back("Workspace");
        if (!settingsRead)
            missing.push_back("DefaultSettingsModel");
        if (!studiesRead)
            missing.push_back("StudyViewModels");
        if (!missing.empty())
            throw MissingMembersError(missing);
    } catch (const MissingMembersError& error) {
        throw DocumentError::MissingMembers(WorkspaceDocumentName, error.Members(), error.Plural(), std::nullopt);
    } catch (const JsonError& error) {
        throw DocumentError::FromReading(WorkspaceDocumentName, error);
    }
    return document;
}

std::string WorkspaceDocumentJson::Write(const WorkspaceDocument& document)
{
    WorkspaceDocumentWriter writer(document.Name, document.DefaultSettings);
    std::size_t bytes = 64 * 1024;
    for (const StudyEntry& entry : document.Studies)
        if (entry.Study)
            bytes += WorkspaceDocumentWriter::EstimateBytes(*entry.Study);
    writer.Reserve(bytes);
    for (const StudyEntry& entry : document.Studies)
        writer.Add(entry);
    return writer.Finish();
}

}  // namespace orbalt
